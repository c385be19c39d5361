/*
 * Walks through the title screen's windows, opening each one, waiting for it to settle, shooting
 * it and closing it before the next. The mode selection is shot twice, first with the save as
 * found and then after a helper has written progress into it, so the locked views must come first.
 * The history shots depend on the runs added by that same helper. Some views are filled directly
 * with sample rows or scores where the tour has no play behind it.
 */
#include "Gallery.h"

#include "core/save/ScreenShotUtility.h"
#include "core/save/UserData.h"
#include "core/service/LocalGamesService.h"
#include "core/service/MobileLeaderboardManager.h"
#include "title/library/LibraryWindowUI.h"
#include "title/view/DemoEventViews.h"
#include "title/view/GameSelectView.h"
#include "title/view/HistoryView.h"
#include "title/view/LicenseView.h"
#include "title/view/RankingView.h"
#include "title/view/StatisticsView.h"
#include "title/view/TitleButtonGroup.h"
#include "title/view/UnlockView.h"

namespace Torv {
namespace {

using namespace App;
using namespace App::Title::View;

// Searches the loaded scenes for the component and dereferences the result unchecked, so it may
// only be used for views the title scene contains.
template <class T>
T& Get() {
    return *SceneManager::Instance().FindComponent<T>();
}

// Writes into the save object it is given: the clear lists, challenge data and statistics are
// replaced, while the two runs are appended to whatever history is there. Calling it twice would
// therefore double the runs but leave the rest the same.
void Progress(UserData& save) {
    save.IsFirstPlay = false;
    auto& status = save.StageClearStatus;
    status.OfficeTownClearList = {"Level1", "Level2"};
    status.ResourceTownClearList = {"Level1"};
    status.MerchantTownClearList = {"Level1"};
    status.RobotTownClearList = {"Level1"};
    status.LuckyTownClearList = {"Level1", "Special1"};
    status.OfficeTownChallengeData = {12, BigInteger(1234567)};
    save.StatisticsData = {BigInteger(98765), 5, 2};
    PlayRecordHistoryData run;
    run.townID = "OfficeTown";
    run.levelID = "Level2";
    run.isClear = true;
    run.totalMoney = BigInteger(1200005);
    run.totalWorkCount = 321;
    run.developmentLevel = 4;
    run.getResources = {12, 30, 7};
    run.useResources = {5, 9, 2};
    run.itemList = {"Passport", "StaffBadge", "Paperwork"};
    // The tour passes this same string to CreateScreenShotTask, which ties the picture taken there
    // to this run. Change both together.
    run.timeStamp = "20240131235959";
    run.isFav = true;
    // The list stores a copy, so `run` can be altered below without touching this entry. Fields
    // not set again, such as the work count of 321 and the resources, carry over into the second
    // run.
    save.HistoryDataList.push_back(run);
    run.townID = "ResourceTown";
    run.levelID = "Level1";
    run.isClear = false;
    run.isFav = false;
    run.totalMoney = BigInteger(45678);
    run.timeStamp = "20240201100000";
    run.itemList = {};
    save.HistoryDataList.push_back(run);
}

const Tour k_tour("title", [](Gallery& gallery) {
    Lifetime life;
    gallery.Wait(1.5f);
    gallery.Shoot("title");
    // As after a run left in the middle.
    Node& resume = Get<TitleButtonGroup>().m_continueButton->GetNode();
    resume.SetActive(true);
    gallery.Wait(0.3f);
    gallery.Shoot("title-continue");
    resume.SetActive(false);

    life.Spawn(Get<GameSelectView>().ShowTask());
    gallery.Wait(0.6f);
    gallery.Shoot("mode-normal");
    gallery.Tap("GameSelect/Normal/Town/Next");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-normal-locked");
    // Goes back to the first town, undoing the Next above before the mode is changed.
    gallery.Tap("GameSelect/Normal/Town/Prev");
    gallery.Wait(0.3f);
    gallery.Tap("ModeSpecial");
    // Off the tab, whose description would cover the level.
    gallery.GetEngine().Hover({4, 4});
    gallery.Wait(0.2f);
    gallery.Shoot("mode-special-locked");
    gallery.Tap("GameSelect/Buttons/Close");
    gallery.Wait(0.5f);

    // Must stay after the locked shots and before the selection is opened again, so that the new
    // opening works from the changed save.
    Progress(*UserData::Instance());
    life.Spawn(Get<GameSelectView>().ShowTask());
    gallery.Wait(0.6f);
    gallery.Tap("GameSelect/Normal/Level/Prev");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-normal-level2");
    // The note of a town's item, over the town's picture.
    {
        const Node& item = gallery.Find("GameSelect/Normal/Town/TownItemHolder/TownItem");
        // Hover takes screen coordinates, so the centre of the item's own rectangle is converted
        // first.
        gallery.GetEngine().Hover(item.LocalToScreen(item.LocalRect().Center()));
        gallery.Wait(0.2f);
        gallery.Shoot("mode-normal-town-item");
        // Moves the pointer off the item again, so its note does not stay over the next shots.
        gallery.GetEngine().Hover({4, 4});
    }
    gallery.Tap("GameSelect/Normal/Town/Next");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-normal-town2");
    gallery.Tap("ModeSpecial");
    gallery.GetEngine().Hover({4, 4});
    gallery.Wait(0.3f);
    gallery.Shoot("mode-special");
    gallery.Tap("ModeChallenge");
    gallery.Wait(0.3f);
    // The tap leaves the pointer on the tab, so its description is up here; the hover to the
    // corner then clears it for the second shot of the same mode.
    gallery.Shoot("mode-challenge-description");
    gallery.GetEngine().Hover({4, 4});
    gallery.Wait(0.1f);
    gallery.Shoot("mode-challenge");
    gallery.Tap("GameSelect/Buttons/Close");
    gallery.Wait(0.5f);

    // The cleared run's picture: the town behind the title, as a run's end would have caught its board.
    const std::array<const char*, 3> k_overTown{"Logo", "TaglinePlate", "TitleButtons"};
    // The title's own elements are hidden only while the picture is made. The wait after the task
    // has to come before they are shown again, or they could end up in the picture.
    for (const char* name : k_overTown)
        gallery.Find(name).SetActive(false);
    life.Spawn(App::ScreenShotUtility::CreateScreenShotTask("20240131235959"));
    gallery.Wait(0.2f);
    for (const char* name : k_overTown)
        gallery.Find(name).SetActive(true);

    // A save without a run first, then the runs of the save.
    auto runs = std::exchange(UserData::Instance()->HistoryDataList, {});
    life.Spawn(Get<HistoryView>().ShowHistoryTask());
    gallery.Wait(0.8f);
    gallery.Shoot("history-empty");
    gallery.Tap("History/Close");
    gallery.Wait(0.5f);
    UserData::Instance()->HistoryDataList = std::move(runs);
    life.Spawn(Get<HistoryView>().ShowHistoryTask());
    gallery.Wait(0.8f);
    gallery.Shoot("history");
    // front() needs at least one item, which the two runs added by Progress provide.
    gallery.GetEngine().Tap(Get<HistoryView>().Items().front()->GetNode());
    gallery.Wait(0.5f);
    gallery.Shoot("history-items");
    gallery.Tap("History/Close");
    gallery.Wait(0.5f);

    life.Spawn(Get<StatisticsView>().ShowStatisticsTask());
    gallery.Wait(0.6f);
    gallery.Shoot("statistics");
    gallery.Tap("Statistics/Close");
    gallery.Wait(0.5f);

    life.Spawn(Get<LibraryWindowUI>().OpenTask());
    gallery.Wait(1.5f);
    gallery.Shoot("library-facilities");
    gallery.Tap("LevelUp/Toggle");
    gallery.Wait(0.5f);
    gallery.Shoot("library-facilities-level2");
    gallery.Tap("LibraryItem");
    gallery.Wait(0.3f);
    gallery.Shoot("library-items");
    gallery.Tap("LibraryCapsule");
    gallery.Wait(0.3f);
    gallery.Shoot("library-capsules");
    gallery.Tap("LibraryTile");
    gallery.Wait(0.3f);
    gallery.Shoot("library-tiles");
    gallery.Tap("Library/Window/Close");
    gallery.Wait(0.5f);

    // No flow fills the title's own ranking window; the shot shows it with rows as a ranking would fill it.
    auto& ranking = Get<RankingView>();
    // The sample rows are ordered by the first number in `details`, and by score only where that
    // number is equal. Rank 6 has the highest score of all, 99100, but its 7 puts it below the 8s
    // and 9s. Keep this order when adding rows, since the rank is typed in and not computed.
    struct Entry {
        int rank;
        int score;
        const char* name;
        std::vector<int> details;
    };
    const std::vector<Entry> entries{
        {1, 98765, "Mika", {9, 4}}, {2, 45120, "Olli", {9, 2}}, {3, 12034, "Sanna", {9, 0}}, {4, 87650, "Jun", {8, 3}},
        {5, 43200, "Lin", {8, 1}},  {6, 99100, "Aaro", {7, 4}}, {7, 51000, "Emma", {7, 2}}};
    for (const Entry& entry : entries) {
        // The rank makes each node name unique, from Row1 to Row7.
        RankingUI& row = AddRankingRow(*ranking.m_listContent, "Row" + std::to_string(entry.rank), 1140);
        life.Spawn(row.SetupTask(entry.rank, entry.score, entry.name, entry.details));
    }
    // The player's own row is separate from the list, so its rank of 12 needs no matching entry
    // among the seven above.
    life.Spawn(ranking.m_myRank->SetupTask(12, 30500, "You", {7, 0}));
    life.Spawn(ranking.ShowRankingWindow());
    gallery.Wait(0.6f);
    gallery.Shoot("ranking-window");
    gallery.Tap("Ranking/Close");
    gallery.Wait(0.5f);

    auto& leaderboards = *MobileLeaderboardManager::Instance();
    // Opened once before any score is sent and again after, to show both states of the same
    // window.
    leaderboards.ShowLeaderboard("");
    gallery.Wait(0.6f);
    gallery.Shoot("leaderboard");
    gallery.Tap("Leaderboard/Close");
    gallery.Wait(0.5f);
    // After a few runs: best scores in most towns, and some achievements.
    const std::vector<std::pair<std::string, std::int64_t>> scores{
        {Leaderboards::Normal("OfficeTown"), 1234567},    {Leaderboards::Normal("ResourceTown"), 98000},
        {Leaderboards::Normal("MerchantTown"), 45210},    {Leaderboards::Normal("RobotTown"), 7300},
        {Leaderboards::Challenge("OfficeTown"), 3456789}, {Leaderboards::Challenge("LuckyTown"), 120450}};
    // The pairs hold the board first, but UpdateScore takes the score first.
    for (const auto& [board, score] : scores)
        leaderboards.UpdateScore(score, board);
    // The braced list needs one common type, so the constants mixed with the literals here must be
    // const char* as well.
    for (const char* achievement : {Achievements::Tutorial, "clear_Level2", "clear_Level3", "town_OfficeTown",
                                    "town_ResourceTown", Achievements::Challenge10, Achievements::WinStreak3})
        leaderboards.SetAchievementIntValue(achievement, 1, 1);
    gallery.Wait(0.2f);
    leaderboards.ShowLeaderboard("");
    gallery.Wait(0.6f);
    gallery.Shoot("leaderboard-scores");
    gallery.Tap("Leaderboard/Close");
    gallery.Wait(0.5f);

    gallery.Tap("TitleButtons/License");
    gallery.Wait(0.6f);
    gallery.Shoot("licence");
    gallery.Tap("License/Close");
    gallery.Wait(0.5f);

    auto& unlock = Get<UnlockView>();
    life.Spawn(unlock.UnlockTownTask("ResourceTown"));
    // The unlock scenes get 3 and 4 seconds, far more than the windows above, so that the shot
    // shows their end and not a middle frame.
    gallery.Wait(3);
    gallery.Shoot("unlock-town");
    gallery.Tap("Unlock/Backdrop");
    gallery.Wait(0.3f);
    // Uses the same view as the town unlock, which is why that one is dismissed by its backdrop
    // first.
    life.Spawn(unlock.UnlockModeTask());
    gallery.Wait(4);
    gallery.Shoot("unlock-mode");
    gallery.Tap("Unlock/Backdrop");
    gallery.Wait(0.3f);

    life.Spawn(Get<DemoEventStageView>().ShowTask());
    gallery.Wait(0.8f);
    gallery.Shoot("demo-stage");
    gallery.Tap("DemoStage/Close");
    gallery.Wait(0.8f);
    life.Spawn(Get<DemoEventMessageView>().ShowTask());
    gallery.Wait(0.8f);
    gallery.Shoot("demo-message");
    gallery.Tap("DemoMessage/Close");
    gallery.Wait(0.8f);
    life.Spawn(Get<DemoEventClearView>().ShowTask());
    gallery.Wait(0.8f);
    gallery.Shoot("demo-clear");
    gallery.Tap("DemoClear/Close");
    gallery.Wait(0.8f);
});

} // namespace
} // namespace Torv
