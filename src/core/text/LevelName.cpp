/*
 * Names a level for display by its type. The level is looked up once per call, but the translated
 * wording is fetched inside the returned callables, so it follows the locale while the level's
 * number stays as it was computed.
 */
#include "core/text/LevelName.h"

#include "core/settings/LevelSetting.h"
#include "core/text/TextTable.h"

#include <algorithm>

namespace Torv::App {
namespace {

using Settings::GameLevelType;
using Settings::LevelSetting;

// The format comes from the text table, so it is checked only at run time; a malformed one is
// shown unformatted with the number after it.
std::string Numbered(const std::string& format, long number) {
    try {
        return fmt::format(fmt::runtime(format), number);
    } catch (const fmt::format_error&) {
        return fmt::format("{} {}", format, number);
    }
}

/// A special level's text opens with its title in brackets, on a line of its own.
std::string SpecialTitle(const std::string& levelID) {
    std::string title = TextTable::GetUIText(levelID);
    title = title.substr(0, title.find('\n'));
    // The size check keeps a lone "[" or "]" from reaching the substr, whose length would
    // underflow for one character.
    if (title.size() >= 2 && title.front() == '[' && title.back() == ']')
        title = title.substr(1, title.size() - 2);
    return title;
}

} // namespace

LiveText LevelName(const std::string& levelID, const std::string& townID) {
    const LevelSetting* levels = LevelSetting::Instance();
    const auto* level = levels ? levels->GetLevelData(levelID) : nullptr;
    if (!level)
        return levelID;
    switch (level->Type) {
    case GameLevelType::Normal: {
        const auto normal = levels->GetLevelDataListByType(GameLevelType::Normal, townID);
        // Compares row addresses, not IDs; the index from 0 becomes a number from 1, so the second
        // entry is 2.
        const auto found = std::ranges::find(normal, level);
        if (found == normal.end())
            return levelID;
        return [number = static_cast<long>(found - normal.begin()) + 1] {
            return Numbered(TextTable::GetUIText("LevelText"), number);
        };
    }
    case GameLevelType::Special:
        return [levelID] { return SpecialTitle(levelID); };
    case GameLevelType::Challenge:
        return TextTable::Follow(TextTable::GetUIText, "ModeChallenge");
    default:
        return TextTable::Follow(TextTable::GetUIText, "TutorialText");
    }
}

} // namespace Torv::App
