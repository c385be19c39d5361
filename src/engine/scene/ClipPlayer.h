#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"

#include <functional>
#include <list>
#include <string>

namespace Torv {

/// A value over time, through keys in rising order. Before the first key and after the last it stands still.
struct Curve {
    struct Key {
        float time;
        float value;
        /// Shapes the way to this key.
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys;

    float At(float time) const;
};

/// A named animation and how far it has played.
struct ClipState {
    std::string name;
    float length = 0;
    /// Poses the nodes for a normalised time from 0 to 1.
    std::function<void(float)> pose;
    bool isLooping = false;
    /// Runs on past the length.
    float time = 0;
    float speed = 1;
    /// 1 from `Play` until the player stops or plays another state; else 0.
    float weight = 0;

    /// A state without length is always at its end.
    float NormalizedTime() const { return length > 0 ? time / length : 1; }
};

/// Plays one of its states at a time. It plays on while hidden, so whoever awaits a state is never left waiting.
class ClipPlayer : public Component {
public:
    /// Whether this player's clock is real time, and so runs during a pause.
    bool IsUnscaled = false;
    /// The state, if any, that starts whenever the node is shown.
    std::string PlayOnEnable;

    ClipState& AddState(std::string name, float length, std::function<void(float)> pose, bool isLooping = false);
    ClipState* GetState(std::string_view name);

    /// Poses the state's start at once. An unknown name is logged as an error and gives false.
    bool Play(std::string_view name);
    /// Leaves the pose as it is.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const { return IsPlaying() && m_current->name == name; }

protected:
    void OnAttach() override;
    void OnEnable() override;

private:
    void Advance();
    void Pose();

    std::list<ClipState> m_states;
    ClipState* m_current = nullptr;
    float m_posedAt = 0;
};

} // namespace Torv
