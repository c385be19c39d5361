/*
 * Drives the cards of the library. The base class reports a card when its button is released and
 * plays the pop animation; the derived classes fill the card, one for facilities and one for
 * specials, items and grounds. A facility card keeps its data between calls, so SetupTask must run
 * before SetStatus.
 */
#include "title/library/LibraryElements.h"

#include "core/settings/FacilityLevelSetting.h"
#include "engine/scene/Tween.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "title/library/StatusCards.h"

namespace Torv {

using namespace App::Settings;

// The size as shown, scale included: an extent of 200 at a scale of 0.5 gives 100. It varies while
// the pop animation runs.
Vec2 LibraryElementBase::size() const {
    const Vec2 extent = m_rectTransform->Size();
    const Vec2 scale = m_rectTransform->Scale();
    return {extent.x * scale.x, extent.y * scale.y};
}

void LibraryElementBase::Awake() {
    // Remembers the resting scale before a pop can change it.
    m_originScale = m_rectTransform->Scale();
}

void LibraryElementBase::Start() {
    // The handler captures this, so the subscription is tied to the component's life and ends with
    // it.
    m_button->GetNode()
        .OnPointer(PointerEventType::Up)
        .Subscribe([this] { m_onSelectSubject.OnNext(this); })
        .AddTo(Life());
}

Task<> LibraryElementBase::PopAnimationTask() {
    // Starts from the remembered scale, not the current one, so a pop that interrupts another does
    // not leave the card smaller. A scale of 1 drops to 0.7 and eases back to 1.
    m_rectTransform->SetScale(Vec2{m_originScale.x - 0.3f, m_originScale.y - 0.3f});
    co_await Tweens::Scale(*m_rectTransform, m_originScale, 0.75f).SetEase(Ease::OutCubic).SetUnscaled();
}

Task<> FacilityLibraryElementUI::SetupTask(const FacilitySetting::FacilityData* facilityData) {
    m_baseFacilityData = facilityData;
    // Cleared first, because a card set up again for a facility with a single level would
    // otherwise keep the previous facility's level 2.
    m_levelUpFacilityStatus.reset();
    if (facilityData->MaxLevel > 1) {
        // The preview is always level 2, however many levels the facility has. A missing row
        // throws, since MaxLevel promises one.
        const auto* row = FacilityLevelSetting::Instance()->FindFacilityLevelData(facilityData->ID, 2);
        if (!row)
            throw std::runtime_error(fmt::format("The facility {} has no level 2", facilityData->ID));
        m_levelUpFacilityStatus = App::InGame::Data::FacilityStatus{.Level = row->Level,
                                                                    .WorkTime = row->WorkTime,
                                                                    .WorkReward = row->WorkReward,
                                                                    .WorkCoolTime = row->WorkCoolTime,
                                                                    .TotalReward = 0,
                                                                    .CommonText = "",
                                                                    .DevLevel = row->DevelopmentLevel,
                                                                    .IsMaxLevel = true,
                                                                    .FacilityStatusBuffDataList = {}};
    }
    co_await SetStatus(false);
}

// Passing nullopt shows the plain base card, so the same call switches the preview on and off. For
// a single-level facility the base card is drawn first and its description is then replaced.
Task<> FacilityLibraryElementUI::SetStatus(bool showLevelup) {
    co_await LibraryCards::ShowFacility(m_facilityStatus, m_baseFacilityData,
                                        showLevelup ? m_levelUpFacilityStatus : std::nullopt);
    // A facility without a level 2 says so, rather than look like the others without their "+".
    if (showLevelup && !m_levelUpFacilityStatus)
        co_await m_facilityStatus->SetupDescription(m_baseFacilityData, 2, std::nullopt, false, true);
}

// The three overloads are chosen by the type of the data pointer and share one card. They keep
// nothing, so a later call simply fills the card anew.
Task<> ItemLibraryElementUI::SetupTask(const SpecialData* specialData) {
    co_await LibraryCards::ShowSpecial(m_itemStatus, specialData);
}

Task<> ItemLibraryElementUI::SetupTask(const ItemData* itemData) {
    co_await LibraryCards::ShowItem(m_itemStatus, itemData);
}

Task<> ItemLibraryElementUI::SetupTask(const GroundData* groundData) {
    co_await LibraryCards::ShowGround(m_itemStatus, groundData);
}

} // namespace Torv
