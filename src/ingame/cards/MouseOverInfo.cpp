/*
 * Fills and places the hover panel's facility card and commentary text. Commentary shows at once,
 * while a facility waits for its card to be filled; a newer request or a hide ends that wait, so a
 * late card does not appear.
 */
#include "ingame/cards/MouseOverInfo.h"

#include "core/text/TextUtility.h"

namespace Torv::App::InGame::View {

MouseOverInfo::~MouseOverInfo() = default;

MouseOverInfo* MouseOverInfo::Instance() {
    return dynamic_cast<MouseOverInfo*>(ICommentaryPanel::TryInstance());
}

// Each axis moves towards zero by its offset: local {-100, 50} with offset {30, 20} gives {-70,
// 30}. Zero counts as positive, so the offset is subtracted.
Vec2 MouseOverInfo::PlaceBeside(Vec2 local, Vec2 offset) {
    return {local.x < 0 ? local.x + offset.x : local.x - offset.x,
            local.y < 0 ? local.y + offset.y : local.y - offset.y};
}

Task<> MouseOverInfo::ShowFacilityInfoTask(std::string facilityID, Vec2 mousePos) {
    const auto* row = FacilitySetting::Instance()->FindFacilityData(facilityID);
    if (!row) {
        HideInfo();
        co_return;
    }
    m_cts.emplace();
    // Taken before the await, because by the time it resumes m_cts may be empty or belong to a
    // newer request.
    const CancellationToken token = m_cts->Token();
    co_await m_parts.facilityStatusUI->Setup(row, std::nullopt, false, true);
    if (token.IsCancelled())
        co_return;
    m_parts.facilityRectTrans->SetAnchoredPosition(
        PlaceBeside(GetNode().ScreenToLocal(mousePos), m_parts.facilityOffset));
    m_parts.facilityRootObject->SetActive(true);
    m_cts.reset();
}

void MouseOverInfo::ShowCommentaryPanel(LiveText commentaryText, Vec2 mousePos) {
    if (m_cts)
        m_cts->End();
    m_parts.commentaryText->SetText(TextUtility::LiveTagText(std::move(commentaryText)));
    m_parts.commentaryRectTrans->SetAnchoredPosition(
        PlaceBeside(GetNode().ScreenToLocal(mousePos), m_parts.commentaryOffset));
    m_parts.commentaryRootObject->SetActive(true);
}

void MouseOverInfo::HideInfo() {
    m_parts.facilityRootObject->SetActive(false);
    m_parts.commentaryRootObject->SetActive(false);
    m_cts.reset();
}

} // namespace Torv::App::InGame::View
