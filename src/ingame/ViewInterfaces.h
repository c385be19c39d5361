#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Stream.h"
#include "engine/runtime/Task.h"
#include "model/events/Events.h"

#include <string>

/// The contract through which the presenter drives the views of a run, and the views' input that it turns into
/// commands. Every task runs to its first wait inside the call; the presenter does not await the ones it starts from a
/// model event. Every stream is read-only and may be subscribed to more than once.
namespace Torv::App::InGame::Presenter {

using namespace Torv::App::InGame::Data;

class IViewInitializer {
public:
    virtual ~IViewInitializer() = default;
    /// Counters and backdrop first, then the board, workers, development gauge and stage information together.
    virtual Task<> InitializeViewTask() = 0;
};

class IStartStageController {
public:
    virtual ~IStartStageController() = default;
    virtual Task<> StartStageTask(StageStartArgs args) = 0;
    /// Fires once the stage start sequence has shown everything; the presenter then starts the stage clock.
    virtual Stream<> OnCompletedStartTask() = 0;
};

class IMainGameViewController {
public:
    virtual ~IMainGameViewController() = default;
    virtual Stream<Vec2Int> OnFocusedTile() = 0;
    virtual Stream<Vec2Int> OnSelectedTile() = 0;
    /// The game-speed index that the player chose.
    virtual Stream<int> OnClickPlayModeButton() = 0;
    virtual Stream<> OnClickEmptyArea() = 0;
};

class IUpgradeFacilityViewController {
public:
    virtual ~IUpgradeFacilityViewController() = default;
    virtual Task<> UpgradeFacilityTask(UpgradeFacilityArgs args) = 0;
    virtual Task<> ReLotteryFacilityTask(UpgradeFacilityArgs args) = 0;
    virtual Task<> HoldFacilityResultTask(HoldFacilityResultArgs args) = 0;
    virtual Stream<SelectedUpgradeFacilityArgs> OnSelectedUpgradeFacility() = 0;
    /// true for a free re-draw.
    virtual Stream<bool> OnClickReLotteryFacilityButton() = 0;
    virtual Stream<ReplaceFacilityArgs> OnReplaceFacility() = 0;
    /// The card's index in its deal.
    virtual Stream<int> OnHoldFacility() = 0;
};

class IEndLevelViewController {
public:
    virtual ~IEndLevelViewController() = default;
    virtual Task<> EndLevelTask(StageEndArgs args) = 0;
    virtual Stream<> OnNextStage() = 0;
    virtual Stream<> OnClickGameOverButton() = 0;
    /// Whether the stage end is settling the run: from its start until its shop opens, and for good once it ends the
    /// run. No other way out of the scene may be taken meanwhile, or what is left of the settlement would be lost.
    virtual bool IsSettlingRun() const = 0;
    /// A refused command arrives as an empty value: the task then ends at once and changes nothing.
    virtual Task<> ReLotteryShopTask(std::optional<ShopRelotteryArgs> shopData) = 0;
    virtual Task<> BuyItemResultTask(std::optional<BuyItemArgs> args) = 0;
    virtual Task<> BuySpecialResultTask(std::optional<BuySpecialArgs> args) = 0;
    virtual Task<> BuyGroundResultTask(std::optional<BuyGroundArgs> args) = 0;
    virtual Task<> BuyTokenResultTask(std::optional<BuyTokenArgs> args) = 0;
    virtual Task<> ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) = 0;
    virtual Stream<> OnClickReLotteryShop() = 0;
    /// Shop slot indexes.
    virtual Stream<int> OnBuyItem() = 0;
    virtual Stream<int> OnBuySpecial() = 0;
    virtual Stream<int> OnBuyGround() = 0;
    virtual Stream<int> OnBuyToken() = 0;
    virtual Stream<int> OnHoldItem() = 0;
    virtual Stream<int> OnHoldSpecial() = 0;
    virtual Stream<int> OnHoldGround() = 0;
    virtual Stream<AddFacilityArgs> OnAddFacilityCapsule() = 0;
    virtual Stream<ReplaceFacilityArgs> OnReplaceFacilityCapsule() = 0;
    virtual Stream<AddGroundArgs> OnAddGround() = 0;
};

class IRewardRankingController {
public:
    virtual ~IRewardRankingController() = default;
    virtual Stream<Vec2Int> OnShowTileInfo() = 0;
    virtual Task<> UpdateRewardRanking(UpdateRewardRankingArgs args) = 0;
    virtual Task<> AddRewardRanking(AddRewardRankingArgs args) = 0;
    virtual Task<> RemoveRewardRanking(RemoveRewardRankingArgs args) = 0;
};

class ICharacterViewUpdater {
public:
    virtual ~ICharacterViewUpdater() = default;
    virtual Task<> AddCharacterTask(AddCharacterArgs args) = 0;
    virtual Task<> UpdateCharacterTask(UpdateCharacterArgs args) = 0;
    virtual Task<> UpdateTemporarilyStateTask(UpdateCharacterTemporarilyStateArgs args) = 0;
};

class ITileInfoPanelUpdater {
public:
    virtual ~ITileInfoPanelUpdater() = default;
    virtual Task<> ShowTileInfoPanelTask(ShowTileInfoPanelArgs args) = 0;
    virtual Task<> UpdateTileInfoPanelTask(UpdateTileInfoPanelArgs args) = 0;
};

class ITileViewUpdater {
public:
    virtual ~ITileViewUpdater() = default;
    virtual Task<> UseFacilityAbilityTask(UseFacilityAbilityArgs args) = 0;
    virtual Task<> UpdateTileTask(UpdateTileArgs args) = 0;
};

class ITimerViewUpdater {
public:
    virtual ~ITimerViewUpdater() = default;
    virtual Task<> UpdateTimerTask(UpdateTimeArgs args) = 0;
};

class IItemViewUpdater {
public:
    virtual ~IItemViewUpdater() = default;
    virtual Task<> AddItemTask(std::string id, int index) = 0;
    virtual Task<> RemoveItemTask(std::string id, int index) = 0;
    virtual Task<> UseItemAbilityTask(UseItemAbilityArgs args) = 0;
};

class IDevelopmentLevelViewUpdater {
public:
    virtual ~IDevelopmentLevelViewUpdater() = default;
    virtual Task<> OnUpdateDevelopmentLevelTask(UpdateDevelopmentLevelArgs args) = 0;
};

class IMainMenuView {
public:
    virtual ~IMainMenuView() = default;
    virtual Stream<> OnClickGameEndButton() = 0;
};

} // namespace Torv::App::InGame::Presenter
