#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Edits the facilities listed in `TargetValues`: those on the board now, and each one that gets its abilities later.
/// The edits stay when the item goes, until a facility's abilities are built anew.
class ItemAbilityEditorBase : public ItemAbilityBase {
    void Start() override;
    void EditIfTargeted(FacilityBase* facility);
    virtual void Edit(FacilityBase& facility) = 0;
};

/// Gives extra abilities to facilities at the listed levels.
class Item_AbilityAddAbility : public ItemAbilityEditorBase {
    void Edit(FacilityBase& facility) override;
};

/// Takes abilities off facilities.
class Item_AbilityRemoveAbility : public ItemAbilityEditorBase {
    void Edit(FacilityBase& facility) override;
};

/// Applies the item to each facility it reaches, once and for good: the facility's own abilities then read a higher
/// value, more target IDs, and the item itself.
class ItemFacilityTypeValueAbility : public ItemAbilityBase {
    void AddAbilityUserImpl(IAbilityUser* user) override;
};

} // namespace Torv::App::InGame::Model
