/*
 * Fills the gauge with the town's level icons and animates it whenever the run's level changes.
 * SetupTask has to come before the first update, because it stores the counter's resting place.
 * Updates may overlap: each one renews m_cts, which stops the one before it at its next wait, and
 * m_currentDisplayLevel tells it where to count from.
 */
#include "ingame/panels/gauge/DevelopmentLevelView.h"
#include "engine/runtime/Runtime.h"

#include "core/run/PlayData.h"
#include "ingame/cards/CardText.h"
#include "ingame/panels/gauge/DevelopmentEffect.h"

namespace Torv::App::InGame::View {

using Settings::DevelopmentLevelSetting;

Task<> DevelopmentLevelIcon::SetupTask(const Settings::DevelopmentLevelData* data) {
    if (!data)
        return {};
    LoadCardPicture(m_icon, DevelopmentLevelSetting::GetSpriteAddress(*data));
    if (m_mouseOverText)
        m_mouseOverText->SetCommentaryID(data->Prefab);
    return {};
}

void DevelopmentLevelView::Awake() {
    m_rewordEffectManager = FindEffectManager();
}

Task<> DevelopmentLevelView::SetupTask() {
    m_textPostion = m_parts.developmentLevelCountTexts->GetNode().AnchoredPosition();
    const auto records =
        DevelopmentLevelSetting::Instance()->GetDevelopmentLevelDataList(Data::PlayData::Instance()->TownID);
    std::vector<Task<>> icons;
    for (int i = 0; i < std::ssize(m_parts.iconList); ++i) {
        // Icons beyond the town's last record get null and keep no picture or place of their own.
        const auto* record = i < std::ssize(records) ? records[i] : nullptr;
        icons.push_back(m_parts.iconList[i]->SetupTask(record));
        // Each icon stands where the cursor stops for its level.
        if (record)
            m_parts.iconList[i]->GetNode().Parent()->SetAnchoredPosition({CursorX(record->Level), 0});
        if (i < std::ssize(m_parts.activeIconList))
            icons.push_back(m_parts.activeIconList[i]->SetupTask(record));
    }
    Node& frame = m_parts.frameButton->GetNode();
    frame.OnPointer(PointerEventType::Enter).Subscribe([this] { OnPointerEnter(); }).AddTo(Life());
    frame.OnPointer(PointerEventType::Exit).Subscribe([this] { OnPointerExit(); }).AddTo(Life());
    co_await WhenAll(std::move(icons));
}

float DevelopmentLevelView::CursorX(int level) const {
    // With a step of 8.8 and a track of 352, level 20 gives 176, while level 45 would give 396 and
    // stops at 352.
    return std::clamp(m_parts.oneGageMoveSize * static_cast<float>(level), 0.0f, m_parts.trackLength);
}

Task<> DevelopmentLevelView::OnUpdateDevelopmentLevelTask(Data::UpdateDevelopmentLevelArgs args) {
    const int newLevel = Data::PlayData::Instance()->DevelopmentLevel;
    if (m_currentDisplayLevel == newLevel)
        co_return;
    const CancellationToken ct = m_cts.Renew();
    // Runs on the component's life, not on the update's token, so a newer update does not cut the
    // popup short.
    Life().Spawn(ShowLevelChangeTask(m_rewordEffectManager, newLevel - m_currentDisplayLevel));
    // Stored before the waits, so that an overlapping update counts from here: going from 3 to 5
    // and then to 6 pops up 2 and 1, not 2 and 3.
    m_currentDisplayLevel = newLevel;
    if (!co_await UntilCancelled(ct, AsTask(DelayUnscaled(0.5f))))
        co_return;
    // A slide from an earlier update may still be running, and two tweens must not move the cursor
    // at once.
    m_cursorMoveTweener.Kill();
    m_cursorMoveTweener = Tweens::AnchoredX(*m_parts.cursorImage, CursorX(newLevel), 0.3f).SetUnscaled();
    if (auto* audio = AudioManager::TryInstance()) {
        if (args.IsActivateAbility)
            audio->PlaySE(SEKey::DevelopmentLevelUp);
        if (args.IsDeactivateAbility)
            audio->PlaySE(SEKey::DevelopmentLevelDown);
    }
    // Lights the icons from the left: a count of 2 shows the first two and hides the rest.
    for (int i = 0; i < std::ssize(m_parts.activeIconList); ++i)
        m_parts.activeIconList[i]->GetNode().SetActive(i < args.ActivateAblityCount);
    Node& counter = m_parts.developmentLevelCountTexts->GetNode();
    const Tween jump = Tweens::Jump(counter, counter.AnchoredPosition(), 20, 1, 0.3f).SetUnscaled();
    if (!co_await UntilCancelled(ct, jump.Wait())) {
        jump.Kill();
        co_return;
    }
    // The jump starts and ends where the counter happened to be, which may be off its place after
    // an interrupted jump, so the stored position is restored.
    counter.SetAnchoredPosition(m_textPostion);
    m_parts.developmentLevelCountTexts->SetText(std::to_string(newLevel));
    m_cts.Renew();
}

void DevelopmentLevelView::OnPointerEnter() {
    m_parts.descriptionWindowRoot->SetActive(true);
}

void DevelopmentLevelView::OnPointerExit() {
    m_parts.descriptionWindowRoot->SetActive(false);
}

} // namespace Torv::App::InGame::View
