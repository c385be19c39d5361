/*
 * Carries a run from the end of one stage to the next stage or to the scene change, as one chain
 * of coroutines started by EndLevelTask. Shop clicks go out through the subjects, and the model
 * answers by calling the result tasks, where an empty optional ends the task with nothing paid or
 * shown. Follow-up steps are spawned on m_life and waiting pickers on m_disposables. A capsule's
 * choice can pass through several pickers, so the purchase that opened it waits on
 * m_tileSelectSubject, which the last step fires.
 */
#include "ingame/flow/EndStageController.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"
#include "core/save/StageClearUtility.h"
#include "core/save/UserData.h"
#include "core/service/GamesServiceIds.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/TownSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/FlowText.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ingame/panels/shop/ShopView.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/transition/WipeManager.h"

#include <fmt/ranges.h>

namespace Torv::App::InGame::View {
namespace {

// Hands over the lookup and its key instead of a finished string, so that the text can be looked
// up again later.
LiveText UIText(const char* key) {
    return TextTable::Follow(TextTable::GetUIText, key);
}

// Compared with PlayData's GameLevelID. A run with this ID keeps a best score through
// EndChallengeMode and is never treated as a cleared level, so it gets no offer of the endless
// mode.
constexpr const char* k_challengeLevelID = "Challenge";
/// A failed run that lasted longer than this many stages goes into the history as a success, whatever its level.
constexpr int k_successfulStageCount = 10;

// Dereferenced directly, so PlayData has to exist before any step of the stage end runs.
Data::PlayData& Play() {
    return *Data::PlayData::Instance();
}

} // namespace

// Views is a struct of references: the copy still points at the scene's own views, which have to
// outlive this controller.
EndStageController::EndStageController(const Views& views) : m_views(views) {}

EndStageController::~EndStageController() {
    // The pickers end first, because an answered picker spawns its next step on m_life. Both are
    // ended by hand, before any member is destroyed: m_life is declared ahead of the private
    // subjects, so left to itself it would go after them, while its steps still use them.
    m_disposables.End();
    m_life.End();
}

std::int64_t EndStageController::RankingScore(const BigInteger& totalMoney) {
    return Core::ToScore(totalMoney);
}

std::string EndStageController::TokenLines(const StageEndArgs& args) {
    // Each count stands by its own icon, and a wide gap parts one reward from the next.
    std::vector<std::string> rewards;
    // Counts of 5 shop money, 0 relottery and 2 replace tokens give "#Token3#×[$5]", the gap, then
    // "#Token2#×[$2]". With all three at 0 the result is an empty string.
    for (const auto& [token, count] :
         {std::pair{"Token3", args.ShopMoneyCount}, std::pair{"Token1", args.RelotteryTokenCount},
          std::pair{"Token2", args.ReplaceTokenCount}})
        if (count >= 1)
            rewards.push_back(fmt::format("#{}#×[${}]", token, count));
    return fmt::format("{}", fmt::join(rewards, "    "));
}

Task<> EndStageController::StopStageTask() {
    // Raised before the first await, together with the input lock below, so that nothing can act
    // on the board while the closing steps play one after another. When the run ends instead of
    // reaching the shop, the flag stays up.
    m_isSettlingRun = true;
    m_views.tileManager.SetCollider(false);
    m_views.tileInfoPanelView.ClosePanel();
    co_await m_views.characterManager.StageEndTask();
    co_await m_views.tileManager.StageEndTaks();
    co_await m_views.moneyView.StageEndTask();
    co_await m_views.timerView.StageEndTask();
}

Task<> EndStageController::ClearMessageTask(StageEndArgs args) {
    co_await m_views.messageWindow.ShowTask(
        [target = Core::ToCustomString(args.TargetAmount, 2)] {
            // Tags are converted before the amount goes in, so the amount itself is not read as
            // tag text. The text is built inside the lambda, while the amount is formatted once
            // and captured.
            return FormatText(TextUtility::ConvertTagText(TextTable::GetUIText("StageClearText")), target);
        },
        UIText("StageClearButton"), true, true);
    // The reservation spans the coin effect: taken before it starts and landed once it is over.
    // Both get the same negated target, so a target of 500 is passed as -500 to each.
    CoinReservation payment = m_views.moneyView.Reserve();
    Core::Audio::AudioManager::TryPlaySE(Audio::SEKey::Payment);
    co_await m_views.rewordEffectManager.GetRewordEffectTask_Spot(-args.TargetAmount, TrailEffectType::Coin, 1.0f);
    payment.Land(-args.TargetAmount);
}

Task<> EndStageController::TokenRewardTask(StageEndArgs args) {
    auto& messages = m_views.messageWindow;
    co_await messages.ChengeMessageTask(
        [lines = TokenLines(args)] {
            // The opposite order to the clear message: the token lines contain tags of their own,
            // so they have to be in place before the conversion.
            return TextUtility::ConvertTagText(FormatText(TextTable::GetUIText("StageRewordText"), lines));
        },
        UIText("ConfirmButton"));
    co_await messages.HideTask(true);

    auto& effects = m_views.rewordEffectManager;
    // The three flights run side by side, and the counters go up only when the last has finished.
    // Unlike the message, this step passes on counts of 0 as well.
    std::vector<Task<>> flights;
    flights.push_back(effects.GetRewordEffectTask_Spot(args.RelotteryTokenCount, TrailEffectType::Token1, 0.8f));
    flights.push_back(effects.GetRewordEffectTask_Spot(args.ReplaceTokenCount, TrailEffectType::Token2, 0.8f));
    flights.push_back(effects.GetRewordEffectTask_Spot(args.ShopMoneyCount, TrailEffectType::Token3, 0.8f));
    co_await WhenAll(std::move(flights));
    m_views.tokenView.AddCount(TokenType::ShopMoney, args.ShopMoneyCount);
    m_views.tokenView.AddCount(TokenType::FacilityRelottery, args.RelotteryTokenCount);
    m_views.tokenView.AddCount(TokenType::FacilityReplace, args.ReplaceTokenCount);
}

void EndStageController::StartNextStage() {
    // Input comes back before the signal, so the subscribers that set up the next stage find the
    // board already unlocked.
    m_views.tileManager.SetCollider(true);
    m_nextStageSubject.OnNext();
}

// Three paths finish the run here: a failed stage, a clear after the player asked to end, and the
// end button after the level's last stage. Each of them calls EndRunTask before GameEndTask, since
// the latter saves nothing itself. Every other clear goes on to the tokens, the shop and the next
// stage.
Task<> EndStageController::EndLevelTask(StageEndArgs args) {
    co_await StopStageTask();

    // Whatever the stage's end settles is saved before the first message, so that closing the game at any window
    // from here on keeps what answering it would keep.
    auto& play = Play();
    auto& messages = m_views.messageWindow;
    auto* userData = UserData::Instance();
    const int stageCount = Data::RunLevelStageCount();
    const int stage = play.StageLevel;
    const bool isChallenge = play.GameLevelID == k_challengeLevelID;

    if (!args.IsCleared) {
        bool isBestScore = false;
        if (isChallenge) {
            isBestScore = StageClearUtility::EndChallengeMode(play.TownID, stage, play.PlayRecordData.totalMoney);
        } else if (stage <= stageCount && !play.PlayRecordData.isClearRegistered) {
            // Failing in the endless part, or after the clear has been registered, leaves the
            // streak alone and sends no score. The reset needs no save of its own, because
            // EndRunTask below saves the user data.
            userData->StatisticsData.currentWinStreak = 0;
            UploadRanking();
        }
        // The comparison is strict: failing at stage 10 is recorded as a failure, at stage 11 as a
        // success.
        co_await EndRunTask(stage > k_successfulStageCount);
        co_await messages.ShowInOutTask(TextUtility::LiveTagText(UIText("GameOverText")), UIText("ConfirmButton"),
                                        false, true);
        co_await GameEndTask(isBestScore);
        co_return;
    }

    // The endless run ends at the first clear after the player asked for it.
    if (play.IsEndEndlessMode) {
        // A challenge run keeps its best however it ends.
        const bool isBestScore =
            isChallenge && StageClearUtility::EndChallengeMode(play.TownID, stage, play.PlayRecordData.totalMoney);
        // Ending on a clear counts as a success at any stage. The target is still paid on screen,
        // but the tokens and the shop are left out, as no stage follows to use them in.
        co_await EndRunTask(true);
        co_await ClearMessageTask(args);
        co_await messages.HideTask(true);
        co_await GameEndTask(isBestScore);
        co_return;
    }

    // With a level of 15 stages, stage 14 is not cleared yet, stage 15 clears the level, and from
    // stage 16 on both flags are false because the run is endless. A challenge run has both false
    // throughout.
    const bool notCleared = !isChallenge && stage < stageCount;
    const bool isLevelCleared = !isChallenge && stage == stageCount;
    play.PlayRecordData.isNotCleard = notCleared;
    // The suspended run holds its own copy of the play record, so the flag has to be written to
    // both; otherwise the snapshot would keep the value from before this stage.
    if (userData->InterruptionData)
        userData->InterruptionData->playRecordData.isNotCleard = notCleared;
    if (isLevelCleared) {
        if (userData->InterruptionData)
            userData->InterruptionData->playRecordData.isClearRegistered = true;
        // Saves the user data, the snapshot's flags with it.
        StageClearUtility::ClearStage(play.TownID, play.GameLevelID);
        // The live flag is tested before it is set, so a run whose clear was registered earlier
        // does not send its score again.
        if (!play.PlayRecordData.isClearRegistered)
            UploadRanking();
        play.PlayRecordData.isClearRegistered = true;
    } else if (userData->InterruptionData) {
        // Here nothing but the snapshot's flag has changed, so without a snapshot there is nothing
        // to save.
        userData->SaveUserData();
    }

    co_await ClearMessageTask(args);

    if (isLevelCleared) {
        // The clear message is still up from ClearMessageTask and has to go before the question is
        // shown.
        co_await messages.HideTask(true);
        const int answer =
            co_await messages.ShowInOutTask(TextUtility::LiveTagText(UIText("GameClearText_Normal")),
                                            UIText("InfiniteMode"), UIText("GameEndButtonText"), false, true);
        // Answer 1 is the second button, which ends the run; any other answer carries on into the
        // endless mode.
        if (answer == 1) {
            co_await EndRunTask(true);
            co_await GameEndTask(false);
            co_return;
        }
    }

    co_await TokenRewardTask(args);
    co_await WaitShopTask(args.ShopData);
    StartNextStage();
}

// Call this once per run, while PlayData still describes it: the history entry is built from the
// play record, town and level found there.
Task<> EndStageController::EndRunTask(bool isClear) {
    // The suspended run goes and the history entry comes in the same step: no quit falls between them.
    auto& play = Play();
    auto* userData = UserData::Instance();
    userData->InterruptionData.reset();
    userData->SaveUserData();
    // The returned time stamp identifies the new entry, so that the picture taken at the end can
    // be attached to it.
    std::string timeStamp = userData->AddRecordHistory(play.PlayRecordData, play.TownID, play.GameLevelID, isClear);
    play.IsContinue = false;
    // The cursor and the ability range are cleared first, so that they do not show in the picture.
    m_views.tileManager.ClearTileCursor(0);
    m_views.tileManager.ClearAbilityRengeArea();
    co_await userData->TakeHistoryPictureTask(std::move(timeStamp));
}

Task<> EndStageController::GameEndTask(bool isBestScore) {
    const bool retry = co_await m_views.gameResultView.ShowTask(isBestScore);
    const std::string nextScene = retry ? "InGame_Mobile" : "Title_Mobile";
    m_views.tileManager.ClearTileCursor(0);
    m_views.tileManager.ClearAbilityRengeArea();
    // Fired ahead of the wipe, so subscribers can react while this scene is still loaded.
    m_GameEndSubject.OnNext();
    // Without a wipe manager the scene changes at once.
    if (auto* wipe = WipeManager::TryInstance())
        co_await wipe->InTask();
    SceneManager::Instance().LoadScene(nextScene);
}

void EndStageController::UploadRanking() {
    const auto& play = Play();
    const auto* level = Settings::LevelSetting::Instance()->GetLevelData(play.GameLevelID);
    // An unknown level ID is treated like a level of another type: no score is sent.
    if (!level || level->Type != Settings::GameLevelType::Normal)
        return;
    std::string identifier;
    // The town's enum value is the index into the table, so Leaderboards::All has to list its
    // entries in the order of TownType. MaxCount is shut out because it marks the end of the enum
    // and is no town.
    if (const auto town = Core::ParseEnum<Settings::TownType>(play.TownID);
        town && *town != Settings::TownType::MaxCount)
        identifier = Leaderboards::All[static_cast<std::size_t>(*town)];
    if (auto* leaderboards = MobileLeaderboardManager::Instance())
        leaderboards->UpdateScore(RankingScore(play.PlayRecordData.totalMoney), identifier);
}

// The shop.

template <class MarkSlot>
void EndStageController::PaymentStep(int useTokenCount, MarkSlot markSlot) {
    Core::Audio::AudioManager::TryPlaySE(Audio::SEKey::Payment);
    // The caller decides how the slot changes: items, specials and grounds are marked as sold out,
    // while a token slot gets its next price.
    markSlot(m_views.shopView);
    // Takes a positive price and negates it, so a price of 3 becomes a change of -3. The task is
    // spawned rather than awaited, so the purchase goes on while the tokens fly.
    m_life.Spawn(UseShopMoneyTokenTask(-useTokenCount));
    // Comes after the mark and the payment, since both bear on which slots can still be bought.
    m_views.shopView.UpdatePurchaseAvailability();
}

Task<> EndStageController::WaitShopTask(std::shared_ptr<ShopData> shopData) {
    DoubleClickChecker::EnableDoubleClick();
    // The guard turns the double click off again however the shop phase ends, even when the
    // coroutine is destroyed while it waits.
    const ScopeGuard confirmation([] { DoubleClickChecker::DisableDoubleClick(); });
    co_await ShowShopTask(std::move(shopData));
    co_await m_views.shopView.WaitShopTask();
}

Task<> EndStageController::ShowShopTask(std::shared_ptr<ShopData> shopData) {
    m_isSettlingRun = false;
    // The subjects are passed by position: relottery, then the four purchases, then the three
    // holds. Swapping two of the same type would still compile and send clicks to the wrong
    // stream. The view gets pointers, so the subjects have to stay alive while the shop uses them.
    co_await m_views.shopView.ShowShopTask(
        std::move(shopData),
        ShopSubjects{&m_relotteryShopSubject, &m_buyItemSubject, &m_buySpecialSubject, &m_buyGroundSubject,
                     &m_buyTokenSubject, &m_holdItemSubject, &m_holdSpecialSubject, &m_holdGroundSubject});
}

Task<> EndStageController::UseShopMoneyTokenTask(int count) {
    // A payment leaves the counter before its effect plays; tokens gained elsewhere are added only
    // after their flight.
    m_views.tokenView.AddCount(TokenType::ShopMoney, count);
    co_await m_views.rewordEffectManager.GetRewordEffectTask_Spot(count, TrailEffectType::Token3, 1.0f);
}

Task<> EndStageController::ReLotteryShopTask(std::optional<ShopRelotteryArgs> args) {
    if (!args)
        co_return;
    // No slot is marked here, so this skips PaymentStep and lets the payment play while the new
    // offers come in.
    m_life.Spawn(UseShopMoneyTokenTask(-args->UseTokenCount));
    co_await m_views.shopView.RelotteryShopItemTask(args->ShopData);
}

Task<> EndStageController::BuyItemResultTask(std::optional<BuyItemArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount, [index = args->ShopIndex](ShopView& shop) { shop.ShowSoldOutUI_Item(index); });
    co_await m_views.itemViewManager.AddItemTask(args->ID, args->PositionIndex);
}

Task<> EndStageController::BuyTokenResultTask(std::optional<BuyTokenArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount,
                [index = args->ShopIndex, price = args->NewPrice](ShopView& shop) { shop.BuyToken(index, price); });
    co_await m_views.rewordEffectManager.GetRewordEffectTask_Spot(args->TokenData.Count, TrailOf(args->TokenData.Type),
                                                                  1.0f);
    // Counted after the flight, so the number rises as the tokens arrive.
    m_views.tokenView.AddCount(args->TokenData.Type, args->TokenData.Count);
}

Task<> EndStageController::BuySpecialResultTask(std::optional<BuySpecialArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount, [index = args->ShopIndex](ShopView& shop) { shop.ShowSoldOutUI_Special(index); });
    const auto& special = args->ExecuteSpecialData;
    auto& shop = m_views.shopView;
    switch (special.Type) {
    case Settings::SpecialType::BuyToken:
        if (const auto& tokens = special.TokenCountData) {
            co_await m_views.rewordEffectManager.GetRewordEffectTask_Spot(tokens->Count, TrailOf(tokens->Type), 1.0f);
            m_views.tokenView.AddCount(tokens->Type, tokens->Count);
        }
        break;
    case Settings::SpecialType::BuyResource:
        if (const auto& resources = special.ResourceCountData) {
            co_await m_views.rewordEffectManager.GetRewordEffectTask_Spot(resources->Count, TrailOf(resources->Type),
                                                                          1.0f);
            m_views.resourceView.AddCount(resources->Type, resources->Count);
        }
        break;
    case Settings::SpecialType::Capsule_ID:
    case Settings::SpecialType::Capsule_Rarity: {
        if (!special.FacilityData)
            break;
        shop.ShowShopView(false);
        // The wait is set up before the cards open, so that a signal cannot fire unheard and leave
        // the shop hidden.
        Task<Unit> placed = m_tileSelectSubject.First();
        // Awaiting this task would not do: it returns once the cards are open, long before a
        // facility is placed or the capsule skipped.
        m_life.Spawn(SelectFacilityTask(*special.FacilityData, true, false));
        co_await std::move(placed);
        // Choosing a tile switched the colliders on; they go off before the shop covers the board
        // again.
        m_views.tileManager.SetCollider(false);
        shop.ShowShopView(true);
        break;
    }
    case Settings::SpecialType::RandomLevelUP:
        // The shop steps aside for a moment to leave the board in view, then returns without
        // asking for a choice.
        shop.ShowShopView(false);
        co_await DelayUnscaled(1);
        shop.ShowShopView(true);
        break;
    default:
        break;
    }
}

Task<> EndStageController::BuyGroundResultTask(std::optional<BuyGroundArgs> args) {
    if (!args)
        co_return;
    if (args->PlaceableTileIndex.empty()) {
        // The model sells a ground only when some tile can take it, since the picker has no cancel; without one
        // the answer counts as a refusal, and the offer stays on sale and unpaid.
        Log::Warning("グラウンド{}を置けるタイルがありません", args->ID);
        co_return;
    }
    PaymentStep(args->UseTokenCount, [index = args->ShopIndex](ShopView& shop) { shop.ShowSoldOutUI_Ground(index); });
    m_views.shopView.ShowShopView(false);
    // The board takes input just for the picker, and is locked again before the shop returns.
    m_views.tileManager.SetCollider(true);
    const Vec2Int tile = co_await m_views.groundTileSelectView.SelectTileAsync(*args);
    co_await SetGroundTask(args->ID, tile);
    m_views.tileManager.SetCollider(false);
    m_views.shopView.ShowShopView(true);
}

Task<> EndStageController::SetGroundTask(std::string groundID, Vec2Int selectTile) {
    // A missing tile view skips the animation, but the model is still told of the ground below.
    if (TileView* tile = m_views.tileManager.GetTile(selectTile))
        co_await tile->SetGroundTask(groundID);
    m_addGroundSubject.OnNext(AddGroundArgs{groundID, selectTile});
    co_await DelayUnscaled(0.5f);
    m_tileSelectSubject.OnNext();
}

Task<> EndStageController::ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) {
    // Read before args is moved into the next task. After a refused replace the cards open again
    // with isReplace off, as no token was spent.
    const bool isReplace = !args.IsRefused;
    m_life.Spawn(SelectFacilityTask(std::move(args), false, isReplace));
    co_return;
}

Task<> EndStageController::SelectFacilityTask(UpgradeFacilityArgs args, bool isShow, bool isReplace) {
    // Renewing drops the pickers of the previous opening. The token is taken before the await: if
    // the cards are opened again while this setup runs, this token belongs to the dropped scope,
    // and the picker spawned on it cannot answer for old cards.
    const CancellationToken pickers = m_disposables.Renew();
    m_views.tileManager.SetCollider(false);
    co_await m_views.specialFacilitySelectView.SetupTask(args, isShow, isReplace);
    pickers.Spawn(AwaitCardTask(std::move(args)));
}

Task<> EndStageController::AwaitCardTask(UpgradeFacilityArgs args) {
    const int index = co_await m_views.specialFacilitySelectView.SelectFacilityTask();
    // The next step goes on m_life and not on the picker's own scope, because it may open the
    // cards again, and that renewal would end the very step that asked for it.
    m_life.Spawn(FacilitySelectAfterTask(std::move(args), index));
}

Task<> EndStageController::FacilitySelectAfterTask(UpgradeFacilityArgs args, int facilityIndex) {
    // The card view answers with an index or a code: -1 skips the capsule, -2 asks for a replace.
    // With three cards, 0 to 2 are choices, and 3 is logged and ends like a skip. Both endings
    // fire m_tileSelectSubject, or the waiting purchase would never bring the shop back.
    if (facilityIndex == -1) {
        m_tileSelectSubject.OnNext();
        co_return;
    }
    if (facilityIndex == -2) {
        m_disposables.Spawn(AwaitReplaceTask(std::move(args)));
        co_return;
    }
    if (facilityIndex < 0 || facilityIndex >= std::ssize(args.FacilityDataList)) {
        Log::Warning("カプセルの{}番目の施設はありません", facilityIndex);
        m_tileSelectSubject.OnNext();
        co_return;
    }
    const auto choice = args.FacilityDataList[static_cast<std::size_t>(facilityIndex)];
    m_views.tileManager.SetCollider(true);
    // This joins the current scope instead of renewing it, and again takes the token before the
    // await, so that reopening the cards during the setup also drops the tile picker.
    const CancellationToken pickers = m_disposables.Token();
    co_await m_views.tileSelectView.SetupTask(args, choice);
    pickers.Spawn(AwaitTileTask(std::move(args), choice));
}

Task<> EndStageController::AwaitReplaceTask(UpgradeFacilityArgs args) {
    auto result = co_await m_views.replaceTileSelectView.ReplaceSelectTileAsync(args);
    m_life.Spawn(ReplaceResultTask(std::move(result), std::move(args)));
}

Task<> EndStageController::AwaitTileTask(UpgradeFacilityArgs args, std::shared_ptr<ChoiceFacilityData> choice) {
    const Vec2Int tile = co_await m_views.tileSelectView.SelectTileAsync(args, choice);
    // The tile {-1, -1} means that the player backed out, which leads back to the cards with the
    // same facilities.
    if (tile == Vec2Int{-1, -1})
        m_life.Spawn(SelectFacilityTask(std::move(args), false, false));
    else
        m_life.Spawn(SetFacilityTask(*choice, tile));
}

Task<> EndStageController::SetFacilityTask(ChoiceFacilityData facilityData, Vec2Int selectTile) {
    // PlaceableTileIndex and PlacedFacilityStatus run in parallel. If the tile is third in the
    // first list and the third status has level 3, the facility is shown at level 3 with the last
    // argument true. A position beyond the status list, as for a tile with no status, gives level
    // 1 and false.
    const auto& tiles = facilityData.PlaceableTileIndex;
    const auto found = std::ranges::find(tiles, selectTile);
    const auto index = static_cast<std::size_t>(found - tiles.begin());
    const int level =
        index < facilityData.PlacedFacilityStatus.size() ? facilityData.PlacedFacilityStatus[index].Level : 1;
    if (TileView* tile = m_views.tileManager.GetTile(selectTile))
        co_await tile->SetFacilityTask(facilityData.ID, level, level > 1);
    // The model hears of the facility first; the waiting shop purchase is released after the
    // pause, so the result can be seen before the shop covers it.
    m_addFacilitySubject.OnNext(AddFacilityArgs{facilityData.ID, selectTile});
    co_await DelayUnscaled(0.5f);
    m_tileSelectSubject.OnNext();
}

Task<> EndStageController::ReplaceResultTask(std::optional<ReplaceFacilityArgs> result, UpgradeFacilityArgs args) {
    // No result means the picker was cancelled: nothing is sent to the model, and the cards open
    // again.
    if (!result) {
        m_life.Spawn(SelectFacilityTask(std::move(args), false, false));
        co_return;
    }
    auto& tiles = m_views.tileManager;
    TileView* source = tiles.GetTile(result->SrcIndex);
    // DestIndex is either a tile or one of two marker values that remove something from the source
    // tile, so the markers have to be tested before it is used to look up a tile.
    if (result->DestIndex == ReplaceFacilityArgs::k_RemoveFacility) {
        if (source)
            co_await source->RemoveFacilityTask();
    } else if (result->DestIndex == ReplaceFacilityArgs::k_RemoveGround) {
        if (source)
            co_await source->RemoveGroundTask();
    } else if (TileView* destination = tiles.GetTile(result->DestIndex); source && destination) {
        // These references point into args, which the coroutine holds by value, so they stay valid
        // across the awaits.
        const auto& src = args.CurrentTileDataList.At(result->SrcIndex).Facility;
        const auto& dest = args.CurrentTileDataList.At(result->DestIndex).Facility;
        std::vector<Task<>> moves;
        // A move to an empty tile keeps the level. Two equal facilities below the maximum merge:
        // two of level 2 leave the source empty and the destination at level 3. Any other pair
        // swaps places, including two equal ones already at the maximum.
        if (src && !dest) {
            moves.push_back(source->RemoveFacilityTask_SmockEffect());
            moves.push_back(destination->SetFacilityTask(src->ID, src->Status.Level, false));
        } else if (src && dest && src->ID == dest->ID && src->Status.Level == dest->Status.Level &&
                   !src->Status.IsMaxLevel) {
            moves.push_back(source->RemoveFacilityTask_SmockEffect());
            moves.push_back(destination->SetFacilityTask(src->ID, src->Status.Level + 1, true));
        } else if (src && dest) {
            moves.push_back(source->SetFacilityTask(dest->ID, dest->Status.Level, false));
            moves.push_back(destination->SetFacilityTask(src->ID, src->Status.Level, false));
        }
        co_await WhenAll(std::move(moves));
    }
    co_await DelayUnscaled(0.5f);
    // m_tileSelectSubject is not fired here, since a replace does not finish the capsule: the
    // model's answer opens the cards again through ReplaceFacilityCapsuleTask.
    m_replaceFacilitySubject.OnNext(*result);
}

} // namespace Torv::App::InGame::View
