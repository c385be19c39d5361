#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// An ordinary facility, or one whose leaving workers must step in a given direction.
BOOST_DEFINE_ENUM_CLASS(FacilityType, Normal, ForceMoveUp, ForceMoveDown, ForceMoveLeft, ForceMoveRight)

/// One row per kind of facility.
struct FacilitySetting : SettingBase<FacilitySetting> {
    struct FacilityData {
        std::string ID;
        FacilityType Type = FacilityType::Normal;
        bool IsWork = false;      ///< Workers can work in it.
        bool IsReword = false;    ///< It pays work rewards, so reward bonuses reach it.
        bool CanAutoWork = false; ///< Automatic workers may work in it.
        bool IsStable = false;    ///< Its tile accepts no other placement, not even a level-up.
        int MaxLevel = 0;
        int MaxWorkerCount = 3;
        std::string Prefab;
        int Rarity = 0;   ///< 1 to 4.
        int Weight = 100; ///< Draw weight among the facilities of the same rarity.
    };

    std::vector<FacilityData> FacilityDataList;

    void SetData(std::vector<FacilityData> rows) { FacilityDataList = std::move(rows); }
    const FacilityData* FindFacilityData(std::string_view id) const { return FindByID(FacilityDataList, id); }
    /// 0 for an unknown facility.
    int GetFacilityRarity(std::string_view id) const {
        const auto* row = FindFacilityData(id);
        return row ? row->Rarity : 0;
    }

    static std::string GetSpriteAddress(const FacilityData& row) { return "Sprite/Facility/" + row.Prefab + ".png"; }
    static std::string GetPrefabAddress() { return "Prefabs/Facility/BaseFacility.prefab"; }
};

} // namespace Torv::App::Settings
