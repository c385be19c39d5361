/*
 * Carries one facility draw from the opened cards to a published answer. UpgradeFacilityTask opens
 * the cards and then waits on m_tileSelectSubject, while the other tasks take the player through
 * cards, tile pick and replacement. A re-draw, a replacement or a cancelled pick opens the cards
 * again within that same wait; a skip or a picked tile ends it. Tasks that wait for the player run
 * on m_disposables, and what follows their answer runs on m_life, because reopening the cards
 * renews m_disposables.
 */
#include "ingame/panels/draw/UpgradeFacilityController.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "ingame/InGameLayout.h"
#include "ingame/UpgradeIconBar.h"
#include "ingame/cards/MouseOverInfo.h"
#include "ingame/panels/PanelNeighbours.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"

namespace Torv::App::InGame::View {
UpgradeFacilityController::UpgradeFacilityController(FacilitySelectView& facilitySelectView,
                                                     TileSelectView& tileSelectView,
                                                     ReplaceTileSelectView& replaceTileSelectView,
                                                     TileViewManager& tileViewManager, UpgradeIconBar* upgradeIcons)
    : m_facilitySelectView(facilitySelectView), m_tileSelectView(tileSelectView),
      m_replaceTileSelectView(replaceTileSelectView), m_tileViewManager(tileViewManager), m_upgradeIcons(upgradeIcons) {
}

UpgradeFacilityController::~UpgradeFacilityController() = default;

std::unique_ptr<UpgradeFacilityController> UpgradeFacilityController::Create() {
    auto* upgradeIcons = SceneManager::Instance().Root().GetInChildren<UpgradeIconBar>();
    return std::make_unique<UpgradeFacilityController>(SceneView<FacilitySelectView>(), SceneView<TileSelectView>(),
                                                       SceneView<ReplaceTileSelectView>(), SceneView<TileViewManager>(),
                                                       upgradeIcons);
}

Task<> UpgradeFacilityController::UpgradeFacilityTask(Data::UpgradeFacilityArgs args) {
    AudioManager::TryPlaySE(SEKey::StartFacilitySelect);
    if (const Handle<UpgradeIconBar> icons(m_upgradeIcons); icons)
        co_await icons->DestroyUpgradeIconTask();
    // Spawned, not awaited: this method has to reach its own wait on m_tileSelectSubject before
    // the player can answer.
    m_life.Spawn(FacilitySelectTask(args, true, false, false));
    OnDrawOpened();
    if (auto* info = MouseOverInfo::Instance())
        info->HideInfo();
    const std::optional<TileSelectData> chosen = co_await m_tileSelectSubject.First();
    if (!chosen) {
        m_facilitySelectSubject.OnNext({.IsSkip = true});
        co_return;
    }
    co_await PlaceTask(*chosen);
}

Task<> UpgradeFacilityController::PlaceTask(TileSelectData data) {
    const auto& choice = *data.choiceFacilityData;
    const auto& placeable = choice.PlaceableTileIndex;
    // PlacedFacilityStatus runs parallel to the placeable tiles. For the third tile k is 2, so the
    // third status gives the level; with only two statuses, or a tile beyond them, the level is 1.
    const auto k = std::ranges::find(placeable, data.tileIndex) - placeable.begin();
    const int level = k < std::ssize(choice.PlacedFacilityStatus) ? choice.PlacedFacilityStatus[k].Level : 1;
    if (const Handle<TileView> cell(m_tileViewManager.GetTile(data.tileIndex)); cell)
        co_await cell->SetFacilityTask(choice.ID, level, level > 1);
    m_facilitySelectSubject.OnNext(
        {.IsSkip = false, .SelectFacilityIndex = data.facilityIndex, .TileIndex = data.tileIndex});
}

// Reopens the cards inside the draw that UpgradeFacilityTask is still waiting on, and returns
// without waiting for them. Unless refused, a re-draw builds new cards, while a replace shows the
// last ones again.
Task<> UpgradeFacilityController::ReLotteryFacilityTask(Data::UpgradeFacilityArgs args) {
    // A refused re-draw or replace hands the same cards back, with nothing spent to show.
    if (args.IsRefused)
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
    else
        m_life.Spawn(FacilitySelectTask(args, !args.IsReplace, args.IsRelottery, args.IsReplace));
    return {};
}

// A tap on hold only publishes the card's index; the mark is set here, once the reply says it
// succeeded.
Task<> UpgradeFacilityController::HoldFacilityResultTask(Data::HoldFacilityResultArgs args) {
    if (args.IsSuccess) {
        AudioManager::TryPlaySE(SEKey::Locking);
        m_facilitySelectView.SetHold(args.Index, args.IsHold);
    } else {
        AudioManager::TryPlaySE(SEKey::BackButton);
    }
    return {};
}

Task<> UpgradeFacilityController::FacilitySelectTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery,
                                                     bool isReplace) {
    // Ends what the previous step still had waiting, so that an earlier card or tile choice cannot
    // answer for these cards. Callers therefore spawn this task on m_life: on m_disposables it
    // would cancel itself.
    const CancellationToken step = m_disposables.Renew();
    // The board takes no taps while the cards are up. A skip or a chosen card turns the collider
    // on again.
    m_tileViewManager.SetCollider(false);
    if (isShow)
        OnCardsBuilding();
    // The callback keeps the subject's address, so it must not be called after this controller is
    // gone.
    const Subject<int>* holds = &m_onHoldFacilitySubject;
    co_await m_facilitySelectView.SetupTask(args, isShow, isRelottery, isReplace,
                                            [holds](int index) { holds->OnNext(index); });
    // Uses the token taken before the setup, so the answer belongs to this opening of the cards
    // and not to a later one.
    step.Spawn(AnswerTask(args));
}

Task<> UpgradeFacilityController::AnswerTask(Data::UpgradeFacilityArgs args) {
    const int answer = co_await m_facilitySelectView.SelectFacilityAsync();
    // Handed to m_life, since acting on the answer may reopen the cards and so cancel the step
    // this task runs on.
    m_life.Spawn(FacilitySelectAfterTask(args, answer));
}

Task<> UpgradeFacilityController::FacilitySelectAfterTask(Data::UpgradeFacilityArgs args, int facilityIndex) {
    switch (facilityIndex) {
    case FacilitySelectView::k_replace:
        co_await BeforeAnswerTask();
        m_disposables.Token().Spawn(ReplaceAnswerTask(args));
        co_return;
    case FacilitySelectView::k_relottery:
        co_await BeforeAnswerTask();
        // Only asks for the re-draw. The new cards arrive through ReLotteryFacilityTask, and the
        // draw stays open until then.
        m_onClickReLotteryFacilityButtonSubject.OnNext(args.IsFreeRelottery);
        co_return;
    case FacilitySelectView::k_skip:
        co_await BeforeAnswerTask();
        // The empty value wakes UpgradeFacilityTask, which publishes the skip.
        m_tileSelectSubject.OnNext(std::nullopt);
        m_tileViewManager.SetCollider(true);
        OnDrawAnswered();
        co_return;
    default:
        break;
    }
    const auto& deal = args.FacilityDataList;
    // With three cards, indices 0 to 2 are valid. An index of 3 or an empty entry gives null, and
    // the same cards are then shown again so that the draw can still be answered.
    const auto choice = facilityIndex >= 0 && facilityIndex < std::ssize(deal) ? deal[facilityIndex] : nullptr;
    if (!choice) {
        Log::Error("{} 番のカードはありません", facilityIndex);
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
        co_return;
    }
    m_tileViewManager.SetCollider(true);
    co_await m_tileSelectView.SetupTask(args, choice);
    // Taken before the hook's wait, so the tile pick stays tied to the step in which its card was
    // chosen.
    const CancellationToken step = m_disposables.Token();
    co_await BeforeTilePickTask();
    step.Spawn(TileAnswerTask(args, facilityIndex, choice));
}

Task<> UpgradeFacilityController::TileAnswerTask(Data::UpgradeFacilityArgs args, int facilityIndex,
                                                 std::shared_ptr<Data::ChoiceFacilityData> choice) {
    const Vec2Int tile = co_await m_tileSelectView.SelectTileAsync(args, choice);
    // Cancelling goes back to the same cards, not out of the draw; nothing has been published yet.
    if (tile == TilePicking::k_cancelIndex) {
        co_await BeforeAnswerTask();
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
        co_return;
    }
    co_await BeforePlaceTask();
    // Wakes UpgradeFacilityTask, which does the placing through PlaceTask. This task does not wait
    // for it.
    m_tileSelectSubject.OnNext(TileSelectData{facilityIndex, tile, choice});
    OnDrawAnswered();
}

Task<> UpgradeFacilityController::ReplaceAnswerTask(Data::UpgradeFacilityArgs args) {
    const auto result = co_await m_replaceTileSelectView.ReplaceSelectTileAsync(args);
    m_life.Spawn(ReplaceResultTask(result, args));
}

Task<> UpgradeFacilityController::ReplaceResultTask(std::optional<Data::ReplaceFacilityArgs> result,
                                                    Data::UpgradeFacilityArgs args) {
    // No result means the player backed out: the same cards return and no replacement is
    // published.
    if (!result) {
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
        co_return;
    }
    const Vec2Int src = result->SrcIndex;
    const Vec2Int dest = result->DestIndex;
    const Handle<TileView> source(m_tileViewManager.GetTile(src));
    // The destination doubles as a command: two reserved values stand for removing the facility or
    // the ground at the source, and other values are real tiles.
    if (dest == ReplaceTileSelectView::k_removeFacilityIndex) {
        if (source)
            co_await source->RemoveFacilityTask();
    } else if (dest == ReplaceTileSelectView::k_removeGroundIndex) {
        if (source)
            co_await source->RemoveGroundTask();
    } else {
        const auto& board = args.CurrentTileDataList;
        const Handle<TileView> target(m_tileViewManager.GetTile(dest));
        // Both facilities come from the board as it was before the replacement. A tile outside the
        // grid counts as empty.
        const auto& from = board.Contains(src) ? board.At(src).Facility : std::nullopt;
        const auto& to = board.Contains(dest) ? board.At(dest).Facility : std::nullopt;
        if (source && target && from) {
            std::vector<Task<>> changes;
            // An empty target takes the facility as a move. Different facilities or levels swap,
            // as do two equal ones already at the top level. Otherwise equal ones merge: two of
            // level 2 leave the source empty and level 3 on the target.
            if (!to) {
                changes.push_back(source->RemoveFacilityTask_SmockEffect());
                changes.push_back(target->SetFacilityTask(from->ID, from->Status.Level, false));
            } else if (to->ID != from->ID || to->Status.Level != from->Status.Level || from->Status.IsMaxLevel) {
                changes.push_back(source->SetFacilityTask(to->ID, to->Status.Level, false));
                changes.push_back(target->SetFacilityTask(from->ID, from->Status.Level, false));
            } else {
                changes.push_back(source->RemoveFacilityTask_SmockEffect());
                changes.push_back(target->SetFacilityTask(from->ID, from->Status.Level + 1, true));
            }
            co_await WhenAll(std::move(changes));
        }
    }
    // Holds the finished board in view for half a second, whatever the time scale, before the
    // replacement is published.
    co_await DelayUnscaled(0.5f);
    m_onReplaceFacilitySubject.OnNext(*result);
}

} // namespace Torv::App::InGame::View
