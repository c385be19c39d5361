/*
 * Ties each ability type to the class that carries it out and to the shape its master data row
 * must have: the owner it needs, its values and its names. Where one class serves several types,
 * the arguments after the shape choose the variant. Each family of types has its own function, and
 * FacilityAbilityKinds joins them into one list. AbilityBuilder indexes that list by type to
 * create abilities, and CheckAbilities holds the rows against the same shapes, so a shape here
 * must agree with what its class reads.
 */
#include "abilities/changing/ChangeFacilityAbility.h"
#include "abilities/changing/FacilityLevelupAbility.h"
#include "abilities/changing/FacilityRemoveParameterUpAbility.h"
#include "abilities/changing/FacilityRemoveRateAbility.h"
#include "abilities/changing/GenerateFacilityAbility.h"
#include "abilities/changing/RegenerateFacilityAbility.h"
#include "abilities/changing/WorkCountFacilityRemoveAbility.h"
#include "abilities/common/AbilityKind.h"
#include "abilities/counters/DoubleAbility.h"
#include "abilities/counters/EveryRemoveFacilityAbility.h"
#include "abilities/counters/EveryWorkCompleteAbility.h"
#include "abilities/counters/FacilityWorkEndRewardAbility.h"
#include "abilities/counters/RateParameterUpAbility.h"
#include "abilities/granting/GachaStationAbility.h"
#include "abilities/granting/GetResouceRateUpAbility.h"
#include "abilities/granting/GetResourceFacilityRemoveAbility.h"
#include "abilities/granting/GetResourceWorkEndAbility.h"
#include "abilities/granting/ResourceExchangeAbility.h"
#include "abilities/parameters/AddFacilityUpgradeCountAbility.h"
#include "abilities/parameters/FacilityTypeValueAbility.h"
#include "abilities/parameters/RarityRateUpAbility.h"
#include "abilities/parameters/SetTileParameterAbility.h"
#include "abilities/parameters/TileLukUpAbility.h"
#include "abilities/parameters/TokenRewardUpAbility.h"
#include "abilities/payouts/FacilityRemoveRewardAbility.h"
#include "abilities/payouts/GetItemWorkEndAbility.h"
#include "abilities/payouts/GetTokenAbility.h"
#include "abilities/payouts/WildCardGroundAbility.h"
#include "abilities/spending/EveryGetResourcePassiveAbility.h"
#include "abilities/spending/EveryUseResourcePassiveAbility.h"
#include "abilities/spending/ResourceCountAbility.h"
#include "abilities/spending/UseAllResourceAbility.h"
#include "abilities/spending/UseResourceDecreaseParameterUpAbility.h"
#include "abilities/spending/UseResourceFacilityRemoveParameterUpAbility.h"
#include "abilities/spending/UseResourceFacilityWorkCompletedAbility.h"
#include "abilities/spending/UseResourceParameterUpAbility.h"
#include "abilities/timed/AutoWorkAbility.h"
#include "abilities/timed/ConstantResourceAbility.h"
#include "abilities/timed/ConstantRewardAbility.h"
#include "abilities/timed/ConstantUseResourceAbility.h"
#include "abilities/timed/FacilityRemoveImmediateAbility.h"
#include "abilities/values/CharacterStatusParameterUpAbility.h"
#include "abilities/values/DevelopmentLevelCountParameterUpAbility.h"
#include "abilities/values/DevelopmentLevelOverParameterUpAbility.h"
#include "abilities/values/FacilityCountAbility.h"
#include "abilities/values/FacilityCountRandomRewardAbility.h"
#include "abilities/values/FarRewordUpAbility.h"
#include "abilities/values/HalfTimeParameterUpAbility.h"
#include "abilities/values/WorkingParameterUpAbility.h"
#include "abilities/workers/AddCharacterAbility.h"
#include "abilities/workers/TileInRewardAbility.h"
#include "abilities/workers/TileInRewardUpAbility.h"
#include "abilities/workers/TileInTemporarilyAbility.h"
#include "abilities/workers/WorkCompleteTemporarilyAbility.h"
#include "model/ability/PassiveAbility.h"

namespace Torv::App::InGame::Model {

namespace {

using Kinds = std::vector<AbilityKind>;
using Type = AbilityType;

// Shorthand for the tables below: the first two are sorts of value, the next three sorts of name,
// the last three the owner that a kind needs.
constexpr auto Int = ValueKind::Int;
constexpr auto Float = ValueKind::Float;
constexpr auto Resource = NameKind::Resource;
constexpr auto Token = NameKind::Token;
constexpr auto Facility = NameKind::Facility;
// CreateAbility asks nothing of the owner for Anyone. OnTile needs a tile, and OnFacility needs a
// tile and an owner that is a facility; otherwise no ability is made.
constexpr auto Anyone = OwnerNeed::Any;
constexpr auto OnTile = OwnerNeed::Tile;
constexpr auto OnFacility = OwnerNeed::Facility;

/// A row whose names are one or more facility IDs.
RowShape ByID(std::vector<ValueKind> values, OwnerNeed owner = OnTile) {
    // The third field is the name that must be there, the fourth the kind of further ones.
    // ByID({Int, Int}) thus gives a tile owner, two whole numbers and a list of facility IDs that
    // cannot be empty.
    return {owner, std::move(values), {Facility}, Facility};
}

// Kinds that mostly take one or two whole numbers; CharacterStatusParameterUp is the one here that
// reads a Float. Those marked Anyone also work for an owner without a tile.
Kinds ValueKinds() {
    using Count = FacilityCountAbility;
    using Random = FacilityCountRandomRewardAbility;
    using Half = HalfTimeParameterUpAbility;
    // What is counted and where are chosen separately: AroundFacilityCountByID is CountType::ID
    // with CountRange::Around. A type that counts by ID must also take the ByID shape, or its row
    // would have no place for the IDs. The braces copy their elements into the vector, so
    // AbilityKind has to stay copyable.
    return {
        Kind<PassiveAbility>(Type::Passive, {Anyone, {Int}}),
        Kind<Count>(Type::FacilityCount, {OnTile, {Int}}, Count::CountType::All, Count::CountRange::All),
        Kind<Count>(Type::FacilityCountByID, ByID({Int}), Count::CountType::ID, Count::CountRange::All),
        Kind<Count>(Type::AroundFacilityCount, {OnTile, {Int}}, Count::CountType::All, Count::CountRange::Around),
        Kind<Count>(Type::AroundFacilityCountByID, ByID({Int}), Count::CountType::ID, Count::CountRange::Around),
        Kind<Count>(Type::Around8FacilityCountByID, ByID({Int}), Count::CountType::ID, Count::CountRange::Around8),
        Kind<Random>(Type::FacilityCountByIDRandomReward, ByID({Int, Int}), Random::CountRange::All),
        Kind<Random>(Type::Around8FacilityCountByIDRandomReward, ByID({Int, Int}), Random::CountRange::Around8),
        Kind<Half>(Type::FirstHalfTime, {Anyone, {Int}}, Half::HalfType::First),
        Kind<Half>(Type::LatterHalfTime, {Anyone, {Int}}, Half::HalfType::Latter),
        Kind<WorkingParameterUpAbility>(Type::Working, {OnTile, {Int}}),
        Kind<CharacterStatusParameterUpAbility>(Type::CharacterStatusParameterUp, {OnTile, {Float}}),
        Kind<FarRewordUpAbility>(Type::FarRewordUp, {OnTile, {Int}}),
        Kind<DevelopmentLevelCountParameterUpAbility>(Type::DevelopmentLevelCountParameterUp, {Anyone, {Int, Int}}),
        Kind<DevelopmentLevelOverParameterUpAbility>(Type::DevelopmentLevelOverParameterUp, {Anyone, {Int, Int}}),
    };
}

// Kinds built on counts, rates and finished work. EveryWorkCompleteAbility alone serves ten types,
// told apart by what it counts, the range and the sort of work.
Kinds CounterKinds() {
    using Every = EveryWorkCompleteAbility;
    using Range = Every::CountRange;
    using Work = Every::WorkType;
    using Removal = EveryRemoveFacilityAbility;
    using Rate = RateParameterUpAbility;
    using Reward = FacilityWorkEndRewardAbility;
    // Fixes what the listed variants share, two whole numbers, facility IDs and CountType::ID, so
    // that a line states only its range and work. LREveryWorkCompleteByID, for example, becomes
    // Range::LR with Work::Count. EveryWorkCompleteSelf is written out because its row names no
    // facility.
    const auto everyListed = [](Type type, Range range, Work work) {
        return Kind<Every>(type, ByID({Int, Int}), Every::CountType::ID, range, work);
    };
    // Unlike everyListed, this asks for a facility as owner: on a bare tile, CreateAbility logs an
    // error and returns null. Only the range differs between the three types.
    const auto reward = [](Type type, Reward::RangeType range) {
        return Kind<Reward>(type, ByID({Int, Int}, OnFacility), Reward::RewardType::Rate, range);
    };
    // The three RateParameterUp types share a class but not a shape: Normal reads two whole
    // numbers, FacilityCount three and facility IDs, Carryover three and no names. Changing a row
    // from one type to another therefore means changing its values as well.
    return {
        Kind<Every>(Type::EveryWorkCompleteSelf, {OnTile, {Int, Int}}, Every::CountType::Self, Range::All, Work::Count),
        everyListed(Type::EveryWorkCompleteByID, Range::All, Work::Count),
        everyListed(Type::LREveryWorkCompleteByID, Range::LR, Work::Count),
        everyListed(Type::AroundEveryWorkCompleteByID, Range::Around, Work::Count),
        everyListed(Type::Around8EveryWorkCompleteByID, Range::Around8, Work::Count),
        everyListed(Type::HorizontalEveryWorkCompleteByID, Range::Horizontal, Work::Count),
        everyListed(Type::VerticalEveryWorkCompleteByID, Range::Vertical, Work::Count),
        everyListed(Type::HVEveryWorkCompleteByID, Range::H_V, Work::Count),
        everyListed(Type::EveryWorkCompleteByID_Rate, Range::All, Work::Rate),
        everyListed(Type::EveryWorkCompleteByID_Reward, Range::All, Work::Reward),
        Kind<Removal>(Type::EveryRemoveFacility, ByID({Int}), Removal::Type::ID),
        Kind<Removal>(Type::EveryRemoveFacilityAll, {OnTile, {Int}}, Removal::Type::All),
        Kind<DoubleAbility>(Type::Double, {OnTile, {Int, Int}}),
        Kind<Rate>(Type::RateParameterUp, {OnTile, {Int, Int}}, Rate::Type::Normal),
        Kind<Rate>(Type::RateParameterUp_FacilityCount, ByID({Int, Int, Int}), Rate::Type::FacilityCount),
        Kind<Rate>(Type::RateParameterUp_Carryover, {OnTile, {Int, Int, Int}}, Rate::Type::Carryover),
        reward(Type::Around8FacilityWorkEndRewardRate, Reward::RangeType::Around8),
        reward(Type::LRAllFacilityWorkEndRewardRate, Reward::RangeType::LRAll),
        reward(Type::FacilityWorkEndRewardRate, Reward::RangeType::All),
    };
}

// Kinds that follow the use, gain or stock of resources. Most name the resource in the row;
// UseAllResource has no name at all.
Kinds SpendingKinds() {
    using EveryUse = EveryUseResourcePassiveAbility;
    // The order counts: the resource comes first, then at least one facility, and further names
    // are facilities too. A resource followed by two facility IDs fits; a facility in first place
    // does not.
    const RowShape withFacilities{OnTile, {Int, Int}, {Resource, Facility}, Facility};
    // The flag of EveryUseResourcePassiveAbility goes with the row's length: true belongs to the
    // upper limit type, whose shape has a third whole number, false to the one with two.
    // EveryGetResourcePassive is the one kind here that takes a list of resources, through the
    // fourth field of its shape.
    return {
        Kind<EveryUse>(Type::EveryUseResourcePassive, {OnTile, {Int, Int}, {Resource}}, false),
        Kind<EveryUse>(Type::EveryUseResourcePassive_UpperLimit, {OnTile, {Int, Int, Int}, {Resource}}, true),
        Kind<EveryGetResourcePassiveAbility>(Type::EveryGetResourcePassive, {OnTile, {Int}, {Resource}, Resource}),
        Kind<ResourceCountAbility>(Type::ResourceCount, {Anyone, {Int, Int}, {Resource}}),
        Kind<UseAllResourceAbility>(Type::UseAllResource, {OnTile, {Int}}),
        Kind<UseResourceParameterUpAbility>(Type::UseResourceParameterUp, {OnTile, {Int, Int}, {Resource}}),
        Kind<UseResourceDecreaseParameterUpAbility>(Type::UseResourceDecreaseParameterUp, withFacilities),
        Kind<UseResourceFacilityRemoveParameterUpAbility>(Type::UseResourceFacilityRemoveParameterUpByID,
                                                          withFacilities),
        Kind<UseResourceFacilityWorkCompletedAbility>(Type::UseResourceFacilityWorkCompleted,
                                                      {OnTile, {Int}, {Resource}}),
    };
}

// Kinds that give or exchange resources. Two of them, GetResourceRateRandom and GachaStation, name
// no resource in the row.
Kinds GrantingKinds() {
    using Get = GetResourceWorkEndAbility;
    using Exchange = ResourceExchangeAbility;
    // The GetType and the shape have to change together: Count reads three whole numbers, the
    // other variants two, and both counting variants need a facility as owner.
    // ResourceExchangeLimit likewise adds a third number, a facility owner and the flag true to
    // what ResourceExchange has. Both names of an exchange are resources, so the shape cannot tell
    // which of them comes first.
    return {
        Kind<Get>(Type::GetResourceRate, {OnTile, {Int, Int}, {Resource}}, Get::GetType::Rate),
        Kind<Get>(Type::GetResourceWorkCount, {OnFacility, {Int, Int, Int}, {Resource}}, Get::GetType::Count),
        Kind<Get>(Type::GetResourceAroundFacilityWorkCount, {OnFacility, {Int, Int}, {Resource}},
                  Get::GetType::AroundCount),
        Kind<Get>(Type::GetResourceRateRandom, {OnTile, {Int, Int}}, Get::GetType::RateRandom),
        Kind<GetResouceRateUpAbility>(Type::GetResouceRateUp, {Anyone, {Int}, {Resource}}),
        Kind<Exchange>(Type::ResourceExchange, {OnTile, {Int, Int}, {Resource, Resource}}, false),
        Kind<Exchange>(Type::ResourceExchangeLimit, {OnFacility, {Int, Int, Int}, {Resource, Resource}}, true),
        Kind<GetResourceFacilityRemoveAbility>(Type::GetResourceDestroyFacility, {OnTile, {Int}, {Resource}}),
        Kind<GachaStationAbility>(Type::GachaStation, {OnTile, {Int, Int}}),
    };
}

// Kinds that set or raise parameters. The flags and TileLukUpAbility need a tile; the others take
// any owner.
Kinds ParameterKinds() {
    using Flag = SetTileParameterAbility::ParameterType;
    // A shape of {OnTile} alone has neither values nor names: the type by itself says which
    // parameter is meant.
    const auto flag = [](Type type, Flag which) { return Kind<SetTileParameterAbility>(type, {OnTile}, which); };
    return {
        flag(Type::SetTileParameter_PriorityRemove, Flag::PriorityRemove),
        flag(Type::SetTileParameter_PriorityGenerate, Flag::PriorityGenerate),
        flag(Type::SetTileParameter_ProhibitedWork, Flag::ProhibitedWork),
        flag(Type::SetTileParameter_ResourceBoost, Flag::ResourceBoost),
        flag(Type::SetTileParameter_LucBoost, Flag::LucBoost),
        Kind<TileLukUpAbility>(Type::TileLukUpAbility, {OnTile, {Int}}),
        Kind<TokenRewardUpAbility>(Type::Dev_TokenUP, {Anyone, {Int}, {Token}}),
        Kind<RarityRateUpAbility>(Type::RarityRateUp, {Anyone, {Int}}),
        Kind<AddFacilityUpgradeCountAbility>(Type::AddFacilityUpgradeCount, {Anyone}),
        Kind<FacilityTypeValueAbility>(Type::FacilityTypeValue, {Anyone, {Int}}),
    };
}

// Kinds around the workers. AddCharacter asks for nothing, neither a tile nor values; the other
// four need a tile.
Kinds WorkerKinds() {
    // Both Temporarily kinds read the whole number before the Float. The constant rewards in
    // TimedKinds have them the other way round.
    return {
        Kind<AddCharacterAbility>(Type::AddCharacter, {Anyone}),
        Kind<WorkCompleteTemporarilyAbility>(Type::WorkCompleteTemporarily, {OnTile, {Int, Float}}),
        Kind<TileInTemporarilyAbility>(Type::TileInTemporarily, {OnTile, {Int, Float}}),
        Kind<TileInRewardUpAbility>(Type::TileInRewardUp, {OnTile, {Int}}),
        Kind<TileInRewardAbility>(Type::TileInReward, {OnTile, {Int}}),
    };
}

// Kinds that act by themselves in the course of time. All need a facility as owner except
// AutoWork, AutoWorkRandom1 and FacilityRemoveImmediate, which need just a tile.
Kinds TimedKinds() {
    using Reward = ConstantRewardAbility;
    using Use = ConstantUseResourceAbility;
    // One shape for the three ConstantUseResource types, which differ only in the effect chosen by
    // Use::Type. The Float stands between the two whole numbers.
    const RowShape use{OnFacility, {Int, Float, Int}, {Resource}};
    // The place of the Float varies between neighbours: first for ConstantReward, second for
    // ConstantResource. ConstantReward_AroundReward has the Float alone, and ConstantRandomReward
    // adds a second whole number after it.
    return {
        Kind<AutoWorkAbility>(Type::AutoWork, {OnTile, {Int}}, AutoWorkAbility::WorkType::All),
        Kind<AutoWorkAbility>(Type::AutoWorkRandom1, {OnTile, {Int}}, AutoWorkAbility::WorkType::Random1),
        Kind<Reward>(Type::ConstantReward, {OnFacility, {Float, Int}}, Reward::Type::Normal),
        Kind<Reward>(Type::ConstantRandomReward, {OnFacility, {Float, Int, Int}}, Reward::Type::RandomReward),
        Kind<Reward>(Type::ConstantReward_DevelopmentLevel, {OnFacility, {Float, Int}}, Reward::Type::DevelopmentLevel),
        Kind<Reward>(Type::ConstantReward_AroundReward, {OnFacility, {Float}}, Reward::Type::AroundReward),
        Kind<ConstantResourceAbility>(Type::ConstantResource, {OnFacility, {Int, Float}, {Resource}}),
        Kind<Use>(Type::ConstantUseResource_RewardUp, use, Use::Type::RewardUp),
        Kind<Use>(Type::ConstantUseResource_CharacterStatusUp, use, Use::Type::CharacterStatusUp),
        Kind<Use>(Type::ConstantUseResource_WorkCompleted, use, Use::Type::WorkCompleted),
        Kind<FacilityRemoveImmediateAbility>(Type::FacilityRemoveImmediate, {OnTile}),
    };
}

// Kinds that turn a facility into another, plus FacilityLevelup. ChangeFacilityAbility takes two
// separate choices: how the change is decided and which event sets it off.
Kinds ChangeKinds() {
    using Change = ChangeFacilityAbility;
    using How = Change::ChangeType;
    using When = Change::EventType;
    // The one number goes with How::Rate and the one name is a facility.
    const RowShape byChance{OnTile, {Int}, {Facility}};
    // Here the facility comes before the resource, the reverse of byCost in GenerateKinds and of
    // withFacilities in SpendingKinds. Names copied from such a row have to be swapped.
    const RowShape byCost{OnTile, {Int}, {Facility, Resource}};
    // Types that share a shape differ only in their event: ChangeFacilityResource, its StageStart
    // form and its Immediate form all read byCost. ChangeFacilityCount has the same value and name
    // as byChance but needs a facility as owner. ChangeRandomFacility and ChangeExistFacility read
    // nothing from the row.
    return {
        Kind<Change>(Type::ChangeFacilityRate, byChance, How::Rate, When::WorkEnd),
        Kind<Change>(Type::ChangeFacilityResource, byCost, How::Resource, When::WorkEnd),
        Kind<Change>(Type::ChangeFacilityCount, {OnFacility, {Int}, {Facility}}, How::Count, When::WorkEnd),
        Kind<Change>(Type::ChangeRandomFacility, {OnTile}, How::Random, When::WorkEnd),
        Kind<Change>(Type::ChangeExistFacility, {OnTile}, How::ExistRandom, When::WorkEnd),
        Kind<Change>(Type::ChangeFacilityRate_StageStart, byChance, How::Rate, When::StageStart),
        Kind<Change>(Type::ChangeFacilityResource_StageStart, byCost, How::Resource, When::StageStart),
        Kind<Change>(Type::ChangeFacilityResource_Immediate, byCost, How::Resource, When::GetReseoruce),
        Kind<FacilityLevelupAbility>(Type::FacilityLevelup, {OnTile, {Int}, {Resource}}),
    };
}

// Kinds that put facilities on the board, either those listed in the row or, for the Regenerate
// types, with no name given.
Kinds GenerateKinds() {
    using Generate = GenerateFacilityAbility;
    using How = Generate::GenerateType;
    using Where = Generate::RangeType;
    using Again = RegenerateFacilityAbility;
    // Like ByID({Int, Int}) with a resource put in front: the resource, then one or more facility
    // IDs.
    const RowShape byCost{OnTile, {Int, Int}, {Resource, Facility}, Facility};
    // The last flag marks the limited form. Unlike the limits of SpendingKinds and GrantingKinds,
    // this one brings no extra number: both UseResource types read the same byCost row.
    return {
        Kind<Generate>(Type::GenerateFacilityRate_Down, ByID({Int, Int}), How::Rate, Where::Donw, false),
        Kind<Generate>(Type::GenerateFacilityRate_All, ByID({Int, Int}), How::Rate, Where::All, false),
        Kind<Generate>(Type::GenerateFacilityUseResource, byCost, How::UseResource, Where::All, false),
        Kind<Generate>(Type::GenerateFacilityUseResource_Limit, byCost, How::UseResource, Where::All, true),
        Kind<Again>(Type::RegenerateFacility_Self, {OnTile, {Int}}, Again::GenerateType::Self),
        Kind<Again>(Type::RegenerateFacility_UpDown, {OnTile, {Int}}, Again::GenerateType::UpDown),
    };
}

// Kinds that remove facilities or respond to a removal. FacilityRemoveWorkCount alone needs a
// facility as owner.
Kinds RemoveKinds() {
    using Remove = FacilityRemoveParameterUpAbility;
    using Target = Remove::Target;
    using Range = Remove::Range;
    // Target and range are separate choices, and only the target affects the shape:
    // Around8RemoveParameterUpAll reads two whole numbers, while
    // Around8FacilityRemoveParameterUpByID reads the same two and the facility IDs.
    return {
        Kind<WorkCountFacilityRemoveAbility>(Type::FacilityRemoveWorkCount, {OnFacility, {Int}}),
        Kind<FacilityRemoveRateAbility>(Type::FacilityRemoveRate, {OnTile, {Int}}),
        Kind<Remove>(Type::FacilityRemoveParameterUpAll, {OnTile, {Int, Int}}, Target::All, Range::All),
        Kind<Remove>(Type::Around8RemoveParameterUpAll, {OnTile, {Int, Int}}, Target::All, Range::Around8),
        Kind<Remove>(Type::AroundFacilityRemoveParameterUpAll, {OnTile, {Int, Int}}, Target::All, Range::Around),
        Kind<Remove>(Type::FacilityRemoveParameterUpByID, ByID({Int, Int}), Target::ID, Range::All),
        Kind<Remove>(Type::Around8FacilityRemoveParameterUpByID, ByID({Int, Int}), Target::ID, Range::Around8),
    };
}

// Kinds that pay out tokens, items or rewards, with the wild card ground among them. All need a
// tile.
Kinds PayoutKinds() {
    // The two GetToken types read the same row, two whole numbers and a token, and differ only in
    // the moment passed to GetTokenAbility. GetItem and Ground_WildCard take neither values nor
    // names.
    return {
        Kind<GetTokenAbility>(Type::GetToken_Destory, {OnTile, {Int, Int}, {Token}}, GetTokenAbility::Type::Destory),
        Kind<GetTokenAbility>(Type::GetToken_WorkEnd, {OnTile, {Int, Int}, {Token}}, GetTokenAbility::Type::WorkEnd),
        Kind<GetItemWorkEndAbility>(Type::GetItem, {OnTile}),
        Kind<FacilityRemoveRewardAbility>(Type::FacilityRemoveReward, {OnTile, {Int}}),
        Kind<WildCardGroundAbility>(Type::Ground_WildCard, {OnTile}),
    };
}

} // namespace

// Builds a new list on each call; AbilityBuilder::FindKind asks once and keeps its own copies.
std::vector<AbilityKind> FacilityAbilityKinds() {
    Kinds kinds;
    // A new family must be added to this list. If it is left out, FindKind returns null for its
    // types, CreateAbility makes nothing and CheckAbilities reports them as unknown. The order
    // matters only if a type appears twice: the earlier entry wins in FindKind and the later has
    // no effect.
    for (const auto family : {ValueKinds, CounterKinds, SpendingKinds, GrantingKinds, ParameterKinds, WorkerKinds,
                              TimedKinds, ChangeKinds, GenerateKinds, RemoveKinds, PayoutKinds})
        std::ranges::move(family(), std::back_inserter(kinds));
    return kinds;
}

} // namespace Torv::App::InGame::Model
