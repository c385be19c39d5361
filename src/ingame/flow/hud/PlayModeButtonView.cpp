/*
 * Steps an index through the game's speed list on a click, publishes it to subscribers and lights
 * the picture at that index. The index starts from the run's previous speed, and nothing is
 * published until a press or `ForceStart`.
 */
#include "ingame/flow/hud/PlayModeButtonView.h"

#include "core/run/PlayData.h"
#include "core/settings/GameSetting.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {

void PlayModeButtonView::Start() {
    Core::OnLeftClickAsObservable(m_button).Subscribe([this](const PointerEvent&) { ChageValue(); }).AddTo(Life());
    m_currentIndex = Data::PlayData::Instance()->PreviousGameSpeed;
    UpdateSpeedImage();
}

void PlayModeButtonView::ChageValue() {
    AudioManager::Instance()->PlaySE(SEKey::ButtonSelect);
    const auto count = static_cast<int>(Settings::GameSetting::Instance()->GameSpeedList.size());
    // With three speeds the index runs 0, 1, 2 and back to 0. An empty list gives 0 too, since 1
    // is already past its end.
    if (++m_currentIndex >= count)
        m_currentIndex = 0;
    m_changeSpeedSubject.OnNext(m_currentIndex);
    UpdateSpeedImage();
}

void PlayModeButtonView::ForceStart() {
    if (m_currentIndex == 0)
        m_currentIndex = 1;
    m_changeSpeedSubject.OnNext(m_currentIndex);
    UpdateSpeedImage();
}

void PlayModeButtonView::UpdateSpeedImage() {
    for (int i = 0; i < std::ssize(m_playSpeedImages); ++i)
        m_playSpeedImages[i]->SetActive(i == m_currentIndex);
}

Stream<PlaySpeedButton*> PlaySpeedButton::OnClickButton() {
    return Core::OnLeftClickAsObservable(m_button).Select([this](const PointerEvent&) { return this; });
}

} // namespace Torv::App::InGame::View
