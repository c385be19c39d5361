/*
 * Turns game markup into rich text, and formats level names and multipliers. ConvertTagText runs
 * one pass per kind of markup, each rewriting what the pass before left. LiveTagText repeats all
 * passes whenever it is resolved, whereas LevelName returns a plain string that stays in the
 * locale of the call.
 */
#include "core/text/TextUtility.h"

#include "core/common/IEnumerableExtensions.h"
#include "core/settings/FacilityGroupSetting.h"
#include "core/settings/LevelSetting.h"
#include "core/text/TextTable.h"
#include "engine/runtime/Palette.h"

#include <boost/algorithm/string/replace.hpp>
#include <re2/re2.h>

namespace Torv::App::TextUtility {
namespace {

/// A span of text between two delimiters.
struct Markup {
    // Both delimiters are quoted because "[", "$" and "*" are regex operators. The lazy group ends
    // at the first closing delimiter, and (?s) lets a span run across line breaks.
    Markup(std::string opening, std::string closing)
        : open(std::move(opening)), close(std::move(closing)),
          pattern("(?s)" + RE2::QuoteMeta(open) + "(.*?)" + RE2::QuoteMeta(close)) {}

    std::string open;
    std::string close;
    RE2 pattern;
};

template <class Replacement>
void Convert(std::string& text, const Markup& markup, Replacement replacementFor) {
    // Collects the distinct inner texts before changing anything, because `rest` is a view into
    // `text` and would dangle once a replacement reallocates it. In "[$5] or [$5]" the part "5" is
    // collected once, and replace_all then converts both places.
    std::vector<std::string> innerParts;
    re2::StringPiece rest(text);
    for (std::string inner; RE2::FindAndConsume(&rest, markup.pattern, &inner);) {
        if (!Core::Contains(innerParts, inner))
            innerParts.push_back(inner);
    }
    for (const std::string& inner : innerParts)
        boost::replace_all(text, markup.open + inner + markup.close, replacementFor(inner));
}

void ConvertColor(std::string& text, const Markup& markup, PaletteEntry color) {
    Convert(text, markup, [color](const std::string& inner) {
        return fmt::format("<color=#{}>{}</color>", Palette::ToHex(color), inner);
    });
}

std::string GetIconTag(const std::string& id) {
    const auto* groups = Settings::FacilityGroupSetting::Instance();
    const auto* group = groups ? Settings::FindByID(groups->FacilityGroupDataList, id) : nullptr;
    std::string tags;
    // A group expands to one linked sprite per icon, joined without a separator; an ID that is no
    // group, or a missing group table, is taken as the icon's own name.
    for (const std::string& icon : group ? group->IconIDs : std::vector{id})
        tags += fmt::format(R"(<link="{0}"><sprite name="{0}"></link>)", icon);
    return tags;
}

} // namespace

std::string ConvertTagText(std::string text) {
    static const Markup icon("#", "#");
    static const Markup blue("[$", "]");
    static const Markup red("[*", "]");
    static const Markup orange("[!", "]");
    static const Markup yellow("[", "]");

    // Icons go first, because colour tags contain "#"; the plain bracket goes last, because it matches the others.
    Convert(text, icon, GetIconTag);
    ConvertColor(text, blue, PaletteEntry::Blue);
    ConvertColor(text, red, PaletteEntry::Red);
    ConvertColor(text, orange, PaletteEntry::Orange);
    ConvertColor(text, yellow, PaletteEntry::Yellow);
    return text;
}

LiveText LiveTagText(LiveText text) {
    return [text = std::move(text)] { return ConvertTagText(text.Resolve()); };
}

std::string LevelName(std::string_view levelID, std::string_view townID) {
    using Settings::GameLevelType;
    const auto* levels = Settings::LevelSetting::Instance();
    const auto* level = levels->GetLevelData(levelID);
    if (!level)
        return std::string(levelID);
    switch (level->Type) {
    case GameLevelType::Tutorial:
        return TextTable::GetUIText("TutorialText");
    case GameLevelType::Challenge:
        return TextTable::GetUIText("ModeChallenge");
    case GameLevelType::Special: {
        std::string name = TextTable::GetUIText(level->ID);
        // Keeps the first line; without a line break, find gives npos and the minimum leaves the
        // name whole.
        name.resize(std::min(name.find('\n'), name.size()));
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
            name = name.substr(1, name.size() - 2);
        return name;
    }
    case GameLevelType::Normal:
        break;
    }
    const auto offered = levels->GetLevelDataListByType(GameLevelType::Normal, townID);
    const auto at = std::ranges::find(offered, level);
    // Zero marks a level that the town does not offer, since real positions count from 1; such a
    // level is shown by its ID.
    const auto number = at == offered.end() ? 0 : at - offered.begin() + 1;
    const std::string format = TextTable::GetUIText("LevelText");
    try {
        return number == 0 ? std::string(levelID) : fmt::format(fmt::runtime(format), number);
    } catch (const fmt::format_error&) {
        return std::string(levelID);
    }
}

std::string MultiplierText(float factor) {
    // Seven significant digits hide the rounding noise of a float, and the g format drops trailing
    // zeros: 1.10f gives "×1.1".
    return fmt::format("×{:.7g}", factor);
}

} // namespace Torv::App::TextUtility
