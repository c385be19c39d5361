/*
 * Replaces the facility on the ability's tile with another one. Start ties Attempt to an event,
 * and Attempt takes the new ID from a lottery, from a facility already in play or, once PassesGate
 * agrees, from the row's first name. These routes meet in CanBecome before the tile is changed.
 */
#include "abilities/changing/ChangeFacilityAbility.h"

#include "core/settings/FacilityGroupSetting.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {

void ChangeFacilityAbility::Start() {
    const auto attempt = [this] { Attempt(); };
    if (m_eventType == EventType::WorkEnd)
        Listen(Tile().OnWorkCompleted(), attempt);
    else
        Listen(Context().OnStageStartObservable, attempt);
    // Stage start was subscribed above for this event type too, so it tries then, at each gain and
    // once after the first display delay.
    if (m_eventType == EventType::GetReseoruce) {
        Listen(Context().OnGetResourceSubject, attempt);
        AfterFirstDisplayDelay(attempt);
    }

    if (m_type == ChangeType::Count) {
        ResumeCountdown(IntValue(0));
        AfterFirstDisplayDelay([this] { ShowCountdown(); });
    } else if (m_type == ChangeType::Rate) {
        ShowChanceBonus(IntValue(0), [this] { return Chance(); });
    }
}

void ChangeFacilityAbility::Attempt() {
    // An item may answer the payment with a gain, which must not start a second payment.
    const FacilityBase* facility = Facility();
    if (!facility || m_isAttempting)
        return;
    m_isAttempting = true;
    const ScopeGuard done([this] { m_isAttempting = false; });

    // The gate may pay or count down, and listeners may swap the facility meanwhile; comparing the
    // pointer afterwards leaves a newcomer alone.
    if (m_type == ChangeType::Random)
        ChangeInto(GameLogicUtility::FacilityRandomChangeLottery(HoldsItem("GoldenPipe")));
    else if (m_type == ChangeType::ExistRandom)
        ChangeIntoExisting();
    else if (PassesGate() && Facility() == facility)
        ChangeInto(NameValue(0));
}

bool ChangeFacilityAbility::PassesGate() const {
    if (m_type == ChangeType::Rate)
        return Tile().LuckCheck(Chance());
    // A bonus lowers the cost, but not below 1: cost 3 with bonus 5 gives -2, so 1 is spent.
    if (m_type == ChangeType::Resource)
        return Spend(ResourceValue(1), std::max(1, SaturatingSubtract(IntValue(0), Bonus())));
    return CountDown();
}

void ChangeFacilityAbility::ChangeIntoExisting() const {
    const auto& ignored = FacilityGroupSetting::Instance()->RandomChangeIgnoreFacilityGroup;
    auto candidates = GameLogicUtility::GetAllFacility(Context());
    std::erase_if(candidates,
                  [&](const FacilityBase* facility) { return std::ranges::count(ignored, facility->ID()) > 0; });
    const FacilityBase* picked = RandomExtensions::Random(candidates, RandomManager::Instance().AbilityRandom);
    if (!picked)
        return;
    // Copying goes round ChangeInto, so this branch has to ask CanBecome itself.
    if (!HoldsItem("CamouflageCloak"))
        ChangeInto(picked->ID());
    else if (CanBecome(picked->ID()))
        Tile().CopyFacility(picked, true);
}

void ChangeFacilityAbility::ChangeInto(const std::string& facilityID) const {
    if (CanBecome(facilityID))
        Tile().ChangeFacility(facilityID, true);
}

/// A change into the facility's own kind is a level-up.
bool ChangeFacilityAbility::CanBecome(const std::string& facilityID) const {
    // Needs a facility on the tile, which Attempt has checked.
    return Facility()->ID() != facilityID || !Facility()->IsMaxLevel();
}

} // namespace Torv::App::InGame::Model
