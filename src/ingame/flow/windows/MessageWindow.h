#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "ingame/flow/windows/BoardPeek.h"

namespace Torv::App::InGame::View {

/// The in-game scene's one modal message: one or two buttons, an optional portrait that slides up from below, and an
/// optional map button. Every show completes on a press made after its entry; the caller decides when the window
/// goes, so one message can follow another without it leaving. It keeps no queue: each call writes over the last.
/// Texts are shown as given; convert markup before the call.
class MessageWindow : public Component {
public:
    struct Parts {
        /// States "Default", "in" and "out", on real time.
        ClipPlayer* animation = nullptr;
        Button* windowButton = nullptr;
        Button* windowButton2 = nullptr;
        Label* messageText = nullptr;
        Label* buttonText = nullptr;
        Label* buttonText2 = nullptr;
        Node* character = nullptr;
        BoardPeek peek;
        Button* endButton = nullptr;
    };

    static constexpr float k_portraitHiddenY = -800;
    /// Where the message's panel stands on the canvas: centred over the board, as the pause and result windows are.
    static constexpr Rect k_panelArea{-500, -190, 1000, 420};
    /// The portrait's foot, left of the panel and clear of it.
    static constexpr float k_portraitX = -725;

    explicit MessageWindow(Parts parts) : m_parts(std::move(parts)) {}

    /// Completes on a press of the button; the window stays up.
    Task<> ShowTask(LiveText message, LiveText buttonText, bool showChara = false, bool showMapButton = false);
    /// 0 for the first button, 1 for the second; the window stays up.
    Task<int> ShowTask(LiveText message, LiveText buttonText, LiveText buttonText2, bool showChara = false,
                       bool showMapButton = false);
    /// Shows, then hides once the button is pressed.
    Task<> ShowInOutTask(LiveText message, LiveText buttonText, bool showChara = false, bool showMapButton = false);
    Task<int> ShowInOutTask(LiveText message, LiveText buttonText, LiveText buttonText2, bool showChara = false,
                            bool showMapButton = false);
    /// A third text is a second button, never a portrait flag.
    Task<int> ShowTask(LiveText message, LiveText buttonText, const char* buttonText2, bool showChara = false,
                       bool showMapButton = false) {
        return ShowTask(std::move(message), std::move(buttonText), LiveText(buttonText2), showChara, showMapButton);
    }
    Task<int> ShowInOutTask(LiveText message, LiveText buttonText, const char* buttonText2, bool showChara = false,
                            bool showMapButton = false) {
        return ShowInOutTask(std::move(message), std::move(buttonText), LiveText(buttonText2), showChara,
                             showMapButton);
    }
    /// A new message in the window that is up, with its entry again; the portrait and the map button stay as they are.
    Task<> ChengeMessageTask(LiveText message, LiveText buttonText);
    /// Completes when the exit has ended; with `showChara` the portrait slides away meanwhile. Not cancellable.
    Task<> HideTask(bool showChara = false);
    /// True for the end button, false for the first. The portrait stays up.
    Task<bool> ShowTask_EndlessMode(LiveText message, LiveText buttonText);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    void WriteTexts(LiveText message, LiveText buttonText);
    Task<> PlayIn();
    void SlideCharacterIn();

    Parts m_parts;
    Tween m_charaTween;
};

} // namespace Torv::App::InGame::View
