/*
 * Merges the clicks of all the buttons into one stream of list indexes and awaits its first value;
 * no pointer may be null.
 */
#include "ingame/flow/windows/FirstClick.h"

#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {

Task<int> FirstClick(std::vector<Button*> buttons) {
    Stream<int> clicks;
    for (int i = 0; i < std::ssize(buttons); ++i)
        clicks =
            clicks.Merge(Core::OnLeftClickAsObservable(*buttons[i]).Select([i](const PointerEvent&) { return i; }));
    co_return co_await clicks.First();
}

} // namespace Torv::App::InGame::View
