/*
 * Shows messages with one or two buttons, an optional character and the board peek. Each show
 * method writes the texts, plays the window in, waits for a click and leaves the window up, so
 * that the caller can change the message or hide it. The character slides on its own tween, kept
 * in m_charaTween so that HideTask can stop it. A caller that showed the character must pass
 * showChara to HideTask as well.
 */
#include "ingame/flow/windows/MessageWindow.h"

#include "ingame/flow/windows/FirstClick.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {

void MessageWindow::Awake() {
    m_parts.peek.Wire(*this);
}

// Resets the window to one button. The two-button ShowTask must therefore switch the second one on
// after this call, and a later one-button message doesn't inherit it.
void MessageWindow::WriteTexts(LiveText message, LiveText buttonText) {
    m_parts.messageText->SetText(std::move(message));
    m_parts.buttonText->SetText(std::move(buttonText));
    m_parts.windowButton->GetNode().SetActive(true);
    m_parts.windowButton2->GetNode().SetActive(false);
}

Task<> MessageWindow::PlayIn() {
    co_await Core::AwaitablePlay(m_parts.animation, "in");
}

void MessageWindow::SlideCharacterIn() {
    Node& character = *m_parts.character;
    character.SetAnchoredPosition({0, k_portraitHiddenY}).SetActive(true);
    // Not awaited, so the player can click while the character is still moving.
    m_charaTween = Tweens::AnchoredY(character, 0, 0.5f).SetUnscaled();
}

Task<> MessageWindow::ShowTask(LiveText message, LiveText buttonText, bool showChara, bool showMapButton) {
    WriteTexts(std::move(message), std::move(buttonText));
    // False leaves the map button as it is rather than hiding it; the hiding comes after the
    // click.
    if (showMapButton)
        m_parts.peek.ShowMapButton(true);
    co_await PlayIn();
    if (showChara)
        SlideCharacterIn();
    co_await FirstClick({m_parts.windowButton});
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
    m_parts.peek.ShowMapButton(false);
}

Task<int> MessageWindow::ShowTask(LiveText message, LiveText buttonText, LiveText buttonText2, bool showChara,
                                  bool showMapButton) {
    WriteTexts(std::move(message), std::move(buttonText));
    m_parts.buttonText2->SetText(std::move(buttonText2));
    m_parts.windowButton2->GetNode().SetActive(true);
    if (showMapButton)
        m_parts.peek.ShowMapButton(true);
    co_await PlayIn();
    if (showChara)
        SlideCharacterIn();
    // Returns 0 for the first button and 1 for the second, by their order in this list.
    const int index = co_await FirstClick({m_parts.windowButton, m_parts.windowButton2});
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
    m_parts.peek.ShowMapButton(false);
    co_return index;
}

Task<> MessageWindow::ShowInOutTask(LiveText message, LiveText buttonText, bool showChara, bool showMapButton) {
    co_await ShowTask(std::move(message), std::move(buttonText), showChara, showMapButton);
    co_await HideTask(showChara);
}

Task<int> MessageWindow::ShowInOutTask(LiveText message, LiveText buttonText, LiveText buttonText2, bool showChara,
                                       bool showMapButton) {
    const int index =
        co_await ShowTask(std::move(message), std::move(buttonText), std::move(buttonText2), showChara, showMapButton);
    co_await HideTask(showChara);
    co_return index;
}

Task<> MessageWindow::ChengeMessageTask(LiveText message, LiveText buttonText) {
    WriteTexts(std::move(message), std::move(buttonText));
    // The window is already up from the message before, so the animation goes back to its default
    // before "in" plays again. The character and the map button are left alone.
    Core::PlayDefault(*m_parts.animation);
    co_await PlayIn();
    co_await FirstClick({m_parts.windowButton});
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
}

Task<> MessageWindow::HideTask(bool showChara) {
    const Handle<ClipPlayer> animation(m_parts.animation);
    // Started without waiting, so the window and the character leave together; the end of the
    // method waits for the clip.
    m_parts.animation->Play("out");
    if (showChara) {
        // A click within half a second of the slide in finds that tween still running, and it
        // would pull the character back towards 0 against the slide out.
        m_charaTween.Kill();
        Node& character = *m_parts.character;
        // The handles cover the waits below, during which the character or the animation may be
        // destroyed.
        const Handle<Node> portrait(character);
        co_await Tweens::AnchoredY(character, k_portraitHiddenY, 0.5f).SetUnscaled();
        if (portrait)
            portrait->SetActive(false);
    }
    co_await Core::WaiteForAnimation(animation, "out");
}

// Offers an end button beside the usual one and returns true for the end. It slides the character
// in every time, so the window should be hidden with showChara set.
Task<bool> MessageWindow::ShowTask_EndlessMode(LiveText message, LiveText buttonText) {
    WriteTexts(std::move(message), std::move(buttonText));
    co_await PlayIn();
    m_parts.peek.ShowMapButton(true);
    m_parts.endButton->GetNode().SetActive(true);
    SlideCharacterIn();
    // The end button comes first in the list, so index 0 means the end and 1 means going on.
    const int index = co_await FirstClick({m_parts.endButton, m_parts.windowButton});
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
    m_parts.peek.ShowMapButton(false);
    // WriteTexts doesn't touch this button, so it would stay visible in the next message if it
    // weren't hidden here.
    m_parts.endButton->GetNode().SetActive(false);
    co_return index == 0;
}

} // namespace Torv::App::InGame::View
