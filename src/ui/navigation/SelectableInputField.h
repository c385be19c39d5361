#pragma once

#include "ui/navigation/SelectableUIBase.h"

namespace Torv::Core {

/// Makes the field on the same node navigable. For a field, being selected is its submit.
class SelectableInputField : public SelectableUIBase {
public:
    Selectable* CachedInputField() const { return GetNode().Get<Selectable>(); }
    bool Interactable() const { return CachedInputField()->IsInteractable(); }
    void SetInteractable(bool interactable) { CachedInputField()->SetInteractable(interactable); }

    Selectable* GetSelectable() const override { return CachedInputField(); }
    Stream<SelectableUIBase*> OnSubmit() override {
        return AsSubmits(GetNode().OnPointer(PointerEventType::Select).AsUnit());
    }
};

} // namespace Torv::Core
