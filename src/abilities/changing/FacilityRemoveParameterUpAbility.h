#pragma once

#include "abilities/common/SingleWorkAbility.h"

namespace Torv::App::InGame::Model {

/// By chance, removes a facility in range to raise a payout. Values: raise, chance.
class FacilityRemoveParameterUpAbility : public SingleWorkAbility {
public:
    enum class Target { All, ID };
    enum class Range { All, Around, Around8 };

    FacilityRemoveParameterUpAbility(Target targetType, Range rangeType)
        : m_targetType(targetType), m_rangeType(rangeType) {}

private:
    void Start() override {
        SingleWorkAbility::Start();
        ShowChanceBonus(IntValue(1), [this] { return IntValue(1); });
    }

    bool TryRaise() override {
        // When two payouts overlap, the second's miss does not take back the first's raise.
        if (!Tile().LuckCheck(IntValue(1)))
            return IsRaised();
        auto candidates = m_rangeType == Range::All      ? GameLogicUtility::GetAllTile(Context())
                          : m_rangeType == Range::Around ? GameLogicUtility::GetAroundTile(&Tile())
                                                         : GameLogicUtility::GetAround8Tile(&Tile());
        std::erase_if(candidates, [this](const LandTile* tile) { return !IsTarget(*tile); });
        LandTile* tile = candidates.empty() ? nullptr : GameLogicUtility::RemoveTileLottery(candidates);
        if (tile)
            tile->RemoveFacility(true);
        return tile != nullptr;
    }

    /// The own facility is a target only when its ID is listed.
    bool IsTarget(const LandTile& tile) const {
        if (!tile.Facility())
            return false;
        if (m_targetType == Target::All)
            return &tile != &Tile();
        return HoldsListed(tile) ||
               (Facility() && std::ranges::count(Facility()->AbilityTypeTargetValues, tile.Facility()->ID()) > 0);
    }

    Target m_targetType;
    Range m_rangeType;
};

} // namespace Torv::App::InGame::Model
