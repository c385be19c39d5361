/*
 * Collects faults in two passes: each ability row against the shape of its own kind, then each
 * list of abilities against the sort of owner that holds it. Both take the shape from
 * AbilityBuilder::FindKind, the table that creation uses too, so data and code are held to one
 * statement.
 */
#include "abilities/AbilityCheck.h"

#include "abilities/AbilityBuilder.h"
#include "abilities/common/RowCheck.h"
#include "core/settings/MasterData.h"

namespace Torv::App::InGame::Model {

std::vector<std::string> CheckAbilities() {
    std::vector<std::string> faults;
    const AbilitySetting& abilities = *AbilitySetting::Instance();
    for (const auto& row : abilities.AbilityDataList) {
        if (const AbilityKind* kind = AbilityBuilder::FindKind(row.Type))
            std::ranges::move(CheckRowValues(row, kind->Shape), std::back_inserter(faults));
        else
            faults.push_back(fmt::format("Ability {}: type {} is unknown", row.ID, static_cast<int>(row.Type)));
    }

    // An ability listed by two owners is checked for each, so one misfit can give two lines that
    // differ in the owner's ID.
    const auto checkOwner = [&](OwnerKind owner, const std::string& ownerID, const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            const auto* row = abilities.FindAbilityData(id);
            if (!row) {
                faults.push_back(fmt::format("Ability {}: no such row (listed by {})", id, ownerID));
            } else if (const AbilityKind* kind = AbilityBuilder::FindKind(row->Type)) {
                // Only a known kind gets here: the first pass has already reported an unknown
                // type.
                for (const auto& fault : CheckRowOwner(*row, kind->Shape, owner))
                    faults.push_back(fmt::format("{} (listed by {})", fault, ownerID));
            }
        }
    };
    for (const auto& level : FacilityLevelSetting::Instance()->FacilityDataList)
        checkOwner(OwnerKind::Facility, level.ID, level.AbilityIDList);
    for (const auto& ground : GroundSetting::Instance()->GroundDataList)
        checkOwner(OwnerKind::Ground, ground.ID, ground.AbilityIDList);
    for (const auto& item : ItemSetting::Instance()->ItemDataList)
        checkOwner(OwnerKind::Item, item.ID, item.AbilityIDList);
    // A development level holds a single ability, wrapped here as a list of one.
    for (const auto& level : DevelopmentLevelSetting::Instance()->DevelopmentLevelDataList)
        checkOwner(OwnerKind::DevelopmentLevel, fmt::format("{} level {}", level.ID, level.Level), {level.AbilityID});
    return faults;
}

} // namespace Torv::App::InGame::Model
