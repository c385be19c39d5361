#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// Named groups of icons for the text markup, and three lists of facilities that features treat specially.
struct FacilityGroupSetting : SettingBase<FacilityGroupSetting> {
    struct FacilityGroupData {
        std::string ID;
        std::vector<std::string> IconIDs;
    };

    std::vector<FacilityGroupData> FacilityGroupDataList;

    void SetData(std::vector<FacilityGroupData> rows) { FacilityGroupDataList = std::move(rows); }

    std::vector<std::string> RandomRewordFacilityGroup;       ///< Their status card shows "?" as the reward.
    std::vector<std::string> RandomChangeIgnoreFacilityGroup; ///< Neither the source nor the result of a random change.
    std::vector<std::string> PrinterIgnoreFacilityGroup;      ///< Never picked by the printer item.
};

using FacilityGroupData = FacilityGroupSetting::FacilityGroupData;

} // namespace Torv::App::Settings
