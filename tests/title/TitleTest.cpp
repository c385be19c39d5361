/*
 * Plays the title screen by tapping its buttons, then checks which run was requested in PlayData
 * and what became of the save. A test usually edits the save, calls Relaunch so that the title is
 * built from what was written, taps, and waits for windows and transitions before it looks. In the
 * fixture's tests the in-game scene is a stub, so a loaded scene only proves that a run was
 * started; one test near the end enters the real scene instead.
 */
#include "TitleFixture.h"

#include "core/settings/GameSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "title/view/GameSelectView.h"
#include "title/view/SelectPickers.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::Testing {
namespace {

TEST_F(TitleTest, FirstLaunchGoesStraightToTheTutorial) {
    // A run suspended in another save's life is no reason to ask anything on the first play.
    Save().InterruptionData = Snapshot(false);
    Relaunch();
    // The flag has to survive the relaunch, or the rest would test the ordinary start.
    ASSERT_TRUE(Save().IsFirstPlay);
    // Set to the wrong value on purpose, so that the check below proves that the start button
    // clears it.
    Play().IsContinue = true;
    m_game.Tap("TitleButtons/Start");
    // Checked right after the tap, before the scene change can take the title's windows away.
    EXPECT_FALSE(IsShown("Dialog"));
    EXPECT_FALSE(IsShown("GameSelect"));
    m_game.Wait(1.5f);
    EXPECT_TRUE(HasStartedRun());
    EXPECT_TRUE(Play().IsTuorial);
    EXPECT_FALSE(Play().IsContinue);
    EXPECT_EQ(Play().GameLevelID, "Tutorial");
    EXPECT_EQ(Play().TownID, "OfficeTown");
    // The tutorial leaves the suspended run in the save.
    EXPECT_TRUE(Save().InterruptionData.has_value());
}

TEST_F(TitleTest, TheModeWindowStartsTheChosenLevelOrTheTutorial) {
    Veteran();
    Save().StageClearStatus.OfficeTownClearList = {"Level1"};
    Relaunch();
    struct Case {
        std::vector<std::string> taps;
        std::string level;
        std::string town;
        bool isTutorial;
    };
    // With Level1 cleared in Office Town the picker opens on Level2, and Prev leads back to
    // Level1. Resource Town has no clear, so moving there selects its Level1. The tutorial ignores
    // the pickers.
    const std::vector<Case> cases{
        {{"GameSelect/Buttons/Start"}, "Level2", "OfficeTown", false},
        {{"GameSelect/Normal/Level/Prev", "GameSelect/Buttons/Start"}, "Level1", "OfficeTown", false},
        {{"GameSelect/Normal/Town/Next", "GameSelect/Buttons/Start"}, "Level1", "ResourceTown", false},
        {{"GameSelect/Buttons/Tutorial"}, "Tutorial", "OfficeTown", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level + " " + test.town);
        // Both flags start out opposite to what the case expects, so a value left by the previous
        // case cannot pass.
        Play().IsTuorial = !test.isTutorial;
        Play().IsContinue = true;
        m_game.Tap("TitleButtons/Start");
        // Tap throws when another node takes the tap, so the window gets time to open first.
        m_game.Wait(0.5f);
        for (const std::string& tap : test.taps) {
            m_game.Tap(tap);
            m_game.Wait(0.2f);
        }
        m_game.Wait(1.5f);
        ASSERT_TRUE(HasStartedRun());
        EXPECT_EQ(Play().GameLevelID, test.level);
        EXPECT_EQ(Play().TownID, test.town);
        EXPECT_EQ(Play().IsTuorial, test.isTutorial);
        EXPECT_FALSE(Play().IsContinue);
        // The cases share one launch, so each returns to the title by loading its scene.
        m_game.GetEngine().Scenes().LoadScene("Title_Mobile");
        m_game.Wait(2);
        // A cover still in place would take the next case's first tap.
        ASSERT_FALSE(IsShown("Cover")) << "wipe";
        ASSERT_TRUE(IsShown("TitleButtons/Start")) << "start";
    }
}

TEST_F(TitleTest, TheLevelPickerShowsOneStepDotPerPlayableLevel) {
    Veteran();
    // One level more than the number of clears is playable: no clears show dot 0, two clears show
    // dots 0 to 2.
    for (const std::size_t clears : {0u, 2u}) {
        SCOPED_TRACE(clears);
        Save().StageClearStatus.OfficeTownClearList.assign({"Level1", "Level2"});
        // Cuts the list of two down to the number of clears under test.
        Save().StageClearStatus.OfficeTownClearList.resize(clears);
        Relaunch();
        m_game.Tap("TitleButtons/Start");
        m_game.Wait(0.5f);
        // Before any clear only the first level can be played, and its single dot still shows.
        for (int dot = 0; dot < 7; ++dot)
            EXPECT_EQ(IsShown("GameSelect/Normal/Level/Steps/Dot" + std::to_string(dot)), dot <= int(clears)) << dot;
    }
}

TEST_F(TitleTest, ALockedChoiceDoesNotStartAndClosingLeavesTheTitleAsItWas) {
    Veteran();
    Relaunch();
    m_game.Tap("TitleButtons/Start");
    m_game.Wait(0.5f);
    // Resource Town needs a clear in Office Town; special needs a clear everywhere.
    m_game.Tap("GameSelect/Normal/Town/Next");
    m_game.Wait(0.2f);
    EXPECT_TRUE(IsShown("GameSelect/Normal/Lock"));
    // Tap would throw if the lock or another node took it, so the button itself is tapped and
    // still starts nothing.
    m_game.Tap("GameSelect/Buttons/Start");
    m_game.Tap("ModeSpecial");
    m_game.Wait(0.2f);
    EXPECT_TRUE(IsShown("GameSelect/Special/Lock"));
    m_game.Tap("GameSelect/Buttons/Start");
    // As long as a real start takes in the other tests, so a run that slipped through would be
    // seen.
    m_game.Wait(1.5f);
    EXPECT_FALSE(HasStartedRun());

    // Closed while the special mode is chosen, so the checks after reopening show that mode and
    // town are both reset.
    m_game.Tap("GameSelect/Buttons/Close");
    m_game.Wait(0.5f);
    EXPECT_FALSE(IsShown("GameSelect"));
    // Opening again starts over on the normal mode and the first town.
    m_game.Tap("TitleButtons/Start");
    m_game.Wait(0.5f);
    EXPECT_TRUE(IsShown("GameSelect/Normal"));
    EXPECT_FALSE(IsShown("GameSelect/Normal/Lock"));
}

TEST_F(TitleTest, OnlyTheTabsOfTheOtherModesCanBePressedAndTheyAreMarkedAsNotChosen) {
    Veteran();
    Relaunch();
    const std::array<std::string, 3> tabs{"ModeNormal", "ModeSpecial", "ModeChallenge"};
    // Checks all three tabs each time: the chosen one cannot be pressed and hides its Unchosen
    // face, and the other two are the reverse.
    const auto expectChosen = [&](const std::string& chosen) {
        for (const std::string& tab : tabs) {
            SCOPED_TRACE(tab);
            const auto* button = m_game.GetEngine().Scenes().Find("GameSelect/" + tab)->Get<TorvButton>();
            EXPECT_EQ(button->IsInteractable(), tab != chosen);
            EXPECT_EQ(IsShown("GameSelect/" + tab + "/Face/Unchosen"), tab != chosen);
        }
    };
    m_game.Tap("TitleButtons/Start");
    m_game.Wait(0.5f);
    expectChosen("ModeNormal");
    m_game.Tap("ModeSpecial");
    m_game.Wait(0.2f);
    expectChosen("ModeSpecial");
    // A window shown again opens on the normal mode, whose tab is again the one that cannot be pressed.
    m_game.Tap("ModeNormal");
    m_game.Tap("GameSelect/Buttons/Close");
    m_game.Wait(0.5f);
    m_game.Tap("TitleButtons/Start");
    m_game.Wait(0.5f);
    expectChosen("ModeNormal");
}

TEST_F(TitleTest, TheSpecialLevelPickerShowsTheLevelsWholeText) {
    Veteran();
    // The special levels open once every town has a clear.
    auto& status = Save().StageClearStatus;
    // A single clear per town is enough, but all five lists need one.
    for (auto* clears : {&status.OfficeTownClearList, &status.ResourceTownClearList, &status.MerchantTownClearList,
                         &status.RobotTownClearList, &status.LuckyTownClearList})
        *clears = {"Level1"};
    Relaunch();
    m_game.Tap("TitleButtons/Start");
    m_game.Wait(0.5f);
    m_game.Tap("ModeSpecial");
    m_game.Wait(0.3f);
    // The picker belongs to the current launch, so it is looked up after Relaunch and not kept
    // across another.
    const auto& picker = *m_game.Find("GameSelect/Special/Level").Get<App::Title::View::SelectLevelUI>();
    // The level's name leads its text, in its own colour, followed by the rules.
    const std::string text = App::TextTable::GetUIText(picker.GetLevelID());
    // Guards the comparison below, which two empty texts would also pass.
    ASSERT_TRUE(text.starts_with("[")) << picker.GetLevelID() << ": " << text;
    EXPECT_EQ(picker.m_descriptionText->Text(), App::TextUtility::ConvertTagText(text));
    // The text already names the level, so the separate number stays hidden.
    EXPECT_FALSE(IsShown("GameSelect/Special/Level/Number"));
}

TEST_F(TitleTest, TheCommunityButtonOpensItsLinkAndTheWishListButtonDoesNothing) {
    Veteran();
    Relaunch();
    std::vector<std::string> opened;
    // Relaunch builds a new engine, and the device is reached through it, so the subscription has
    // to come afterwards. It must also outlive the taps.
    const auto watch =
        m_game.GetEngine().GetDevice().OnLinkOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    for (const char* button : {"Corner/License", "Corner/Community", "Corner/Wishlist", "Exit"})
        EXPECT_TRUE(IsShown(std::string("TitleButtons/") + button)) << button;
    const std::string link = App::Settings::GameSetting::Instance()->ChatServerInviteLink;
    // An empty setting would make the comparison with the opened link meaningless.
    ASSERT_TRUE(link.starts_with("https://")) << link;
    m_game.Tap("TitleButtons/Corner/Community");
    m_game.Wait(0.2f);
    EXPECT_EQ(opened, std::vector{link});
    m_game.Tap("TitleButtons/Corner/Wishlist");
    m_game.Wait(0.5f);
    // Still the one link from the community button.
    EXPECT_EQ(opened.size(), 1U);
    // Neither button may open a window. IsShown is false both for a hidden node and for one that
    // does not exist.
    for (const char* window : {"GameSelect/Buttons/Close", "Dialog", "History/Close", "Statistics/Close",
                               "Library/Window/Close", "License/Close"})
        EXPECT_FALSE(IsShown(window)) << window;
}

TEST_F(TitleTest, ASuspendedRunContinues) {
    Veteran();
    Save().InterruptionData = Snapshot(false);
    Relaunch();
    ASSERT_TRUE(IsShown("TitleButtons/Continue"));
    // The two ways into a run are a pair: as large as each other, side by side, with captions of one size.
    const auto& scenes = m_game.GetEngine().Scenes();
    // The holder, which the start button bounces in now and then.
    const Rect start = scenes.Find("TitleButtons/StartHolder")->WorldRect();
    const Rect resume = scenes.Find("TitleButtons/Continue")->WorldRect();
    EXPECT_EQ(start.Size(), resume.Size());
    EXPECT_FLOAT_EQ(start.Center().y, resume.Center().y);
    EXPECT_EQ(scenes.Find("TitleButtons/Start/Face/Label")->Get<Label>()->format.size,
              scenes.Find("TitleButtons/Continue/Face/Label")->Get<Label>()->format.size);
    // Left over as if from a tutorial, so that continuing has to clear it.
    Play().IsTuorial = true;
    m_game.Tap("TitleButtons/Continue");
    m_game.Wait(1.5f);
    EXPECT_TRUE(HasStartedRun());
    EXPECT_TRUE(Play().IsContinue);
    EXPECT_FALSE(Play().IsTuorial);
    // Level and town come from the snapshot, not from the pickers.
    EXPECT_EQ(Play().GameLevelID, "Level2");
    EXPECT_EQ(Play().TownID, "ResourceTown");
}

TEST_F(TitleTest, StartingAnewAsksBeforeASuspendedRunIsDropped) {
    struct Case {
        bool isCleared;
        int streakAfterYes;
    };
    // Dropping an unfinished run counts as a loss and takes the streak from 4 to 0. A run that was
    // already cleared keeps its 4.
    for (const Case test : {Case{false, 0}, Case{true, 4}}) {
        SCOPED_TRACE(test.isCleared);
        // The previous pass saved its changes, so the unlocks, streak and snapshot are set again.
        Veteran();
        Save().StatisticsData.currentWinStreak = 4;
        Save().InterruptionData = Snapshot(test.isCleared);
        Relaunch();

        m_game.Tap("TitleButtons/Start");
        m_game.Wait(0.6f);
        ASSERT_TRUE(IsShown("Dialog"));
        // Button1 is the refusal: the snapshot, the streak and the Continue button all stay, and
        // no window opens.
        m_game.Tap("Dialog/Button1");
        m_game.Wait(0.5f);
        EXPECT_FALSE(IsShown("GameSelect"));
        EXPECT_TRUE(Save().InterruptionData.has_value());
        EXPECT_EQ(Save().StatisticsData.currentWinStreak, 4);
        EXPECT_TRUE(IsShown("TitleButtons/Continue"));

        m_game.Tap("TitleButtons/Start");
        m_game.Wait(0.6f);
        // Button0 agrees: the run is dropped, the streak is settled and the mode window follows by
        // itself.
        m_game.Tap("Dialog/Button0");
        m_game.Wait(0.8f);
        EXPECT_TRUE(IsShown("GameSelect"));
        EXPECT_FALSE(IsShown("TitleButtons/Continue"));
        EXPECT_EQ(Save().StatisticsData.currentWinStreak, test.streakAfterYes);
        // The drop was saved: a new launch has nothing to continue.
        m_game.Restart();
        // Restart and Settle are called directly, because Relaunch would write the save itself and
        // hide a drop that was never stored. Settle also puts the stub scene into the new engine.
        Settle();
        EXPECT_FALSE(Save().InterruptionData.has_value());
        EXPECT_EQ(Save().StatisticsData.currentWinStreak, test.streakAfterYes);
        EXPECT_FALSE(IsShown("TitleButtons/Continue"));
        // With nothing left to drop, the window opens without a question.
        m_game.Tap("TitleButtons/Start");
        m_game.Wait(0.6f);
        EXPECT_FALSE(IsShown("Dialog"));
        EXPECT_TRUE(IsShown("GameSelect"));
        m_game.Tap("GameSelect/Buttons/Close");
        m_game.Wait(0.5f);
    }
}

} // namespace
} // namespace Torv::Testing

namespace Torv::Testing {
namespace {

// The same road into the real in-game scene.
TEST(TitleToGame, TheStartButtonOpensTheTutorialRun) {
    // A session of its own instead of the fixture, which would replace the in-game scene with a
    // stub. Its save folder is new, so this is a first play and the start button leads to the
    // tutorial without a window.
    GameSession game;
    game.Wait(2);
    game.Tap("TitleButtons/Start");
    game.Wait(3);
    EXPECT_TRUE(game.GetEngine().Scenes().IsSceneLoaded("InGame_Mobile"));
    // The title has to be gone, not merely covered by the new scene.
    EXPECT_FALSE(game.GetEngine().Scenes().IsSceneLoaded("Title_Mobile"));
}

TEST_F(TitleTest, QuittingWhileTheDropQuestionIsUpKeepsTheSuspendedRun) {
    // -1 quits with the question still open. The other values are the seconds between the refusal
    // and quitting, which reach into the time when the dialog closes.
    for (const float afterNo : {-1.0f, 0.0f, 0.05f, 0.2f}) {
        SCOPED_TRACE(afterNo);
        Veteran();
        Save().StatisticsData.currentWinStreak = 4;
        Save().InterruptionData = Snapshot(false);
        Relaunch();
        m_game.Tap("TitleButtons/Start");
        m_game.Wait(0.6f);
        ASSERT_TRUE(IsShown("Dialog"));
        if (afterNo >= 0) {
            m_game.Tap("Dialog/Button1");
            m_game.Wait(afterNo);
        }
        // Restart without saving first, so the checks read what the game itself left on disk.
        // Neither asking nor refusing may have touched the run or the streak there.
        m_game.Restart();
        Settle();
        EXPECT_TRUE(Save().InterruptionData.has_value());
        EXPECT_EQ(Save().StatisticsData.currentWinStreak, 4);
    }
}

} // namespace
} // namespace Torv::Testing
