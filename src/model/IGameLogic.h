#pragma once

#include "engine/runtime/Stream.h"
#include "model/ModelFwd.h"
#include "model/events/Events.h"

#include <optional>

namespace Torv::App::InGame::Model {

/// The presenter's whole view of a run. Subscribe before Setup; every command publishes its answer before it returns.
/// A command with an index or position out of range, or one that the run's state does not allow now (no draw, capsule
/// or bought ground waiting, a closed shop, a sold-out slot, a token not held), is logged and refused: it changes
/// nothing and lifts no pause. A screen that waits for the answer still gets one, empty or marked IsRefused.
class IGameLogic {
public:
    virtual ~IGameLogic() = default;

    virtual Stream<UpgradeFacilityArgs> SendUpgradeFacilityInfo() = 0;
    virtual Stream<UpgradeFacilityArgs> SendReLotteryFacilityInfo() = 0;
    virtual Stream<HoldFacilityResultArgs> SendHoldFacilityResult() = 0;
    virtual Stream<StageStartArgs> OnStageStart() = 0;
    virtual Stream<StageEndArgs> OnStageEnd() = 0;
    virtual Stream<std::optional<ShopRelotteryArgs>> SendReLotteryShopInfo() = 0;
    virtual Stream<std::optional<BuyItemArgs>> SendBuyItemInfo() = 0;
    virtual Stream<std::optional<BuySpecialArgs>> SendBuySpecialInfo() = 0;
    virtual Stream<std::optional<BuyGroundArgs>> SendBuyGroundInfo() = 0;
    virtual Stream<std::optional<BuyTokenArgs>> SendBuyTokenInfo() = 0;
    virtual Stream<UpgradeFacilityArgs> SendReplaceFacilityCapsuleInfo() = 0;
    virtual Stream<ShowTileInfoPanelArgs> OnShowTileInfoPanel() = 0;
    virtual Stream<UpdateTileInfoPanelArgs> OnUpdateTileInfoPanel() = 0;
    virtual Stream<ShowItemInfoPanelArgs> OnShowItemInfoPanel() = 0;
    virtual Stream<UpdateTileArgs> OnUpdateTile() = 0;
    virtual Stream<AddCharacterArgs> OnAddCharacter() = 0;
    virtual Stream<UpdateCharacterArgs> OnUpdateCharacter() = 0;
    virtual Stream<UpdateCharacterTemporarilyStateArgs> OnUpdateCharacterTemporarilyState() = 0;
    virtual Stream<UpdateTimeArgs> OnUpdateTimer() = 0;
    virtual Stream<UseItemAbilityArgs> OnUseItemAbility() = 0;
    virtual Stream<UseFacilityAbilityArgs> OnUseFacilityAbility() = 0;
    virtual Stream<AddItemArgs> OnAddItem() = 0;
    virtual Stream<RemoveItemArgs> OnRemoveItem() = 0;
    virtual Stream<UpdateDevelopmentLevelArgs> OnUpdateDevelopmentLevel() = 0;
    virtual Stream<AddRewardRankingArgs> OnAddRewardRanking() = 0;
    virtual Stream<UpdateRewardRankingArgs> OnUpdateRewardRanking() = 0;
    virtual Stream<RemoveRewardRankingArgs> OnRemoveRewardRanking() = 0;

    /// Builds the run, new or resumed, sets up its current stage and leaves the game paused.
    virtual GameSetupArgs Setup() = 0;
    /// Sets up the current stage; with isSave it first reseeds and writes the suspend snapshot.
    virtual void SetupStage(bool isSave) = 0;
    /// Starts the stage clock and lifts the pause of the set-up or of the last stage end.
    virtual void StartStage() = 0;
    /// Tears the run down. No command may follow.
    virtual void GameEnd() = 0;

    /// A refused shop command changes nothing and answers with an empty value.
    virtual void ExecuteReLotteryShop() = 0;
    virtual void ExecuteBuyItem(int index) = 0;
    virtual void ExecuteBuySpecial(int index) = 0;
    /// The ground is placed afterwards with AddGround.
    virtual void ExecuteBuyGround(int index) = 0;
    /// index is the TokenType: 0 or 1.
    virtual void ExecuteBuyToken(int index) = 0;
    /// The hold commands toggle the mark of a slot that is not sold out, and publish nothing.
    virtual void SetHoldItem(int index) = 0;
    virtual void SetHoldSpecial(int index) = 0;
    virtual void SetHoldGround(int index) = 0;

    /// Places the bought capsule's facility on one of its tiles: new, as a level-up or over another one.
    virtual void AddFacility(const AddFacilityArgs& args) = 0;
    /// Lays the bought ground on a tile that takes it; the shop waits for it.
    virtual void AddGround(const AddGroundArgs& args) = 0;
    /// Moves, merges, swaps or removes for one replace token during a capsule choice.
    virtual void ExecuteReplaceFacilityCapsule(const ReplaceFacilityArgs& args) = 0;

    /// Deals the open draw anew; held cards stay. isFree is what the screen offered: a free re-draw is the model's to
    /// give, and one that it does not give is refused.
    virtual void ExecuteReLotteryFacility(bool isFree) = 0;
    /// Moves, merges, swaps or removes for one replace token during a draw.
    virtual void ExecuteReplaceFacility(const ReplaceFacilityArgs& args) = 0;
    /// Settles the open draw and lifts its pause.
    virtual void ExecuteUpgradeFacility(const SelectedUpgradeFacilityArgs& args) = 0;
    /// Toggles a card's hold mark; refused above rarity 2.
    virtual void SetHoldFacility(int index) = 0;

    /// Shows a tile's info, and refreshes it each second while the game runs.
    virtual void UpdateTileInfoPanel(Vec2Int tileIndex) = 0;
    virtual void UpdateItemInfoPanel(const std::string& itemID) = 0;
    /// index points into the game-speed list.
    virtual void ChangePlayMode(int index) = 0;
};

} // namespace Torv::App::InGame::Model
