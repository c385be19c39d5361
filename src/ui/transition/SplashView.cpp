/*
 * Shows a full-screen cover with an icon and takes it away again. OnAttach builds the nodes
 * hidden, ShowTask fades the icon in and holds it, and HiedTask waits for m_isShow before it fades
 * the icon out and hides the cover.
 */
#include "ui/transition/SplashView.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Blocker.h"
#include "ui/SortOrder.h"

namespace Torv::App {

void SplashView::OnAttach() {
    m_root = &GetNode().Stretch().AddChild("Cover").Stretch().SetSortOrder(SortOrder::k_splash).SetActive(false);
    m_root->Add<Blocker>();
    m_root->Add<Image>(Color::FromRgb(0x4A3222));
    m_iconImage = &m_root->AddChild("Icon").SetSize({280, 280}).Add<Image>();
    m_iconImage->Load("Sprite/UI/WipeHole.png");
}

Task<> SplashView::ShowTask() {
    // Cleared first, so that a HiedTask started during a repeated show waits for this one, not for
    // the flag left by an earlier one.
    m_isShow = false;
    m_root->SetActive(true);
    m_iconImage->SetColor(StartColor);
    co_await Tweens::Tint(*m_iconImage, EndColor, 0.5f);
    co_await Delay(1.5f);
    m_isShow = true;
}

Task<> SplashView::HiedTask() {
    co_await WaitUntil([this] { return m_isShow; });
    co_await Tweens::Tint(*m_iconImage, StartColor, 1);
    co_await Delay(0.1f);
    m_root->SetActive(false);
}

} // namespace Torv::App
