#pragma once

#include "Findings.h"
#include "core/settings/MasterData.h"

#include <set>

namespace Torv::Content {

using namespace App::Settings;
using Core::EnumName;
using Core::ParseEnum;
using FacilityData = FacilitySetting::FacilityData;

inline const std::string k_facilityFile = "data/FacilitySetting.csv";
inline const std::string k_facilityLevelFile = "data/FacilityLevelSetting.csv";
inline const std::string k_groupFile = "data/FacilityGroupSetting.csv";
inline const std::string k_abilityFile = "data/AbilitySetting.csv";
inline const std::string k_developmentFile = "data/DevelopmentLevelSetting.csv";
inline const std::string k_levelFile = "data/LevelSetting.csv";
inline const std::string k_stageFile = "data/StageSetting.csv";
inline const std::string k_townFile = "data/TownSetting.csv";
inline const std::string k_itemFile = "data/ItemSetting.csv";
inline const std::string k_specialFile = "data/SpecialSetting.csv";
inline const std::string k_groundFile = "data/GroundSetting.csv";
inline const std::string k_gameFile = "data/GameSetting.json";
inline const std::string k_shopFile = "data/ShopSetting.json";
inline const std::string k_tileFile = "data/TileSetting.json";
inline const std::string k_testFile = "data/TestSetting.json";

// What a run could not play (gaps in the stage rows, a facility's missing level row or rarity, weights too short to
// index, an ID of two tables, the workers' start positions) the game's own load refuses, and the check reports those
// findings before any of these runs.

/// IDs, rows and values that the tables name of one another, and the pictures they name.
void CheckReferences(Findings& findings);
/// What each town and level can deal: facilities, shop offers, capsules and prices.
void CheckPools(Findings& findings);
/// Combinations that the rules cannot play soundly: loops, shared counters, the tutorial's needs.
void CheckRules(Findings& findings);
/// That each kind of ability with an effect has a row that some owner within a player's reach builds. Gives the number
/// of kinds so met.
std::size_t CheckKindsMet(Findings& findings);
/// Every text of every table in every locale.
void CheckTexts(Findings& findings);
/// Every sound and piece of music that the game plays.
void CheckSounds(Findings& findings);

/// The facility rows that a town and level can deal.
std::vector<const FacilityData*> DrawableFacilities(const TownData& town, const LevelData& level);
/// The items that a player of this town and level can hold.
std::vector<const ItemData*> ReachableItems(const TownData& town, const LevelData& level);
/// The abilities of a facility's level rows, of items and of grounds, by owner.
const AbilityData* FindAbility(std::string_view id);

} // namespace Torv::Content
