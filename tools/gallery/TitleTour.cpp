#include "Gallery.h"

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
#include "title/view/UnlockView.h"

namespace Torv {
namespace {

using namespace App;
using namespace App::Title::View;

template <class T>
T& Get() {
    return *SceneManager::Instance().FindComponent<T>();
}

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
    run.timeStamp = "20240131235959";
    run.isFav = true;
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

    life.Spawn(Get<GameSelectView>().ShowTask());
    gallery.Wait(0.6f);
    gallery.Shoot("mode-normal");
    gallery.Tap("ModeSpecial");
    gallery.Wait(0.2f);
    gallery.Shoot("mode-special-locked");
    gallery.Tap("GameSelect/Buttons/Close");
    gallery.Wait(0.5f);

    Progress(*UserData::Instance());
    life.Spawn(Get<GameSelectView>().ShowTask());
    gallery.Wait(0.6f);
    gallery.Tap("GameSelect/Normal/Level/Prev");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-normal-level2");
    gallery.Tap("GameSelect/Normal/Town/Next");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-normal-town2");
    gallery.Tap("ModeSpecial");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-special");
    gallery.Tap("ModeChallenge");
    gallery.Wait(0.3f);
    gallery.Shoot("mode-challenge");
    gallery.Tap("GameSelect/Buttons/Close");
    gallery.Wait(0.5f);

    life.Spawn(Get<HistoryView>().ShowHistoryTask());
    gallery.Wait(0.8f);
    gallery.Shoot("history");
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

    life.Spawn(Get<RankingView>().ShowRankingWindow());
    gallery.Wait(0.6f);
    gallery.Shoot("ranking-window");
    gallery.Tap("Ranking/Close");
    gallery.Wait(0.5f);

    MobileLeaderboardManager::Instance()->ShowLeaderboard("");
    gallery.Wait(0.6f);
    gallery.Shoot("leaderboard");
    gallery.Tap("Leaderboard/Close");
    gallery.Wait(0.5f);

    gallery.Tap("TitleButtons/License");
    gallery.Wait(0.6f);
    gallery.Shoot("licence");
    gallery.Tap("License/Close");
    gallery.Wait(0.5f);

    auto& unlock = Get<UnlockView>();
    life.Spawn(unlock.UnlockTownTask("ResourceTown"));
    gallery.Wait(3);
    gallery.Shoot("unlock-town");
    gallery.Tap("Unlock/Backdrop");
    gallery.Wait(0.3f);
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
