/*
 * Runs the game-clear window: Awake wires the peek and link buttons once, ShowTask plays the
 * window in and waits for the confirm button, and HideTask plays it out. A caller of ShowTask
 * alone must hide the window itself.
 */
#include "ingame/flow/windows/GameClearWindow.h"

#include "core/settings/GameSetting.h"
#include "engine/platform/Engine.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {
namespace {

void WireLink(Button& button, std::string link, const Lifetime& life) {
    button.GetNode().SetActive(!link.empty());
    if (link.empty())
        return;
    Core::OnLeftClickAsObservable(button)
        .Subscribe([link = std::move(link)](const PointerEvent&) { Engine::Instance().GetDevice().OpenLink(link); })
        .AddTo(life);
}

} // namespace

void GameClearWindow::Awake() {
    m_parts.peek.Wire(*this);
    // Without settings both links count as empty, so both buttons are hidden.
    const auto* setting = Settings::GameSetting::Instance();
    WireLink(*m_parts.chatServerButton, setting ? setting->ChatServerInviteLink : "", Life());
    WireLink(*m_parts.wishlistButton, setting ? setting->WishlistLink : "", Life());
    // The wishlist button's parent is taken as the holder of both links and hidden when neither
    // shows. This must follow both WireLink calls, which set the states read here.
    if (Node* links = m_parts.wishlistButton->GetNode().Parent())
        links->SetActive(m_parts.wishlistButton->GetNode().IsActive() ||
                         m_parts.chatServerButton->GetNode().IsActive());
}

Task<> GameClearWindow::ShowTask() {
    m_parts.peek.messageRoot->SetActive(true);
    co_await Core::AwaitablePlay(m_parts.animation, "in");
    m_parts.peek.ShowMapButton(true);
    co_await Core::OnLeftClickAsObservable(*m_parts.windowButton).First();
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
    m_parts.peek.ShowMapButton(false);
}

Task<> GameClearWindow::HideTask() {
    // The node may be destroyed while the clip plays, so it is held by a handle and tested after
    // the wait.
    const Handle<Node> root(m_parts.peek.messageRoot);
    co_await Core::AwaitablePlay(m_parts.animation, "out");
    if (root)
        root->SetActive(false);
}

Task<> GameClearWindow::ShowInOutTask() {
    co_await ShowTask();
    co_await HideTask();
}

} // namespace Torv::App::InGame::View
