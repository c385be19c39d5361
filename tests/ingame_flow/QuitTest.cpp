#include "support/RunFixture.h"

#include "core/run/RunLevel.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame::Data;

/// What the saves hold, as far as a quit can change it.
struct Saved {
    std::optional<int> snapshotRound; ///< The suspended run's stage, if there is one.
    bool isSnapshotRegistered = false;
    std::vector<bool> history; ///< Whether each run in the history counts as a success, oldest first.
    int streak = 0;
    bool isLevelCleared = false;

    bool operator==(const Saved&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Saved& saved) {
        out << "snapshot " << (saved.snapshotRound ? std::to_string(*saved.snapshotRound) : "none")
            << (saved.isSnapshotRegistered ? " registered" : "") << ", history";
        for (const bool isClear : saved.history)
            out << (isClear ? " clear" : " failed");
        return out << ", streak " << saved.streak << (saved.isLevelCleared ? ", level cleared" : "");
    }
};

class QuitTest;

/// A moment at which the game may be closed, and what the game's own way on from there leaves in the saves: the
/// answer that the window asks for, or the menu's way to the title where the stage can still be left.
struct QuitCase {
    const char* name;
    void (*reach)(QuitTest&);
    Saved expected;

    friend void PrintTo(const QuitCase& state, std::ostream* out) { *out << state.name; }
};

class QuitTest : public RunFixture, public ::testing::WithParamInterface<QuitCase> {
public:
    using RunFixture::endlessAnswer;
    using RunFixture::IsRunning;
    using RunFixture::IsShown;
    using RunFixture::Outcome;
    using RunFixture::Play;
    static constexpr std::string_view k_shop = k_shopClose;
    static constexpr std::string_view k_question = k_messageSecondButton;
    static constexpr std::string_view k_cards = "FacilitySelect/Root/Cards";
    static constexpr std::string_view k_tilePicker = "TileSelect/Overlay";
    static constexpr std::string_view k_records = "RecordWindow/Root";
    static constexpr std::string_view k_menu = "MainMenu/Root";
    static constexpr std::string_view k_menuRetry = "MainMenu/Root/Panel/Buttons/Retry";

    /// Steps, answering what asks the player on the way, until the condition holds.
    void Until(const std::function<bool()>& condition) {
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                if (condition())
                    return true;
                Answer();
                return false;
            },
            150));
    }

    /// Taps until the condition holds, answering nothing else.
    void TapUntil(std::string_view path, const std::function<bool()>& condition) {
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                if (condition())
                    return true;
                TapIfShown(path);
                return false;
            },
            10));
    }

    /// Lets the second stage run to its end with the outcome, and steps until the condition holds after it.
    void EndSecondStage(Outcome outcome, const std::function<bool()>& condition) {
        Until([&] { return IsRunning(); });
        Play().Money = outcome == Outcome::Clear ? BigInteger(1) << 40 : BigInteger(0);
        Until([&] { return ends == 2 && condition(); });
    }

    /// The second stage becomes the level's last.
    void MakeLastStage() {
        Until([&] { return IsRunning(); });
        Play().StageLevel = App::InGame::Data::RunLevelStageCount() - 1;
    }

    bool IsMessageUp() { return IsShown(k_messageButton); }
    bool IsResultUp() { return IsShown(k_resultTitle); }

    Saved Read() {
        auto& saves = Saves();
        Saved saved;
        if (saves.InterruptionData) {
            saved.snapshotRound = saves.InterruptionData->currentRound;
            saved.isSnapshotRegistered = saves.InterruptionData->playRecordData.isClearRegistered;
        }
        for (const auto& run : saves.HistoryDataList)
            saved.history.push_back(run.isClear);
        saved.streak = saves.StatisticsData.currentWinStreak;
        saved.isLevelCleared = !saves.StageClearStatus.GetClearList("OfficeTown").empty();
        return saved;
    }

    int ends = 0;
};

/// Each case starts in a run of the first level whose first stage has been cleared, with a streak of 2 in the saves.
const QuitCase k_cases[] = {
    {"TheDraw", [](QuitTest& t) { t.Until([&] { return t.IsShown(QuitTest::k_cards); }); }, {1, false, {}, 2}},
    {"ATilePick",
     [](QuitTest& t) {
         t.Until([&] { return t.IsShown(QuitTest::k_cards) && t.Find(QuitTest::k_cards).ChildCount() > 0; });
         t.GetEngine().StepSeconds(1);
         // Tapped twice where the option asks for it.
         Node& card = *t.Find(QuitTest::k_cards).Child(0).Find("Body");
         ASSERT_TRUE(t.GetEngine().StepUntil(
             [&] {
                 if (t.IsShown(QuitTest::k_tilePicker))
                     return true;
                 t.GetEngine().Tap(card);
                 return false;
             },
             10));
     },
     {1, false, {}, 2}},
    {"TheRecordsWindow",
     [](QuitTest& t) {
         t.Until([&] { return t.IsRunning(); });
         t.TapUntil("RecordsButton", [&] { return t.IsShown(QuitTest::k_records); });
     },
     {1, false, {}, 2}},
    {"TheClearMessage",
     [](QuitTest& t) { t.EndSecondStage(QuitTest::Outcome::Clear, [&] { return t.IsMessageUp(); }); },
     {1, false, {}, 2}},
    {"TheShop",
     [](QuitTest& t) { t.EndSecondStage(QuitTest::Outcome::Clear, [&] { return t.IsShown(QuitTest::k_shop); }); },
     {1, false, {}, 2}},
    {"TheGameOverMessage",
     [](QuitTest& t) { t.EndSecondStage(QuitTest::Outcome::Fail, [&] { return t.IsMessageUp(); }); },
     {std::nullopt, false, {false}, 0}},
    {"TheResultOfAFailure",
     [](QuitTest& t) { t.EndSecondStage(QuitTest::Outcome::Fail, [&] { return t.IsResultUp(); }); },
     {std::nullopt, false, {false}, 0}},
    {"TheLevelClearMessage",
     [](QuitTest& t) {
         t.MakeLastStage();
         t.EndSecondStage(QuitTest::Outcome::Clear, [&] { return t.IsMessageUp(); });
     },
     {1, true, {}, 3, true}},
    {"TheEndlessQuestion",
     [](QuitTest& t) {
         t.MakeLastStage();
         t.EndSecondStage(QuitTest::Outcome::Clear, [&] { return t.IsShown(QuitTest::k_question); });
     },
     {1, true, {}, 3, true}},
    {"TheResultOfALevelClear",
     [](QuitTest& t) {
         t.MakeLastStage();
         t.endlessAnswer = 1;
         t.EndSecondStage(QuitTest::Outcome::Clear, [&] { return t.IsResultUp(); });
     },
     {std::nullopt, false, {true}, 3, true}},
    {"TheClearThatEndsAnEndlessRun",
     [](QuitTest& t) {
         t.Until([&] { return t.IsRunning(); });
         t.Play().IsEndEndlessMode = true;
         t.EndSecondStage(QuitTest::Outcome::Clear, [&] { return t.IsMessageUp(); });
     },
     {std::nullopt, false, {true}, 2}},
    {"TheMenusRetry",
     [](QuitTest& t) {
         t.Until([&] { return t.IsRunning(); });
         t.TapUntil("MenuButton", [&] { return t.IsShown(QuitTest::k_menu); });
         t.GetEngine().StepSeconds(0.5f);
         t.Tap(QuitTest::k_menuRetry);
     },
     {std::nullopt, false, {}, 0}},
};

TEST_P(QuitTest, AQuitKeepsWhatTheGamesOwnWayOnWouldKeep) {
    Saves().StatisticsData.currentWinStreak = 2;
    Saves().SaveUserData();
    LoadRun();
    Subscription counter = Logic()->OnStageEnd().Subscribe([this](const StageEndArgs&) { ++ends; });
    WaitForStageStart();
    Play().Money = BigInteger(1) << 40;
    Until([&] { return ends == 1; });

    GetParam().reach(*this);
    if (HasFatalFailure())
        return;
    counter.Dispose();
    Restart();
    EXPECT_EQ(Read(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, QuitTest, ::testing::ValuesIn(k_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Torv::Testing
