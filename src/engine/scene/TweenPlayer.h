#pragma once

#include <memory>
#include <vector>

namespace Torv {

struct TweenState;

/// Advances every running tween, oldest first.
class TweenPlayer {
public:
    void Add(std::shared_ptr<TweenState> tween) { m_tweens.push_back(std::move(tween)); }
    void Update();
    /// Kills the tweens whose owner is gone.
    void Sweep();
    int Count() const { return static_cast<int>(m_tweens.size()); }

private:
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

} // namespace Torv
