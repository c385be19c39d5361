#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// Facilities and items preset in every run, for trying things out.
struct TestSetting : SettingBase<TestSetting> {
    struct TileData {
        int PosX = 0;
        int PosY = 0;
        std::string FacilityID; ///< Empty places nothing.
    };

    std::vector<std::string> DefaultItemList;
    std::vector<TileData> DefaultFacilityList;
};
BOOST_DESCRIBE_STRUCT(TestSetting::TileData, (), (PosX, PosY, FacilityID))
BOOST_DESCRIBE_STRUCT(TestSetting, (), (DefaultItemList, DefaultFacilityList))

} // namespace Torv::App::Settings
