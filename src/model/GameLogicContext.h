#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Stream.h"
#include "model/ModelFwd.h"
#include "model/TileGrid.h"
#include "model/ability/IAbilityBuilder.h"
#include "model/events/Events.h"
#include "model/rules/ResourceUtility.h"

#include <memory>
#include <optional>

namespace Torv::App::InGame::Model {

/// The hub of one run: its streams, board and managers. It outlives every model object built with it.
class GameLogicContext {
public:
    explicit GameLogicContext(IAbilityBuilder& abilityBuilder);
    ~GameLogicContext();
    GameLogicContext(const GameLogicContext&) = delete;
    GameLogicContext& operator=(const GameLogicContext&) = delete;

    IAbilityBuilder* const AbilityBuilder;

    ReactiveProperty<bool> IsStageHalfEnd{false};
    bool IsStageStarted = false;

    // What the presenter hears through IGameLogic. An empty shop answer means that the command was refused.
    Subject<UpgradeFacilityArgs> SendUpgradeFacilityInfoSubject;
    Subject<UpgradeFacilityArgs> SendReLotteryFacilityInfoSubject;
    Subject<HoldFacilityResultArgs> SendHoldFacilityResultSubject;
    Subject<StageStartArgs> OnStageStartSubject;
    Subject<StageEndArgs> OnStageEndSubject;
    Subject<std::optional<ShopRelotteryArgs>> SendReLotteryShopInfoSubject;
    Subject<std::optional<BuyItemArgs>> SendBuyItemInfoSubject;
    Subject<std::optional<BuySpecialArgs>> SendBuySpecialInfoSubject;
    Subject<std::optional<BuyGroundArgs>> SendBuyGroundInfoSubject;
    Subject<std::optional<BuyTokenArgs>> SendBuyTokenInfoSubject;
    Subject<UpgradeFacilityArgs> SendReplaceFacilityCapsuleInfoSubject;
    Subject<ShowTileInfoPanelArgs> OnShowTileInfoPanelSubject;
    Subject<UpdateTileInfoPanelArgs> OnUpdateTileInfoPanelSubject;
    Subject<ShowItemInfoPanelArgs> OnShowItemInfoPanelSubject;
    Subject<UpdateTileArgs> OnUpdateTileSubject;
    Subject<AddCharacterArgs> OnAddCharacterSubject;
    Subject<UpdateCharacterArgs> OnUpdateCharacterSubject;
    Subject<UpdateCharacterTemporarilyStateArgs> OnUpdateCharacterTemporarilyStateSubject;
    Subject<UpdateTimeArgs> OnUpdateTimerSubject;
    Subject<UseItemAbilityArgs> OnUseItemAbilitySubject;
    Subject<UseFacilityAbilityArgs> OnUseFacilityAbilitySubject;
    Subject<AddItemArgs> OnAddItemSubject;
    Subject<RemoveItemArgs> OnRemoveItemSubject;
    Subject<UpdateDevelopmentLevelArgs> OnUpdateDevelopmentLevelSubject;
    Subject<AddRewardRankingArgs> OnAddRewardRankingSubject;
    Subject<UpdateRewardRankingArgs> OnUpdateRewardRankingSubject;
    Subject<RemoveRewardRankingArgs> OnRemoveRewardRankingSubject;

    // What only the rules hear.
    Subject<FacilityBase*> OnAddedFacilitySubject;
    Subject<> OnRemoveFacilitySubject;
    Subject<> OnAddedGroundSubject;
    Subject<> OnRemoveGroundSubject;
    Subject<CharacterBase*> OnAddedCharacterSubject;
    Subject<CharacterBase*> OnRemoveCharacterSubject;
    /// Carries the throw-away facility of a placement preview.
    Subject<FacilityBase*> OnAddNewFacilityCheckSubject;
    Subject<ResourceUtility::ResourceData> OnGetResourceSubject;
    Subject<ResourceUtility::ResourceData> OnUseResourceSubject;
    /// The token streams fire once per gain or spend, whatever the amount.
    Subject<TokenType> OnGetTokenSubject;
    Subject<TokenType> OnUseTokenSubject;
    Subject<> OnFacilitySkipSubject;
    Subject<> OnFacilityLotterySubject;
    Subject<> OnFacilityOverwriteSubject;
    Subject<> OnFacilityLevelUpSubject;
    Subject<> OnUseCapsuleSubject;

    // The phases of a stage, in the order in which they fire. GameLogic binds them in its set-up.
    Stream<Unit> OnStagePreStartObservable;
    Stream<Unit> OnStageStartObservable;
    Stream<Unit> OnStageTimerEndObservable;
    Stream<Unit> OnStageEndObservable;

    // Filled by GameLogic::Setup and emptied by GameLogic::GameEnd.
    TileGrid Tiles;
    std::unique_ptr<Model::CharacterManager> CharacterManager;
    std::unique_ptr<Model::DevelopmentLevelManager> DevelopmentLevelManager;
    /// The items the player holds.
    std::unique_ptr<Model::ItemManager> ItemManager;
    /// The level's own items, never shown on the item bar. Null in the tutorial.
    std::unique_ptr<Model::ItemManager> LevelItemMaager;
};

} // namespace Torv::App::InGame::Model
