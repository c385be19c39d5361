/*
 * Checks the game's texts in two directions. First each key of each table is taken through all
 * locales and compared with the English text, the markup rules, the word list and the glyphs of
 * the fonts. Then the settings tables are walked to find ids for which no English text exists,
 * which the first pass cannot notice. Localization is shared global state: it has to be reset to
 * the text folder before any key is looked up. The helpers return an empty value when they find no
 * fault, and TextCheck turns any other result into a finding.
 */
#include "Checks.h"
#include "core/save/StageClearUtility.h"
#include "core/service/GamesServiceIds.h"
#include "core/text/TextUtility.h"
#include "engine/platform/font/SystemFonts.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"

#include <fstream>

namespace Torv::Content {
namespace {

namespace fs = std::filesystem;

/// The file of the table that holds the key: "<Table>.csv", or one of the files in the folder "<Table>".
std::string FileOf(const Findings& findings, const std::string& table, std::string_view key) {
    // The result serves to name a file in a finding. A folder is searched first; if there is none,
    // or no line in it matches, the name of the single table file is returned.
    const fs::path folder = findings.Assets() / "text" / table;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream stream(entry.path());
            // The key must be followed directly by a comma, or a search for "Item1" would stop at
            // the line of "Item10". The size test keeps the index inside the line.
            for (std::string line; std::getline(stream, line);)
                if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ',')
                    return fmt::format("text/{}/{}", table, entry.path().filename().string());
        }
    }
    return fmt::format("text/{}.csv", table);
}

/// The "{0}" and "{1:N0}" of a format text.
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so order and repetition do not matter and a translation may move its placeholders.
    // The format part belongs to the entry: "{1:N0}" and "{1}" count as different.
    std::set<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        // Accepts only a brace that is closed later and has a digit right after it, so "{name}" is
        // not a placeholder here.
        if (close != std::string::npos && open + 1 < text.size() &&
            std::isdigit(static_cast<unsigned char>(text[open + 1])))
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

/// What is wrong with the markup of one text; empty when nothing is.
std::string MarkupFault(const std::string& text) {
    // The tests run in a fixed order and the first fault ends the function, so a text with several
    // faults shows the next one after the first is mended.
    if (std::ranges::count(text, '#') % 2 != 0)
        return "an icon mark # without its pair";
    // Brackets may not nest, so the depth is 0 or 1 at each character. "[a]b]" falls to -1 at the
    // last bracket, and "[a[b]" rises to 2 at the second.
    int depth = 0;
    for (const char c : text) {
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (depth < 0 || depth > 1)
            return depth < 0 ? "a ] without its [" : "a [ inside another";
    }
    if (depth != 0)
        return "a [ left open";
    // The opening tags are searched without their ">", so that they match with any attribute.
    // "</color>" does not contain "<color", so the two counts never mix. Numbers are compared, not
    // the order of the tags.
    for (const auto& [open, close] : {std::pair{"<color", "</color>"}, {"<link", "</link>"}}) {
        std::size_t opens = 0, closes = 0;
        for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
            ++opens;
        for (auto at = text.find(close); at != std::string::npos; at = text.find(close, at + 1))
            ++closes;
        if (opens != closes)
            return fmt::format("{} {} tags and {} {}", opens, open, closes, close);
    }
    // Covers the other tags and stray signs: a lone "<" used for "less than" makes the totals
    // differ.
    if (std::ranges::count(text, '<') != std::ranges::count(text, '>'))
        return "a < or > out of place";
    return {};
}

// Encodes one code point as UTF-8 for the message about missing glyphs. The first byte carries the
// length and the highest bits, each further byte six bits. For U+00D7, 0xD7 >> 6 is 3 and gives
// C3, and the low six bits are 0x17 and give 97.
std::string Utf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

/// Words that the texts no longer use, each with the word that names the same thing everywhere (the words for the
/// player in docs/content.md). An English word matches whole, also with a plural "s"; the others match anywhere, but
/// not where one of `unless` follows them.
struct RetiredWord {
    // The word is looked for in texts of this locale alone.
    Locale locale;
    // English words must be written in lower case here, because UsesWord compares them with a
    // lowered copy of the text.
    std::string_view word;
    // Appears in the message only; it takes no part in the search.
    std::string_view instead;
    // Empty means that there is no exception. Only what directly follows the word is compared.
    std::string_view unless = {};
};

// The entry for "ドロー" carries "ン" as its exception, so that "ドローン", a different word, is not
// reported.
constexpr RetiredWord k_retiredWords[] = {
    {Locale::English, "tap", "click"},
    {Locale::English, "year", "round"},
    {Locale::English, "redraw", "re-draw"},
    {Locale::English, "growth level", "development"},
    {Locale::Japanese, "タップ", "クリック"},
    {Locale::Japanese, "年目", "ラウンド"},
    {Locale::Japanese, "ドロー", "抽選", "ン"},
    {Locale::Japanese, "タイル", "マス"},
    {Locale::Japanese, "土地", "地面"},
    {Locale::Japanese, "特別な施設", "カプセル"},
    {Locale::SimplifiedChinese, "点按", "点击"},
    {Locale::SimplifiedChinese, "轻触", "点击"},
    {Locale::SimplifiedChinese, "本轮", "本回合"},
    {Locale::SimplifiedChinese, "特殊设施", "扭蛋"},
    {Locale::TraditionalChinese, "點按", "點擊"},
    {Locale::TraditionalChinese, "輕觸", "點擊"},
    {Locale::TraditionalChinese, "本輪", "本回合"},
    {Locale::TraditionalChinese, "特殊設施", "扭蛋"},
};

// The cast is needed because isalpha is undefined for negative values, which the bytes of
// characters beyond ASCII have where char is signed.
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool UsesWord(const std::string& text, const RetiredWord& retired) {
    if (retired.locale != Locale::English) {
        // Looks at every occurrence, since an excused one must not hide a later one: in "ドローンとドロー"
        // the first is passed over and the second counts. A word at the very end has nothing after
        // it and counts as well.
        for (auto at = text.find(retired.word); at != std::string::npos; at = text.find(retired.word, at + 1))
            if (retired.unless.empty() ||
                text.compare(at + retired.word.size(), retired.unless.size(), retired.unless) != 0)
                return true;
        return false;
    }
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    for (auto at = lower.find(retired.word); at != std::string::npos; at = lower.find(retired.word, at + 1)) {
        // Takes one plural "s" into the word before testing its borders. "taps" therefore matches
        // "tap", while "tape" does not, because a letter follows the end. Text borders count as
        // word borders.
        auto end = at + retired.word.size();
        if (end < lower.size() && lower[end] == 's')
            ++end;
        if ((at == 0 || !IsLetter(lower[at - 1])) && (end == lower.size() || !IsLetter(lower[end])))
            return true;
    }
    return false;
}

/// A multiplier written with the letter x, as "x1.5" or "x {0}"; the texts write "×1.5". Empty when there is none.
std::string LetterMultiplier(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An x after a letter is the end of a word, so "max 5" is no multiplier. After a digit it
        // still counts, as in "2x3".
        if ((text[at] != 'x' && text[at] != 'X') || (at > 0 && IsLetter(text[at - 1])))
            continue;
        auto next = at + 1;
        while (next < text.size() && text[next] == ' ')
            ++next;
        // Returns the part from the x to the first digit or brace, enough to find the place:
        // "x1.5" gives "x1" and "x {0}" gives "x {". An x at the end of the text has nothing to
        // multiply and is passed over.
        if (next < text.size() && (std::isdigit(static_cast<unsigned char>(text[next])) != 0 || text[next] == '{'))
            return text.substr(at, next + 1 - at);
    }
    return {};
}

/// Two facilities shown as pictures side by side, "#JunkPile##Crate#", which a reader cannot name: the texts name them
/// with links. Empty when there are none.
std::string BarePictures(const std::string& text) {
    std::vector<std::pair<std::size_t, std::string>> facilities; // where each "#ID#" ends, and the ID
    // Takes the marks in pairs. In "#JunkPile##Crate#" the first pair ends at 9, so 10 is stored,
    // and the next pair opens at 10: the two touch. A space between them would move the second to
    // 11.
    for (auto open = text.find('#'); open != std::string::npos; open = text.find('#', open + 1)) {
        const auto close = text.find('#', open + 1);
        // An odd mark ends the search quietly here, as MarkupFault reports it.
        if (close == std::string::npos)
            break;
        const std::string id = text.substr(open + 1, close - open - 1);
        // Other icons are not stored, so a facility next to a plain icon is no fault, nor are two
        // facilities with an icon between them.
        if (FacilitySetting::Instance()->FindFacilityData(id)) {
            if (!facilities.empty() && facilities.back().first == open)
                return fmt::format("#{}##{}#", facilities.back().second, id);
            facilities.emplace_back(close + 1, id);
        }
        // Continues behind the closing mark. Otherwise that mark would be read as the opening of
        // the next pair, and the text between two icons as an id.
        open = close;
    }
    return {};
}

// Holds the Findings for all texts. CheckTable leads each key to CheckEntry, which ends each
// locale with CheckDrawn; CheckPresent stands apart and is asked with ids from the settings.
class TextCheck {
public:
    explicit TextCheck(Findings& findings) : m_findings(findings) {}

    void CheckTable(const std::string& table) {
        for (const auto& key : Localization::Keys(table))
            CheckEntry(table, key);
    }

    /// The keys that the game asks a table for.
    void CheckPresent(const std::string& table, const std::string& key, const std::string& askedBy) {
        // Asks for English alone, because CheckEntry compares the other locales for each key that
        // a table has. The file name is built and not searched for, as a missing key stands in no
        // file.
        if (!Localization::Find(table, key, Locale::English))
            m_findings.InFile(fmt::format("text/{}.csv", table), "no text {} (for {})", key, askedBy);
    }

private:
    void CheckEntry(const std::string& table, const std::string& key) {
        const std::string file = FileOf(m_findings, table, key);
        // English is the measure for the other locales. If it is missing, no placeholders are
        // expected, and any that another locale has are reported.
        const std::string* english = Localization::Find(table, key, Locale::English);
        const auto expected = english ? Placeholders(*english) : std::set<std::string>();
        for (const Locale locale : k_locales) {
            const std::string* text = Localization::Find(table, key, locale);
            const auto code = LocaleCode(locale);
            // Without a text the remaining tests have nothing to read, and a null pointer must not
            // reach them. From here on the tests are independent, so one text can give several
            // findings.
            if (!text || text->empty()) {
                m_findings.AtKey(file, key, "{}: no {} text", key, code);
                continue;
            }
            if (const auto found = Placeholders(*text); found != expected)
                m_findings.AtKey(file, key, "{}: the {} text has the placeholders [{}], English [{}]", key, code,
                                 fmt::join(found, " "), fmt::join(expected, " "));
            if (const auto fault = MarkupFault(*text); !fault.empty())
                m_findings.AtKey(file, key, "{}: the {} text has {}", key, code, fault);
            for (const RetiredWord& retired : k_retiredWords)
                if (retired.locale == locale && UsesWord(*text, retired))
                    m_findings.AtKey(file, key, "{}: the {} text says \"{}\", which the texts call \"{}\"", key, code,
                                     retired.word, retired.instead);
            if (const auto sign = LetterMultiplier(*text); !sign.empty())
                m_findings.AtKey(file, key,
                                 "{}: the {} text writes a multiplier \"{}\" with an x, which the texts write "
                                 "with ×",
                                 key, code, sign);
            if (const auto pictures = BarePictures(*text); !pictures.empty())
                m_findings.AtKey(file, key, "{}: the {} text shows {} as bare pictures: name the facilities", key, code,
                                 pictures);
            if (locale == Locale::English && text->find('\'') != std::string::npos)
                m_findings.AtKey(file, key, "{}: the en text has a straight apostrophe ', which the texts write ’",
                                 key);
            CheckDrawn(file, key, locale, *text);
        }
    }

    // Tests the text as it is drawn: tags are converted and parsed first, so markup is not looked
    // up in the fonts and icons appear as sprites.
    void CheckDrawn(const std::string& file, const std::string& key, Locale locale, const std::string& text) {
        const RichText rich = RichText::Parse(App::TextUtility::ConvertTagText(text));
        // A set, so each missing character is named once however often the text uses it.
        std::set<char32_t> missing;
        for (const RichCharacter& character : rich.characters) {
            const char32_t code = character.code;
            // A character with a sprite is drawn as a picture and needs no glyph, and neither do
            // line breaks, spaces and tabs.
            if (character.sprite >= 0 || code == U'\n' || code == U' ' || code == U'\t')
                continue;
            // U+FFFD is the standard replacement for bytes that cannot be decoded. It counts as
            // missing even if the font has a glyph for it.
            if (code == 0xFFFD)
                missing.insert(code);
            // The character has to be in both weights; lacking it in one is enough for a finding.
            for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
                if (!FontLibrary::Get(locale, weight).HasGlyph(code))
                    missing.insert(code);
        }
        if (!missing.empty()) {
            std::string characters;
            for (const char32_t code : missing)
                characters += fmt::format(" \"{}\" (U+{:04X})", Utf8(code), static_cast<std::uint32_t>(code));
            m_findings.AtKey(file, key, "{}: the {} font has no glyph for{}", key, LocaleCode(locale), characters);
        }
        for (const auto& sprite : rich.sprites)
            if (!fs::is_regular_file(m_findings.Assets() / ("Sprite/Icon/" + sprite + ".png")))
                m_findings.AtKey(file, key, "{}: no picture Sprite/Icon/{}.png", key, sprite);
        // A link may lead to a commentary text or to a facility. It is reported only if it leads
        // to neither.
        for (const auto& link : rich.links)
            if (!Localization::Find("CommentaryText", link, Locale::English) &&
                !FacilitySetting::Instance()->FindFacilityData(link))
                m_findings.AtKey(file, key, "{}: the icon {} explains nothing: no CommentaryText and no facility", key,
                                 link);
    }

    // A reference that the class does not own, so the Findings must outlive the check.
    Findings& m_findings;
};

} // namespace

void CheckTexts(Findings& findings) {
    // Stays in scope to the end of the function, so it outlives every glyph lookup made by
    // CheckDrawn.
    SystemFonts fonts;
    Localization::Reset(findings.Assets() / "text");
    TextCheck check(findings);
    std::set<std::string> tables;
    // The stem is the same for "ItemTitle.csv" and a folder "ItemTitle", so both forms give one
    // table name. The set also sorts the names, because a directory is listed in no fixed order.
    for (const auto& entry : fs::directory_iterator(findings.Assets() / "text"))
        tables.insert(entry.path().stem().string());
    for (const auto& table : tables)
        check.CheckTable(table);

    // From here on the ids lead and the texts must follow, so a new row without its texts is found
    // even though no table mentions it.
    for (const auto& row : FacilitySetting::Instance()->FacilityDataList)
        check.CheckPresent("FacilityTitle", row.ID, "the facility");
    for (const auto& row : FacilityLevelSetting::Instance()->FacilityDataList)
        check.CheckPresent("FacilityDescription", row.ID, "the facility level");
    for (const auto& row : ItemSetting::Instance()->ItemDataList) {
        check.CheckPresent("ItemTitle", row.ID, "the item");
        check.CheckPresent("ItemDescription", row.ID, "the item");
    }
    for (const auto& row : SpecialSetting::Instance()->SpecialDataList) {
        check.CheckPresent("SpecialTitle", row.ID, "the special");
        check.CheckPresent("SpecialDescription", row.ID, "the special");
    }
    for (const auto& row : GroundSetting::Instance()->GroundDataList) {
        check.CheckPresent("GroundTitle", row.ID, "the ground");
        check.CheckPresent("GroundDescription", row.ID, "the ground");
    }
    for (const auto& row : TownSetting::Instance()->TownDataList) {
        check.CheckPresent("UIText", row.ID, "the town");
        // A town with no predecessor needs no lock text. For the others the key is the town's id
        // behind "TownLockText_".
        if (App::StageClearUtility::PreviousTown(row.ID))
            check.CheckPresent("UIText", "TownLockText_" + row.ID, "the locked town");
    }
    for (const std::string_view id : Achievements::All)
        check.CheckPresent("UIText", fmt::format("Achievement_{}", id), "the achievement");
    for (const auto& row : LevelSetting::Instance()->LevelDataList)
        check.CheckPresent("UIText", row.ID, "the level");
    // The key is the row's Prefab and not its ID, so rows with the same Prefab share one text, and
    // a missing one is reported for each of them.
    for (const auto& row : DevelopmentLevelSetting::Instance()->DevelopmentLevelDataList)
        check.CheckPresent("CommentaryText", row.Prefab, "the development level");
}

} // namespace Torv::Content
