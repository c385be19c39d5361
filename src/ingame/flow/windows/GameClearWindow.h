#pragma once

#include "engine/scene/ClipPlayer.h"
#include "ingame/flow/windows/BoardPeek.h"

namespace Torv::App::InGame::View {

/// A game-clear window with a confirm button, the board-peek buttons and two link buttons. The link buttons open the
/// game's settings `ChatServerInviteLink` and `WishlistLink`; a button whose link is empty is hidden.
class GameClearWindow : public Component {
public:
    struct Parts {
        /// States "in" and "out", on real time.
        ClipPlayer* animation = nullptr;
        Button* windowButton = nullptr;
        BoardPeek peek;
        Button* wishlistButton = nullptr;
        Button* chatServerButton = nullptr;
    };

    explicit GameClearWindow(Parts parts) : m_parts(std::move(parts)) {}

    /// Completes on a press of the confirm button; the window stays up.
    Task<> ShowTask();
    Task<> HideTask();
    Task<> ShowInOutTask();

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Parts m_parts;
};

} // namespace Torv::App::InGame::View
