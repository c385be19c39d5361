/*
 * Applies ability effects to the run: item effects pay money, resources or tokens, facilities gain
 * and spend resources, and temporary worker changes go out as events. The facility functions ask
 * for the stock change first, then update the facility's record, and publish the tile event last,
 * so its subscribers find the record up to date. No state is kept here; it all lives in the play
 * data, the rule utilities and the context.
 */
#include "model/ability/AbilityUtility.h"

#include "model/board/CharacterBase.h"
#include "model/board/LandTile.h"
#include "model/rules/ResourceUtility.h"
#include "model/rules/TokenUtility.h"

namespace Torv::App::InGame::Model::AbilityUtility {
namespace {

// The run total takes every payment, but the stage total only when a stage record exists, because
// `back()` on an empty list is undefined.
void PayCoins(int value) {
    PlayData& play = *PlayData::Instance();
    play.Money += value;
    if (!play.StageRecordList.empty())
        play.StageRecordList.back()->stageMoney += value;
    play.PlayRecordData.totalMoney += value;
}

// Stops at the integer limit: adding 10 to an entry that is 5 below the maximum leaves the
// maximum, not a negative number.
void AddToRecord(ResourceCounts& counts, ResourceType type, int count) {
    int& entry = counts[static_cast<std::size_t>(type)];
    entry = SaturatingAdd(entry, count);
}

void PublishResource(const LandTile& tile, ResourceType type, int count, GameLogicContext& context) {
    context.OnUpdateTileSubject.OnNext(
        {.TileIndex = tile.Position, .UpdateType = TileUpdateType::Resource, .ResourceCountDataList = {{type, count}}});
}

} // namespace

void ExcuteItemAbility(AbilityEffectType effectType, int value, GameLogicContext& context) {
    using enum AbilityEffectType;
    switch (effectType) {
    case Item_Coin:
        return PayCoins(value);
    case Item_EnergyResource:
        return ResourceUtility::GetResource(ResourceType::Energy, value, context, true);
    case Item_PartsResource:
        return ResourceUtility::GetResource(ResourceType::Parts, value, context, true);
    case Item_FoodResource:
        return ResourceUtility::GetResource(ResourceType::Food, value, context, true);
    case Item_Token1:
        return TokenUtility::AddToken(TokenType::FacilityRelottery, value, context, true);
    case Item_Token2:
        return TokenUtility::AddToken(TokenType::FacilityReplace, value, context, true);
    case Item_Token3:
        return TokenUtility::AddToken(TokenType::ShopMoney, value, context, true);
    default:
        return;
    }
}

// The checks come before any change: with 3 in stock and a count of 5 it returns false and touches
// nothing. The record counts the spent amount as positive, while the event carries it as negative.
bool UseResourceFacility(LandTile* tile, ResourceType type, int count, GameLogicContext& context) {
    if (!tile || count <= 0 || ResourceUtility::GetResourceCount(type) < count)
        return false;
    ResourceUtility::UseResource(type, count, context, false);
    if (FacilityBase* facility = tile->Facility())
        AddToRecord(facility->StageRecord->useResources, type, count);
    PublishResource(*tile, type, -count, context);
    return true;
}

// `tile` must not be null here. It may lack a facility; then the event still goes out, but there
// is no record to add to.
void GetResourceFacility(LandTile* tile, ResourceType type, int count, GameLogicContext& context) {
    ResourceUtility::GetResource(type, count, context, false);
    if (FacilityBase* facility = tile->Facility())
        AddToRecord(facility->StageRecord->getResources, type, count);
    PublishResource(*tile, type, count, context);
}

// The sign picks the state: -20 for `CharaMoveSpeedUp_Mul` becomes `Speed_Down` and keeps its
// value of -20. A 0 would also take the down side, but the overload below drops it.
void SubmitUpdateCharacterTemporarilyState(TemporaryStateID id, CharacterBase* chara, AbilityEffectType type, int value,
                                           bool isShow, GameLogicContext& context) {
    using enum AbilityEffectType;
    using enum CharacterTemporarilyStateType;
    if (type == CharaMoveSpeedUp || type == CharaMoveSpeedUp_Mul)
        SubmitUpdateCharacterTemporarilyState(id, chara, value > 0 ? Speed_Up : Speed_Down, value, isShow, context);
    else if (type == CharaSkillUp || type == CharaSkillUp_Mul)
        SubmitUpdateCharacterTemporarilyState(id, chara, value > 0 ? Skill_Up : Skill_Down, value, isShow, context);
}

void SubmitUpdateCharacterTemporarilyState(TemporaryStateID id, CharacterBase* chara,
                                           CharacterTemporarilyStateType type, int value, bool isShow,
                                           GameLogicContext& context) {
    // A removed worker has no index, and no view to show the state on.
    if (!chara || chara->IsDestroyed() || value == 0)
        return;
    context.OnUpdateCharacterTemporarilyStateSubject.OnNext(
        {.ID = id, .IsShow = isShow, .CharacterIndex = chara->GetCharacterIndex(), .Value = value, .Type = type});
}

} // namespace Torv::App::InGame::Model::AbilityUtility
