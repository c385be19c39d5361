/*
 * Fills the result window from the play data, slides it in, waits for retry or title, and slides
 * it out again. The texts and the facility's picture are ready before the slide begins. Peeking at
 * the board doesn't end the wait, as only the two answer buttons are among the choices.
 */
#include "ingame/flow/windows/GameResultView.h"

#include "core/run/PlayData.h"
#include "core/settings/FacilitySetting.h"
#include "core/text/TextTable.h"
#include "engine/scene/Tween.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {

using Data::PlayData;

void GameResultView::Awake() {
    m_parts.peek.Wire(*this);
}

Task<bool> GameResultView::ShowTask(bool isBestScore) {
    const auto& playData = *PlayData::Instance();
    const auto& record = playData.PlayRecordData;
    m_parts.messageRoot->SetActive(true);
    m_parts.bestScoreObject->SetActive(isBestScore);
    m_parts.roundText->SetText(std::to_string(playData.StageLevel));
    m_parts.totalReward->SetValue(record.totalMoney);
    // The best starts at 0 and empty stage entries are passed over: rewards of 300, none and 500
    // give 500, and a run without records shows 0.
    BigInteger best = 0;
    for (const auto& stage : playData.StageRecordList)
        if (stage && stage->stageMoney > best)
            best = stage->stageMoney;
    m_parts.roundMaxReward->SetValue(best);
    m_parts.mvpFacilityReward->SetValue(record.mvpFacilityReward);
    // A run that built nothing has no star: the window says so, rather than show an empty frame.
    m_parts.mvpFacilityImage->GetNode().SetActive(!record.mvpFacilityID.empty());
    if (record.mvpFacilityID.empty()) {
        m_parts.mvpFacilityName->SetText(Theme::UIText("HudResultMvpNone"));
    } else {
        // An ID that the settings lack throws here, after the root was activated but before the
        // window slides in.
        const auto* facility = Settings::FacilitySetting::Instance()->FindFacilityData(record.mvpFacilityID);
        if (!facility)
            throw std::runtime_error(fmt::format("There is no facility {}", record.mvpFacilityID));
        m_parts.mvpFacilityName->SetText(TextTable::Follow(TextTable::GetFacilityName, facility->ID));
        // Awaited so that the window doesn't slide in before its picture has loaded.
        co_await Core::LoadSpriteTask(*m_parts.mvpFacilityImage,
                                      Settings::FacilitySetting::GetSpriteAddress(*facility));
    }

    // Unscaled time lets the window move even while game time is stopped.
    co_await Tweens::AnchoredY(*m_parts.windowRoot, 0, 0.3f).SetUnscaled();
    m_parts.peek.ShowMapButton(true);
    std::vector<Task<>> choices;
    choices.push_back(AsTask(Core::OnLeftClickAsObservable(*m_parts.retryButton).First()));
    choices.push_back(AsTask(Core::OnLeftClickAsObservable(*m_parts.titleButton).First()));
    // The index follows the order of the pushes: 0 is retry and 1 is title, which makes the result
    // true for retry.
    const int index = co_await WhenAny(std::move(choices));
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
    m_parts.peek.ShowMapButton(false);
    // Ends at k_hiddenY, where the next slide in starts from; the root is switched off only once
    // the window is out of view.
    co_await Tweens::AnchoredY(*m_parts.windowRoot, k_hiddenY, 0.3f).SetUnscaled();
    m_parts.messageRoot->SetActive(false);
    co_return index == 0;
}

} // namespace Torv::App::InGame::View
