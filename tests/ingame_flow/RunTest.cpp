/*
 * Drives whole runs of the game through taps and engine steps, then compares what the views show
 * with what the model and the saves hold. The usual path is LoadRun, WaitForStageStart and
 * PlayStage, and the shop is examined in the onShop hook, which has to be set before the stage is
 * played. Purchases go through Buy, which taps a real button and listens to the model's answer.
 * Views animate after the model has changed, so the tests step some seconds before they compare
 * counters.
 */
#include "support/RunFixture.h"

#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/flow/hud/StageInfoView.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame;
using namespace App::InGame::Data;

class RunTest : public RunFixture {
protected:
    /// Plain paying facilities on the first cells of the board, laid as a capsule's are: the cell first, then the
    /// model.
    void Build(int count) {
        for (int cell = 0; cell < count; ++cell) {
            // Five cells to a row: cell 7 is {1, 2}, and a count of 12 fills two rows and two
            // cells of the third.
            const Vec2Int tile{cell / 5, cell % 5};
            life.Spawn(View<View::TileViewManager>().GetTile(tile)->SetFacilityTask("ChickenFactory", 1));
            Logic()->AddFacility(tile.x, tile.y, "ChickenFactory");
        }
    }

    // The view tasks are spawned on a member because they go on after the function that starts
    // them has returned.
    Lifetime life;

    /// Taps a shop slot's buy button as often as tap-twice asks, until the model answers.
    template <class Args>
    std::optional<Args> Buy(Stream<std::optional<Args>> answers, Node& button) {
        // The outer optional tells whether the model has answered, the inner one whether it agreed
        // to the sale.
        std::optional<std::optional<Args>> answer;
        const Subscription subscription = answers.Subscribe([&](const std::optional<Args>& args) { answer = args; });
        GetEngine().StepUntil(
            [&] {
                // Looked at before the tap, so an answered purchase is not followed by a second
                // one.
                if (answer)
                    return true;
                GetEngine().Tap(button);
                return false;
            },
            5);
        // A timeout and a refusal both return nullopt. This check tells them apart, so a test that
        // expects a refusal still fails when no answer came.
        EXPECT_TRUE(answer.has_value());
        return answer ? *answer : std::nullopt;
    }
};

/// The layer that a node is drawn in: its own or its nearest ancestor's.
int LayerOf(const Node& node) {
    // The nearest order wins, even an order of 0; a node with none on its whole path counts as
    // layer 0.
    for (const Node* at = &node; at; at = at->Parent())
        if (at->SortOrder())
            return *at->SortOrder();
    return 0;
}

TEST_F(RunTest, EveryWindowThatPausesTheStageCoversTheBoardItsWorkersAndItsPayouts) {
    LoadRun();
    // A payout has to be in flight for its view to exist and its layer to be read.
    life.Spawn(View<View::RewordEffectManager>().GetRewordEffectTask({0, 0}, 18, View::TrailEffectType::Coin));
    const auto* flight = GetEngine().Scenes().FindComponent<View::RewordEffectView>();
    ASSERT_NE(flight, nullptr);
    int board = LayerOf(flight->GetNode());
    // Ends as the highest layer of them all: with 2, 5 and 3 it is 5, and a window on 5 fails,
    // since it must lie strictly above.
    for (const char* path : {"Board", "Characters", "BackgroundTowns", "TileInfoPanel/FacilityCard"})
        board = std::max(board, LayerOf(Find(path)));
    for (const char* window : {"FacilitySelect", "SpecialFacilitySelect", "ItemSelect", "StageReward", "Shop",
                               "MessageWindow", "MainMenu", "RecordWindow", "GameClear", "GameResult"})
        EXPECT_GT(LayerOf(Find(window)), board) << window;
}

TEST_F(RunTest, AWholeRunAsPlayedKeepsEveryCounterTheItemBarAndTheBoardInStepWithTheModel) {
    LoadRun();
    WaitForStageStart();
    Build(12);
    int shops = 0;
    // Set before the first stage ends, so that the first shop is counted too.
    onShop = [&] {
        ++shops;
        GetEngine().StepSeconds(1);
        ExpectViewsAgreeWithModel();
    };
    for (int stage = 0; stage < 3; ++stage) {
        const auto end = PlayStage(Outcome::AsPlayed);
        ASSERT_TRUE(end && end->IsCleared) << "stage " << stage;
        EXPECT_TRUE(pausedAtStageEnd);
        ASSERT_TRUE(IsRunning()) << "the stage end's pause must be the only one";
        GetEngine().StepSeconds(1);
        ExpectViewsAgreeWithModel();
    }
    EXPECT_EQ(shops, 3);
    // StageLevel counts from 0, so three cleared stages leave it at 3, the fourth stage.
    EXPECT_EQ(Play().StageLevel, 3);
}

TEST_F(RunTest, TheShopSellsWhatTheTokensCoverAndRefusesTheRestUnchanged) {
    LoadRun();
    WaitForStageStart();
    onShop = [&] {
        auto& shop = View<View::ShopView>();
        GetEngine().StepSeconds(1);
        const int before = Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)];
        View::ShopItemUI* slot = shop.ItemSlot(0);
        // A failed ASSERT leaves only this lambda, not the test, which goes on after PlayStage.
        ASSERT_TRUE(slot);
        const auto bought = Buy(Logic()->SendBuyItemInfo(), *slot->GetParts().buyButton);
        ASSERT_TRUE(bought);
        GetEngine().StepSeconds(2);
        const int after = Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)];
        // The price is taken from the model's answer, and the counter on screen is then held to
        // the same remainder.
        EXPECT_EQ(after, before - bought->UseTokenCount);
        EXPECT_EQ(View<View::TokenView>().Count(TokenType::ShopMoney), after);
        EXPECT_EQ(View<ItemViewManager>().ItemCount(), std::ssize(Logic()->Context().ItemManager->Items()));

        // Spend what is left on tokens, then ask once more: the refusal changes nothing.
        for (int tries = 0; tries < 10 && Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)] > 0;
             ++tries)
            (void)Buy(Logic()->SendBuyTokenInfo(), *shop.TokenSlot(0)->GetParts().buyButton);
        GetEngine().StepSeconds(2);
        // Read after the last purchase has settled, so a change seen later can only come from the
        // refused one.
        const int left = Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)];
        const auto refused = Buy(Logic()->SendBuyTokenInfo(), *shop.TokenSlot(0)->GetParts().buyButton);
        EXPECT_FALSE(refused);
        GetEngine().StepSeconds(1);
        EXPECT_EQ(View<View::TokenView>().Count(TokenType::ShopMoney), left);
        ExpectViewsAgreeWithModel(false);
    };
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    // Without this the test would pass if the shop never opened and none of the checks above ran.
    EXPECT_TRUE(shopChecked);
    EXPECT_TRUE(IsRunning());
}

TEST_F(RunTest, ARetryStartsTheSameLevelAfresh) {
    // Not LoadRun's default level, so a retry that fell back to the default would show.
    LoadRun("OfficeTown", "Level2");
    WaitForStageStart();
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    // Set only now, so that it is the failed stage's result window that gets the retry.
    retry = true;
    const Handle<InGameScene> first = Scene();
    ASSERT_TRUE(PlayStage(Outcome::Fail));
    // The old scene has a model as well, so Logic() alone could be true too early. The handle
    // turning false shows that the first scene is gone.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !first && Logic(); }));
    WaitForStageStart();
    EXPECT_EQ(Play().GameLevelID, "Level2");
    EXPECT_EQ(Play().StageLevel, 0);
    EXPECT_FALSE(Play().IsContinue);
    // The failed run is the one entry; neither the cleared stage nor the retry adds another.
    EXPECT_EQ(Saves().HistoryDataList.size(), 1u);
}

TEST_F(RunTest, AResumedRunShowsItsSnapshotAndGoesOnFromItsStage) {
    LoadRun();
    WaitForStageStart();
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    ASSERT_TRUE(Saves().InterruptionData);
    // A copy, since the restart and the resumed run change the saves that it is compared with.
    const auto snapshot = *Saves().InterruptionData;
    ASSERT_EQ(snapshot.currentRound, 2);

    Restart();
    // Must come before LoadRun, so that the scene starts as a resumed run.
    Play().IsContinue = true;
    LoadRun();
    // Before the model's set-up, the counters come from the snapshot.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return View<View::MoneyView>().CurrentValue() == snapshot.currentMoney; }));
    EXPECT_EQ(View<View::TokenView>().Count(TokenType::ShopMoney),
              snapshot.tokenCount[static_cast<std::size_t>(TokenType::ShopMoney)]);
    // The counter names the resumed round as soon as it shows.
    const Label& round = *View<View::StageInfoView>().GetParts().roundText;
    ASSERT_TRUE(GetEngine().StepUntil([&] { return round.GetNode().IsActive(); }));
    // Compares the part before the slash: "Round 3/10" gives "Round 3". The snapshot's round 2
    // counts from 0, the label from 1.
    EXPECT_EQ(round.Text().substr(0, round.Text().find('/')), "Round 3");
    WaitForStageStart();
    EXPECT_EQ(Play().StageLevel, 2);
    ExpectViewsAgreeWithModel(false);
    ASSERT_TRUE(PlayStage(Outcome::Fail));
    EXPECT_TRUE(IsOnTitle());
    EXPECT_FALSE(Saves().InterruptionData);
}

TEST_F(RunTest, ACapsulesFacilityAndABoughtGroundGoOnTheBoardAndTheShopComesBack) {
    LoadRun();
    WaitForStageStart();
    // The shop offers a capsule in its first special slot, and the player has tokens enough for it and the ground.
    const Subscription offer = Logic()->OnStageEnd().Subscribe(
        [](const StageEndArgs& args) { args.ShopData->SpecialDataList.at(0) = {.ID = "CommonCapsule", .Price = 3}; });
    const auto isShopShown = [&] { return View<View::ShopView>().GetParts().shopViewRoot->IsActive(); };
    onShop = [&] {
        Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)] += 40;
        // The line above writes to the model's count directly, so the counter on screen is raised
        // by hand; otherwise the two would stay 40 apart.
        View<View::TokenView>().AddCount(TokenType::ShopMoney, 40);
        auto& shop = View<View::ShopView>();
        auto& tiles = View<View::TileViewManager>();
        GetEngine().StepSeconds(1);

        const auto capsule = Buy(Logic()->SendBuySpecialInfo(), *shop.SpecialSlot(0)->GetParts().buyButton);
        ASSERT_TRUE(capsule && capsule->ExecuteSpecialData.FacilityData);
        // The first choice in the answer belongs to the first card, which is the one tapped below.
        const auto choice = capsule->ExecuteSpecialData.FacilityData->FacilityDataList.at(0);
        ASSERT_FALSE(choice->PlaceableTileIndex.empty());
        const Vec2Int cell = choice->PlaceableTileIndex.front();
        Node* cards = GetEngine().Scenes().Find("SpecialFacilitySelect/Root/Cards");
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] { return IsShown("SpecialFacilitySelect/Root/Cards") && cards->ChildCount() > 0; }));
        EXPECT_FALSE(isShopShown());
        // Tapped again at each step, since one tap may only select the card where tap-twice is on.
        ASSERT_TRUE(GetEngine().StepUntil([&] {
            GetEngine().Tap(cards->Child(0));
            return !IsShown("SpecialFacilitySelect/Root/Cards");
        }));
        ASSERT_TRUE(GetEngine().StepUntil([&] {
            GetEngine().Tap(tiles.GetTile(cell)->GetNode());
            return Logic()->Context().Tiles.At(cell)->Facility() != nullptr;
        }));
        // The shop must be back before the ground is bought, as its buttons are hidden while a
        // tile is being picked.
        ASSERT_TRUE(GetEngine().StepUntil(isShopShown));
        EXPECT_EQ(Logic()->Context().Tiles.At(cell)->Facility()->ID(), choice->ID);
        EXPECT_TRUE(tiles.GetTile(cell)->HasFacility());

        const auto ground = Buy(Logic()->SendBuyGroundInfo(), *shop.GroundSlot(0)->GetParts().buyButton);
        ASSERT_TRUE(ground && !ground->PlaceableTileIndex.empty());
        const Vec2Int groundCell = ground->PlaceableTileIndex.front();
        EXPECT_FALSE(isShopShown());
        ASSERT_TRUE(GetEngine().StepUntil([&] {
            GetEngine().Tap(tiles.GetTile(groundCell)->GetNode());
            return Logic()->Context().Tiles.At(groundCell)->Ground() != nullptr;
        }));
        ASSERT_TRUE(GetEngine().StepUntil(isShopShown));
        EXPECT_TRUE(tiles.GetTile(groundCell)->HasGround());
        GetEngine().StepSeconds(1);
        ExpectViewsAgreeWithModel(false);
    };
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    EXPECT_TRUE(shopChecked);
    EXPECT_TRUE(IsRunning());
}

TEST_F(RunTest, AGroundThatNoTileCanTakeStaysOnSaleAndUnpaid) {
    LoadRun();
    WaitForStageStart();
    onShop = [&] {
        auto& shop = View<View::ShopView>();
        GetEngine().StepSeconds(1);
        View::ShopItemUI* slot = shop.GroundSlot(0);
        ASSERT_TRUE(slot);
        // Puts the ground on sale on each tile beforehand, which leaves no tile that could take
        // the bought one.
        for (auto* tile : Logic()->Context().Tiles)
            tile->AddGround(slot->ID);
        const int before = Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)];
        EXPECT_FALSE(Buy(Logic()->SendBuyGroundInfo(), *slot->GetParts().buyButton));
        GetEngine().StepSeconds(1);
        EXPECT_FALSE(slot->IsSoldOut());
        // The model's count and the counter are checked separately, since either could have been
        // charged alone.
        EXPECT_EQ(Play().TokenCount[static_cast<std::size_t>(TokenType::ShopMoney)], before);
        EXPECT_EQ(View<View::TokenView>().Count(TokenType::ShopMoney), before);
        EXPECT_TRUE(shop.GetParts().shopViewRoot->IsActiveInHierarchy());
    };
    ASSERT_TRUE(PlayStage(Outcome::Clear));
    EXPECT_TRUE(shopChecked);
}

} // namespace
} // namespace Torv::Testing
