#pragma once

#include "engine/scene/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "ingame/ViewInterfaces.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {

class TileViewManager;
class TutorialView;

/// The pause menu: the HUD's menu icon opens it over a paused game, and it leads back to the title, into a new run of
/// the same town and level, or to the options. It stays shut in the tutorial and until the run is set up, and the icon
/// looks disabled whenever it would not open it.
class MainMenuView : public Component, public Presenter::IMainMenuView {
public:
    struct Parts {
        TorvButton* menuIconButton = nullptr;
        Button* titleButton = nullptr;
        Button* retryButton = nullptr;
        Button* settingButton = nullptr;
        Button* closeButton = nullptr;
        /// Hidden while the menu is shut.
        Node* root = nullptr;
        /// States "in" and "out", on real time.
        ClipPlayer* animation = nullptr;
        /// Kept for the how-to-play pages; the menu does not open them.
        TutorialView* tutorialView = nullptr;
    };

    explicit MainMenuView(Parts parts) : m_parts(parts) {}

    /// One signal when the player leaves by the title or retry, before the screen is covered.
    Stream<> OnClickGameEndButton() override { return m_GameEndSubject; }

    /// Opens the menu and runs it until it is closed or the scene is left. Does nothing while the menu is up.
    Task<> OpenMenuTask();

    bool IsOpen() const { return m_isOpen; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void Start() override;

private:
    Task<> LeaveTask(bool isRetry);

    Parts m_parts;
    TileViewManager* m_tileViewManager = nullptr;
    Subject<> m_GameEndSubject;
    bool m_isOpen = false;
};

} // namespace Torv::App::InGame::View
