#include "Gallery.h"

#include "core/run/PlayData.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "ingame/flow/hud/HudViews.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/hud/TokenView.h"
#include "ingame/flow/windows/GameClearWindow.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/flow/windows/UpdateRankingView.h"
#include "ingame/flow/windows/WindowViews.h"
#include "ui/theme/Theme.h"

namespace Torv {
namespace {

namespace TextTable = App::TextTable;
using namespace App::InGame::Data;
using namespace App::InGame::View;

std::string Converted(const char* key) {
    return App::TextUtility::ConvertTagText(TextTable::GetUIText(key));
}

const Tour k_tour("hud", [](Gallery& gallery) {
    std::optional<HudViews> hud;
    std::optional<WindowViews> windows;
    gallery.GetEngine().Scenes().AddScene("HudTour", [&](Node& root) {
        Node& canvas = root.AddChild("Canvas").Stretch();
        canvas.Add<Image>(Theme::k_grass);
        hud.emplace(BuildHudViews(canvas));
        windows.emplace(BuildWindowViews(canvas));
    });
    auto& play = *PlayData::Instance();
    play.GameLevelID = "Level5";
    gallery.GetEngine().Scenes().LoadScene("HudTour");
    gallery.Wait(0.1f);

    Lifetime life;
    life.Spawn(hud->stageInfo.SetupTask());
    hud->stageInfo.UpdateRoundText();
    hud->tokens.AddCount(TokenType::FacilityRelottery, 2);
    hud->tokens.AddCount(TokenType::FacilityReplace, 1);
    hud->tokens.AddCount(TokenType::ShopMoney, 12);
    life.Spawn(hud->timer.StageStartTask(
        {.TargetAmount = 125000, .TimeLimit = 60, .FacilityUpgradeInfos = {{10, 0}, {30, 2}, {50, 0}}}));
    gallery.Wait(3);
    life.Spawn(hud->timer.UpdateTimerTask({22}));
    life.Spawn(hud->timer.DestroyUpgradeIconTask());
    gallery.Wait(1);
    gallery.Shoot("hud");
    for (int i = 0; i < 3; ++i)
        gallery.Tap("Speed/Button");
    gallery.Shoot("hud-speed-stopped");
    gallery.GetEngine().Hover(hud->stageInfo.GetParts().icon->GetNode().LocalToScreen({0, 0}));
    gallery.Shoot("hud-level-rules");
    gallery.GetEngine().Hover({4, 4});

    MessageWindow& message = windows->message;
    life.Spawn(message.ShowTask(Converted("Level5"), TextTable::GetUIText("YesText")));
    gallery.Wait(0.6f);
    gallery.Shoot("message");
    life.Spawn(message.ShowTask(Converted("Special2"), TextTable::GetUIText("YesText"), true, true));
    gallery.Wait(1);
    gallery.Shoot("message-portrait");
    life.Spawn(message.HideTask(true));
    gallery.Wait(1);
    life.Spawn(message.ShowTask(Converted("ContinueDestructionText"), TextTable::GetUIText("YesText"),
                                TextTable::GetUIText("NoText"), false, true));
    gallery.Wait(0.6f);
    gallery.Shoot("message-two-buttons");
    life.Spawn(message.ShowTask_EndlessMode(Converted("Challenge"), TextTable::GetUIText("YesText")));
    gallery.Wait(1);
    gallery.Shoot("message-endless");
    gallery.Tap("MessageWindow/Map");
    gallery.Shoot("message-board-view");
    gallery.Tap("MessageWindow/Return");
    life.Spawn(message.HideTask(true));
    gallery.Wait(1);

    play.StageLevel = 7;
    play.PlayRecordData.totalMoney = BigInteger("98765432");
    play.PlayRecordData.mvpFacilityID = "Windmill";
    play.PlayRecordData.mvpFacilityReward = 4321000;
    for (const int money : {1200, 56000, 870000}) {
        auto stage = std::make_shared<StageRecordData>();
        stage->stageMoney = money;
        play.StageRecordList.push_back(stage);
    }
    life.Spawn(windows->result.ShowTask(true));
    gallery.Wait(0.6f);
    gallery.Shoot("result");
    gallery.Tap("GameResult/Retry");
    gallery.Wait(0.6f);

    life.Spawn(windows->gameClear.ShowTask());
    gallery.Wait(0.6f);
    gallery.Shoot("game-clear");
    gallery.Tap("GameClear/Confirm");
    life.Spawn(windows->gameClear.HideTask());
    gallery.Wait(0.6f);

    life.Spawn(windows->updateRanking.ShowTask(2, 4815162));
    gallery.Wait(5);
    gallery.Shoot("new-record");

    // The challenge level has no name and no last stage.
    play.GameLevelID = "Challenge";
    gallery.GetEngine().Scenes().LoadScene("HudTour");
    gallery.Wait(0.1f);
    life.Spawn(hud->stageInfo.SetupTask());
    hud->stageInfo.UpdateRoundText();
    gallery.Wait(0.1f);
    gallery.Shoot("hud-challenge");
});

} // namespace
} // namespace Torv
