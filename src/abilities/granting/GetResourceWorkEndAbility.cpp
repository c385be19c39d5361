#include "abilities/granting/GetResourceWorkEndAbility.h"

#include "abilities/common/RandomResource.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

void GetResourceWorkEndAbility::Start() {
    if (m_getType == GetType::Count || m_getType == GetType::AroundCount) {
        StartCounting();
        return;
    }
    ShowChanceBonus(IntValue(1), [this] { return IntValue(1); });
    Listen(Tile().OnPreWorkEnd(), [this] { GrantByChance(); });
}

void GetResourceWorkEndAbility::StartCounting() {
    ResumeCountdown(WorksPerGrant());
    SetCount(std::max(1, Count()));
    AfterFirstDisplayDelay([this] { ShowCountdown(); });
    // Each change takes the whole bonus off the running countdown, not the difference.
    Listen(Facility()->AbilityTypeValue, [this](int bonus) {
        SetCount(std::max(1, SaturatingSubtract(Count(), bonus)));
        ShowCountdown();
    });

    if (m_getType == GetType::AroundCount) {
        for (LandTile* neighbour : GameLogicUtility::GetAroundTile(&Tile()))
            Listen(neighbour->OnWorkCompleted(), [this] { GrantByCount(); });
        return;
    }
    Listen(Tile().OnPreWorkEnd(), [this] { GrantByCount(); });
    if (WorkLimit() > 0)
        Listen(Tile().OnWorkCompleted(), [this] { CountTowardsRemoval(); });
}

void GetResourceWorkEndAbility::GrantByCount() {
    // The countdown's display may reach a listener that removes the facility.
    if (!CountDown() || IsRemoved())
        return;
    SetCount(WorksPerGrant());
    if (WorkLimit() == 0)
        ShowCountdown();
    GrantWithLeftovers(ResourceValue(0), IntValue(0));
}

void GetResourceWorkEndAbility::GrantByChance() {
    // A random grant has no resource of its own, and profits from the raises of the energy chance.
    const bool isRandom = m_getType == GetType::RateRandom;
    const ResourceType type = isRandom ? ResourceType::Energy : ResourceValue(0);
    const int raise = PlayData::Instance()->GetResourceRateUPList[ToIndex(type)]->Value();
    if (!Tile().LuckCheck(SaturatingAdd(raise, IntValue(1))))
        return;
    if (!isRandom) {
        GrantWithLeftovers(type, IntValue(0));
        return;
    }
    Grant(DrawGiftResource(), IntValue(0));
}

void GetResourceWorkEndAbility::CountTowardsRemoval() {
    if (++Facility()->RemoveCount < WorkLimit())
        ShowCountdown();
    else
        Tile().RemoveFacility(true);
}

} // namespace Torv::App::InGame::Model
