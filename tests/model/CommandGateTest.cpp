/*
 * Sends commands to the model in states that do not accept them and checks that nothing changes.
 * Enter brings a fresh run into a state, RecordAnswers listens to the answer streams, and Print
 * takes a fingerprint before and after the command. The table test compares log, time scale,
 * fingerprint and answers for each case. The other two tests cover the time after the run's end
 * and who decides whether a re-draw is free.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

/// Every command of the run, sent in a state in which no screen of the game sends it: the model itself refuses it,
/// logs it, spends nothing, lifts no pause and answers only a screen that waits for an answer.
class CommandGateTest : public LogicFixture {
protected:
    // The order matters: Enter ends the stage for ShopOpen and everything after it, so a state
    // with a running stage belongs before ShopOpen.
    enum class State { Running, DrawOpen, ShopOpen, ShopBroke, CapsuleOpen, GroundPending, NextStagePlanned };

    struct Case {
        State state;
        const char* name;
        // Takes the run as an argument because the table is built before Enter starts the run of
        // the case.
        std::function<void(GameLogic&)> command;
        /// The answers that reach the screens; empty where no screen waits.
        std::vector<std::string> answers = {};
        /// A purchase beyond the shop tokens is the player's mistake, not the screen's: a warning.
        bool isWarning = false;
    };

    /// What a refused command must leave as it was.
    struct Fingerprint {
        std::vector<int> tokens;
        BigInteger money;
        // One entry per tile: the facility's ID or "-", followed by "+" where ground lies, so
        // "F0+" is F0 on laid ground.
        std::vector<std::string> board;
        size_t items;
        // Items first, then specials, then grounds; empty while there is no shop.
        std::vector<bool> soldOut;
        int nextRare;
        int stage;
        size_t stageRecords;
        // The defaulted comparison takes in a newly added field by itself, but Print has to fill
        // it.
        bool operator==(const Fingerprint&) const = default;
    };

    // Runs before Enter, which needs this master data when it starts the run and fills the shop.
    void SetUp() override {
        DefineFacilities("F", 4);
        for (int i = 0; i < 3; ++i) {
            DefineItem(fmt::format("Item{}", i));
            master.Special.SpecialDataList.push_back(
                {fmt::format("Tokens{}", i), SpecialType::BuyToken, 4, 1, "Tokens", {"1"}, {"FacilityReplace"}});
            DefineGround(fmt::format("Ground{}", i));
        }
        // Enter writes the capsule into a slot itself, so no case depends on the shop's lottery
        // offering it.
        master.Special.SpecialDataList.push_back({"Capsule", SpecialType::Capsule_Rarity, 4, 1, "Capsule", {"1"}, {}});
    }

    // Builds the states on top of each other: a running stage, then either an open draw or an
    // ended stage with its shop. In the shop, slot 0 of items, specials and grounds gets bought,
    // which gives the sold-out cases their slots and leaves item slot 1 for sale. The later states
    // add one more step to that.
    void Enter(State state) {
        // Forgets the shop of the previous case; otherwise Print would read it in a state that has
        // none.
        shop = nullptr;
        StartRun();
        // Gives the replace commands a facility at (0, 0) and the fingerprint something to lose.
        Place(0, 0, "F0");
        if (state == State::DrawOpen)
            logic->UpgradeFacility(0);
        if (state >= State::ShopOpen) {
            // Subscribed before the stage ends, since the shop's data arrives with that event.
            Recorded ends(logic->OnStageEnd());
            EndStage();
            shop = ends.at(0).ShopData;
            // Enough for the purchases below, which must succeed for the state to be reached.
            Tokens(TokenType::ShopMoney) = 100;
            logic->ExecuteBuyItem(0);
            // Overwrites whatever was dealt with a special that buys tokens, which leaves no
            // window waiting as a capsule would. This works because the shop data is shared with
            // the model.
            shop->SpecialDataList.at(0) = {"Tokens0", 4};
            logic->ExecuteBuySpecial(0);
            // The answer to the purchase lists the tiles the ground may go to, so it has to be
            // recorded beforehand.
            Recorded grounds(logic->SendBuyGroundInfo());
            logic->ExecuteBuyGround(0);
            // A bought ground waits for its tile. Laying it on the first tile offered ends the
            // wait; GroundPending skips this and stays under the picker.
            if (state != State::GroundPending)
                logic->AddGround({shop->GroundDataList[0].ID, grounds.at(0).value().PlaceableTileIndex.at(0)});
        }
        // Emptied only now, because the purchases above had to be paid for.
        if (state == State::ShopBroke)
            Tokens(TokenType::ShopMoney) = 0;
        if (state == State::CapsuleOpen) {
            Recorded capsules(logic->SendBuySpecialInfo());
            // Slot 1, as slot 0 is already sold out.
            shop->SpecialDataList.at(1) = {"Capsule", 4};
            logic->ExecuteBuySpecial(1);
            // Keeps the card the capsule really holds, so the off-board case is wrong in its tile
            // alone.
            capsuleCard = capsules.at(0).value().ExecuteSpecialData.FacilityData.value().FacilityDataList.at(0)->ID;
        }
        // Plans the next stage without starting it, so the shop is closed and no stage runs yet.
        if (state == State::NextStagePlanned)
            logic->SetupStage(true);
        // Comes last, since the token special bought above may have raised a count. The cases
        // without a token rely on these zeros.
        playData.TokenCount[0] = playData.TokenCount[1] = 0;
    }

    Fingerprint Print() {
        // The empty braces are the board and the sold-out flags, filled by the loops below.
        Fingerprint print{{playData.TokenCount.begin(), playData.TokenCount.end()},
                          playData.Money,
                          {},
                          Context().ItemManager->Items().size(),
                          {},
                          playData.NextRareFacilityCount,
                          playData.StageLevel,
                          playData.StageRecordList.size()};
        for (const LandTile* tile : Context().Tiles)
            print.board.push_back((tile->Facility() ? tile->Facility()->ID() : "-") + (tile->Ground() ? "+" : ""));
        if (shop)
            for (const auto* slots : {&shop->ItemDataList, &shop->SpecialDataList, &shop->GroundDataList})
                for (const ShopItemData& slot : *slots)
                    print.soldOut.push_back(slot.IsSoldOut);
        return print;
    }

    /// Tags every answer of the run's command streams: "name" for an answer, "name refused" for a refusal.
    void RecordAnswers(SubscriptionBag& subscriptions) {
        // Makes a callback that writes to answers: tag("item") called with true adds "item
        // refused", with false "item".
        const auto tag = [this](std::string name) {
            return [this, name](bool isRefused) { answers.push_back(isRefused ? name + " refused" : name); };
        };
        // For streams that send an empty optional as their refusal.
        const auto optional = [tag](std::string name) {
            return [mark = tag(std::move(name))](const auto& answer) { mark(!answer.has_value()); };
        };
        // This stream has no refusal of its own, so whatever arrives counts as an answer and fails
        // a case that expects none. The stage stream below is treated alike.
        subscriptions.Add(logic->SendUpgradeFacilityInfo().Subscribe([mark = tag("draw")](auto&&) { mark(false); }));
        subscriptions.Add(logic->SendReLotteryFacilityInfo().Subscribe(
            [mark = tag("cards")](const UpgradeFacilityArgs& args) { mark(args.IsRefused); }));
        subscriptions.Add(logic->SendReplaceFacilityCapsuleInfo().Subscribe(
            [mark = tag("capsule")](const UpgradeFacilityArgs& args) { mark(args.IsRefused); }));
        // This result reports success, so the flag is turned round.
        subscriptions.Add(logic->SendHoldFacilityResult().Subscribe(
            [mark = tag("hold")](const HoldFacilityResultArgs& args) { mark(!args.IsSuccess); }));
        subscriptions.Add(logic->SendReLotteryShopInfo().Subscribe(optional("shop")));
        subscriptions.Add(logic->SendBuyItemInfo().Subscribe(optional("item")));
        subscriptions.Add(logic->SendBuySpecialInfo().Subscribe(optional("special")));
        subscriptions.Add(logic->SendBuyGroundInfo().Subscribe(optional("ground")));
        subscriptions.Add(logic->SendBuyTokenInfo().Subscribe(optional("token")));
        subscriptions.Add(logic->OnStageStart().Subscribe([mark = tag("stage")](auto&&) { mark(false); }));
    }

    // Null in Running and DrawOpen; Print then leaves the sold-out flags empty.
    std::shared_ptr<ShopData> shop;
    // Filled only by Enter(CapsuleOpen). The case reads it through this when its command runs, so
    // it may still be empty while the table is built.
    std::string capsuleCard;
    std::vector<std::string> answers;
};

TEST_F(CommandGateTest, EveryCommandRefusesTheStatesItDoesNotAnswer) {
    using enum State;
    const auto skip = [](GameLogic& run) { run.ExecuteUpgradeFacility({.IsSkip = true}); };
    // Card 0 on tile (1, 1), no skip.
    const auto place = [](GameLogic& run) { run.ExecuteUpgradeFacility({false, 0, {1, 1}}); };
    // The argument is only the screen's claim that the re-draw is free.
    const auto redrawFree = [](GameLogic& run) { run.ExecuteReLotteryFacility(true); };
    const auto redrawPaid = [](GameLogic& run) { run.ExecuteReLotteryFacility(false); };
    const auto replace = [](GameLogic& run) { run.ExecuteReplaceFacility({{0, 0}, {1, 1}}); };
    const auto hold = [](GameLogic& run) { run.SetHoldFacility(0); };
    const auto capsuleReplace = [](GameLogic& run) { run.ExecuteReplaceFacilityCapsule({{0, 0}, {1, 1}}); };
    const auto capsulePlace = [](GameLogic& run) { run.AddFacility({"F0", {1, 1}}); };
    const auto layGround = [](GameLogic& run) { run.AddGround({"Ground0", {1, 1}}); };
    const auto buyItem = [](GameLogic& run) { run.ExecuteBuyItem(0); };
    const auto buySpecial = [](GameLogic& run) { run.ExecuteBuySpecial(0); };
    const auto buyGround = [](GameLogic& run) { run.ExecuteBuyGround(0); };
    // Slot 1 is still for sale, so the refusal comes from the state or the tokens and not from a
    // sold-out slot.
    const auto buyItem1 = [](GameLogic& run) { run.ExecuteBuyItem(1); };
    const auto buyToken = [](GameLogic& run) { run.ExecuteBuyToken(0); };
    const auto redrawShop = [](GameLogic& run) { run.ExecuteReLotteryShop(); };
    const auto holdItem = [](GameLogic& run) { run.SetHoldItem(1); };
    const auto setup = [](GameLogic& run) { run.SetupStage(true); };
    const auto start = [](GameLogic& run) { run.StartStage(); };

    // A case without answers expects silence: a refusal sent to a screen that is not waiting would
    // fail it too.
    const std::vector<Case> cases{
        // No draw is open: a stray or late answer must not lift the pause of another window.
        {Running, "a draw's skip", skip},
        {ShopOpen, "a draw's placement", place},
        {Running, "a free re-draw", redrawFree},
        {ShopOpen, "a re-draw", redrawPaid},
        {Running, "a draw's replace", replace},
        {Running, "a draw's hold", hold},
        // The draw is open, but the player holds no token and has no free re-draw.
        {DrawOpen, "a re-draw said to be free", redrawFree, {"cards refused"}},
        {DrawOpen, "a re-draw without a token", redrawPaid, {"cards refused"}},
        {DrawOpen, "a replace without a token", replace, {"cards refused"}},
        // No capsule waits for its facility, or it is another one or another tile.
        {ShopOpen, "a capsule's replace", capsuleReplace},
        {DrawOpen, "a capsule's placement", capsulePlace},
        {CapsuleOpen, "a capsule's replace without a token", capsuleReplace, {"capsule refused"}},
        {CapsuleOpen, "a facility the capsule does not hold",
         [](GameLogic& run) { run.AddFacility({"Rare", {1, 1}}); }},
        {CapsuleOpen, "a capsule's facility off the board",
         [this](GameLogic& run) { run.AddFacility({capsuleCard, {1, 8}}); }},
        // No ground waits for its tile, or another one does.
        {ShopOpen, "a ground's tile", layGround},
        {GroundPending, "another ground's tile", [](GameLogic& run) { run.AddGround({"Ground9", {1, 1}}); }},
        // The shop is closed, covered by the ground's tile picker, the slot is sold out or beyond the tokens.
        {Running, "an item", buyItem, {"item refused"}},
        {DrawOpen, "a shop re-draw", redrawShop, {"shop refused"}},
        {NextStagePlanned, "a token", buyToken, {"token refused"}},
        {NextStagePlanned, "a shop hold", holdItem},
        {GroundPending, "an item under the picker", buyItem1, {"item refused"}},
        {GroundPending, "a shop hold under the picker", holdItem},
        {ShopOpen, "a sold-out item", buyItem, {"item refused"}},
        {ShopOpen, "a sold-out special", buySpecial, {"special refused"}},
        {ShopOpen, "a sold-out ground", buyGround, {"ground refused"}},
        {ShopBroke, "an item beyond the tokens", buyItem1, {"item refused"}, true},
        {ShopBroke, "a shop re-draw beyond the tokens", redrawShop, {"shop refused"}, true},
        // The stage runs, or has ended and is not set up again.
        {Running, "a stage set-up", setup},
        {DrawOpen, "a stage start", start},
        {ShopOpen, "a stage start before its set-up", start},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Comes before the clearing and the subscribing, so the purchases that build the state
        // leave no answers behind.
        Enter(test.state);
        answers.clear();
        // Lives for one case only, so the next run is recorded through its own subscriptions.
        SubscriptionBag subscriptions;
        RecordAnswers(subscriptions);
        const Fingerprint before = Print();
        // Another window's pause, which nothing refused may lift.
        timeScale.AddTimeScale(0.25f);
        {
            // Opened around the command alone, so messages from building the state are not
            // counted.
            const LogCapture log;
            test.command(*logic);
            // Exactly one line at the expected level. A warning case also demands that no error
            // comes with it.
            EXPECT_THAT(test.isWarning ? log.Warnings() : log.Errors(), SizeIs(1));
            if (test.isWarning)
                EXPECT_THAT(log.Errors(), IsEmpty());
        }
        // 0.25 is neither a stop nor full speed, so both a lifted and an added pause would show.
        EXPECT_EQ(timeScale.CurrentTimeScale(), 0.25f);
        EXPECT_TRUE(Print() == before);
        EXPECT_EQ(answers, test.answers);
    }
}

TEST_F(CommandGateTest, NothingFollowsTheEndOfTheRunNorASecondSetUp) {
    // The shop is open with item slot 1 unsold, so before the end of the run some of these
    // commands would have been accepted.
    Enter(State::ShopOpen);
    const std::vector<std::function<void()>> commands{
        [&] { logic->ExecuteBuyItem(1); },
        [&] { logic->ExecuteReLotteryShop(); },
        [&] { logic->SetHoldItem(1); },
        [&] { logic->ExecuteUpgradeFacility({.IsSkip = true}); },
        [&] { logic->SetupStage(true); },
        [&] { logic->StartStage(); },
        [&] { logic->UpdateItemInfoPanel("Item0"); },
        [&] { logic->UpdateTileInfoPanel({0, 0}); },
    };
    {
        const LogCapture log;
        // The run was set up by Enter already, so this second call has to be refused with one
        // error.
        logic->Setup();
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
    logic->GameEnd();
    for (const auto& command : commands) {
        // A new capture for each command, so that one silent command cannot hide behind another
        // that logs twice.
        const LogCapture log;
        command();
        // The pointer difference prints the index of the command that failed.
        EXPECT_THAT(log.Errors(), SizeIs(1)) << &command - commands.data();
    }
    EXPECT_TRUE(timeScale.IsStop()) << "the stage end's pause stays";
}

TEST_F(CommandGateTest, AFreeReDrawIsTheModelsToGive) {
    Enter(State::DrawOpen);
    // Exactly one token: the first re-draw takes the count from 1 to 0, and the second finds
    // nothing to pay with.
    Tokens(TokenType::FacilityRelottery) = 1;
    Recorded cards(logic->SendReLotteryFacilityInfo());
    logic->ExecuteReLotteryFacility(false);
    EXPECT_EQ(Tokens(TokenType::FacilityRelottery), 0);
    {
        const LogCapture log;
        logic->ExecuteReLotteryFacility(false);
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
    // Asserted, because the lines below index both answers.
    ASSERT_THAT(cards, SizeIs(2));
    EXPECT_FALSE(cards[0].IsRefused);
    EXPECT_TRUE(cards[1].IsRefused);
    EXPECT_EQ(IDs(cards[1].FacilityDataList), IDs(cards[0].FacilityDataList)) << "the same cards come back";
    // Closes this draw before the next one is opened.
    logic->ExecuteUpgradeFacility({.IsSkip = true});

    // A draw with a free re-draw gives it whatever the screen says.
    playData.FacilityFreeLottery = 1;
    logic->UpgradeFacility(0);
    // The screen says it pays, but the count is 0. Had the model believed it, the re-draw would
    // have been refused.
    logic->ExecuteReLotteryFacility(false);
    EXPECT_TRUE(cards.back().PrevFreeRelottery);
    EXPECT_EQ(Tokens(TokenType::FacilityRelottery), 0);
}

} // namespace
} // namespace Torv::Testing
