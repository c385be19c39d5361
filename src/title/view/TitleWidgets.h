#pragma once

#include "engine/runtime/Task.h"
#include "ui/theme/Builders.h"
#include "ui/widgets/TorvButton.h"

/// Pieces that the title's windows share.
namespace Torv::App::Title::View {

inline constexpr int k_windowOrder = 100;
/// Above every button and window of the title.
inline constexpr int k_unlockOrder = 500;

/// A dimmer over the whole screen that blocks the title below it, hidden, with a window on it.
struct ModalWindow {
    Node* root;
    Node* window;
};
ModalWindow AddModalWindow(Node& parent, const std::string& name, Vec2 size, const std::string& titleKey);
/// Pops the window open and waits for a click on `closeButton`; then shrinks the window away and hides it.
Task<> ShowUntilClosedTask(ModalWindow modal, TorvButton* closeButton);

/// The close button at a window's top-right corner.
TorvButton& AddCloseButton(Node& window);

/// A caption on the left of a row and a value on its right.
Label& AddValueRow(Node& parent, const std::string& name, const std::string& captionKey, Vec2 size);

/// The format with its one placeholder filled; a broken format shows as it stands.
std::string FormatNumber(const std::string& format, int number);

} // namespace Torv::App::Title::View

namespace Torv::App::Title::View {

/// The templates that the title instantiates by address.
void RegisterHistoryTemplate();
void RegisterOutGameItemTemplate();

} // namespace Torv::App::Title::View
