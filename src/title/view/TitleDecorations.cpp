/*
 * Runs the title's small animations: an endless bounce coroutine, a looping fade tween and a cloud
 * moved each frame.
 */
#include "title/view/TitleDecorations.h"

#include "engine/runtime/Runtime.h"

namespace Torv::App::Title::View {

Task<> AttentionButton::Bounce() {
    while (true) {
        // m_count is a float and a started bounce is completed: 2 gives two bounces, 2.5 gives
        // three.
        for (int i = 0; static_cast<float>(i) < m_count; ++i) {
            co_await Tweens::AnchoredPosition(*m_rectTrans, m_endPos, m_duration).SetEase(m_easeType);
            co_await Tweens::AnchoredPosition(*m_rectTrans, m_startPos, m_duration).SetEase(m_easeType);
        }
        co_await Delay(m_interval);
    }
}

void BlinkText::Start() {
    m_defaultColor = m_text->GetColor();
    m_tweener = Tweens::Fade(*m_text, m_fadeValue, m_duration).SetEase(m_ease).SetLoops(-1, LoopType::Yoyo);
}

void BlinkText::Reset() {
    // Without the kill, the old endless tween would keep writing the alpha alongside the new one.
    m_tweener.Kill();
    m_text->SetColor(m_defaultColor);
    m_tweener = Tweens::Fade(*m_text, m_fadeValue, m_duration).SetEase(m_ease).SetLoops(-1, LoopType::Yoyo);
}

void CloudMove::Update() {
    Vec2 position = m_cloud->WorldPosition();
    position.x -= m_speed * Time::DeltaTime();
    if (position.x < m_cloudLoopPos)
        position.x = m_cloudResponePos;
    m_cloud->SetWorldPosition(position);
}

} // namespace Torv::App::Title::View
