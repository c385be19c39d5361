/*
 * Reports the ability kinds that no reachable content uses. Reach gathers its starting points from
 * the settings while it is constructed: facilities and items of the town and level pairs,
 * development levels, capsules and grounds. It then follows abilities that add abilities or build
 * facilities until nothing new turns up. CheckKindsMet turns the collected ability IDs into kinds
 * and compares those with the names of the enum. The setting tables must be loaded before this
 * runs.
 */
#include "Checks.h"
#include "core/common/IEnumerableExtensions.h"

namespace Torv::Content {
namespace {

using Ids = std::set<std::string>;

/// Kinds whose rows change nothing in a run, so that no owner needs them.
bool HasEffect(AbilityType type) {
    return type != AbilityType::Item_CharacterNone;
}

/// Kinds that put the facilities of their `TypeTargetValues` on the board.
bool BuildsListedFacilities(AbilityType type) {
    using enum AbilityType;
    // A kind left out here hides what its facilities lead to, so kinds that are met only through
    // them would be reported as unused.
    switch (type) {
    case ChangeFacilityRate:
    case ChangeFacilityResource:
    case ChangeFacilityCount:
    case ChangeRandomFacility:
    case ChangeExistFacility:
    case ChangeFacilityRate_StageStart:
    case ChangeFacilityResource_StageStart:
    case ChangeFacilityResource_Immediate:
    case GenerateFacilityRate_Down:
    case GenerateFacilityRate_All:
    case GenerateFacilityUseResource:
    case GenerateFacilityUseResource_Limit:
    case OtherFacilityWorkCompleted_Grass:
    case Item_GenerateFacility:
        return true;
    default:
        return false;
    }
}

/// What a player can come across: the facilities of deals and of changes, the items of shops, towns and levels, the
/// grounds of shops, the reached development levels, and the abilities that all of these build or add.
class Reach {
public:
    Reach() {
        for (const auto& town : TownSetting::Instance()->TownDataList) {
            for (const auto& level : LevelSetting::Instance()->LevelDataList) {
                if (Core::Contains(level.IgnoreTownList, town.ID))
                    continue;
                for (const FacilityData* facility : DrawableFacilities(town, level))
                    AddFacility(facility->ID);
                for (const ItemData* item : ReachableItems(town, level))
                    AddAbilities(item->AbilityIDList);
            }
            // Development rows belong to a town alone, so they are read once per town, outside the
            // loop over levels.
            for (const auto& row : DevelopmentLevelSetting::Instance()->DevelopmentLevelDataList)
                if (row.ID == town.ID && row.Level >= 1)
                    AddAbility(row.AbilityID);
        }
        // Facilities named by a capsule count here whatever their weight and the ignore lists say.
        for (const auto& special : SpecialSetting::Instance()->SpecialDataList)
            if (special.Type == SpecialType::Capsule_ID)
                for (const auto& id : special.TypeTargetValues)
                    AddFacility(id);
        for (const auto& ground : GroundSetting::Instance()->GroundDataList)
            AddAbilities(ground.AbilityIDList);
        // The node taken out by extract lives until the call ends, so Follow can insert into
        // m_pending while it still reads the ID.
        while (!m_pending.empty())
            Follow(m_pending.extract(m_pending.begin()).value());
    }

    const Ids& Abilities() const { return m_abilities; }

private:
    void AddFacility(const std::string& id) {
        if (!m_facilities.insert(id).second)
            return;
        // Abilities of all the facility's level rows count, not just those of the first level.
        for (const auto& row : FacilityLevelSetting::Instance()->FacilityDataList)
            if (row.FacilityID == id)
                AddAbilities(row.AbilityIDList);
    }
    void AddAbilities(const std::vector<std::string>& ids) {
        for (const auto& id : ids)
            AddAbility(id);
    }
    void AddAbility(const std::string& id) {
        // An ID becomes pending only when it is first seen. Two abilities that add each other are
        // therefore followed once each, and the loop in the constructor comes to an end.
        if (m_abilities.insert(id).second)
            m_pending.insert(id);
    }
    void Follow(const std::string& id) {
        const AbilityData* row = FindAbility(id);
        if (!row)
            return;
        if (row->Type == AbilityType::Item_AbilityAddAbility)
            AddAbilities(row->TypeTargetValues);
        if (BuildsListedFacilities(row->Type))
            for (const auto& target : row->TypeTargetValues)
                AddFacility(target);
    }

    Ids m_facilities;
    Ids m_abilities;
    Ids m_pending;
};

} // namespace

std::size_t CheckKindsMet(Findings& findings) {
    const Reach reach;
    std::set<AbilityType> met;
    for (const auto& id : reach.Abilities())
        if (const AbilityData* row = FindAbility(id))
            met.insert(row->Type);
    for (const std::string_view name : Core::EnumNames<AbilityType>::Values)
        if (const auto type = *ParseEnum<AbilityType>(name); HasEffect(type) && !met.contains(type))
            findings.InFile(k_abilityFile, "{} is used by nothing a player can meet", name);
    // The count includes a kind without effect if one was met.
    return met.size();
}

} // namespace Torv::Content
