#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// A facility that makes facilities pay once more, by queuing forced work ends on their tiles.
class OtherFacilityWorkCompletedAbility : public TileAbility {
public:
    enum class RewardType {
        /// Each own payout spends a resource and forces some of the listed facilities.
        UseResource,
        /// An own payout spends parts, forces some facilities of other kinds, and uses this one up.
        UseParts,
        /// Every so many units used anywhere force the four neighbours.
        UseResourceCount,
        /// Every so much money earned by the facility below forces the one above.
        DownFacilityTotalRewardCount,
        /// Its removal forces the eight facilities around it.
        Destory,
        /// It forces itself whenever it is enhanced.
        EnhanceFacility,
        /// The removal of a listed facility from its row may force the target facilities.
        Grass,
    };

    explicit OtherFacilityWorkCompletedAbility(RewardType rewardType) : m_rewardType(rewardType) {}

private:
    void Start() override;
    void Subscribe();

    void OnWorkCompleted();
    void OnUseParts();
    void OnUseResource(const ResourceUtility::ResourceData& use);
    void OnWorkCompleted_TotalRewardCount(const LandTile::WorkData& data);
    void OnDestoryFacility();
    void OnDestoryFacility(const FacilityBase& removed);

    RewardType m_rewardType;
};

} // namespace Torv::App::InGame::Model
