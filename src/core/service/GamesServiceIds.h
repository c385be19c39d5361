/*
 * Holds the achievement and leaderboard identifiers that the game reports and against which the
 * local service checks what it receives. The lookup functions join a prefix to a level or town ID
 * and search these tables, so an identifier missing from its table is never returned by them.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The identifiers of the achievements.
namespace Torv::Achievements {

// Follows the "clear_" pattern, so ForLevel("Tutorial") finds it too.
inline constexpr const char* Tutorial = "clear_Tutorial";
// The number in the name is not parsed; callers pass the target themselves.
inline constexpr const char* Challenge10 = "challenge_10";
inline constexpr const char* Challenge15 = "challenge_15";
inline constexpr const char* AllNormalLevels = "all_normal";
inline constexpr const char* AllSpecialLevels = "all_special";
inline constexpr const char* StageMoney10000 = "stage_money_10000";
inline constexpr const char* StageMoney100000 = "stage_money_100000";
inline constexpr const char* WinStreak3 = "win_streak_3";
inline constexpr const char* WinStreak5 = "win_streak_5";

// The size must change with the list: too many entries do not compile, and too few leave blank
// ones at the end. The order is the one in which the debug button steps through them.
inline constexpr std::array<std::string_view, 25> All{
    Tutorial,         "clear_Level2",   "clear_Level3",    "clear_Level4",      "clear_Level5",
    "clear_Level6",   "clear_Level7",   "clear_Special1",  "clear_Special2",    "clear_Special3",
    "clear_Special4", "clear_Special5", "town_OfficeTown", "town_ResourceTown", "town_MerchantTown",
    "town_RobotTown", "town_LuckyTown", Challenge10,       Challenge15,         AllNormalLevels,
    AllSpecialLevels, StageMoney10000,  StageMoney100000,  WinStreak3,          WinStreak5};

/// Empty for a level or town that has no achievement.
std::string ForLevel(std::string_view levelID);
std::string ForTown(std::string_view townID);

} // namespace Torv::Achievements

/// The identifiers of the leaderboards: two per town.
namespace Torv::Leaderboards {

// LocalGamesService also uses these as save keys and loads only those listed, so a renamed entry
// no longer finds its stored scores.
inline constexpr std::array<std::string_view, 10> All{
    "normal_OfficeTown",   "normal_ResourceTown",  "normal_MerchantTown",    "normal_RobotTown",
    "normal_LuckyTown",    "challenge_OfficeTown", "challenge_ResourceTown", "challenge_MerchantTown",
    "challenge_RobotTown", "challenge_LuckyTown"};

/// Empty for an unknown town.
std::string Normal(std::string_view townID);
std::string Challenge(std::string_view townID);

} // namespace Torv::Leaderboards
