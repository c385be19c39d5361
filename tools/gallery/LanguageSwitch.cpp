#include "LanguageSwitch.h"

#include "NodePath.h"

#include "engine/runtime/Paths.h"
#include "engine/widgets/Label.h"

#include <map>
#include <set>
#include <unordered_map>

namespace Torv {
namespace {

/// The tables are the files and folders of the text assets.
std::set<std::string> TableNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(AssetRoot() / "text"))
        if (entry.is_directory() || entry.path().extension() == ".csv")
            names.insert(entry.path().stem().string());
    return names;
}

bool IsTrimmed(unsigned char c) {
    return c < 0x80 && !std::isalnum(c);
}

/// A piece is long enough to be a word of its own: two characters of a script without spaces, else four letters.
bool IsTelling(std::string_view piece) {
    const bool wide = std::ranges::any_of(piece, [](unsigned char c) { return c >= 0x80; });
    const auto letters = std::ranges::count_if(piece, [](unsigned char c) { return (c & 0xC0) != 0x80; });
    return wide ? letters >= 2
                : letters >= 4 && std::ranges::any_of(piece, [](unsigned char c) { return std::isalpha(c); });
}

/// The runs of a table text between its markup: tags, placeholders, icon names, brackets and line breaks.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string current;
    const auto close = [&] {
        std::string_view piece = current;
        while (!piece.empty() && IsTrimmed(piece.front()))
            piece.remove_prefix(1);
        while (!piece.empty() && IsTrimmed(piece.back()))
            piece.remove_suffix(1);
        if (IsTelling(piece))
            pieces.emplace_back(piece);
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto skipTo = [&](char end) {
            const auto found = text.find(end, i + 1);
            if (found == std::string_view::npos)
                return false;
            i = found;
            return true;
        };
        if ((c == '<' && skipTo('>')) || (c == '{' && skipTo('}')) || (c == '#' && skipTo('#'))) {
            close();
        } else if (c == '[' || c == ']' || c == '\n' || c == '$' || c == '*' || c == '!') {
            close();
        } else {
            current += c;
        }
    }
    close();
    return pieces;
}

/// The pieces of the texts of `before` that no text of `after` contains, filed under their first two bytes.
class StalePieces {
public:
    StalePieces(Locale before, Locale after) {
        std::vector<std::string> afterTexts;
        std::set<std::string> candidates;
        for (const std::string& table : TableNames())
            for (const std::string& key : Localization::Keys(table)) {
                if (const std::string* text = Localization::Find(table, key, after))
                    afterTexts.push_back(*text);
                if (const std::string* text = Localization::Find(table, key, before))
                    for (std::string& piece : Pieces(*text))
                        candidates.insert(std::move(piece));
            }
        for (const std::string& piece : candidates)
            if (std::ranges::none_of(afterTexts,
                                     [&](const std::string& text) { return text.find(piece) != std::string::npos; }))
                m_byStart[Start(piece)].push_back(piece);
    }

    /// The first stale piece that `text` contains as a whole word, or null. A Latin piece inside a longer word or
    /// an ID ("Level" in "Level1") is not that text.
    const std::string* FindIn(std::string_view text) const {
        const auto isWordByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (const auto bucket = m_byStart.find(Start(text.substr(i))); bucket != m_byStart.end())
                for (const std::string& piece : bucket->second) {
                    if (!text.substr(i).starts_with(piece))
                        continue;
                    const std::size_t end = i + piece.size();
                    if ((isWordByte(piece.front()) && i > 0 && isWordByte(text[i - 1])) ||
                        (isWordByte(piece.back()) && end < text.size() && isWordByte(text[end])))
                        continue;
                    return &piece;
                }
        return nullptr;
    }

private:
    static std::uint16_t Start(std::string_view text) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(text[0]) << 8 |
                                          static_cast<unsigned char>(text[1]));
    }

    std::unordered_map<std::uint16_t, std::vector<std::string>> m_byStart;
};

} // namespace

Locale SwitchTarget(Locale locale) {
    const auto next = (static_cast<std::size_t>(locale) + 1) % k_locales.size();
    return k_locales[next];
}

std::vector<std::string> FindStaleTexts(const std::vector<const Node*>& roots, Locale before, Locale after) {
    static std::map<std::pair<Locale, Locale>, StalePieces> cache;
    const StalePieces& stale = cache.try_emplace({before, after}, before, after).first->second;
    std::vector<std::string> lines;
    for (const Node* root : roots)
        for (Label* label : root->GetAllInChildren<Label>()) {
            // A label that keeps one locale's typeface shows that locale's text on purpose.
            if (label->fontLocale)
                continue;
            if (const std::string* piece = stale.FindIn(label->Parsed().Plain()))
                lines.push_back(fmt::format("{}: \"{}\" is still in {} after the switch to {}",
                                            PathOf(label->GetNode()), *piece, LocaleCode(before), LocaleCode(after)));
        }
    return lines;
}

} // namespace Torv
