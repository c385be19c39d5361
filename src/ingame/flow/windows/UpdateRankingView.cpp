/*
 * Plays the new-record presentation as one coroutine and exposes three upgrade buttons as click
 * streams. The presentation runs strictly in sequence: the popup's entry, the score counting up,
 * the rank, then a blinking prompt. Its tweens and waits use unscaled time, so a paused or slowed
 * game does not hold it up.
 */
#include "ingame/flow/windows/UpdateRankingView.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Tween.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

Task<> UpdateRankingView::ShowTask(int rank, int score) {
    auto& audio = *AudioManager::Instance();
    m_parts.root->SetActive(true);
    audio.PlaySE(SEKey::NewRecord);
    co_await Core::AwaitablePlay(m_parts.animation, "in");
    co_await DelayUnscaled(0.3f);

    Label& scoreText = *m_parts.scoreNumberText;
    scoreText.GetNode().SetActive(true);
    scoreText.SetText("0");
    // The counter runs on floats, which cannot hold every large int. A score of 16777219 becomes
    // 16777220 as a float, and the min keeps that from showing.
    co_await Tweens::Number(scoreText, 0, static_cast<float>(score), 1, [&scoreText, score](float value) {
        scoreText.SetText(std::to_string(std::min(score, static_cast<int>(value))));
    }).SetUnscaled();
    // Writes the exact figure, because 16777217 would count only to 16777216 as a float.
    scoreText.SetText(std::to_string(score));

    audio.PlaySE(SEKey::ResultScorePopup);
    co_await Tweens::PunchScale(scoreText.GetNode(), {1.15f, 1.15f}, 0.3f, 1, 1).SetUnscaled();
    co_await DelayUnscaled(0.3f);

    m_parts.rankingText->SetActive(true);
    m_parts.rankingNumberText->SetText(std::to_string(rank));
    m_parts.rankingNumberText->GetNode().SetActive(true);
    audio.PlaySE(SEKey::ResultRankingPopup);
    co_await Tweens::PunchScale(m_parts.rankingNumberText->GetNode(), {1.2f, 1.2f}, 0.3f, 1, 1).SetUnscaled();
    co_await DelayUnscaled(1);

    m_parts.gotoHomeText->GetNode().SetActive(true);
    // Not awaited, since a loop that runs forever would never let the wait for the click begin.
    m_blink = Tweens::Fade(*m_parts.gotoHomeText, 0, 2)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::k_forever, LoopType::Yoyo)
                  .SetUnscaled();
    // Listening starts here, so a click during the presentation does not cut it short.
    co_await Core::OnLeftClickAsObservable(*m_parts.bgImage).First();
    audio.PlaySE(SEKey::Confirm);
}

Stream<> UpgradeButtonView::OnClickFacilityButtonAsObservable() const {
    return m_parts.upgradeFacilityButton->OnClick();
}

Stream<> UpgradeButtonView::OnClickMapButtonAsObservable() const {
    return m_parts.upgradeMapButton->OnClick();
}

Stream<> UpgradeButtonView::OnClickCharacterButtonAsObservable() const {
    return m_parts.upgradeCharacterButton->OnClick();
}

} // namespace Torv::App::InGame::View
