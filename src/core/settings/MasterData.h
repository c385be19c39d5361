/*
 * Bundles all master-data assets in one object, so that they are loaded, published and dropped
 * together. The members are the assets themselves, and publishing stores their addresses, so the
 * object must stay in place for as long as they are active.
 */
#pragma once

#include "core/settings/AbilitySetting.h"
#include "core/settings/DevelopmentLevelSetting.h"
#include "core/settings/FacilityGroupSetting.h"
#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/GameSetting.h"
#include "core/settings/GroundSetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/ShopSetting.h"
#include "core/settings/SpecialSetting.h"
#include "core/settings/StageSetting.h"
#include "core/settings/TestSetting.h"
#include "core/settings/TileSetting.h"
#include "core/settings/TownSetting.h"

namespace Torv::App::Settings {

/// One of each master-data asset.
struct MasterData {
    FacilitySetting Facility;
    FacilityLevelSetting FacilityLevel;
    FacilityGroupSetting FacilityGroup;
    AbilitySetting Ability;
    DevelopmentLevelSetting DevelopmentLevel;
    LevelSetting Level;
    StageSetting Stage;
    TownSetting Town;
    ItemSetting Item;
    SpecialSetting Special;
    GroundSetting Ground;
    ShopSetting Shop;
    TileSetting Tile;
    GameSetting Game;
    TestSetting Test;

    /// Every asset with its class name, in load order.
    std::vector<std::pair<std::string_view, Core::ISettingsInitializer*>> Assets() {
        // The pointers lead to the members of this object and must not outlive it. The loader
        // activates and withdraws exactly what is listed here: an asset that is a member but has
        // no entry would be read, yet its Instance() would stay null.
        return {{"FacilitySetting", &Facility},
                {"FacilityLevelSetting", &FacilityLevel},
                {"FacilityGroupSetting", &FacilityGroup},
                {"AbilitySetting", &Ability},
                {"DevelopmentLevelSetting", &DevelopmentLevel},
                {"LevelSetting", &Level},
                {"StageSetting", &Stage},
                {"TownSetting", &Town},
                {"ItemSetting", &Item},
                {"SpecialSetting", &Special},
                {"GroundSetting", &Ground},
                {"ShopSetting", &Shop},
                {"TileSetting", &Tile},
                {"GameSetting", &Game},
                {"TestSetting", &Test}};
    }
};

} // namespace Torv::App::Settings
