#pragma once

#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"

/// Small animations of the title that run on their own.
namespace Torv::App::Title::View {

/// Bounces an element between two anchored positions, `m_count` times a round, with a pause after each round.
class AttentionButton : public Component {
public:
    Node* m_rectTrans = nullptr;
    Vec2 m_startPos;
    Vec2 m_endPos;
    Ease m_easeType = Ease::OutQuad;
    float m_duration = 0.15f;
    float m_count = 2;
    float m_interval = 2;

protected:
    void Start() override { Life().Spawn(Bounce()); }

private:
    Task<> Bounce();
};

/// Fades a text's alpha to `m_fadeValue` and back, endlessly.
class BlinkText : public Component {
public:
    Label* m_text = nullptr;
    Ease m_ease = Ease::InOutSine;
    float m_fadeValue = 0.3f;
    float m_duration = 1;

    /// Kills the blink, restores the colour and starts again.
    void Reset();

protected:
    void Start() override;

private:
    Tween m_tweener;
    Color m_defaultColor;
};

/// Drifts a cloud leftwards on game time; past `m_cloudLoopPos` it comes back at `m_cloudResponePos`.
class CloudMove : public Component {
public:
    Node* m_cloud = nullptr;
    float m_speed = 20;
    float m_cloudLoopPos = -1200;
    float m_cloudResponePos = 1200;

protected:
    void Update() override;
};

} // namespace Torv::App::Title::View
