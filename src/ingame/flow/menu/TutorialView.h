#pragma once

#include "engine/scene/ClipPlayer.h"
#include "engine/widgets/Button.h"

namespace Torv::App::InGame::View {

class TileViewManager;

/// The how-to-play pages: one page at a time, paged with previous and next, until closed.
class TutorialView : public Component {
public:
    struct Parts {
        Button* prevButton = nullptr;
        Button* nextButton = nullptr;
        Button* closeButton = nullptr;
        Node* root = nullptr;
        /// States "in" and "out", on real time.
        ClipPlayer* animation = nullptr;
        /// In page order.
        std::vector<Node*> pages;
    };

    explicit TutorialView(Parts parts) : m_parts(std::move(parts)) {}

    /// Shows the pages from the first; completes once the window has closed. Does nothing while it is open.
    Task<> OpenTask();
    /// Shows that page alone; nothing happens for an index outside the pages.
    void ShowPage(int index);
    /// On a player's first play, the pages under a pause; then the first play is over.
    Task<> OpenFistPlayTask();

    bool IsOpen() const { return m_isOpen; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    bool m_isOpen = false;
};

} // namespace Torv::App::InGame::View
