/*
 * Changes what facilities can do, by adding abilities, removing them, or feeding an item's value
 * and targets into them. The two editors share a base that picks the facilities and leaves the
 * change itself to Edit.
 */
#include "abilities/item/board/FacilityEditAbilities.h"

#include "core/common/IEnumerableExtensions.h"

namespace Torv::App::InGame::Model {

void ItemAbilityEditorBase::Start() {
    for (LandTile* tile : Context().Tiles) {
        // Covers facilities whose abilities are created later, while the direct call below covers
        // the one already there, which may be null.
        Listen(tile->OnCreateFacilitAbility(), [this](FacilityBase* facility) { EditIfTargeted(facility); });
        EditIfTargeted(tile->Facility());
    }
}

void ItemAbilityEditorBase::EditIfTargeted(FacilityBase* facility) {
    if (facility && Contains(AbilityData().TargetValues, facility->ID()))
        Edit(*facility);
}

void Item_AbilityAddAbility::Edit(FacilityBase& facility) {
    if (!Contains(AbilityData().TypeValues, std::to_string(facility.CurrentLevel())))
        return;
    for (const std::string& abilityID : Names()) {
        // An earlier listener, or the ability just added, may have taken the facility off the board.
        LandTile* tile = facility.OwnerTile();
        // The same facility can be reported more than once, so an ability it already has is not
        // added again.
        if (tile && !facility.ContainsAbility(abilityID))
            Context().AbilityBuilder->CreateAbility(abilityID, &facility, tile, Context(), tile->IsPreviewing());
    }
}

void Item_AbilityRemoveAbility::Edit(FacilityBase& facility) {
    for (const std::string& abilityID : Names())
        facility.RemoveAbility(abilityID);
}

void ItemFacilityTypeValueAbility::AddAbilityUserImpl(IAbilityUser* user) {
    FacilityBase* facility = user->AsFacility();
    // AbilityItems doubles as the record of what was applied, which stops a second call from
    // adding the value twice.
    if (!facility || !RequireItem() || facility->HasAbilityItem(OwnerItem()))
        return;
    // The value is optional: without one, the target IDs and the item are still added.
    if (!AbilityData().TypeValues.empty())
        facility->AbilityTypeValue.SetValue(SaturatingAdd(facility->AbilityTypeValue.Value(), IntValue(0)));
    std::ranges::copy(Names(), std::back_inserter(facility->AbilityTypeTargetValues));
    facility->AbilityItems.emplace_back(OwnerItem());
}

} // namespace Torv::App::InGame::Model
