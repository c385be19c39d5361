/*
 * Ties each ability type named here to the class that carries it out and to the shape of its data
 * row: what may own the ability, how many integers the row holds and what kinds of name go with
 * them. Each family of kinds has its own builder, and ItemAbilityKinds joins their lists into one.
 * A class that serves several types is bound once per type, with a mode value after the shape to
 * tell the bindings apart. When a class starts to read a further IntValue, the count in its row
 * has to grow with it.
 */
#include "abilities/common/AbilityKind.h"
#include "abilities/forced/OtherFacilityWorkCompletedAbility.h"
#include "abilities/item/board/DevelopmentAbilities.h"
#include "abilities/item/board/FacilityEditAbilities.h"
#include "abilities/item/board/TileAbilities.h"
#include "abilities/item/economy/ParameterAbilities.h"
#include "abilities/item/economy/PayoutAbilities.h"
#include "abilities/item/stage/StageEndAbilities.h"
#include "abilities/item/stage/StageStartAbilities.h"
#include "abilities/item/work/CompletionAbilities.h"
#include "abilities/item/work/RewardUpAbilities.h"
#include "abilities/town/TownAbilities.h"

namespace Torv::App::InGame::Model {

namespace {

using enum AbilityType;

/// A row of `count` integers.
RowShape Integers(OwnerNeed owner, std::size_t count, std::vector<NameKind> names = {},
                  NameKind more = NameKind::Unread) {
    // The parentheses matter: they ask for `count` copies of Int, so 2 gives {Int, Int} and 0
    // gives an empty list. Braces would be taken as a list of elements instead.
    return {owner, std::vector(count, ValueKind::Int), std::move(names), more};
}

/// An item's row of `count` integers and a list of names, which may be empty.
RowShape ItemRow(std::size_t count, NameKind listed = NameKind::Unread) {
    // The third argument stays empty because an item row made here has no name in a fixed
    // position. `listed` goes into the open-ended slot instead, and its default, Unread, marks a
    // row whose names the ability does not use.
    return Integers(OwnerNeed::Item, count, {}, listed);
}

/// The same shape, for a kind whose value only a facility may ask for.
RowShape ForFacilities(RowShape shape) {
    // The shape arrives by value, so the flag is set on a copy and other rows built from the same
    // shape keep theirs.
    shape.IsForFacilitiesOnly = true;
    return shape;
}

// The three Round kinds share one class and differ in how it picks a facility. They are wrapped in
// ForFacilities because that class works out its value from the facility that asks, and has
// nothing but 0 to give any other user.
std::vector<AbilityKind> StageKinds() {
    using Round = ItemEveryRoundParameterUpAbility;
    // The counts follow what each class reads. The lottery ticket takes two integers as the bounds
    // of its draw, and the coin interest takes two as its divisor and its cap, while
    // UniqueItemAddPlayerAbility reads none and so has 0.
    return {
        Kind<ItemStageStartAbility>(Item_StageStart, ItemRow(1)),
        Kind<ItemStageStartLevelupAbility>(Item_StageStartLevelup, ItemRow(1)),
        Kind<ItemShopCoinInterestAbility>(Item_ShopCoinInterest, ItemRow(2)),
        Kind<UniqueItemAddPlayerAbility>(Item_UniqueAbility1, ItemRow(0)),
        Kind<ItemLotteryTicketAbility>(Item_LotteryTicket, ItemRow(2)),
        Kind<Round>(Item_EveryRoundParameterUp_UseResource,
                    ForFacilities(Integers(OwnerNeed::Item, 1, {NameKind::Resource})), Round::Type::UseResource),
        Kind<Round>(Item_EveryRoundParameterUp_WorkCount, ForFacilities(ItemRow(1)), Round::Type::WorkCount),
        Kind<Round>(Item_EveryRoundParameterUp_GetCoin, ForFacilities(ItemRow(1)), Round::Type::GetCoin),
    };
}

// The four Payout rows are the pairings of two independent choices, All or ID for the target and
// Coutn or Rate for the way of getting. The ID rows also carry a list of facilities, which the All
// rows have no use for. A new pairing needs both mode values and the shape to agree.
std::vector<AbilityKind> CompletionKinds() {
    using Payout = ItemWorkCompleteAbility;
    using Countdown = ItemFacilityWorkCompletedAbility;
    using enum Payout::TargetType;
    using enum Payout::GetType;
    // Both Countdown rows list facilities, but the RewardCount mode has one integer more than
    // TotalReward, so the two shapes are not interchangeable.
    return {
        Kind<Payout>(Item_WorkCompleteCount, ItemRow(2), All, Coutn),
        Kind<Payout>(Item_WorkCompleteCountByID, ItemRow(2, NameKind::Facility), ID, Coutn),
        Kind<Payout>(Item_WorkCompleteRate, ItemRow(2), All, Rate),
        Kind<Payout>(Item_WorkCompleteRateByID, ItemRow(2, NameKind::Facility), ID, Rate),
        Kind<ItemWorkCompleteFacilityLevelUpAbility>(Item_WorkCompleteFacilityLevelUpRate, ItemRow(1)),
        Kind<Countdown>(Item_FacilityWorkCompleted, ItemRow(1, NameKind::Facility), Countdown::Type::TotalReward),
        Kind<Countdown>(Item_FacilityWorkCompleted_RewardCount, ItemRow(2, NameKind::Facility),
                        Countdown::Type::RewardCount),
        Kind<ItemRemoveRateAbility>(Item_RemoveRate, ItemRow(1)),
    };
}

// Mix and Steps each cover a group of types through their mode value. Shapes differ inside a
// group: Levelup and Same hold two integers where Diff and NotDiff hold one.
std::vector<AbilityKind> RewardUpKinds() {
    using Mix = ItemFacilityCountRewardUpAbility;
    using Steps = ItemEveryCountRewardUpAbility;
    // Steps uses both ways of naming things. The Token row has exactly one name in a fixed
    // position, while the UseResource row takes an open list of resources. The corner kind is the
    // one here that accepts any owner.
    return {
        Kind<Mix>(Item_FacilityCount_Levelup, ItemRow(2), Mix::Type::Levelup),
        Kind<Mix>(Item_FacilityCount_Same, ItemRow(2), Mix::Type::Same),
        Kind<Mix>(Item_FacilityCount_Diff, ItemRow(1), Mix::Type::Diff),
        Kind<Mix>(Item_FacilityCount_NotDiff, ItemRow(1), Mix::Type::NotDiff),
        Kind<ItemCornerRewardUpAbility>(Item_CornerRewardUp, Integers(OwnerNeed::Any, 1)),
        Kind<Steps>(Item_EveryCountRewardUp_Token, Integers(OwnerNeed::Item, 2, {NameKind::Token}), Steps::Type::Token),
        Kind<Steps>(Item_EveryCountRewardUp_RemoveFacility, ItemRow(2), Steps::Type::RemoveFacility),
        Kind<Steps>(Item_EveryCountRewardUp_UseCapsule, ItemRow(2), Steps::Type::UseCapsule),
        Kind<Steps>(Item_EveryCountRewardUp_FacilitySkip, ItemRow(2), Steps::Type::FacilitySkip),
        Kind<Steps>(Item_EveryCountRewardUp_UseResource, ItemRow(2, NameKind::Resource), Steps::Type::UseResource),
    };
}

std::vector<AbilityKind> EconomyKinds() {
    using Parameter = ItemPlayDataParameterAbility;
    using Gain = ItemGetResourceAbility;
    using Use = ItemUseResourceAbility;
    // For parameters that are raised by a fixed 1, so their rows have no integer to read.
    const RowShape flag;
    // For parameters that are raised by the row's first integer, IntValue(0).
    const RowShape amount = Integers(OwnerNeed::Any, 1);
    return {
        Kind<Parameter>(Item_FacilityFreeLottery, flag, Parameter::Type::FacilityFreeLottery),
        Kind<Parameter>(Item_FacilityReotteryRare, flag, Parameter::Type::FacilityRelotteryRare2),
        Kind<Parameter>(Item_FacilityRarityRateUp3, amount, Parameter::Type::RarityRateUp3),
        Kind<Parameter>(Item_ShopPriceDown, amount, Parameter::Type::ShopPriceDown),
        Kind<Parameter>(Item_ShopFreeLottery, flag, Parameter::Type::ShopFreeLottery),
        Kind<Parameter>(Item_RareFacilityFirstLottery, flag, Parameter::Type::RareFacilityFirstLottery),
        Kind<Parameter>(Item_CharacterNone, flag, Parameter::Type::CharacterNone),
        Kind<ItemSetValueAbility>(Item_SetValue, ItemRow(1)),
        Kind<ItemFacilitySkipAbility>(Item_FacilitySkip, ItemRow(1)),
        Kind<ItemFacilityOverwriteAbility>(Item_FacilityOverwrite, ItemRow(1)),
        Kind<ItemUseTokenAbility>(Item_UseToken, ItemRow(2, NameKind::Token)),
        Kind<Gain>(Item_GetResource, ItemRow(1, NameKind::Resource), Gain::Type::Normal),
        Kind<Gain>(Item_GetResource_GetSameResource, ItemRow(1), Gain::Type::GetSameResource),
        Kind<Use>(Item_UseResource, ItemRow(1, NameKind::Resource), Use::Type::Every),
        Kind<Use>(Item_UseResource_Count, ItemRow(2, NameKind::Resource), Use::Type::Count),
        Kind<Use>(Item_UseResource_UseResourceCount, ItemRow(0, NameKind::Resource), Use::Type::UseResourceCount),
    };
}

// Model:: is needed on the three classes whose names match an AbilityType enumerator. The `using
// enum` above puts the enumerators in this inner namespace, where they hide the classes, so the
// bare name means the type and the qualified name means the class.
std::vector<AbilityKind> BoardKinds() {
    // ItemGenerateFacilityAbility reads NameValue(0), hence its single fixed facility name. The
    // add and remove kinds walk all their names, hence an open list of abilities.
    return {
        Kind<ItemDevelopmentLevelUpAbility>(Item_DevelopmentLevelUp, Integers(OwnerNeed::Any, 1)),
        Kind<ItemFacilityCountDevelopmentLevelUpAbility>(Item_FacilityCountDevelopmentLevelUp,
                                                         ItemRow(1, NameKind::Facility)),
        Kind<ItemGenerateFacilityAbility>(Item_GenerateFacility, Integers(OwnerNeed::Item, 0, {NameKind::Facility})),
        Kind<ItemPrinterAbility>(Item_Printer, ItemRow(0)),
        Kind<ItemAddFacilityAbility>(Item_AddFacility, ItemRow(1)),
        Kind<ItemBlankTileInAbility>(Item_BlankTileIn, ItemRow(1)),
        Kind<Model::Item_AutoWorkAbility>(Item_AutoWorkAbility, Integers(OwnerNeed::Any, 1)),
        Kind<Model::Item_AbilityAddAbility>(Item_AbilityAddAbility, Integers(OwnerNeed::Any, 1, {}, NameKind::Ability)),
        Kind<Model::Item_AbilityRemoveAbility>(Item_AbilityRemoveAbility,
                                               Integers(OwnerNeed::Any, 0, {}, NameKind::Ability)),
        Kind<ItemFacilityTypeValueAbility>(Item_FacilityTypeValue, ItemRow(0, NameKind::Facility)),
    };
}

std::vector<AbilityKind> ForcedWorkKinds() {
    using Forced = OtherFacilityWorkCompletedAbility;
    using Mode = Forced::RewardType;
    // Every kind in this family belongs to a facility, so these rows call Integers directly rather
    // than ItemRow, which would demand an item as the owner.
    constexpr auto owner = OwnerNeed::Facility;
    return {
        Kind<Forced>(OtherFacilityWorkCompleted_Resource, Integers(owner, 2, {NameKind::Resource}, NameKind::Facility),
                     Mode::UseResource),
        Kind<Forced>(OtherFacilityWorkCompleted_Parts, Integers(owner, 3), Mode::UseParts),
        Kind<Forced>(OtherFacilityWorkCompleted_UseResourceCount, Integers(owner, 1, {NameKind::Resource}),
                     Mode::UseResourceCount),
        Kind<Forced>(OtherFacilityWorkCompleted_TotalRewardCount, Integers(owner, 1),
                     Mode::DownFacilityTotalRewardCount),
        Kind<Forced>(OtherFacilityWorkCompleted_Destory, Integers(owner, 1), Mode::Destory),
        Kind<Forced>(OtherFacilityWorkCompleted_EnhanceFacility, Integers(owner, 0), Mode::EnhanceFacility),
        Kind<Forced>(OtherFacilityWorkCompleted_Grass, Integers(owner, 1, {}, NameKind::Facility), Mode::Grass),
    };
}

// Neither kind is tied to an item: the first needs a tile as its owner and the second accepts any.
std::vector<AbilityKind> TownKinds() {
    return {
        Kind<NextRareFacilityAbility>(NextRareFacility, Integers(OwnerNeed::Tile, 0)),
        Kind<ResourceTownAbility>(Dev_ResourceTown, Integers(OwnerNeed::Any, 1)),
    };
}

} // namespace

// Builds the whole list anew on each call and hands it to the caller, so nothing is shared between
// calls.
std::vector<AbilityKind> ItemAbilityKinds() {
    std::vector<AbilityKind> kinds;
    // The braces hold the builders themselves, not their results, and each is called once in the
    // order written. A new family has to be added to this list, or its kinds never reach the
    // caller. The rows can be moved out because each builder returns a temporary list.
    for (const auto family :
         {StageKinds, CompletionKinds, RewardUpKinds, EconomyKinds, BoardKinds, ForcedWorkKinds, TownKinds})
        std::ranges::move(family(), std::back_inserter(kinds));
    return kinds;
}

} // namespace Torv::App::InGame::Model
