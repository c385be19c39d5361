/*
 * Drives the title scene as a player would and checks what its windows show and what the save
 * keeps. A typical test calls Veteran() first, edits Save(), relaunches so that the title starts
 * from that data, then taps nodes by path and waits out the animations before it reads widgets
 * through Find(). Widget references and row pointers belong to the running scene, so they are
 * fetched after the relaunch. Restarting without closing a window stands for the player quitting
 * there. Settings that outlive a window, such as the language and the asset templates, are put
 * back by the test that changes them.
 */
#include "TitleFixture.h"

#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/TownSetting.h"
#include "core/text/TextTable.h"
#include "engine/runtime/Palette.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "support/LogCapture.h"
#include "title/library/LibraryWindowUI.h"
#include "title/view/HistoryView.h"
#include "title/view/RankingView.h"
#include "title/view/StatisticsView.h"
#include "title/view/UnlockView.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::Testing {
namespace {

using namespace App;
using namespace App::Title::View;

// Dereferences the search result unchecked, so the scene must already hold a T. The reference
// points into the live scene: look it up again after a restart rather than keeping it.
template <class T>
T& Find() {
    return *SceneManager::Instance().FindComponent<T>();
}

/// Counts the review requests, and answers each.
struct CountingReview : IReviewService {
    // Borrowed, not owned: the device takes ownership of the service, so the count lives in the
    // test, where it can be read afterwards and shared by several services. It must outlive them.
    int* requests;
    explicit CountingReview(int* count) : requests(count) {}
    Task<std::optional<ReviewInfo>> RequestReviewFlow() override {
        ++*requests;
        // Answers with a value, so the caller goes on to a launch, which finishes at once.
        co_return ReviewInfo{"token"};
    }
    Task<> LaunchReviewFlow(ReviewInfo) override { co_return; }
};

// An announcement depends on a clear in the town before: Office's clear announces ResourceTown on
// the first launch, and Resource's clear announces MerchantTown on the second. Merchant has no
// clear, so the third launch shows nothing, even though RobotTown itself has one.
TEST_F(TitleTest, EachTownIsAnnouncedOnceAfterTheTownBeforeItIsCleared) {
    Veteran();
    auto& status = Save().StageClearStatus;
    status.IsUnlockResourceTown = status.IsUnlockMerchantTown = status.IsUnlockRobotTown = false;
    status.IsUnlockLuckyTown = status.IsUnlockSpecial = false;
    status.OfficeTownClearList = {"Level1"};
    status.ResourceTownClearList = {"Level1"};
    // A later town's clear changes nothing while the town before it has none.
    status.RobotTownClearList = {"Level1"};
    // The restarts below go straight through m_game, so the edited state is written out by hand
    // before the first of them.
    Save().SaveUserData();

    // Declared outside the lambda so that the count runs on over the three launches.
    int reviews = 0;
    const auto relaunch = [&] {
        m_game.Restart();
        // Set again after each restart and before Settle(), so it is in place while the title
        // starts up. Each launch gets a new service, but they share one counter.
        m_game.GetEngine().GetDevice().SetReview(std::make_unique<CountingReview>(&reviews));
        Settle();
    };
    for (const std::string town : {"ResourceTown", "MerchantTown"}) {
        SCOPED_TRACE(town);
        relaunch();
        ASSERT_TRUE(IsShown("Unlock/Town"));
        EXPECT_EQ(Find<UnlockView>().m_townText->Text(), TextTable::GetUIText(town));
        // The tap dismisses the announcement. Its flag is then set, which is why the next pass
        // gets the following town instead of the same one.
        m_game.Tap("Unlock/Backdrop");
        m_game.Wait(0.5f);
        EXPECT_FALSE(IsShown("Unlock"));
        m_game.Tap("TitleButtons/Statistics");
        m_game.Wait(0.5f);
        EXPECT_TRUE(Find<StatisticsView>().IsOpen()) << "the title takes taps again";
        m_game.Tap("Statistics/Close");
        m_game.Wait(0.5f);
    }
    // Two towns were announced but one review was asked for, so the request must not be tied to
    // each announcement.
    EXPECT_EQ(reviews, 1);
    relaunch();
    EXPECT_FALSE(IsShown("Unlock"));
    EXPECT_TRUE(Save().StageClearStatus.IsUnlockMerchantTown);
    EXPECT_FALSE(Save().StageClearStatus.IsUnlockRobotTown);
}

// Taps the same backdrop twice: 0.1 s after the first tap the message still stands, while after 5
// more seconds a tap closes it within 0.2 s. Moving the second tap earlier would test the ignored
// case again.
TEST_F(TitleTest, TheSpecialModeIsAnnouncedLastAndATapDuringItsMessageDoesNothing) {
    Veteran();
    auto& status = Save().StageClearStatus;
    status.IsUnlockSpecial = false;
    status.LuckyTownClearList = {"Level1"};
    Relaunch();
    ASSERT_TRUE(IsShown("Unlock/Mode"));
    m_game.Tap("Unlock/Backdrop");
    m_game.Wait(0.1f);
    EXPECT_TRUE(IsShown("Unlock/Mode"));
    m_game.Wait(5);
    m_game.Tap("Unlock/Backdrop");
    m_game.Wait(0.2f);
    EXPECT_FALSE(IsShown("Unlock"));
    EXPECT_TRUE(Save().StageClearStatus.IsUnlockSpecial);
}

TEST_F(TitleTest, ClosingTheGameAtAnAnnouncementKeepsItMadeAsItsTapWould) {
    // Runs once for a town and once for the special mode, through a pointer to the flag, since
    // both kinds of announcement must keep the same promise.
    for (bool StageClearStatus::* flag :
         {&StageClearStatus::IsUnlockResourceTown, &StageClearStatus::IsUnlockSpecial}) {
        Veteran();
        Save().StageClearStatus.*flag = false;
        // Both lists are filled in each pass, but just the flag under test is cleared, so that
        // flag decides which announcement appears.
        Save().StageClearStatus.OfficeTownClearList = Save().StageClearStatus.LuckyTownClearList = {"Level1"};
        Relaunch();
        // Fully shown, the mode's text typed out.
        m_game.Wait(5);
        ASSERT_TRUE(IsShown("Unlock"));
        // Restarts with no tap on the backdrop: the flag must already be in the save, or the
        // announcement would come up a second time.
        m_game.Restart();
        Settle();
        EXPECT_TRUE(Save().StageClearStatus.*flag);
        EXPECT_FALSE(IsShown("Unlock")) << "made once";
    }
}

class HistoryTest : public TitleTest {
protected:
    // Builds a cleared OfficeTown run. The stamp is fourteen digits, year down to second:
    // "20240131235959" is shown as "2024/01/31 23:59:59". Tests save their runs oldest first.
    static PlayRecordHistoryData Run(std::string level, std::string stamp, std::vector<std::string> items = {}) {
        PlayRecordHistoryData run;
        run.townID = "OfficeTown";
        run.levelID = std::move(level);
        run.isClear = true;
        // Ends in 5 so that the two number styles can be told apart: "1200.0K" when short,
        // "1200005" in full.
        run.totalMoney = BigInteger(1200005);
        run.getResources = {1, 2, 3};
        run.useResources = {4, 5, 6};
        run.itemList = std::move(items);
        run.timeStamp = std::move(stamp);
        return run;
    }

    HistoryView& History() { return Find<HistoryView>(); }
    HistoryDescription& Detail() { return *History().m_historyDescription; }
    /// The rows from the top of the list.
    std::vector<HistoryItemUI*> Rows() {
        std::vector<HistoryItemUI*> rows;
        for (Node* child : History().m_contentRoot->Children())
            rows.push_back(child->Get<HistoryItemUI>());
        return rows;
    }
    // The wait lets the opening finish before a test reads or taps the window.
    void Open() {
        m_game.Tap("TitleButtons/History");
        m_game.Wait(0.5f);
    }
    // Taps the row's own node, which needs no path to tell rows apart. ASSERT_TRUE returns from
    // this helper alone, so after a failed tap the calling test still runs on.
    void TapRow(HistoryItemUI* row) { ASSERT_TRUE(m_game.GetEngine().Tap(row->GetNode())); }
};

// The view reverses the save: with three runs, rows[0] is HistoryDataList[2] and rows[2] is
// HistoryDataList[0]. The favourite is set through rows[2] and must therefore come back on index 0
// after the restart.
TEST_F(HistoryTest, ListsTheNewestRunFirstAndKeepsAFavouriteAcrossLaunches) {
    Veteran();
    // The item appears twice on purpose: duplicates are not merged, so the detail must show two
    // icons.
    Save().HistoryDataList = {Run("Level1", "20240131235959", {"Passport", "Passport"}),
                              Run("Level2", "20240201000000"), Run("Level3", "20240202000000")};
    Relaunch();
    Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0]->Data->levelID, "Level3");
    EXPECT_EQ(rows[2]->Data->levelID, "Level1");
    // Opening the window selects the newest run without a tap.
    EXPECT_EQ(Detail().Shown(), rows[0]);
    EXPECT_EQ(rows[2]->m_titleText->Text(), HistoryTitle(*rows[2]->Data));
    // The rows stay as they were built while the language changes, so a title fixed at creation
    // would fail here. English is selected again below, before the remaining checks.
    Localization::Select(Locale::Japanese);
    EXPECT_EQ(rows[2]->m_titleText->Text(), HistoryTitle(*rows[2]->Data)) << "the title follows the language";
    EXPECT_NE(rows[2]->m_titleText->Text().find("オフィスタウン"), std::string::npos);
    Localization::Select(Locale::English);
    EXPECT_EQ(rows[2]->m_dateText->Text(), "2024/01/31 23:59:59");

    TapRow(rows[2]);
    m_game.Wait(0.1f);
    EXPECT_EQ(Detail().Shown(), rows[2]);
    EXPECT_EQ(Detail().m_totalMoneyText->Text(), "1200.0K") << "short numbers are on at first";
    EXPECT_EQ(Detail().m_itemListRoot->ChildCount(), 2);
    m_game.Tap("FavouriteButton");
    EXPECT_TRUE(rows[2]->Data->isFav);
    EXPECT_TRUE(rows[2]->m_favIcon->IsActive());
    // Gives the detail's icons time to finish, since the window ignores its close button until
    // they are in.
    m_game.Wait(0.3f);
    m_game.Tap("History/Close");
    m_game.Wait(0.5f);

    m_game.Restart();
    Settle();
    ASSERT_EQ(Save().HistoryDataList.size(), 3U);
    EXPECT_TRUE(Save().HistoryDataList[0].isFav);
    EXPECT_FALSE(Save().HistoryDataList[2].isFav);
}

TEST_F(HistoryTest, AFavouriteIsKeptWhenTheGameClosesWithTheWindowOpen) {
    Veteran();
    Save().HistoryDataList = {Run("Level1", "20240131235959"), Run("Level2", "20240201000000")};
    Relaunch();
    Open();
    // No row is tapped first, so this marks the run selected on opening: the newest, at index 1 of
    // the save. The restart follows with the window still open, so saving on close would be too
    // late.
    m_game.Tap("FavouriteButton");
    m_game.Restart();
    Settle();
    ASSERT_EQ(Save().HistoryDataList.size(), 2U);
    EXPECT_TRUE(Save().HistoryDataList[1].isFav);
    EXPECT_FALSE(Save().HistoryDataList[0].isFav);
}

/// Keeps the address of every sound that starts, and sounds none.
struct SoundLog : AudioOutput {
    std::vector<std::string> played;

    // Accepts any address and reports a clip of 0.2 s, so no audio file is needed.
    std::optional<AudioClip> Load(const std::string& address) override { return AudioClip{address, 0.2f}; }
    // Logs the start and gives back no voice, as nothing is really playing.
    std::unique_ptr<IAudioVoice> Play(const AudioClip& clip, bool, float, std::string_view) override {
        played.push_back(clip.address);
        return nullptr;
    }
    // Matches the whole address, so other sounds in the log do not disturb a count.
    long Count(std::string_view address) const { return std::ranges::count(played, address); }
};

TEST_F(HistoryTest, OnlyAChangeOfRunSoundsAndTheDetailsAreBuiltBeforeTheNextClick) {
    Veteran();
    Save().HistoryDataList = {Run("Level1", "20240131235959", {"Passport", "StaffBadge"}),
                              Run("Level2", "20240201000000", {"Passport"})};
    Relaunch();
    Open();
    // Lets the icons of the run selected on opening finish, so that the taps below are not refused
    // for that reason.
    m_game.Wait(0.5f);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2U);
    ASSERT_EQ(Detail().Shown(), rows[0]);
    // Starts empty once the window is open, so sounds of the opening are not in the counts.
    // Nothing hands it over: constructing it is enough for the later click to be logged.
    const SoundLog sounds;
    constexpr std::string_view select = "Audio/SE/ButtonSelect.wav";

    TapRow(rows[0]);
    m_game.Wait(0.1f);
    EXPECT_EQ(sounds.Count(select), 0) << "the run already shown";
    // No wait follows: the sound and the change of run must both have happened when the tap
    // returns, because the next tap already acts on the new run.
    TapRow(rows[1]);
    EXPECT_EQ(sounds.Count(select), 1);
    // The favourite acts on the run now shown while its icons are still popping in.
    m_game.Tap("FavouriteButton");
    EXPECT_TRUE(rows[1]->Data->isFav);
    EXPECT_FALSE(rows[0]->Data->isFav);
    // Until they are in, the window takes neither another run nor its close button.
    long before = sounds.Count(select);
    // TapRow still requires the tap to land on the row. What must not happen is a reaction to it:
    // no sound, and the shown run stays rows[1].
    TapRow(rows[0]);
    EXPECT_EQ(sounds.Count(select), before);
    // Refused as well, so the window is still open afterwards. The wait also lets the icons
    // finish, which is why the same taps work in the block below.
    m_game.Tap("History/Close");
    m_game.Wait(0.5f);
    EXPECT_EQ(Detail().Shown(), rows[1]);
    EXPECT_TRUE(History().IsOpen());

    before = sounds.Count(select);
    TapRow(rows[0]);
    m_game.Wait(0.5f);
    EXPECT_EQ(Detail().Shown(), rows[0]);
    EXPECT_EQ(sounds.Count(select), before + 1);
    m_game.Tap("History/Close");
    m_game.Wait(0.5f);
    EXPECT_FALSE(History().IsOpen());
    EXPECT_FALSE(IsShown("HistoryView/History"));
}

TEST_F(HistoryTest, TheTotalFollowsTheShortNumbersOptionAsTheScoreDoes) {
    Veteran();
    Save().HistoryDataList = {Run("Level1", "20240131235959")};
    Relaunch();
    // The first entry names std::pair and so fixes the type that the bare braces after it take.
    // The score is "1200.0K" in both passes; just the total follows the option.
    for (const auto& [isShort, total] : {std::pair{true, "1200.0K"}, {false, "1200005"}}) {
        // Set before the window opens, so that the details are built with this value.
        Save().UseCustomNumberTextRp.SetValue(isShort);
        Open();
        EXPECT_EQ(Detail().m_totalMoneyText->Text(), total);
        EXPECT_EQ(Detail().m_scoreText->Text(), "1200.0K");
        m_game.Tap("History/Close");
        m_game.Wait(0.5f);
    }
}

TEST_F(HistoryTest, AnUnknownItemIsSkippedAndMissingCountsShowZero) {
    Veteran();
    auto run = Run("Level1", "20240131235959", {"NoSuchItem", "Passport"});
    // Stored as energy, parts, food: 7 is energy, -2 is parts, and the missing third count makes
    // food 0. The empty list below makes the uses zero.
    run.getResources = {7, -2};
    run.useResources = {};
    Save().HistoryDataList = {run};
    Relaunch();
    // Starts before the window opens, so that an error logged for the unknown item would be
    // caught. Skipping it has to be silent.
    LogCapture log;
    Open();
    ASSERT_TRUE(History().IsOpen());
    EXPECT_EQ(Detail().m_itemListRoot->ChildCount(), 1);
    // Shown as food, energy, parts: the one count there is is energy.
    const auto count = [](const InGame::View::ResourceRecordView* view, const char* resource) {
        return view->GetNode().Find(std::string(resource) + "Count")->Get<Label>();
    };
    EXPECT_EQ(count(Detail().m_getResourcesView, "Food")->Text(), "0");
    EXPECT_EQ(count(Detail().m_getResourcesView, "Energy")->Text(), "7");
    EXPECT_EQ(count(Detail().m_useResourcesView, "Parts")->Text(), "0");
    // A shortfall shows its size; the sign is in the colour.
    EXPECT_EQ(count(Detail().m_getResourcesView, "Parts")->Text(), "2");
    EXPECT_EQ(count(Detail().m_getResourcesView, "Parts")->GetColor(), Palette::Get(PaletteEntry::Red));
    EXPECT_EQ(count(Detail().m_getResourcesView, "Energy")->GetColor(), Palette::Get(PaletteEntry::Green));
    EXPECT_EQ(count(Detail().m_getResourcesView, "Food")->GetColor(), Theme::k_softInk);
    // A use reads red, as in the run's records, and its row comes after the gains.
    Detail().m_useResourcesView->SetResourceData(0, 0, 4);
    EXPECT_EQ(count(Detail().m_useResourcesView, "Parts")->GetColor(), Palette::Get(PaletteEntry::Red));
    // Anchored y grows upwards, so the greater value is the higher row.
    EXPECT_GT(Detail().m_getResourcesView->GetNode().AnchoredPosition().y,
              Detail().m_useResourcesView->GetNode().AnchoredPosition().y);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(HistoryTitleTest, ReadsAsOneLineOfTheLanguageWithItsOwnBracketsAndColon) {
    // This test has no fixture, so it makes its own session, which must live until the last title
    // is read.
    GameSession game;
    // The language is shared state, so it is restored at the end. The loop uses EXPECT_EQ rather
    // than ASSERT_EQ: a wrong title is reported and the restore still runs.
    const Locale before = Localization::Current();
    PlayRecordHistoryData run;
    run.townID = "OfficeTown";
    // The level goes by the name that the game-mode window gives it, never by its ID.
    const struct {
        Locale locale;
        const char* levelID;
        bool isClear;
        const char* title;
    } cases[] = {{Locale::English, "Level1", false, "Level 1 (Office Town): Failed"},
                 {Locale::English, "Level2", true, "Level 2 (Office Town): Cleared"},
                 {Locale::Japanese, "Level1", false, "レベル 1（オフィスタウン）：失敗"},
                 {Locale::TraditionalChinese, "Level1", true, "等級 1（辦公小鎮）：通關"},
                 {Locale::English, "Special1", true, "Hand to Mouth (Office Town): Cleared"},
                 {Locale::SimplifiedChinese, "Challenge", false, "挑战（办公小镇）：失败"},
                 {Locale::English, "Tutorial", true, "Tutorial (Office Town): Cleared"}};
    for (const auto& test : cases) {
        Localization::Select(test.locale);
        run.levelID = test.levelID;
        run.isClear = test.isClear;
        EXPECT_EQ(HistoryTitle(run), test.title);
    }
    Localization::Select(before);
}

TEST_F(TitleTest, EmptyHistoryOpensWithoutDetailsAndStillSaves) {
    Veteran();
    Relaunch();
    m_game.Tap("TitleButtons/History");
    m_game.Wait(0.5f);
    EXPECT_TRUE(IsShown("History/Empty"));
    EXPECT_FALSE(IsShown("History/Detail"));
    // The note stands in the middle of the blank window, not over where the list would be.
    const Vec2 note = m_game.GetEngine().Scenes().Find("History/Empty")->WorldRect().Center();
    EXPECT_NEAR(note.x, m_game.GetEngine().Scenes().Find("HistoryView/History")->WorldRect().Center().x, 1);
    m_game.Tap("History/Close");
    m_game.Wait(0.5f);
    EXPECT_FALSE(IsShown("HistoryView/History"));
}

TEST_F(TitleTest, StatisticsCountOnlyTheLevelsOfTheMasterData) {
    Veteran();
    auto& status = Save().StageClearStatus;
    // Counts as two normal levels and one special; "Bogus" is in no level table and adds to
    // neither. With ResourceTown's Level1 the normal total becomes 3.
    status.OfficeTownClearList = {"Level1", "Level2", "Bogus", "Special1"};
    status.ResourceTownClearList = {"Level1"};
    // The best challenge is picked by its second value, the reward, and not the first.
    // OfficeTown's 12 therefore loses with a reward of 100, while this town and MerchantTown tie
    // at 5000.
    status.ResourceTownChallengeData = {7, BigInteger(5000)};
    status.MerchantTownChallengeData = {9, BigInteger(5000)};
    status.OfficeTownChallengeData = {12, BigInteger(100)};
    Save().StatisticsData = {BigInteger(12345), 5, 2};
    Relaunch();

    // Totals come from the master data, not from fixed numbers, so adding levels does not break
    // the test.
    int normal = 0;
    int special = 0;
    for (const auto& town : Settings::TownSetting::Instance()->TownDataList) {
        normal += static_cast<int>(Settings::LevelSetting::Instance()
                                       ->GetLevelDataListByType(Settings::GameLevelType::Normal, town.ID)
                                       .size());
        special += static_cast<int>(Settings::LevelSetting::Instance()
                                        ->GetLevelDataListByType(Settings::GameLevelType::Special, town.ID)
                                        .size());
    }
    m_game.Tap("TitleButtons/Statistics");
    m_game.Wait(0.5f);
    const auto& texts = Find<StatisticsView>().m_valueTexts;
    EXPECT_EQ(texts[0]->Text(), "<sprite name=\"Coin\" >12.3K");
    EXPECT_EQ(texts[1]->Text(), "5(2)");
    // Integer division drops the fraction: if there were 18 normal levels, 300 / 18 would give
    // "16%(3/18)".
    EXPECT_EQ(texts[2]->Text(), fmt::format("{}%({}/{})", 300 / normal, 3, normal));
    EXPECT_EQ(texts[3]->Text(), fmt::format("{}%({}/{})", 100 / special, 1, special));
    // Equal rewards: the later town in the table wins.
    EXPECT_EQ(texts[4]->Text(), "9");
    EXPECT_EQ(texts[5]->Text(), "<sprite name=\"Coin\" >5000");
}

TEST_F(TitleTest, EveryWindowBlocksTheTitleAndIgnoresASecondOpening) {
    Veteran();
    Relaunch();
    for (const auto& [button, close] : {std::pair{"History", "History/Close"},
                                        {"Statistics", "Statistics/Close"},
                                        {"Library", "Library/Window/Close"},
                                        {"License", "License/Close"}}) {
        SCOPED_TRACE(button);
        m_game.Tap(std::string("TitleButtons/") + button);
        // Long enough for the library too, which the other library tests also give 1.5 s to set
        // up.
        m_game.Wait(1.5f);
        // The engine's Tap reports whether the tap was taken, so a blocked button gives false. The
        // window's own button must be blocked like the others.
        EXPECT_FALSE(m_game.GetEngine().Tap(m_game.Find("TitleButtons/Start")));
        EXPECT_FALSE(m_game.GetEngine().Tap(m_game.Find(std::string("TitleButtons/") + button)));
        m_game.Wait(0.2f);
        m_game.Tap(close);
        m_game.Wait(0.6f);
        // Opening and closing another window shows that the title was released, and leaves it
        // closed for the next pass.
        m_game.Tap("TitleButtons/Statistics");
        m_game.Wait(0.5f);
        m_game.Tap("Statistics/Close");
        m_game.Wait(0.5f);
    }
    auto& statistics = Find<StatisticsView>();
    Lifetime life;
    // Keeps the first opening running while the second is requested. The second task is never
    // awaited, yet must already be done: a repeated call returns at once instead of opening again.
    life.Spawn(statistics.ShowStatisticsTask());
    auto second = statistics.ShowStatisticsTask();
    EXPECT_TRUE(second.IsDone());
}

TEST_F(TitleTest, TheLibraryShowsEveryEntryAndStartsAtLevelOne) {
    Veteran();
    Relaunch();
    m_game.Tap("TitleButtons/Library");
    m_game.Wait(1.5f);
    auto& library = Find<LibraryWindowUI>();
    ASSERT_TRUE(library.IsInitialized());
    EXPECT_FALSE(library.m_levelupToggleButton->IsOn());
    const auto& facilities = library.FacilityElements();
    EXPECT_EQ(facilities.size(), Settings::FacilitySetting::Instance()->FacilityDataList.size());
    const auto& items = library.ItemElements();
    // The same function that supplies the expected list states its rule here: normal items, sorted
    // by rising rarity, with equal rarities allowed side by side.
    const auto expected = LibraryWindowUI::LibraryItems();
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 1; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i]->Type, Settings::ItemType::Normal);
        EXPECT_LE(expected[i - 1]->Rarity, expected[i]->Rarity);
    }
    for (const auto* card : facilities) {
        ASSERT_NE(card, nullptr);
        // Null for a facility without a second level. Where there is one, it is level 2 and also
        // the highest.
        if (card->LevelUpStatus()) {
            EXPECT_EQ(card->LevelUpStatus()->Level, 2);
            EXPECT_TRUE(card->LevelUpStatus()->IsMaxLevel);
        }
    }
    // The toggle holder belongs to the facility page alone.
    m_game.Tap("LibraryTile");
    EXPECT_FALSE(IsShown("LevelUp"));
    m_game.Tap("LibraryFacility");
    EXPECT_TRUE(IsShown("LevelUp"));
}

TEST_F(TitleTest, TheLibrarysLevelTwoViewSaysWhichFacilitiesHaveNoneAndItsShownTabCannotBePressed) {
    Veteran();
    Relaunch();
    m_game.Tap("TitleButtons/Library");
    m_game.Wait(1.5f);
    auto& library = Find<LibraryWindowUI>();
    ASSERT_TRUE(library.IsInitialized());
    // The chosen tab is the one that cannot be pressed, so its state is read from the button
    // rather than from a flag in the library.
    const auto isChosen = [&](const char* tab) {
        return !m_game.GetEngine().Scenes().Find(std::string("Library/") + tab)->Get<TorvButton>()->IsInteractable();
    };
    EXPECT_TRUE(isChosen("LibraryFacility"));
    EXPECT_FALSE(isChosen("LibraryTile"));
    m_game.Tap("LibraryTile");
    EXPECT_TRUE(isChosen("LibraryTile"));
    EXPECT_FALSE(isChosen("LibraryFacility"));
    m_game.Tap("LibraryFacility");

    // Turned on, it lights green as the check on the cell panel and on the draw do.
    const auto isLit = [&library] {
        return std::ranges::any_of(
            library.m_levelupToggleButton->GetNode().GetAllInChildren<Image>(), [](const Image* image) {
                return image->GetNode().IsActiveInHierarchy() && image->GetColor() == Theme::k_green;
            });
    };
    EXPECT_FALSE(isLit());
    library.m_levelupToggleButton->SetIsOn(true);
    m_game.Wait(0.5f);
    EXPECT_TRUE(isLit());
    // Taken from the text table, so the search works in whichever language is selected.
    const std::string note = TextTable::GetUIText("FacilityNoHigherLevel");
    int withoutLevelTwo = 0;
    for (const auto* card : library.FacilityElements()) {
        const auto& parts = card->m_facilityStatus->GetParts();
        const bool hasNote = parts.descriptionText->Text().find(note) != std::string::npos;
        const bool hasPlus = parts.titleText->Text().find('+') != std::string::npos;
        // On two bools, "not equal" means exactly one holds: a card shows either a raised title
        // with '+' or the note, never both or neither.
        EXPECT_NE(hasNote, hasPlus) << parts.titleText->Text();
        EXPECT_EQ(hasNote, !card->LevelUpStatus()) << parts.titleText->Text();
        withoutLevelTwo += hasNote;
    }
    // Makes sure that the loop met at least one card with the note; otherwise the check would pass
    // without testing that case.
    EXPECT_GT(withoutLevelTwo, 0);
    library.m_levelupToggleButton->SetIsOn(false);
    m_game.Wait(0.5f);
    for (const auto* card : library.FacilityElements())
        EXPECT_EQ(card->m_facilityStatus->GetParts().descriptionText->Text().find(note), std::string::npos);
}

TEST_F(TitleTest, AFailedLibrarySetUpDropsItsMaskAndIsTriedAgain) {
    Veteran();
    Relaunch();
    // Replaces the item card's template with one that builds nothing on its node, which makes the
    // set-up fail. The catalogue is shared, so the real templates must be registered again below.
    AssetCatalogue::Instance().AddTemplate(LibraryWindowUI::k_itemElementAddress, [](Node&) {});
    auto& library = Find<LibraryWindowUI>();
    {
        LogCapture log;
        m_game.Tap("TitleButtons/Library");
        m_game.Wait(1.5f);
        EXPECT_FALSE(log.Errors().empty());
    }
    EXPECT_FALSE(library.IsInitialized());
    // A mask left up would cover the title and block the retry, which starts from the same button.
    EXPECT_FALSE(library.m_blockMaskRoot->IsActive());
    LibraryWindowUI::RegisterCardTemplates();
    m_game.Tap("TitleButtons/Library");
    m_game.Wait(1.5f);
    EXPECT_TRUE(library.IsInitialized());
    EXPECT_TRUE(library.IsOpen());
    EXPECT_EQ(library.ItemElements().size(), LibraryWindowUI::LibraryItems().size());
}

TEST_F(TitleTest, ARankingRowShowsItsBadgeScoreAndTown) {
    Veteran();
    Relaunch();
    // One row is set up four times in this test, so each setup must also clear what the last one
    // left, such as a badge.
    auto& row = AddRankingRow(SceneManager::Instance().Root(), "Row", 1000);
    const auto badges = [&] {
        std::vector<bool> shown;
        for (Node* badge : row.m_rankImageList)
            shown.push_back(badge->IsActive());
        return shown;
    };
    Lifetime life;
    // The checks follow with no wait, so the setup has to be finished when Spawn returns.
    life.Spawn(row.SetupTask(1, 912345, "Ann", {9, 2}));
    EXPECT_EQ(badges(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(row.m_scoreText->Text(), "123.4M");
    EXPECT_TRUE(row.m_townIcon->GetSprite());
    // A copy, so it still holds the first picture after the row is set up again and can be
    // compared with the later one.
    const Sprite icon = row.m_townIcon->GetSprite();
    // An empty list gives "-" although there is a score; the same 500123 with {3, 5} reads "123".
    // Rank 4 has no badge, so the three images go dark.
    life.Spawn(row.SetupTask(4, 500123, "Bo", {}));
    EXPECT_EQ(badges(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(row.m_scoreText->Text(), "-");
    life.Spawn(row.SetupTask(2, 500123, "Cy", {3, 5}));
    EXPECT_EQ(row.m_scoreText->Text(), "123");
    EXPECT_EQ(row.m_townIcon->GetSprite().texture, icon.texture);
    life.Spawn(row.SetupTask(0, 42, "Me", {3, 1}));
    EXPECT_EQ(row.m_rankText->Text(), "-");
    // Rank 0 is shown as "-" but is not stored: the 2 of the setup before it remains.
    EXPECT_EQ(row.Rank, 2);
    EXPECT_FALSE(row.m_townIcon->GetNode().IsActive());
}

} // namespace
} // namespace Torv::Testing

namespace Torv::Testing {
namespace {

// The unnamed namespace is the same one as above, so its using directives still apply here.
TEST_F(TitleTest, TheRankingButtonShowsTheBestScoresAndTheAchievements) {
    Veteran();
    Relaunch();
    auto& leaderboards = *MobileLeaderboardManager::Instance();
    leaderboards.UpdateScore(4000, Leaderboards::Normal("OfficeTown"));
    // The higher score comes second and is the one shown. It is cut, not rounded: 123456 reads
    // "123.4K".
    leaderboards.UpdateScore(123456, Leaderboards::Normal("OfficeTown"));
    leaderboards.UpdateScore(777, Leaderboards::Challenge("LuckyTown"));
    leaderboards.SetAchievementIntValue(Achievements::Tutorial, 1, 1);
    // Gives the scores and the achievement time to be recorded before the window reads them.
    m_game.Wait(0.2f);
    m_game.Tap("TitleButtons/Ranking");
    m_game.Wait(0.5f);
    const auto text = [&](std::string_view path) { return m_game.Find(path).Get<Label>()->Text(); };
    EXPECT_EQ(text("Leaderboard/OfficeTown/NormalBest"), "123.4K");
    // No challenge score was sent for this town, so it shows "-" and does not borrow the normal
    // best.
    EXPECT_EQ(text("Leaderboard/OfficeTown/ChallengeBest"), "-");
    EXPECT_EQ(text("Leaderboard/LuckyTown/ChallengeBest"), "777");
    EXPECT_EQ(text("Leaderboard/Achievements/Count"), "1/25");
    EXPECT_TRUE(IsShown(std::string("Leaderboard/") + Achievements::Tutorial + "/Mark"));
    EXPECT_FALSE(IsShown("Leaderboard/win_streak_5/Mark"));
    m_game.Tap("Leaderboard/Close");
    m_game.Wait(0.5f);
    EXPECT_FALSE(IsShown("Leaderboard"));
}

} // namespace
} // namespace Torv::Testing
