/*
 * Plays runs through the fixture and checks that the pause menu, the records window, the
 * how-to-play pages and the reward choices fit into them without disturbing them. Each test calls
 * LoadRun before it uses a view or the logic, then opens a window through its icon or by spawning
 * its task. Pause state, save data and the play data are shared between the windows and the run,
 * so many checks look there after a window has closed. A retry is recognised by Logic() returning
 * a pointer other than the one noted before.
 */
#include "core/run/RunLevel.h"
#include "engine/runtime/Palette.h"
#include "ingame/board/rewards/ItemView.h"
#include "ingame/flow/menu/MainMenuView.h"
#include "ingame/flow/menu/RecordWindowView.h"
#include "ingame/flow/menu/TutorialView.h"
#include "ingame/panels/rewards/ItemSelectView.h"
#include "ingame/panels/rewards/StageRewardView.h"
#include "support/RunFixture.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/theme/Theme.h"
#include "ui/transition/WipeManager.h"

#include <random>
#include <set>

namespace Torv::Testing {
namespace {

using namespace App::InGame;
using namespace App::InGame::View;

// These are node paths looked up at run time, so renaming a node in the scene breaks the tests
// without a compile error.
constexpr std::string_view k_menuIcon = "MenuButton";
constexpr std::string_view k_menuTitle = "MainMenu/Root/Panel/Buttons/Title";
constexpr std::string_view k_menuRetry = "MainMenu/Root/Panel/Buttons/Retry";
constexpr std::string_view k_menuClose = "MainMenu/Root/Panel/Buttons/Close";
constexpr std::string_view k_recordsIcon = "RecordsButton";
constexpr std::string_view k_recordsClose = "RecordWindow/Root/Window/Close";
constexpr std::string_view k_stagePrev = "RecordWindow/Root/Window/StagePage/Prev";
constexpr std::string_view k_stageNext = "RecordWindow/Root/Window/StagePage/Next";

// Adds access to the menu and records views, and a way of opening them that copes with whatever
// the run shows in the meantime.
class MenuTest : public RunFixture {
protected:
    MainMenuView& Menu() { return View<MainMenuView>(); }
    RecordWindowView& Records() { return View<RecordWindowView>(); }
    // Holds the tasks that the tests spawn. As a member of the derived class it is destroyed
    // before the RunFixture base, while the base still exists.
    Lifetime life;

    /// Taps the icon until its window is up, answering whatever covers it meanwhile.
    void OpenBy(std::string_view icon, const std::function<bool()>& isOpen) {
        // The open check comes before the tap, so a window that is already up is not asked to open
        // again. When the icon cannot be tapped, Answer deals with what the run is asking, and the
        // next step tries again.
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                if (isOpen())
                    return true;
                if (!TapIfShown(icon))
                    Answer();
                return false;
            },
            60));
        // Gives the opening time to play before the caller taps something inside the window.
        GetEngine().StepSeconds(0.5f);
    }

    Label& YearText() { return *Records().GetParts().stageRecordView->GetParts().yearText; }
};

TEST_F(MenuTest, TitleAndRetryFromTheMenuLeaveTheRunCleanlyAtAnyMoment) {
    // The fixed seed gives the same waits on each run with a given standard library, so a failure
    // can be repeated. Another library may turn the same seed into other waits.
    std::mt19937 random(7);
    // The two ways out alternate, so a run is loaded after a title exit as well as after a retry.
    for (const bool isRetry : {false, true, false, true, false, true}) {
        SCOPED_TRACE(isRetry ? "retry" : "title");
        LoadRun();
        const auto* firstLogic = Logic();
        const float wait = std::uniform_real_distribution<float>(0, 40)(random);
        AnswerFor(wait);
        // With a wait of up to 40 seconds the run may have ended by itself and gone back to the
        // title, where there is no menu left to test.
        if (IsOnTitle())
            continue;
        OpenBy(k_menuIcon, [&] { return Menu().IsOpen(); });
        ASSERT_TRUE(IsPaused());
        Tap(isRetry ? k_menuRetry : k_menuTitle);
        if (isRetry) {
            // Logic() can be null while the scene changes, so the test waits for a pointer that is
            // both set and different from the old one.
            ASSERT_TRUE(GetEngine().StepUntil([&] { return Logic() && Logic() != firstLogic; }, 10));
            EXPECT_FALSE(Saves().InterruptionData.has_value());
            EXPECT_FALSE(Play().IsContinue);
            EXPECT_EQ(Play().TownID, "OfficeTown");
            WaitForStageStart();
            EXPECT_EQ(Play().StageLevel, 0);
            ASSERT_TRUE(IsRunning()) << "the new run must not inherit a pause";
        } else {
            ASSERT_TRUE(GetEngine().StepUntil([&] { return IsOnTitle(); }, 10));
        }
    }
}

TEST_F(MenuTest, ARetryDuringATilePickKeepsTapTwiceForTheNextRun) {
    // The flag is static and outlives this test. The exchange switches it on and keeps the old
    // value, and the guard puts that back even when a failed assert returns early.
    const bool option = std::exchange(DoubleClickChecker::m_enabled, true);
    const ScopeGuard restore([option] { DoubleClickChecker::m_enabled = option; });
    constexpr std::string_view cards = "FacilitySelect/Root/Cards";
    constexpr std::string_view tilePicker = "TileSelect/Overlay";
    const auto waitForCards = [&] {
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                // A message may stand before the draw, so its button is pressed whenever it shows
                // until the cards have been dealt.
                TapIfShown(k_messageButton);
                return IsShown(cards) && Find(cards).ChildCount() > 0;
            },
            60));
        GetEngine().StepSeconds(1);
    };

    LoadRun();
    waitForCards();
    Node& card = *Find(cards).Child(0).Find("Body");
    // With the option on, the first tap selects the card and the second one uses it. The step
    // between them keeps the two taps in separate frames.
    ASSERT_TRUE(GetEngine().Tap(card));
    GetEngine().Step();
    ASSERT_TRUE(GetEngine().Tap(card));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return IsShown(tilePicker); }, 5));
    // The retry now comes while the tile pick is still open, so the abandoned pick has to leave
    // the two-tap rule as it found it.
    const auto* firstLogic = Logic();
    OpenBy(k_menuIcon, [&] { return Menu().IsOpen(); });
    Tap(k_menuRetry);
    ASSERT_TRUE(GetEngine().StepUntil([&] { return Logic() && Logic() != firstLogic; }, 10));

    // The new run's draw asks for two taps again: the first only selects the card.
    waitForCards();
    EXPECT_TRUE(DoubleClickChecker::NeedDoubleClick());
    ASSERT_TRUE(GetEngine().Tap(*Find(cards).Child(0).Find("Body")));
    GetEngine().StepSeconds(0.5f);
    EXPECT_FALSE(IsShown(tilePicker));
}

TEST_F(MenuTest, TitleKeepsTheSuspendedRunAndTheWinStreakWhileRetryDropsIt) {
    for (const bool isRetry : {false, true}) {
        SCOPED_TRACE(isRetry ? "retry" : "title");
        LoadRun();
        WaitForStageStart();
        // Winning the first stage leads into the second, whose start writes the snapshot that the
        // two ways out treat differently.
        ASSERT_TRUE(PlayStage(true));
        ASSERT_TRUE(Saves().InterruptionData.has_value()) << "the second stage writes the snapshot";
        // A streak of 3 is set by hand so that the outcome shows in the number: the title leaves 3
        // and a retry leaves 0.
        Saves().StatisticsData.currentWinStreak = 3;
        Play().PlayRecordData.isNotCleard = true;
        OpenBy(k_menuIcon, [&] { return Menu().IsOpen(); });
        Tap(isRetry ? k_menuRetry : k_menuTitle);
        // Both ways get the same fixed time instead of a wait for the title, because after a retry
        // the title is what must not appear.
        GetEngine().StepSeconds(3);
        EXPECT_EQ(Saves().InterruptionData.has_value(), !isRetry);
        EXPECT_EQ(Saves().StatisticsData.currentWinStreak, isRetry ? 0 : 3);
        EXPECT_EQ(IsOnTitle(), !isRetry);
    }
}

TEST_F(MenuTest, ADoubleTapOpensTheMenuAndTheRecordsOnceAndTheTutorialNeither) {
    LoadRun();
    WaitForStageStart();
    // One window with the icon that opens it, the button that closes it and a test for being open,
    // so that both windows go through the same steps.
    struct Case {
        std::string_view icon;
        std::string_view close;
        std::function<bool()> isOpen;
    };
    for (const Case& window : {Case{k_menuIcon, k_menuClose, [&] { return Menu().IsOpen(); }},
                               Case{k_recordsIcon, k_recordsClose, [&] { return Records().IsOpen(); }}}) {
        SCOPED_TRACE(window.icon);
        // The stage's first draw comes as it starts; let it come and go first.
        AnswerFor(3);
        WaitForStageStart();
        ASSERT_TRUE(IsRunning());
        Tap(window.icon);
        // A second tap in the same moment, before the window covers the icon.
        life.Spawn(window.icon == k_menuIcon ? Menu().OpenMenuTask() : Records().OpenWindowTask());
        GetEngine().StepSeconds(1);
        ASSERT_TRUE(window.isOpen());
        EXPECT_TRUE(IsPaused());
        Tap(window.close);
        ASSERT_TRUE(GetEngine().StepUntil([&] { return !window.isOpen(); }, 1));
        EXPECT_FALSE(IsPaused()) << "a second tap must not leave a pause behind";
        WaitForStageStart();
    }

    // The stage is running and both windows have just opened from here, so the flag alone must be
    // what keeps them shut now.
    Play().IsTuorial = true;
    Tap(k_menuIcon);
    Tap(k_recordsIcon);
    GetEngine().StepSeconds(1);
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(Records().IsOpen());
    Play().IsTuorial = false;
}

TEST_F(MenuTest, NeitherTheMenuNorTheRecordsOpenBeforeTheRunIsSetUp) {
    // As from the title: the wipe covers the screen, and the run is set up once it has uncovered it again.
    Task<> cover = App::WipeManager::Instance()->InTask();
    ASSERT_TRUE(GetEngine().StepUntil([&] { return cover.IsDone(); }, 5));
    LoadRun();
    // Taps on both icons in every frame until then.
    int frames = 0;
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            // This is checked before the taps, so no attempt is made in a frame in which opening
            // is already allowed.
            if (Scene()->IsRunOpen())
                return true;
            ++frames;
            TapIfShown(k_menuIcon);
            TapIfShown(k_recordsIcon);
            // The direct calls reach the tasks even where the icons cannot be tapped, so the
            // refusal has to come from the tasks themselves and not from something lying over the
            // icons.
            life.Spawn(Menu().OpenMenuTask());
            life.Spawn(Records().OpenWindowTask());
            EXPECT_FALSE(Menu().IsOpen());
            EXPECT_FALSE(Records().IsOpen());
            return false;
        },
        10));
    // Proves that the loop made at least one attempt. Had the run been open at the first check,
    // the expectations inside would never have run.
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(Records().IsOpen());
    // No pause of theirs is left over to hold the first stage.
    WaitForStageStart();
    EXPECT_TRUE(IsRunning());
}

TEST_F(MenuTest, OnceTheStageEndHasLeftTheRunNeitherTheMenuNorTheRecordsOpen) {
    LoadRun();
    WaitForStageStart();
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            // The money is put back to zero before each answer, so whatever the run earns cannot
            // save the stage, and the result window comes up in the end.
            Play().Money = 0;
            if (IsShown(k_resultTitle))
                return true;
            Answer();
            return false;
        },
        120));
    GetEngine().StepSeconds(1);
    Tap(k_resultTitle);
    // The run closes before the title appears, and the attempts below must fall into that gap. The
    // next assert makes sure that the title has not come yet.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !Scene()->IsRunOpen(); }, 2));
    ASSERT_FALSE(IsOnTitle());
    life.Spawn(Menu().OpenMenuTask());
    life.Spawn(Records().OpenWindowTask());
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(Records().IsOpen());
    ASSERT_TRUE(GetEngine().StepUntil([&] { return IsOnTitle(); }, 10));
}

/// How the stage end settles the run, and which way out of the scene the player then tries from the pause menu.
struct Settlement {
    // Used for the printed parameter and also as the suffix of the test name, so it must be unique
    // in the list and made of letters, digits and underscores.
    const char* name;
    // GameOver keeps the money at zero, EndTheRun jumps to the last stage, and EndlessToggle sets
    // the play data's flag for ending endless mode.
    enum { GameOver, EndTheRun, EndlessToggle } ending;
    bool isRetry;
    // GoogleTest finds this overload through the argument's type and prints the name instead of
    // the bytes of the struct.
    friend void PrintTo(const Settlement& settlement, std::ostream* out) { *out << settlement.name; }
};

// MenuTest already brings in the GoogleTest base class, so only the parameter interface is added.
// Deriving from TestWithParam would bring that base in a second time.
class SettlementTest : public MenuTest, public ::testing::WithParamInterface<Settlement> {};

TEST_P(SettlementTest, NoWayOutOfTheSceneCutsTheStageEndsSettlementShort) {
    // Each pair holds the map button that uncovers the board and the return button that ends the
    // look. The result's pair must stay second, because the loop below refers to it by index.
    static constexpr std::string_view peeks[][2] = {
        {"MessageWindow/Window/Message/Panel/Map", "MessageWindow/Window/MapView/Return"},
        {"GameResult/Result/Window/Map", "GameResult/MapView/Return"}};
    const Settlement& settlement = GetParam();
    // Both are fields of the fixture and are set before LoadRun, so they hold for the whole run.
    retry = settlement.isRetry;
    endlessAnswer = 1;
    LoadRun();
    WaitForStageStart();
    auto* logic = Logic();
    bool isEnding = false;
    const Subscription ending = logic->OnStageEnd().Subscribe([&](const StageEndArgs&) { isEnding = true; });
    // Stage levels count from zero, so the last one is the count less one: with 10 stages it would
    // be level 9.
    if (settlement.ending == Settlement::EndTheRun)
        Play().StageLevel = App::InGame::Data::RunLevelStageCount() - 1;
    Play().IsEndEndlessMode = settlement.ending == Settlement::EndlessToggle;
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            // The money is written again at each step because play changes it. The shift applies
            // to the second value only and gives 1099511627776, meant to be enough for the stage.
            Play().Money = settlement.ending == Settlement::GameOver ? BigInteger(0) : BigInteger(1) << 40;
            Answer();
            return isEnding;
        },
        120));

    // From here to the scene's end, at every step and in every peek at the board, the player reaches for the menu
    // and the records, and takes the way out if the menu opens.
    const auto hasLeft = [&] { return IsOnTitle() || (Logic() && Logic() != logic); };
    // Keys join the map button's path with the message window's text, so a message with new text
    // is looked at again while an unchanged one is not.
    std::set<std::string> peeked;
    bool menuOpened = false;
    // Tries the icon as well as the two tasks, and does nothing once the scene has been left, as
    // the views would then belong to another scene.
    const auto reachOut = [&] {
        if (hasLeft())
            return;
        if (!menuOpened) {
            life.Spawn(Menu().OpenMenuTask());
            life.Spawn(Records().OpenWindowTask());
            if (TapIfShown(k_menuIcon))
                GetEngine().StepSeconds(0.5f);
        }
        if (!hasLeft() && (Menu().IsOpen() || Records().IsOpen())) {
            // An opened menu already fails the test, but the way out is still taken so that the
            // history check below shows whether the settlement was cut short.
            menuOpened = true;
            if (!TapIfShown(k_recordsClose))
                TapIfShown(settlement.isRetry ? k_menuRetry : k_menuTitle);
        }
    };
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            reachOut();
            // Each window once: the message by its text.
            for (const auto& [map, back] : peeks) {
                const Node* text = GetEngine().Scenes().Find("MessageWindow/Window/Message/Panel/Text");
                // The order of the conditions matters. Nothing is looked at after the scene has
                // been left, the text is read only while a map button shows, and insert reports
                // false for a window already visited, which stops before the tap.
                if (!hasLeft() && IsShown(map) && peeked.insert(std::string(map) + text->Get<Label>()->Text()).second &&
                    TapIfShown(map)) {
                    GetEngine().StepSeconds(0.5f);
                    // The message that covers the screen is hidden during the look at the board,
                    // so this is a moment when the icons may come within reach.
                    reachOut();
                    TapIfShown(back);
                    GetEngine().StepSeconds(0.5f);
                }
            }
            if (hasLeft())
                return true;
            // The result's choice is made once it can be, with its map button up, so that its peek comes first.
            if (!Menu().IsOpen() && (!IsShown("GameResult/Result") || IsShown(peeks[1][0])))
                Answer();
            return false;
        },
        60));
    EXPECT_FALSE(menuOpened);
    // Guards against passing without having looked: the end of the run must offer at least three
    // different windows, the other endings at least two.
    EXPECT_GE(peeked.size(), settlement.ending == Settlement::EndTheRun ? 3u : 2u);
    // Exactly one entry is expected, so a settlement carried out twice fails as well as one that
    // was lost.
    ASSERT_EQ(Saves().HistoryDataList.size(), 1u) << "the run must reach the play history";
    EXPECT_EQ(Saves().HistoryDataList.back().isClear, settlement.ending != Settlement::GameOver);
    EXPECT_EQ(IsOnTitle(), !settlement.isRetry);
}

// The last argument names each case after its field, giving test names that end in, for example,
// GameOverThenTitle instead of a number.
INSTANTIATE_TEST_SUITE_P(WaysOut, SettlementTest,
                         ::testing::Values(Settlement{"GameOverThenTitle", Settlement::GameOver, false},
                                           Settlement{"GameOverThenRetry", Settlement::GameOver, true},
                                           Settlement{"EndTheRunThenTitle", Settlement::EndTheRun, false},
                                           Settlement{"EndTheRunThenRetry", Settlement::EndTheRun, true},
                                           Settlement{"EndlessToggleThenTitle", Settlement::EndlessToggle, false},
                                           Settlement{"EndlessToggleThenRetry", Settlement::EndlessToggle, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheRecordsShowTheRunningStageFirstAndPageWithinTheList) {
    LoadRun();
    WaitForStageStart();
    for (int cell = 0; cell < 3; ++cell)
        Logic()->AddFacility(cell, 0, "ChickenFactory");
    ASSERT_TRUE(PlayStage(Outcome::AsPlayed));
    ASSERT_EQ(Play().StageLevel, 1);
    Logic()->AddFacility(4, 4, "ChickenFactory");
    auto& stages = Play().StageRecordList;
    // One record belongs to the finished stage at index 0 and one to the running stage at index 1.
    ASSERT_EQ(stages.size(), 2u);
    // The larger sum goes to the later record, so the rows below, with 900 before 500, show that
    // the page sorts by revenue and does not keep the order of the list.
    stages[1]->faciityRecordList.at(1)->totalMoney = 500;
    stages[1]->faciityRecordList.at(2)->totalMoney = 900;
    AnswerFor(3);
    WaitForStageStart();
    OpenBy(k_recordsIcon, [&] { return Records().IsOpen(); });
    auto& page = *Records().GetParts().stageRecordView;
    EXPECT_EQ(page.CurrentIndex(), 1);
    EXPECT_EQ(YearText().Text(), "Round 2");
    // The total stays a dash while the stage is still running. The finished stage further down
    // must show something else.
    EXPECT_EQ(page.GetParts().totalMoneyText->numberText().Text(), "-");
    EXPECT_TRUE(IsShown(k_stagePrev));
    EXPECT_FALSE(IsShown(k_stageNext));
    ASSERT_EQ(page.RowCount(), std::ssize(stages[1]->faciityRecordList));
    const auto rows = page.GetParts().scrollRect->Content().GetAllInChildren<FacilityRecordElementView>();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NE(rows[0]->GetParts().revenueText->numberText().Text().find("900"), std::string::npos);
    EXPECT_NE(rows[1]->GetParts().revenueText->numberText().Text().find("500"), std::string::npos);
    // A facility's resources read in the run page's gain and loss colours, never in plain defaults that vanish on
    // the cards.
    for (const FacilityRecordElementView* row : rows) {
        EXPECT_EQ(row->GetParts().resourcesView->m_positiveColor, Palette::Get(PaletteEntry::Green));
        EXPECT_EQ(row->GetParts().resourcesView->m_negativeColor, Palette::Get(PaletteEntry::Red));
    }

    // Quick taps on previous: the second lands while the first page is still building.
    Tap(k_stagePrev);
    // The result of this tap is not checked, since the button may already be gone when page 0 is
    // being built. What counts is that the index ends at 0 and does not run below it.
    GetEngine().Tap(Find(k_stagePrev));
    GetEngine().StepSeconds(1);
    EXPECT_EQ(page.CurrentIndex(), 0);
    EXPECT_EQ(YearText().Text(), "Round 1");
    EXPECT_EQ(page.RowCount(), std::ssize(stages[0]->faciityRecordList));
    EXPECT_FALSE(IsShown(k_stagePrev));
    EXPECT_TRUE(IsShown(k_stageNext));
    EXPECT_NE(page.GetParts().totalMoneyText->numberText().Text(), "-");

    Tap(k_recordsClose);
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !Records().IsOpen(); }, 1));
    EXPECT_FALSE(IsShown("RecordWindow/Root"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(MenuTest, TheRunPageShowsEveryItemGainedInTheOrderGained) {
    LoadRun();
    WaitForStageStart();
    // The repeated entry shows that items are neither merged nor sorted.
    Play().PlayRecordData.itemList = {"Dynamo", "SolarCell", "Dynamo"};
    OpenBy(k_recordsIcon, [&] { return Records().IsOpen(); });
    const Node& list = *Records().GetParts().playRecordView->GetParts().itemListRoot;
    std::vector<std::string> shown;
    // Icons waiting to be destroyed can still be among the children, so they are skipped, as are
    // nodes without an item view or without data.
    for (const Node* icon : list.Children())
        if (!icon->IsDestroyPending())
            if (const auto* view = icon->Get<ItemView>(); view && view->itemData())
                shown.push_back(view->itemData()->ID);
    EXPECT_EQ(shown, (std::vector<std::string>{"Dynamo", "SolarCell", "Dynamo"}));
    Tap(k_recordsClose);
}

TEST_F(MenuTest, ResourceNumbersShowTheirSizeInTheColourOfTheirSignGainsFirst) {
    LoadRun();
    const auto& parts = Records().GetParts().playRecordView->GetParts();
    const Color green = Palette::Get(PaletteEntry::Green);
    const Color red = Palette::Get(PaletteEntry::Red);
    // Each case feeds one value to one row. A loss of 3 reads "3" in red, because the colour
    // carries the sign, and a use of 5 is red although the value is positive.
    struct Case {
        const char* line;
        ResourceRecordView* row;
        int value;
        std::string text;
        Color color;
    } cases[] = {{"Gained", parts.getResourcesView, 5, "5", green},
                 {"Gained", parts.getResourcesView, -3, "3", red},
                 {"Gained", parts.getResourcesView, 0, "0", Theme::k_softInk},
                 {"Used", parts.useResourcesView, 5, "5", red}};
    for (const Case& item : cases) {
        auto& label =
            *Find(fmt::format("RecordWindow/Root/Window/RunPage/Lines/{}/Values/Resource2", item.line)).Get<Label>();
        // Only the middle argument varies, and it is the one shown by the label named Resource2.
        item.row->SetResourceData(0, item.value, 0);
        EXPECT_EQ(label.Text(), item.text);
        EXPECT_EQ(label.GetColor(), item.color) << item.line << " " << item.value;
    }
    EXPECT_LT(Find("RecordWindow/Root/Window/RunPage/Lines/Gained").SiblingIndex(),
              Find("RecordWindow/Root/Window/RunPage/Lines/Used").SiblingIndex())
        << "gains above uses, as in the history";
}

TEST_F(MenuTest, TheHowToPlayPagesShowOnlyTheWaysThatLeadSomewhere) {
    LoadRun();
    auto& pages = View<TutorialView>();
    const auto& parts = pages.GetParts();
    life.Spawn(pages.OpenTask());
    GetEngine().StepSeconds(0.5f);
    // Gives the index of the one active page, -1 when none is active and -2 when there are
    // several. With pages 0 and 1 both active, the index goes from -1 to 0 and then to -2.
    const auto shown = [&] {
        int index = -1;
        for (int i = 0; i < std::ssize(parts.pages); ++i)
            if (parts.pages[static_cast<std::size_t>(i)]->IsActive())
                index = index == -1 ? i : -2;
        return index;
    };
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(parts.prevButton->GetNode().IsActive());
    EXPECT_TRUE(parts.nextButton->GetNode().IsActive());
    // One tap fewer than there are pages leads from the first to the last: four pages would take
    // three taps. No time passes between the taps, so quick presses must all count.
    for (std::size_t i = 1; i < parts.pages.size(); ++i)
        ASSERT_TRUE(GetEngine().Tap(parts.nextButton->GetNode()));
    GetEngine().StepSeconds(0.2f);
    EXPECT_EQ(shown(), std::ssize(parts.pages) - 1);
    EXPECT_TRUE(parts.prevButton->GetNode().IsActive());
    EXPECT_FALSE(parts.nextButton->GetNode().IsActive());
    // A number beyond the list must leave the last page showing.
    pages.ShowPage(99);
    EXPECT_EQ(shown(), std::ssize(parts.pages) - 1);
    ASSERT_TRUE(GetEngine().Tap(parts.closeButton->GetNode()));
    GetEngine().StepSeconds(0.5f);
    EXPECT_FALSE(pages.IsOpen());
    EXPECT_FALSE(parts.root->IsActive());
}

// Passes a task's answer to a variable that the test can read. The coroutine takes the task by
// value and so owns it, but the caller must keep the target alive until the task ends.
Task<> Keep(Task<RewardType> task, std::optional<RewardType>* answer) {
    *answer = co_await std::move(task);
}

TEST_F(MenuTest, TheStageRewardPanelAnswersTheFirstButtonPressedDown) {
    LoadRun();
    WaitForStageStart();
    AnswerFor(3);
    WaitForStageStart();
    // A time scale of zero holds the stage still, so the panel has to react to taps while game
    // time stands.
    TimeScaleManager::Instance()->AddTimeScale(0);
    auto& panel = View<StageRewardView>();
    const auto& parts = panel.GetParts();
    for (const auto& [button, type] :
         {std::pair{parts.addCharaButton, RewardType::AddChara},
          std::pair{parts.addGroundButton, RewardType::AddGround}, std::pair{parts.addMapButton, RewardType::AddMap}}) {
        std::optional<RewardType> answer;
        life.Spawn(Keep(panel.SelectRewardTask(), &answer));
        // Checked without a step after Spawn, so the panel must come up in the part of the task
        // that runs at once.
        ASSERT_TRUE(parts.rootObject->IsActive());
        GetEngine().Step();
        ASSERT_TRUE(GetEngine().Tap(button->GetNode()));
        GetEngine().StepSeconds(0.1f);
        EXPECT_EQ(answer, type);
        EXPECT_FALSE(parts.rootObject->IsActive());
    }
}

// The same helper for answers given as an index or as one of the special values of ItemSelectView.
Task<> Keep(Task<int> task, std::optional<int>* answer) {
    *answer = co_await std::move(task);
}

TEST_F(MenuTest, TheItemChoiceDealsTheEntriesThereAndAnswersWithACardSkipOrRedraw) {
    LoadRun();
    WaitForStageStart();
    TimeScaleManager::Instance()->AddTimeScale(0);
    auto& choice = View<ItemSelectView>();
    const auto& parts = choice.GetParts();
    auto& tokens = View<TokenView>();
    // Builds the entries for a deal, with an empty string standing for an entry that is null.
    const auto deal = [](std::vector<std::string> ids) {
        std::vector<std::shared_ptr<ChoiceItemData>> entries;
        for (std::string& id : ids)
            entries.push_back(id.empty() ? nullptr : std::make_shared<ChoiceItemData>(ChoiceItemData{std::move(id)}));
        return entries;
    };
    const auto xs = [&] {
        std::vector<float> positions;
        for (const ItemSelectUIElement* card : choice.Cards())
            positions.push_back(card->GetNode().AnchoredPosition().x);
        return positions;
    };
    const auto tapCard = [&](int index) {
        Node* body = choice.Cards().at(static_cast<std::size_t>(index))->GetNode().Find("Body");
        return GetEngine().Tap(*body);
    };

    // An empty entry takes no card and no index; the cards that are dealt stand centred, a card and a gap apart.
    std::optional<int> answer;
    life.Spawn(Keep(choice.SelectItemAsync(deal({"SolarCell", "", "Dynamo"}), 0, false), &answer));
    EXPECT_FALSE(parts.buttonUIGroup->IsActive()) << "the buttons wait for the cards";
    GetEngine().StepSeconds(1.5f);
    ASSERT_EQ(choice.Cards().size(), 2u);
    // The distance between two card centres is the card's width plus a gap of 60. At a width of
    // 300 it would be 360, which puts two cards at -180 and 180 and three at -360, 0 and 360.
    const float step = choice.Cards()[0]->GetNode().Size().x + 60;
    EXPECT_EQ(xs(), (std::vector<float>{-step / 2, step / 2}));
    EXPECT_TRUE(parts.buttonUIGroup->IsActive());
    // No re-draw token: the button gives no answer.
    ASSERT_TRUE(GetEngine().Tap(parts.relotteryButtonView->GetNode()));
    GetEngine().Step(3);
    EXPECT_FALSE(answer);
    // A look at the board changes nothing; the same cards wait afterwards.
    ASSERT_TRUE(GetEngine().Tap(parts.showTileViewButton->GetNode()));
    GetEngine().Step(3);
    EXPECT_FALSE(parts.itemSelectViewRoot->IsActive());
    EXPECT_TRUE(parts.mapViewUI->IsOpen());
    ASSERT_TRUE(GetEngine().Tap(parts.cancelButton->GetNode()));
    GetEngine().Step(3);
    EXPECT_TRUE(parts.itemSelectViewRoot->IsActive());
    EXPECT_FALSE(answer);
    ASSERT_TRUE(tapCard(1));
    GetEngine().Step(3);
    // Dynamo was the third entry, but the empty one before it is not counted, so its answer is 1
    // and not 2.
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(parts.itemSelectViewRoot->IsActive());

    // A re-draw leaves the cards up; the next deal shows the spent token and keeps the buttons in view.
    answer.reset();
    // The second argument is now 1 instead of 0, which lets the re-draw button give an answer this
    // time.
    life.Spawn(Keep(choice.SelectItemAsync(deal({"SolarCell", "Dynamo", "SolarCell"}), 1, false), &answer));
    GetEngine().StepSeconds(1.5f);
    ASSERT_EQ(choice.Cards().size(), 3u);
    EXPECT_EQ(xs(), (std::vector<float>{-step, 0, step}));
    ASSERT_TRUE(GetEngine().Tap(parts.relotteryButtonView->GetNode()));
    GetEngine().Step(3);
    EXPECT_EQ(answer, ItemSelectView::k_relottery);
    EXPECT_TRUE(parts.itemSelectViewRoot->IsActive());
    EXPECT_EQ(choice.Cards().size(), 3u);

    // Read before the next deal, since that deal is what takes the spent token off the display.
    const BigInteger before = tokens.Count(TokenType::FacilityRelottery);
    answer.reset();
    // The last argument marks this deal as following a re-draw. The buttons are therefore expected
    // at once, whereas the first deal kept them hidden until the cards had arrived.
    life.Spawn(Keep(choice.SelectItemAsync(deal({"Dynamo"}), 0, true), &answer));
    EXPECT_TRUE(parts.buttonUIGroup->IsActive());
    GetEngine().StepSeconds(1.5f);
    EXPECT_EQ(tokens.Count(TokenType::FacilityRelottery), before - 1);
    EXPECT_EQ(xs(), (std::vector<float>{0}));
    ASSERT_TRUE(GetEngine().Tap(parts.skipButton->GetNode()));
    GetEngine().Step(3);
    // Skipping ends the choice and closes the view, unlike the re-draw, which kept it open for the
    // next deal.
    EXPECT_EQ(answer, ItemSelectView::k_skip);
    EXPECT_FALSE(parts.itemSelectViewRoot->IsActive());
}

} // namespace
} // namespace Torv::Testing
