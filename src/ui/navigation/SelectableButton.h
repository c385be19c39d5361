/*
 * Adapts a button to the navigation element's interface by forwarding selection, submit events and
 * direct submits to it.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "ui/navigation/SelectableUIBase.h"

namespace Torv::Core {

/// Makes the button on the same node navigable.
class SelectableButton : public SelectableUIBase {
public:
    // Looked up anew at each call. The other methods dereference the result, so the node has to
    // carry a Button.
    Button* CachedButton() const { return GetNode().Get<Button>(); }
    bool Interactable() const { return CachedButton()->IsInteractable(); }
    void SetInteractable(bool interactable) { CachedButton()->SetInteractable(interactable); }

    Selectable* GetSelectable() const override { return CachedButton(); }
    Stream<SelectableUIBase*> OnSubmit() override { return AsSubmits(CachedButton()->OnClick()); }
    void Submit() override { CachedButton()->Invoke(); }
};

} // namespace Torv::Core
