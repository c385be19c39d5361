/*
 * Turns an ability ID into a ready ability in steps that can each end it: the row, the kind for
 * its type, the owner's fitness, then creation and setup. Each of these checks logs its reason
 * before returning null.
 */
#include "abilities/AbilityBuilder.h"

#include "engine/runtime/Log.h"

#include <map>

namespace Torv::App::InGame::Model {

AbilityBase* AbilityBuilder::CreateAbility(const std::string& id, IAbilityOwner* owner, LandTile* ownerTile,
                                           GameLogicContext& context, bool isTest) {
    const auto* row = AbilitySetting::Instance()->FindAbilityData(id);
    if (!row) {
        Log::Error("アビリティ{}が見つかりませんでした", id);
        return nullptr;
    }
    const AbilityKind* kind = FindKind(row->Type);
    if (!kind) {
        Log::Error("アビリティのタイプ{}が見つかりませんでした", static_cast<int>(row->Type));
        return nullptr;
    }
    const OwnerNeed need = kind->Shape.Owner;
    // AsFacility is asked only once a tile is known, so OwnerNeed::Facility needs both.
    if ((need == OwnerNeed::Tile && !ownerTile) ||
        (need == OwnerNeed::Facility && !(ownerTile && owner->AsFacility()))) {
        Log::Error("Ability {}: {} does not work for this kind of owner", id, EnumName(row->Type));
        return nullptr;
    }
    return AbilityBase::Setup(kind->Create(), id, owner, ownerTile, context, isTest);
}

const AbilityKind* AbilityBuilder::FindKind(AbilityType type) {
    // Built on the first call and kept, so returned pointers stay valid. For a type listed twice
    // emplace keeps the first entry, facility kinds before item kinds.
    static const auto kinds = [] {
        std::map<AbilityType, AbilityKind> byType;
        for (const auto& table : {FacilityAbilityKinds(), ItemAbilityKinds()}) {
            for (const AbilityKind& kind : table)
                byType.emplace(kind.Type, kind);
        }
        return byType;
    }();
    const auto found = kinds.find(type);
    return found == kinds.end() ? nullptr : &found->second;
}

} // namespace Torv::App::InGame::Model
