#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::Title::View {

/// The third-party notices: the fonts, the sound font and the libraries the game is built with.
class LicenseView : public Component {
public:
    /// The button that opens the notices; bound on the first frame.
    TorvButton* m_openButton = nullptr;

    /// Ignored while open.
    Task<> ShowTask();
    bool IsOpen() const { return m_isOpen; }

protected:
    void OnAttach() override;
    void Start() override;

private:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    TorvButton* m_closeButton = nullptr;
    bool m_isOpen = false;
};

} // namespace Torv::App::Title::View
