/*
 * Joins the model of a run to its views in both directions. SetupTask readies the views, uncovers
 * the screen, makes the subscriptions and only then calls the model's Setup, so that what Setup
 * raises finds its views listening. View input becomes a direct call on the model, while a model
 * event starts a view task that runs under the cancellation token. The subscriptions share one
 * bag, which GameEnd empties before it ends the model. The scene's optional parts, the item info
 * panel and the tutorial dialogue, must be handed over before SetupTask.
 */
#include "ingame/flow/InGamePresenter.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App::InGame::Presenter {

// Views is a struct of references, so the copy kept here still points at the scene's own views.
// They and the model must outlive the presenter and its subscriptions.
InGamePresenter::InGamePresenter(Model::IGameLogic& gameLogic, const Views& views)
    : m_gameLogic(gameLogic), m_views(views) {}

void InGamePresenter::SetItemInfoPanel(Stream<std::string> onFocusItem,
                                       std::function<Task<>(Data::ShowItemInfoPanelArgs)> showItemInfoPanel) {
    // Both are read once, while the subscriptions are made. A stream or function set after that
    // point has no effect on the running wiring.
    m_onFocusItem = std::move(onFocusItem);
    m_showItemInfoPanel = std::move(showItemInfoPanel);
}

void InGamePresenter::SetTutorialDialogue(std::function<Task<>()> playFirstSection) {
    // Left unset, a tutorial run goes straight to the model's set-up.
    m_playFirstTutorialSection = std::move(playFirstSection);
}

Task<> InGamePresenter::SetupTask(CancellationToken ct) {
    // A token that is already cancelled leaves the views untouched and IsWired false.
    if (ct.IsCancelled())
        co_return;
    // Comes before any view work, so that a time scale left from earlier play does not govern the
    // set-up and the wipe.
    if (auto* timeScale = TimeScaleManager::Instance())
        timeScale->ResetTimescale();
    // Awaited in full before the wipe opens, so the player does not see a board that is still
    // being put together.
    co_await m_views.viewInitializer.InitializeViewTask();
    if (auto* wipe = WipeManager::TryInstance())
        co_await wipe->OutTask();

    // Input made before this point reaches no command through the presenter. Both calls must stay
    // ahead of the model's Setup below, whose events would otherwise have no subscriber here.
    RegisterViewEvent(ct);
    RegisterModelEvent(ct);
    m_isWired = true;

    // The dialogue is awaited, so the model is not set up until its first section is over. The
    // subscriptions are already live while it plays.
    auto* playData = Data::PlayData::Instance();
    if (playData && playData->IsTuorial && m_playFirstTutorialSection)
        co_await m_playFirstTutorialSection();
    (void)m_gameLogic.Setup();
}

void InGamePresenter::GameEnd() {
    // The bag goes first, so that whatever the model raises while it ends starts no view task. Two
    // handlers in this very bag call GameEnd, so clearing must work in the middle of a delivery.
    // View tasks that are already running are not stopped here; they go on until their token is
    // cancelled.
    m_disposables.Clear();
    m_isWired = false;
    m_gameLogic.GameEnd();
}

// The token and the operation are captured by copy because the subscription outlives this call.
// Tasks are spawned and not awaited, so two events in quick succession can have their view
// operations running side by side. The value is a reference that may last no longer than the
// delivery, so an operation that suspends needs its own copy, as StartStageTask gets by taking its
// arguments by value.
template <class T, class F>
void InGamePresenter::Present(const CancellationToken& ct, Stream<T> stream, F operation) {
    m_disposables.Add(stream.Subscribe([ct, operation](const T& value) { ct.Spawn(operation(value)); }));
}

// The token is unused because these handlers run to their end at once and spawn nothing. Capturing
// the local reference by reference binds to the model itself, so the handlers stay valid after
// this method returns.
void InGamePresenter::RegisterViewEvent(CancellationToken) {
    auto& logic = m_gameLogic;
    auto& bag = m_disposables;
    auto& upgrade = m_views.upgradeFacilityViewController;
    auto& endLevel = m_views.endLevelViewController;

    // Closes the loop of a stage's opening: OnStageStart sends the controller through its opening,
    // and its completion signal comes back here to let the model run.
    bag.Add(m_views.startStageController.OnCompletedStartTask().Subscribe([&logic] { logic.StartStage(); }));
    bag.Add(m_views.mainGameViewController.OnClickPlayModeButton().Subscribe(
        [&logic](int index) { logic.ChangePlayMode(index); }));
    bag.Add(m_views.mainGameViewController.OnSelectedTile().Subscribe(
        [&logic](Vec2Int tile) { logic.UpdateTileInfoPanel(tile); }));
    bag.Add(m_onFocusItem.Subscribe([&logic](const std::string& id) { logic.UpdateItemInfoPanel(id); }));

    bag.Add(upgrade.OnSelectedUpgradeFacility().Subscribe(
        [&logic](const SelectedUpgradeFacilityArgs& args) { logic.ExecuteUpgradeFacility(args); }));
    bag.Add(upgrade.OnClickReLotteryFacilityButton().Subscribe(
        [&logic](bool isFree) { logic.ExecuteReLotteryFacility(isFree); }));
    bag.Add(upgrade.OnReplaceFacility().Subscribe(
        [&logic](const ReplaceFacilityArgs& args) { logic.ExecuteReplaceFacility(args); }));
    bag.Add(upgrade.OnHoldFacility().Subscribe([&logic](int index) { logic.SetHoldFacility(index); }));

    bag.Add(endLevel.OnNextStage().Subscribe([&logic] { logic.SetupStage(true); }));
    // Goes through the presenter's GameEnd and not straight to the model's, so that the
    // subscriptions are dropped as well.
    bag.Add(endLevel.OnClickGameOverButton().Subscribe([this] { GameEnd(); }));
    bag.Add(endLevel.OnClickReLotteryShop().Subscribe([&logic] { logic.ExecuteReLotteryShop(); }));
    bag.Add(endLevel.OnBuyItem().Subscribe([&logic](int index) { logic.ExecuteBuyItem(index); }));
    bag.Add(endLevel.OnBuySpecial().Subscribe([&logic](int index) { logic.ExecuteBuySpecial(index); }));
    bag.Add(endLevel.OnBuyGround().Subscribe([&logic](int index) { logic.ExecuteBuyGround(index); }));
    bag.Add(endLevel.OnBuyToken().Subscribe([&logic](int index) { logic.ExecuteBuyToken(index); }));
    bag.Add(endLevel.OnHoldItem().Subscribe([&logic](int index) { logic.SetHoldItem(index); }));
    bag.Add(endLevel.OnHoldSpecial().Subscribe([&logic](int index) { logic.SetHoldSpecial(index); }));
    bag.Add(endLevel.OnHoldGround().Subscribe([&logic](int index) { logic.SetHoldGround(index); }));
    bag.Add(
        endLevel.OnAddFacilityCapsule().Subscribe([&logic](const AddFacilityArgs& args) { logic.AddFacility(args); }));
    bag.Add(endLevel.OnReplaceFacilityCapsule().Subscribe(
        [&logic](const ReplaceFacilityArgs& args) { logic.ExecuteReplaceFacilityCapsule(args); }));
    bag.Add(endLevel.OnAddGround().Subscribe([&logic](const AddGroundArgs& args) { logic.AddGround(args); }));

    bag.Add(m_views.rewardRankingController.OnShowTileInfo().Subscribe(
        [&logic](Vec2Int tile) { logic.UpdateTileInfoPanel(tile); }));
    bag.Add(m_views.mainMenuView.OnClickGameEndButton().Subscribe([this] { GameEnd(); }));
}

// The handlers outlive this method, so they capture these local pointers by value. Capturing the
// locals by reference would leave them dangling once the method returns.
void InGamePresenter::RegisterModelEvent(CancellationToken ct) {
    auto& logic = m_gameLogic;
    auto* start = &m_views.startStageController;
    auto* tileInfo = &m_views.tileInfoPanelUpdater;
    auto* tiles = &m_views.tileViewUpdater;
    auto* characters = &m_views.characterViewUpdater;
    auto* timer = &m_views.timerViewUpdater;
    auto* items = &m_views.itemViewUpdater;
    auto* development = &m_views.developmentLevelViewUpdater;
    auto* ranking = &m_views.rewardRankingController;
    auto* upgrade = &m_views.upgradeFacilityViewController;
    auto* endLevel = &m_views.endLevelViewController;
    // A copy for the handler below, which thereby does not depend on the member afterwards.
    const auto showItemInfo = m_showItemInfoPanel;

    Present(ct, logic.OnStageStart(), [start](const StageStartArgs& args) { return start->StartStageTask(args); });
    Present(ct, logic.OnShowTileInfoPanel(),
            [tileInfo](const ShowTileInfoPanelArgs& args) { return tileInfo->ShowTileInfoPanelTask(args); });
    Present(ct, logic.OnUpdateTileInfoPanel(),
            [tileInfo](const UpdateTileInfoPanelArgs& args) { return tileInfo->UpdateTileInfoPanelTask(args); });
    // Present needs a task from its operation, so without a panel function an empty one stands in
    // and the event passes without effect.
    Present(ct, logic.OnShowItemInfoPanel(),
            [showItemInfo](const ShowItemInfoPanelArgs& args) { return showItemInfo ? showItemInfo(args) : Task<>(); });
    Present(ct, logic.OnUpdateTile(), [tiles](const UpdateTileArgs& args) { return tiles->UpdateTileTask(args); });
    Present(ct, logic.OnUseFacilityAbility(),
            [tiles](const UseFacilityAbilityArgs& args) { return tiles->UseFacilityAbilityTask(args); });
    Present(ct, logic.OnAddCharacter(),
            [characters](const AddCharacterArgs& args) { return characters->AddCharacterTask(args); });
    Present(ct, logic.OnUpdateCharacter(),
            [characters](const UpdateCharacterArgs& args) { return characters->UpdateCharacterTask(args); });
    Present(ct, logic.OnUpdateCharacterTemporarilyState(),
            [characters](const UpdateCharacterTemporarilyStateArgs& args) {
                return characters->UpdateTemporarilyStateTask(args);
            });
    Present(ct, logic.OnUpdateTimer(), [timer](const UpdateTimeArgs& args) { return timer->UpdateTimerTask(args); });
    Present(ct, logic.OnUseItemAbility(),
            [items](const UseItemAbilityArgs& args) { return items->UseItemAbilityTask(args); });
    Present(ct, logic.OnAddItem(),
            [items](const AddItemArgs& args) { return items->AddItemTask(args.ItemID, args.Index); });
    Present(ct, logic.OnRemoveItem(),
            [items](const RemoveItemArgs& args) { return items->RemoveItemTask(args.ItemID, args.Index); });
    Present(ct, logic.OnUpdateDevelopmentLevel(), [development](const UpdateDevelopmentLevelArgs& args) {
        return development->OnUpdateDevelopmentLevelTask(args);
    });
    Present(ct, logic.OnAddRewardRanking(),
            [ranking](const AddRewardRankingArgs& args) { return ranking->AddRewardRanking(args); });
    Present(ct, logic.OnUpdateRewardRanking(),
            [ranking](const UpdateRewardRankingArgs& args) { return ranking->UpdateRewardRanking(args); });
    Present(ct, logic.OnRemoveRewardRanking(),
            [ranking](const RemoveRewardRankingArgs& args) { return ranking->RemoveRewardRanking(args); });
    Present(ct, logic.SendUpgradeFacilityInfo(),
            [upgrade](const UpgradeFacilityArgs& args) { return upgrade->UpgradeFacilityTask(args); });
    Present(ct, logic.SendReLotteryFacilityInfo(),
            [upgrade](const UpgradeFacilityArgs& args) { return upgrade->ReLotteryFacilityTask(args); });
    Present(ct, logic.SendHoldFacilityResult(),
            [upgrade](const HoldFacilityResultArgs& args) { return upgrade->HoldFacilityResultTask(args); });
    Present(ct, logic.OnStageEnd(), [endLevel](const StageEndArgs& args) { return endLevel->EndLevelTask(args); });
    // The shop's answers are optional and are passed on even when empty; what an empty answer
    // means is left to the view.
    Present(ct, logic.SendReLotteryShopInfo(),
            [endLevel](const std::optional<ShopRelotteryArgs>& args) { return endLevel->ReLotteryShopTask(args); });
    Present(ct, logic.SendBuyItemInfo(),
            [endLevel](const std::optional<BuyItemArgs>& args) { return endLevel->BuyItemResultTask(args); });
    Present(ct, logic.SendBuySpecialInfo(),
            [endLevel](const std::optional<BuySpecialArgs>& args) { return endLevel->BuySpecialResultTask(args); });
    Present(ct, logic.SendBuyGroundInfo(),
            [endLevel](const std::optional<BuyGroundArgs>& args) { return endLevel->BuyGroundResultTask(args); });
    Present(ct, logic.SendBuyTokenInfo(),
            [endLevel](const std::optional<BuyTokenArgs>& args) { return endLevel->BuyTokenResultTask(args); });
    // Carries the same argument type as the facility draw's events but belongs to the end-of-level
    // view, so the two must not be swapped.
    Present(ct, logic.SendReplaceFacilityCapsuleInfo(),
            [endLevel](const UpgradeFacilityArgs& args) { return endLevel->ReplaceFacilityCapsuleTask(args); });
}

} // namespace Torv::App::InGame::Presenter
