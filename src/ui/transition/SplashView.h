#pragma once

#include "core/common/SingletonComponent.h"
#include "engine/widgets/Image.h"

namespace Torv::App {

/// A full-screen splash whose icon fades in and out, on game time.
class SplashView : public Component, public Core::SingletonComponent<SplashView> {
public:
    Color StartColor{1, 1, 1, 0};
    Color EndColor;

    Task<> ShowTask();
    /// Waits for a `ShowTask` to finish first.
    Task<> HiedTask();

protected:
    void OnAttach() override;

private:
    Node* m_root = nullptr;
    Image* m_iconImage = nullptr;
    bool m_isShow = false;
};

} // namespace Torv::App
