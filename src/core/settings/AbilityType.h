/*
 * Lists the ability behaviours once, in a macro that applies another macro X to each name, and
 * defines the effects and targets that go with them. The enum and the table of its names both
 * expand that list, so they hold the same entries in the same order and cannot drift apart. An
 * ability row combines one value from each of the three enums. To add a behaviour, add one X line;
 * the backslash must be the last character of every line but the final one, or the macro ends
 * early.
 */
#pragma once

#include "core/common/EnumNames.h"

namespace Torv::App::Settings {

// clang-format off
#define TORV_ABILITY_TYPES(X) \
    X(Passive) \
    X(FacilityCount) \
    X(FacilityCountByID) \
    X(AddCharacter) \
    X(AddFacilityUpgradeCount) \
    X(RarityRateUp) \
    X(AroundFacilityCount) \
    X(AroundFacilityCountByID) \
    X(Around8FacilityCountByID) \
    X(FacilityCountByIDRandomReward) \
    X(Around8FacilityCountByIDRandomReward) \
    X(EveryWorkCompleteSelf) \
    X(EveryWorkCompleteByID) \
    X(LREveryWorkCompleteByID) \
    X(AroundEveryWorkCompleteByID) \
    X(Around8EveryWorkCompleteByID) \
    X(HorizontalEveryWorkCompleteByID) \
    X(VerticalEveryWorkCompleteByID) \
    X(HVEveryWorkCompleteByID) \
    X(EveryWorkCompleteByID_Rate) \
    X(EveryUseResourcePassive) \
    X(EveryUseResourcePassive_UpperLimit) \
    X(EveryGetResourcePassive) \
    X(EveryRemoveFacility) \
    X(EveryRemoveFacilityAll) \
    X(EveryWorkCompleteByID_Reward) \
    X(WorkCompleteTemporarily) \
    X(TileInTemporarily) \
    X(TileInRewardUp) \
    X(TileInReward) \
    X(FacilityRemoveReward) \
    X(AutoWork) \
    X(AutoWorkRandom1) \
    X(ConstantReward) \
    X(ConstantRandomReward) \
    X(ConstantReward_DevelopmentLevel) \
    X(ConstantReward_AroundReward) \
    X(ResourceCount) \
    X(GetResourceRate) \
    X(GetResourceWorkCount) \
    X(GetResourceAroundFacilityWorkCount) \
    X(GetResourceRateRandom) \
    X(UseResourceParameterUp) \
    X(UseResourceDecreaseParameterUp) \
    X(GetResouceRateUp) \
    X(UseAllResource) \
    X(ResourceExchange) \
    X(ResourceExchangeLimit) \
    X(ConstantResource) \
    X(ConstantUseResource_RewardUp) \
    X(ConstantUseResource_CharacterStatusUp) \
    X(ConstantUseResource_WorkCompleted) \
    X(GetResourceDestroyFacility) \
    X(GachaStation) \
    X(FacilityRemoveWorkCount) \
    X(FacilityRemoveRate) \
    X(FacilityRemoveImmediate) \
    X(ChangeFacilityRate) \
    X(ChangeFacilityResource) \
    X(ChangeFacilityCount) \
    X(ChangeRandomFacility) \
    X(ChangeExistFacility) \
    X(ChangeFacilityRate_StageStart) \
    X(ChangeFacilityResource_StageStart) \
    X(ChangeFacilityResource_Immediate) \
    X(FirstHalfTime) \
    X(LatterHalfTime) \
    X(Working) \
    X(CharacterStatusParameterUp) \
    X(GetToken_Destory) \
    X(GetToken_WorkEnd) \
    X(GetItem) \
    X(RateParameterUp) \
    X(RateParameterUp_FacilityCount) \
    X(RateParameterUp_Carryover) \
    X(NextRareFacility) \
    X(FarRewordUp) \
    X(DevelopmentLevelCountParameterUp) \
    X(DevelopmentLevelOverParameterUp) \
    X(FacilityRemoveParameterUpAll) \
    X(Around8RemoveParameterUpAll) \
    X(AroundFacilityRemoveParameterUpAll) \
    X(FacilityRemoveParameterUpByID) \
    X(Around8FacilityRemoveParameterUpByID) \
    X(UseResourceFacilityRemoveParameterUpByID) \
    X(GenerateFacilityRate_Down) \
    X(GenerateFacilityRate_All) \
    X(GenerateFacilityUseResource) \
    X(GenerateFacilityUseResource_Limit) \
    X(RegenerateFacility_Self) \
    X(RegenerateFacility_UpDown) \
    X(FacilityLevelup) \
    X(Around8FacilityWorkEndRewardRate) \
    X(LRAllFacilityWorkEndRewardRate) \
    X(FacilityWorkEndRewardRate) \
    X(OtherFacilityWorkCompleted_Resource) \
    X(OtherFacilityWorkCompleted_Parts) \
    X(OtherFacilityWorkCompleted_UseResourceCount) \
    X(OtherFacilityWorkCompleted_TotalRewardCount) \
    X(OtherFacilityWorkCompleted_Destory) \
    X(OtherFacilityWorkCompleted_EnhanceFacility) \
    X(OtherFacilityWorkCompleted_Grass) \
    X(UseResourceFacilityWorkCompleted) \
    X(Double) \
    X(TileLukUpAbility) \
    X(FacilityTypeValue) \
    X(Item_WorkCompleteCount) \
    X(Item_WorkCompleteCountByID) \
    X(Item_WorkCompleteRate) \
    X(Item_WorkCompleteRateByID) \
    X(Item_WorkCompleteFacilityLevelUpRate) \
    X(Item_StageStartLevelup) \
    X(Item_GetResource) \
    X(Item_GetResource_GetSameResource) \
    X(Item_UseResource) \
    X(Item_UseResource_Count) \
    X(Item_UseResource_UseResourceCount) \
    X(Item_UseToken) \
    X(Item_BlankTileIn) \
    X(Item_StageStart) \
    X(Item_DevelopmentLevelUp) \
    X(Item_FacilityCountDevelopmentLevelUp) \
    X(Item_FacilitySkip) \
    X(Item_FacilityFreeLottery) \
    X(Item_FacilityReotteryRare) \
    X(Item_FacilityRarityRateUp3) \
    X(Item_AddFacility) \
    X(Item_FacilityOverwrite) \
    X(Item_FacilityTypeValue) \
    X(Item_SetValue) \
    X(Item_AbilityAddAbility) \
    X(Item_AbilityRemoveAbility) \
    X(Item_FacilityWorkCompleted) \
    X(Item_FacilityWorkCompleted_RewardCount) \
    X(Item_ShopPriceDown) \
    X(Item_ShopCoinInterest) \
    X(Item_ShopFreeLottery) \
    X(Item_EveryRoundParameterUp_UseResource) \
    X(Item_EveryRoundParameterUp_WorkCount) \
    X(Item_EveryRoundParameterUp_GetCoin) \
    X(Item_EveryCountRewardUp_Token) \
    X(Item_EveryCountRewardUp_RemoveFacility) \
    X(Item_EveryCountRewardUp_UseCapsule) \
    X(Item_EveryCountRewardUp_FacilitySkip) \
    X(Item_EveryCountRewardUp_UseResource) \
    X(Item_RemoveRate) \
    X(Item_FacilityCount_Levelup) \
    X(Item_FacilityCount_Same) \
    X(Item_FacilityCount_Diff) \
    X(Item_FacilityCount_NotDiff) \
    X(Item_CornerRewardUp) \
    X(Item_LotteryTicket) \
    X(Item_Printer) \
    X(Item_GenerateFacility) \
    X(Item_UniqueAbility1) \
    X(Item_RareFacilityFirstLottery) \
    X(Item_CharacterNone) \
    X(Item_AutoWorkAbility) \
    X(Dev_TokenUP) \
    X(Dev_ResourceTown) \
    X(SetTileParameter_PriorityRemove) \
    X(SetTileParameter_PriorityGenerate) \
    X(SetTileParameter_ProhibitedWork) \
    X(SetTileParameter_ResourceBoost) \
    X(SetTileParameter_LucBoost) \
    X(Ground_WildCard)
// clang-format on

/// The behaviour of an ability; the ability builder maps each value to a class and a mode.
enum class AbilityType {
// Turns one name of the list into an enumerator followed by its comma. It is undefined right after
// the enum, so it does not leak into the files that include this header. The list macro itself has
// to stay defined, because the name table at the end of the header expands it a second time.
#define TORV_ENUMERATOR(name) name,
    // No enumerator has an explicit value, so the numbers count up from 0: Passive is 0,
    // FacilityCount is 1, FacilityCountByID is 2. A name inserted in the middle shifts the number
    // of every later one, so a number stored elsewhere would change its meaning, while a stored
    // name would not. The comma left after the last enumerator is allowed. Passive, being zero, is
    // also what a zero-initialised AbilityType holds.
    TORV_ABILITY_TYPES(TORV_ENUMERATOR)
#undef TORV_ENUMERATOR
};

/// The kind of value that an ability contributes to whatever it influences.
BOOST_DEFINE_ENUM_CLASS(AbilityEffectType, None, WorkRewordUp, WorkRewordAdd, WorkTimeDown, WorkCoolTimeDown,
                        WorkRewordUp_Mul, WorkTimeDown_Mul, WorkCoolTimeDown_Mul, WorkReword_Force, WorkTime_Force,
                        ConstantCoolTimeDwn, ConstantRewordUp, ConstantRewordUp_Mul, ConstantCoolTimeDwn_Mul,
                        CharaMoveSpeedUp, CharaStrengthUp, CharaSkillUp, CharaMoveSpeedUp_Mul, CharaStrengthUp_Mul,
                        CharaSkillUp_Mul, DevelopmentLevelUp, Item_Coin, Item_EnergyResource, Item_PartsResource,
                        Item_FoodResource, Item_Token1, Item_Token2, Item_Token3, Item_RandomResource)

/// Which facilities or workers an ability influences.
BOOST_DEFINE_ENUM_CLASS(AbilityTargetType, None, FacilityAll, FacilityID, CharacterAll, SelfFacility, AroundFacilityAll,
                        AroundFacilityID, Around8FacilityAll, Around8FacilityID, HorizontalAll, HorizontalID,
                        VerticalAll, VerticalID, UpAll, DownAll, LeftAll, RightAll)

} // namespace Torv::App::Settings

// Too many values for Boost.Describe.
template <>
struct Torv::Core::EnumNames<Torv::App::Settings::AbilityType> {
// The # operator makes a string literal of the name exactly as the list spells it:
// X(GetToken_Destory) gives "GetToken_Destory". Changing a spelling in the list therefore changes
// the enumerator and its text together, and data that refers to the behaviour by name has to
// change with it.
#define TORV_NAME(name) #name,
    // The name at index i belongs to the enumerator with number i, because both come from one list
    // in one order: Values[2] is "FacilityCountByID". This holds only while no enumerator is given
    // a number of its own. std::to_array takes the length from the list, so there is no count to
    // maintain, and the views point at string literals, which last as long as the program. The
    // specialisation must be seen before anything uses EnumNames for this type, so it belongs in
    // the same header as the enum.
    static constexpr auto Values = std::to_array<std::string_view>({TORV_ABILITY_TYPES(TORV_NAME)});
#undef TORV_NAME
};
