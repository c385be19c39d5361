#pragma once

#include "ui/navigation/SelectableUIBase.h"

namespace Torv::Core {

/// Keeps the current element of a set, which is whichever was selected last, and moves it by direction.
class SelectableUIGroup : public Component {
public:
    enum class Direction { Invalid, Up, Down, Left, Right };
    using Elements = std::vector<Handle<SelectableUIBase>>;

    Handle<SelectableUIBase> CurrentUI;

    explicit SelectableUIGroup(Elements elements = {}) : m_controlUIBases(std::move(elements)) {}

    /// Selects the first element. An empty set changes nothing.
    void Initialize(Elements controlUIs);
    void Clear() { m_controlUIBases.clear(); }

    void Selected(int index);
    /// Throws `std::logic_error` for `Invalid`.
    bool Selected(Direction direction);
    /// False for an absent or hidden element.
    bool SelectedImpl(SelectableUIBase* nextUI);
    void Submit();

    Stream<SelectableUIBase*> OnAnySubmitAsObservable() const { return Merged(&SelectableUIBase::OnSubmit); }
    Stream<SelectableUIBase*> OnAnySelectedAsObservable() const { return Merged(&SelectableUIBase::OnSelected); }

    /// Moves along the stronger axis; a tie moves vertically.
    void OnInputSelected(float x, float y);
    void OnInputSelected(Vec2 axis) { OnInputSelected(axis.x, axis.y); }
    void OnInputSelectedHorizontal(float x) { OnInputSelected(x, 0); }
    void OnInputSelectedVertical(float y) { OnInputSelected(0, y); }

    template <class T>
    T* TryGetCurrentUI() const {
        return dynamic_cast<T*>(CurrentUI.Get());
    }

protected:
    void Awake() override { Initialize(m_controlUIBases); }

private:
    template <class Getter>
    Stream<SelectableUIBase*> Merged(Getter getter) const {
        Stream<SelectableUIBase*> merged;
        for (const auto& element : m_controlUIBases)
            if (element)
                merged = merged.Merge(std::invoke(getter, *element));
        return merged;
    }

    void Follow(SelectableUIBase* selected);

    Elements m_controlUIBases;
    Subscription m_disposable;
};

} // namespace Torv::Core
