/*
 * Checks the HUD's views on their own, over the scene that HudFixture builds, with stage
 * arguments, money and saves supplied by hand instead of by a running game. The views' tasks run
 * on the fixture's life, and Wait moves them and their animations on. Some views read the play
 * data or the snapshot while they are built or set up, so those tests write the data first and
 * then load the scene again. Loading fills hud anew, so references to its views have to be taken
 * after it.
 */
#include "HudFixture.h"

#include "engine/platform/Engine.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/cards/TextHyperLinkInfo.h"
#include "ingame/flow/hud/PlayModeButtonView.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"

namespace Torv {
namespace {

using namespace App::InGame::Data;
using App::InGame::SceneView;
using App::InGame::View::TimerView;
using HudTest = Testing::HudFixture;

// Three draws in a stage of 60 seconds. Each pair is the second of the draw and its level, and the
// level picks the icon.
StageStartArgs SixtySeconds() {
    return {.TargetAmount = 500, .TimeLimit = 60, .FacilityUpgradeInfos = {{0, 0}, {20, 1}, {40, 0}}};
}

TEST_F(HudTest, DrawIconsPopOntoTheBarAtTheirMomentsAndTheRunnerFollowsTheClock) {
    TimerView& timer = hud->timer;
    Node& target = *timer.GetParts().targetValue->GetNode().Parent();
    EXPECT_FALSE(target.IsActive()) << "no target before the first stage names one";
    auto started = Start(timer.StageStartTask(SixtySeconds()));
    Wait(0.1f);
    EXPECT_EQ(timer.IconObjects().size(), 1u) << "the icons pop one after another";
    // Long enough for all three icons to pop and for the start task to finish, which the next line
    // requires.
    Wait(3);
    ASSERT_TRUE(*started);

    const auto icons = timer.IconObjects();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_FLOAT_EQ(icons[0]->AnchoredPosition().x, 0);
    // An icon sits at its second's share of the bar, here 850 long: 20/60 of it is 283.33 and
    // 40/60 is 566.67.
    EXPECT_NEAR(icons[1]->AnchoredPosition().x, 283.33f, 0.01f);
    EXPECT_NEAR(icons[2]->AnchoredPosition().x, 566.67f, 0.01f);
    EXPECT_EQ(icons[1]->Name(), "DrawIcon1");
    EXPECT_EQ(timer.GetParts().targetValue->Value(), 500);
    EXPECT_TRUE(target.IsActive());
    EXPECT_TRUE(timer.GetParts().character->IsActive());
    EXPECT_EQ(timer.GetParts().character->Scale(), (Vec2{1, 1}));

    // The rate is the share of time already gone, so 15 of 60 seconds left gives 1 - 15/60 = 0.75.
    // Slider and runner take it at once, without a Wait, as the task is already done when the call
    // returns.
    for (const auto [left, rate] : {std::pair{60.0f, 0.0f}, {15.0f, 0.75f}, {0.0f, 1.0f}}) {
        EXPECT_TRUE(timer.UpdateTimerTask({left}).IsDone());
        EXPECT_FLOAT_EQ(timer.GetParts().timerSlider->Value(), rate);
        EXPECT_FLOAT_EQ(timer.GetParts().character->AnchoredPosition().x, rate * TimerView::k_barLength);
    }
    EXPECT_TRUE(timer.StageEndTask().IsDone());
    EXPECT_FALSE(timer.GetParts().character->IsActive());
}

// Awaits the task and sets the flag if it throws std::out_of_range; a task that ends normally
// leaves the flag false, and another exception passes on to whoever runs this one. The flag is
// shared because the coroutine can outlive the call that started it.
Task<> ExpectFailure(Task<> task, std::shared_ptr<bool> failed) {
    try {
        co_await std::move(task);
    } catch (const std::out_of_range&) {
        *failed = true;
    }
}

TEST_F(HudTest, ADrawLevelWithoutAnIconFailsTheStageStart) {
    auto failed = std::make_shared<bool>(false);
    // The draw at second 5 has level 9, for which there is no icon. The exception comes out of the
    // awaited task, so it has to be caught inside a coroutine.
    life.Spawn(ExpectFailure(hud->timer.StageStartTask({.TimeLimit = 60, .FacilityUpgradeInfos = {{5, 9}}}), failed));
    Wait(0.1f);
    EXPECT_TRUE(*failed);
}

TEST_F(HudTest, OverlappingIconRemovalsEachTakeTheirOwnIcon) {
    TimerView& timer = hud->timer;
    life.Spawn(timer.StageStartTask(SixtySeconds()));
    Wait(3);
    const auto icons = timer.IconObjects();
    ASSERT_EQ(icons.size(), 3u);
    // The handles turn empty when their nodes are destroyed, so they can still be asked after the
    // removals, when the raw pointers in icons would dangle.
    const Handle<Node> first(icons[0]), second(icons[1]), third(icons[2]);

    auto firstDone = Start(timer.DestroyUpgradeIconTask());
    Wait(0.1f);
    // Starts while the first removal is still playing. Each call takes its icon off the list at
    // once and destroys the node later, which is why only the third is listed here. If the icon
    // left the list at the end instead, both calls would pick the first.
    auto secondDone = Start(timer.DestroyUpgradeIconTask());
    EXPECT_EQ(timer.IconObjects(), std::vector<Node*>{third.Get()});
    Wait(1);
    EXPECT_TRUE(*firstDone && *secondDone);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);

    auto thirdDone = Start(timer.DestroyUpgradeIconTask());
    Wait(1);
    EXPECT_TRUE(*thirdDone);
    EXPECT_FALSE(third);
    EXPECT_TRUE(timer.DestroyUpgradeIconTask().IsDone()) << "an empty bar completes at once";
}

TEST_F(HudTest, TheTargetMarkFollowsTheMoneyUntilTheStageEnds) {
    TimerView& timer = hud->timer;
    Node& mark = *timer.GetParts().collectObject;
    auto& money = SceneView<App::InGame::View::MoneyView>();
    money.SetMoney(600);
    life.Spawn(timer.StageStartTask({.TargetAmount = 500, .TimeLimit = 60}));
    Wait(1);
    EXPECT_TRUE(timer.IsCollect()) << "money already at the target lights the mark during the start";
    EXPECT_TRUE(mark.IsActive());
    // SetMoney adds its argument to the amount: 600 - 101 = 499 is one short of the target, and
    // the 1 added next makes exactly 500, which is enough.
    money.SetMoney(-101);
    EXPECT_FALSE(timer.IsCollect());
    EXPECT_FALSE(mark.IsActive());
    money.SetMoney(1);
    EXPECT_TRUE(mark.IsActive());

    life.Spawn(timer.StageEndTask());
    EXPECT_FALSE(timer.IsCollect());
    EXPECT_TRUE(mark.IsActive()) << "the mark keeps its state until the next start";
    // The amount falls to 0, which would have put the mark out had the timer still been watching.
    money.SetMoney(-500);
    EXPECT_TRUE(mark.IsActive()) << "the watch has ended";
    // The new start compares the money afresh, 0 against 500, and puts the mark out before its
    // first wait, so no Wait is needed here.
    life.Spawn(timer.StageStartTask({.TargetAmount = 500, .TimeLimit = 60}));
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(HudTest, TokenFlightsLandOnTheirCounters) {
    auto& effects = SceneView<App::InGame::View::RewordEffectManager>();
    using App::InGame::View::TrailEffectType;
    // EndPosition gives the node to fly to, not coordinates, so the test compares addresses.
    EXPECT_EQ(effects.EndPosition(TrailEffectType::Token1), &hud->tokens.IconNode(TokenType::FacilityRelottery));
    EXPECT_EQ(effects.EndPosition(TrailEffectType::Token3), &hud->tokens.IconNode(TokenType::ShopMoney));
}

TEST_F(HudTest, TheStageCounterShowsTheRoundToPlayOverTheLevelsStagesOrInfinityEvenPastTheLastStage) {
    struct Case {
        std::string level;
        bool isContinue;
        int savedRound;
        std::string afterSetup;
        int stageLevel;
        std::string afterStart;
        std::string name;
    };
    // Read from the settings, so that the expected texts follow the level's data instead of
    // repeating its number of stages.
    const int levelTwoStages = App::Settings::StageSetting::Instance()->StageCount(
        App::Settings::LevelSetting::Instance()->GetLevelData("Level2")->StageIndex);
    const std::string total = std::to_string(levelTwoStages);
    // Saved rounds count from 0, so a saved 3 shows as round 4. A saved round equal to the number
    // of stages is the first one past the level: the round shown then exceeds the total, which
    // stays as it is.
    const std::string past = std::to_string(levelTwoStages + 1);
    // A continued run shows the round that it resumes at once; each start shows the round of its stage level.
    for (const Case& test : {Case{"Level2", false, 0, "Round 1/" + total, 0, "Round 1/" + total, "Level 2"},
                             Case{"Level2", false, 0, "Round 1/" + total, 1, "Round 2/" + total, "Level 2"},
                             Case{"Level2", true, 3, "Round 4/" + total, 3, "Round 4/" + total, "Level 2"},
                             Case{"Level2", true, levelTwoStages, "Round " + past + "/" + total, levelTwoStages,
                                  "Round " + past + "/" + total, "Level 2"},
                             Case{"Challenge", false, 0, "Round 1/∞", 0, "Round 1/∞", ""}}) {
        SCOPED_TRACE(test.level + " " + test.afterStart);
        Play().GameLevelID = test.level;
        Play().IsContinue = test.isContinue;
        // Clears what an earlier case saved, so that only the continued cases have a snapshot to
        // read.
        App::UserData::Instance()->InterruptionData.reset();
        if (test.isContinue)
            App::UserData::Instance()->InterruptionData.emplace().currentRound = test.savedRound;
        // Each case gets newly built views, so that a text left by the case before can't pass for
        // this one's. The reference to stageInfo is therefore taken after the load.
        GetEngine().Scenes().LoadScene("Hud");
        Wait(0.1f);
        auto& info = hud->stageInfo;
        auto done = Start(info.SetupTask());
        Wait(0.1f);
        ASSERT_TRUE(*done);
        EXPECT_EQ(info.GetParts().roundText->Text(), test.afterSetup);
        EXPECT_TRUE(info.GetParts().roundText->GetNode().IsActive());
        info.UpdateRoundText(test.stageLevel);
        EXPECT_EQ(info.GetParts().roundText->Text(), test.afterStart);
        // An empty name stands for a level whose label stays hidden, as in the challenge.
        EXPECT_EQ(info.GetParts().levelText->GetNode().IsActive(), !test.name.empty());
        if (!test.name.empty())
            EXPECT_EQ(info.GetParts().levelText->Text(), test.name);
    }
    EXPECT_EQ(hud->stageInfo.GetParts().roundText->Text(), "Round 1/∞");
}

TEST_F(HudTest, TheStageCounterFollowsAChangeOfLanguage) {
    Play().GameLevelID = "Level2";
    auto& info = hud->stageInfo;
    auto done = Start(info.SetupTask());
    Wait(0.1f);
    ASSERT_TRUE(*done);
    const Label& round = *info.GetParts().roundText;
    // Keeps everything from the slash on, so the later checks compare the word and the round
    // without knowing the number of stages.
    const std::string total = round.Text().substr(round.Text().find('/'));
    ASSERT_EQ(round.Text(), "Round 1" + total);
    ASSERT_EQ(info.GetParts().levelText->Text(), "Level 2") << "the name that the game-mode window gives the level";

    // The labels already on screen must change with this call; nothing sets their texts again and
    // no frame is stepped before the checks.
    Localization::Select(Locale::Japanese);
    EXPECT_EQ(round.Text(), "ラウンド 1" + total);
    EXPECT_EQ(info.GetParts().levelText->Text(), "レベル 2");
    info.UpdateRoundText(1);
    EXPECT_EQ(round.Text(), "ラウンド 2" + total) << "a later count keeps to the new language";
    // Put back for the tests that follow, as the language isn't part of the scene. The checks
    // since the switch are EXPECTs, which carry on after a failure, so this line is still reached.
    Localization::Select(Locale::English);
}

TEST_F(HudTest, HoveringTheLevelIconShowsTheRules) {
    Play().GameLevelID = "Level3";
    auto& info = hud->stageInfo;
    life.Spawn(info.SetupTask());
    Wait(0.1f);
    EXPECT_EQ(info.RowCount(), 2);
    Node& icon = info.GetParts().icon->GetNode();
    Node& description = *info.GetParts().descriptionRoot;
    EXPECT_FALSE(description.IsActive());
    GetEngine().Hover(icon.LocalToScreen({0, 0}));
    EXPECT_TRUE(description.IsActive());
    // A point off the icon, near the screen's corner, so that the pointer leaves and the rules
    // hide again.
    GetEngine().Hover({5, 5});
    EXPECT_FALSE(description.IsActive());
}

TEST_F(HudTest, TokenCountersAddDeltasOnTopOfTheSnapshot) {
    auto& tokens = hud->tokens;
    tokens.Setup();
    EXPECT_EQ(tokens.Count(TokenType::ShopMoney), 0) << "a new run writes nothing";
    tokens.AddCount(TokenType::ShopMoney, 5);
    // Amounts are changes and not totals: 5 - 3 leaves 2.
    tokens.AddCount(TokenType::ShopMoney, -3);
    tokens.AddCount(TokenType::FacilityReplace, 1);
    EXPECT_EQ(tokens.Count(TokenType::ShopMoney), 2);
    EXPECT_EQ(tokens.CounterNode(TokenType::ShopMoney).Get<Label>()->Text(), "2");
    EXPECT_EQ(tokens.Count(TokenType::FacilityRelottery), 0);

    Play().IsContinue = true;
    // The snapshot lists redraws first and shop money third: 4 redraws less the one taken below
    // leave 3, and shop money shows 7. The 2 counted before the reload isn't carried over.
    App::UserData::Instance()->InterruptionData.emplace().tokenCount = {4, 0, 7};
    GetEngine().Scenes().LoadScene("Hud");
    Wait(0.1f);
    hud->tokens.Setup();
    hud->tokens.AddCount(TokenType::FacilityRelottery, -1);
    EXPECT_EQ(hud->tokens.Count(TokenType::FacilityRelottery), 3);
    EXPECT_EQ(hud->tokens.CounterNode(TokenType::ShopMoney).Get<Label>()->Text(), "7");
}

TEST_F(HudTest, TheSpeedButtonCyclesAndEveryStageStartsAtLeastAtIndexOne) {
    // Set before the scene is loaded, because the button takes its starting index from here.
    Play().PreviousGameSpeed = 1;
    GetEngine().Scenes().LoadScene("Hud");
    std::vector<int> published;
    Wait(0.1f);
    auto& button = hud->playMode;
    button.OnClicPlayModeButtonAsObservable().Subscribe([&](int index) { published.push_back(index); }).AddTo(life);
    EXPECT_EQ(button.CurrentIndex(), 1);
    EXPECT_TRUE(published.empty()) << "the first frame publishes nothing";

    // There are four speeds, so four taps from index 1 go through 2, 3 and 0 and come back to 1.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(GetEngine().Tap(button.GetButton().GetNode()));
    EXPECT_EQ(published, (std::vector{2, 3, 0, 1}));

    ASSERT_TRUE(GetEngine().Tap(button.GetButton().GetNode()));
    ASSERT_TRUE(GetEngine().Tap(button.GetButton().GetNode()));
    ASSERT_TRUE(GetEngine().Tap(button.GetButton().GetNode()));
    // The three taps have left the index at 0, which a forced start raises to 1. ChageValue then
    // steps on to 2, and the second forced start keeps that 2 but publishes it again, hence the
    // two at the end of the list.
    button.ForceStart();
    button.ChageValue();
    button.ForceStart();
    EXPECT_EQ(published, (std::vector{2, 3, 0, 1, 2, 3, 0, 1, 2, 2}));
    Node& face = *button.GetButton().GetNode().Find("Face");
    EXPECT_TRUE(face.Child(2).IsActive());
    EXPECT_FALSE(face.Child(1).IsActive());
}

TEST_F(HudTest, TheLinkHoverShowsCommentaryOrElseTheFacilityWhileOnALink) {
    Node& node = GetEngine().Scenes().Root().AddChild("Linked").SetSize({600, 80});
    // Both links show the same sprite, so what the panel displays can depend only on the link's
    // own name.
    Label& label = node.Add<Label>("<link=\"Coin\"><sprite name=\"Coin\"></link> and "
                                   "<link=\"Windmill\"><sprite name=\"Coin\"></link>");
    auto& hover = App::InGame::View::AddLinkHover(label);
    const auto& panel = App::InGame::View::MouseOverInfo::Instance()->GetParts();
    Wait(0.1f);
    // Finds the first laid-out character that belongs to the link and gives the screen point
    // halfway along its width. Each link here holds a single sprite, so that is the middle of the
    // whole link.
    const auto linkCentre = [&](int link) {
        const auto& layout = label.Layout();
        for (const auto& placed : layout.characters)
            if (label.Parsed().characters[placed.index].link == link)
                return node.LocalToScreen(node.LocalRect().Min() + placed.position + Vec2{placed.width / 2, 0});
        throw std::logic_error("no such link");
    };

    GetEngine().Hover(linkCentre(0));
    EXPECT_EQ(hover.CurrentIndex(), 0);
    EXPECT_TRUE(panel.commentaryRootObject->IsActive()) << "Coin has a commentary";
    GetEngine().Hover(linkCentre(1));
    EXPECT_EQ(hover.CurrentIndex(), 1);
    Wait(0.1f);
    EXPECT_TRUE(panel.facilityRootObject->IsActive()) << "Windmill is a facility without commentary";
    // Half of 600 by 80, the centre of the label: still over the text but on neither link.
    GetEngine().Hover(node.LocalToScreen(node.LocalRect().Min() + Vec2{300, 40}));
    EXPECT_EQ(hover.CurrentIndex(), -1);
    EXPECT_FALSE(panel.facilityRootObject->IsActive());
    // Shows the commentary once more, so that leaving the label has a panel to hide.
    GetEngine().Hover(linkCentre(0));
    GetEngine().Hover({1, 1});
    EXPECT_EQ(hover.CurrentIndex(), -1) << "leaving the label hides the panel";
    EXPECT_FALSE(panel.commentaryRootObject->IsActive());
}

} // namespace
} // namespace Torv
