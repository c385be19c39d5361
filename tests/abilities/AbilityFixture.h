#pragma once

#include "abilities/AbilityBuilder.h"
#include "support/ModelFixture.h"

#include <gmock/gmock.h>

namespace Torv::Testing {

using Texts = std::vector<std::string>;

/// An ability row without its ID. Unless told otherwise, it raises the reward of its own facility.
struct Rule {
    AbilityType Type;
    Texts Values = {};
    Texts Names = {};
    AbilityEffectType Effect = AbilityEffectType::WorkRewordUp;
    AbilityTargetType Target = AbilityTargetType::SelfFacility;
};

/// A run with the real abilities, the plain facilities "Farm" and "Mill", and the facility under test at (2, 2).
class AbilityFixture : public ModelFixture {
public:
    using enum AbilityType;

    AbilityFixture() {
        abilityBuilder = &builder;
        DefineFacility("Farm");
        DefineFacility("Mill");
        StartRun();
    }

    /// Defines a facility and a ground that hold the rule, all three under the ID returned.
    std::string Define(const Rule& rule) {
        const auto id = fmt::format("{}#{}", EnumName(rule.Type), ++m_defined);
        DefineAbility(id, rule.Type, rule.Effect, rule.Target, rule.Values, rule.Names);
        DefineFacility(id, {id}).Rarity = 2;
        DefineGround(id, {id});
        return id;
    }

    FacilityBase* Put(const Rule& rule, int x = 2, int y = 2) { return Place(x, y, Define(rule)); }
    void Lay(const Rule& rule, int x = 2, int y = 2) { logic->AddGround(x, y, Define(rule)); }

    /// Completes one payout of base 10 on the tile and returns what it paid above that.
    int Complete(int x = 2, int y = 2) {
        const BigInteger before = playData.Money;
        Tile(x, y)->ConstantRewardTask(10, false, false);
        StepFrames(1);
        return static_cast<int>(playData.Money - before) - 10;
    }

    std::vector<int> CompleteTimes(int count) {
        std::vector<int> raises;
        for (int i = 0; i < count; ++i)
            raises.push_back(Complete());
        return raises;
    }

    int& Stock(ResourceType type) { return playData.ResourceCount[ToIndex(type)]; }
    std::string IdAt(int x, int y) { return Tile(x, y)->Facility() ? Tile(x, y)->Facility()->ID() : ""; }
    int CountOf(const std::string& id) { return std::ssize(GameLogicUtility::FindFacilitysByID(Context(), id)); }

    ItemBase* ApplyItem(const std::string& id) {
        DefineItem(id);
        ItemBase* item = logic->AddItem(id);
        Tile(2, 2)->Facility()->AbilityItems.emplace_back(item);
        return item;
    }

    static std::vector<int> ValuesOf(const std::vector<UseFacilityAbilityArgs>& reports, UseFacilityAbilityType type) {
        std::vector<int> values;
        for (const auto& report : reports) {
            if (report.Type == type)
                values.push_back(report.Value);
        }
        return values;
    }

    AbilityBuilder builder;

private:
    int m_defined = 0;
};

} // namespace Torv::Testing
