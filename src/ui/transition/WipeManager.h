#pragma once

#include "core/common/SingletonComponent.h"
#include "engine/scene/Tween.h"

namespace Torv::App {

/// Covers the screen before a scene change and uncovers it afterwards, on unscaled time. It takes all taps meanwhile.
/// A wipe runs to its end even if whoever awaits it does not; a new one takes over from one that is running.
class WipeManager : public Component, public Core::SingletonComponent<WipeManager> {
public:
    Task<> InTask();
    /// Completes at once while the screen is open.
    Task<> OutTask();
    Task<> InOutTask();

    /// Whether any of the cover is on the screen.
    bool IsVisible() const { return m_root->IsActive(); }

protected:
    void OnAttach() override;

private:
    struct Step {
        float scale;
        float seconds;
        Ease ease;
    };

    Task<> Play(std::initializer_list<Step> steps, bool endsCovered);

    Node* m_root = nullptr;
    Node* m_iconRect = nullptr;
    Tween m_running;
    bool m_isShow = false;
};

} // namespace Torv::App
