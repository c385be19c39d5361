/*
 * Runs one draw card from setup to choice, and the token buttons beside the cards. A card must go
 * through SetupTask, which parks it below its place, before ShowTask brings it up and lets it be
 * chosen. The token buttons keep one active flag that drives both their look and whether clicks
 * pass.
 */
#include "ingame/panels/draw/FacilitySelectUI.h"

#include "core/settings/FacilitySetting.h"

namespace Torv::App::InGame::View {

Task<> FacilitySelectUI::SetupTask(std::string facilityID, int index, bool isHold, bool isShowHold) {
    m_index = index;
    // The resting place is read when the card wakes: before it is moved away.
    GetNode().Wake();
    Node& body = *m_parts.rect;
    body.SetAnchoredPosition(body.AnchoredPosition() - Vec2{0, k_slideDistance});
    m_facilityData = FacilitySetting::Instance()->FindFacilityData(facilityID);
    if (!m_facilityData)
        Log::Error("{}の施設データがありません。", facilityID);
    ShowHoldMark(isShowHold);
    if (isShowHold)
        SetHold(isHold);
    co_await m_facilityStatusUI.Setup(m_facilityData, std::nullopt, false, true);
}

Task<> FacilitySelectUI::ShowTask() {
    m_disposable.Clear();
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(SEKey::CardSlideIn);
    co_await Tweens::AnchoredPosition(*m_parts.rect, m_defaultPosition, 0.3f).SetUnscaled();
    // Subscribed only after the slide, so a click on a moving card chooses nothing.
    SubscribeFromButtons();
}

void FacilitySelectUI::ChangeEnhance(bool isEnhance) {
    const int level = isEnhance ? 2 : 1;
    Life().Spawn(m_facilityStatusUI.SetupDescription(m_facilityData, level, std::nullopt, false, true));
}

void TokenButtonView::SetCount(int count) {
    m_countText.SetText(std::to_string(count));
    m_isActive = count > 0;
    m_button.SetAvailable(m_isActive);
}

Stream<> TokenButtonView::OnClickButtonAsObservable() const {
    // The flag is read at each click, so a stream taken earlier follows later count changes; the
    // handle guards against a view that is gone.
    return m_button.OnClick().Where(
        [handle = Handle<const TokenButtonView>(this)] { return handle && handle->m_isActive; });
}

void RelotteryButtonView::SetFreeText() {
    m_countText.SetText(LiveText::Entry("UIText", "RelotteryFree"));
    // Set directly because no count backs a free re-draw; the next SetCount decides it anew.
    m_isActive = true;
    m_button.SetAvailable(true);
}

} // namespace Torv::App::InGame::View
