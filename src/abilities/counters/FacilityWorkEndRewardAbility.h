#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Pays a constant reward, by chance, when a listed facility in range completes a work. Values: base reward, chance.
class FacilityWorkEndRewardAbility : public TileAbility {
public:
    enum class RewardType { Count, Rate, UseResource };
    enum class RangeType { All, Around8, LRAll };

    FacilityWorkEndRewardAbility(RewardType type, RangeType rangeType) : m_type(type), m_rangeType(rangeType) {}

private:
    void Start() override {
        for (LandTile* tile : WatchedTiles()) {
            Listen(tile->OnWorkCompleted(), [this, tile] {
                if (HoldsListed(*tile) && Tile().LuckCheck(IntValue(1)))
                    Tile().ConstantRewardTask(IntValue(0), false, false);
            });
        }
        // The card counts the facility's bonus; the roll does not.
        if (m_type == RewardType::Rate)
            ShowChanceBonus(IntValue(1), [this] { return SaturatingAdd(IntValue(1), Bonus()); });
    }

    std::vector<LandTile*> WatchedTiles() const {
        if (m_rangeType == RangeType::All)
            return GameLogicUtility::GetAllTile(Context());
        return m_rangeType == RangeType::Around8 ? GameLogicUtility::GetAround8Tile(&Tile())
                                                 : GameLogicUtility::GetLRAllTile(&Tile());
    }

    RewardType m_type;
    RangeType m_rangeType;
};

} // namespace Torv::App::InGame::Model
