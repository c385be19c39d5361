/*
 * Two event-driven abilities: one adds to a run-wide counter when its tile's facility is
 * destroyed, the other hands out resources one by one at stage start and reports each as an item
 * use.
 */
#include "abilities/town/TownAbilities.h"

#include "abilities/item/ItemResources.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

void NextRareFacilityAbility::Start() {
    Listen(Tile().OnDestroyFacilitySubject(), [] {
        int& count = PlayData::Instance()->NextRareFacilityCount;
        count = SaturatingAdd(count, 1);
    });
}

void ResourceTownAbility::Start() {
    Listen(Context().OnStageStartObservable, [this] { Execute(); });
}

void ResourceTownAbility::Execute() {
    // Indexed by `ToIndex(type)`, so the order has to follow `ResourceType`; `at` throws for a
    // type without an entry.
    constexpr std::array k_reports{UseItemAbilityType::GetEnergyResource_Dev, UseItemAbilityType::GetPartsResource_Dev,
                                   UseItemAbilityType::GetFoodResource_Dev};
    for (int given = 0; given < IntValue(0); ++given) {
        const ResourceType type = DrawGiftResource();
        ResourceUtility::GetResource(type, 1, Context(), true);
        Context().OnUseItemAbilitySubject.OnNext(UseItemAbilityArgs(k_reports.at(ToIndex(type)), 1, 0));
    }
}

} // namespace Torv::App::InGame::Model
