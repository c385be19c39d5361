/*
 * Tracks the current element of a set by listening to the elements' own selection events. A move
 * by index or direction only calls Selected on the target; the event that follows reaches Follow,
 * which updates CurrentUI and deselects the others. Pointer selection takes the same path, which
 * depends on the subscription made in Initialize.
 */
#include "ui/navigation/SelectableUIGroup.h"

namespace Torv::Core {

void SelectableUIGroup::Initialize(Elements controlUIs) {
    if (controlUIs.empty())
        return;
    m_controlUIBases = std::move(controlUIs);
    // Set by hand because, on the first call, the subscription below does not exist yet and Follow
    // misses this selection.
    CurrentUI = m_controlUIBases.front();
    if (CurrentUI)
        CurrentUI->Selected();
    m_disposable = OnAnySelectedAsObservable().Subscribe([this](SelectableUIBase* selected) { Follow(selected); });
}

void SelectableUIGroup::Follow(SelectableUIBase* selected) {
    // Iterates over a copy, because Deselected is virtual and an override could change the group's
    // set during the loop.
    for (const auto& element : Elements(m_controlUIBases)) {
        if (element.Get() == selected)
            CurrentUI = element;
        else if (element)
            element->Deselected();
    }
}

void SelectableUIGroup::Selected(int index) {
    // The signed size keeps the comparison with an int correct; an index out of range is ignored.
    if (index >= 0 && index < std::ssize(m_controlUIBases))
        SelectedImpl(m_controlUIBases[index].Get());
}

bool SelectableUIGroup::Selected(Direction direction) {
    if (!CurrentUI)
        return false;
    switch (direction) {
    case Direction::Up:
        return SelectedImpl(CurrentUI->Up());
    case Direction::Down:
        return SelectedImpl(CurrentUI->Down());
    case Direction::Left:
        return SelectedImpl(CurrentUI->Left());
    case Direction::Right:
        return SelectedImpl(CurrentUI->Right());
    default:
        throw std::logic_error("A selection cannot move in that direction");
    }
}

bool SelectableUIGroup::SelectedImpl(SelectableUIBase* nextUI) {
    // A hidden neighbour blocks the move; the search does not go on to the element behind it.
    if (!nextUI || !nextUI->GetNode().IsActiveInHierarchy())
        return false;
    nextUI->Selected();
    return true;
}

void SelectableUIGroup::Submit() {
    if (CurrentUI)
        CurrentUI->Submit();
}

void SelectableUIGroup::OnInputSelected(float x, float y) {
    // (-0.8, 0.3) moves left, (0.5, 0.5) moves up, and (0, 0) passes neither test and moves
    // nothing.
    if (std::abs(x) > std::abs(y))
        Selected(x < 0 ? Direction::Left : Direction::Right);
    else if (y != 0)
        Selected(y > 0 ? Direction::Up : Direction::Down);
}

} // namespace Torv::Core
