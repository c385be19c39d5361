/*
 * Photographs the board, its info panel and its tile picker for the "board" tour, with no run
 * behind them. BoardScene builds the views in a scene of its own and keeps a 5 by 5 grid of tile
 * data beside them. Put and Ground change a tile's view and its data together, because the panel
 * and the picker are later given data from that grid. The shots build on one another, from two
 * facilities to a nearly full board, then the panel and last the picker, so their order matters.
 */
#include "Gallery.h"
#include "StageHeader.h"

#include "core/settings/FacilitySetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/runtime/Runtime.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ingame/board/tiles/TileBackGroundView.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/HudViews.h"
#include "ingame/panels/PanelViews.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv {
namespace {

using namespace App::InGame::View;
using App::InGame::SceneView;
namespace Data = App::InGame::Data;
namespace Settings = App::Settings;

/// The facilities of the master data that have a level-up, in table order.
std::vector<const Settings::FacilitySetting::FacilityData*> Facilities() {
    std::vector<const Settings::FacilitySetting::FacilityData*> rows;
    // The pointers refer to the setting's own list, so they hold only while that list is left
    // unchanged.
    for (const auto& row : Settings::FacilitySetting::Instance()->FacilityDataList)
        if (row.MaxLevel >= 2)
            rows.push_back(&row);
    return rows;
}

/// The in-game screen's views, without a run behind them: the board is filled by hand.
struct BoardScene {
    explicit BoardScene(Gallery& gallery) : gallery(gallery) {
        auto& scenes = gallery.GetEngine().Scenes();
        scenes.AddScene("BoardTour", [](Node& root) {
            BuildRewardViews(root);
            BuildBoardViews(root);
            BuildPanelViews(root);
            (void)BuildHudViews(root);
        });
        // The scene is loaded and given a moment before SceneView looks up its views.
        scenes.LoadScene("BoardTour");
        gallery.Wait(0.2f);
        board = &SceneView<TileViewManager>();
        Run(board->SetupTask());
        board->SetCollider(true);
        Run(board->StageStartTask());
        SceneView<RoundMoneyView>().StageStart();
        ShowStageHeader(gallery, life, "Level1", 160);
    }

    void Run(Task<> task) {
        // The task gets 0.6 seconds and is not checked for completion: one that takes longer goes
        // on in `life` while the next step starts.
        life.Spawn(std::move(task));
        gallery.Wait(0.6f);
    }

    Data::TileData& Put(Vec2Int tile, int which, int level) {
        // `which` wraps around, so a growing counter can be passed in, but there must be at least
        // one facility with a level-up.
        const auto& row = *Facilities()[which % Facilities().size()];
        Run(board->GetTile(tile)->SetFacilityTask(row.ID, level, false));
        auto& data = tiles.At(tile);
        // The reward is made up from the level: 10 at level 1, 20 at level 2.
        data.Facility = Data::FacilityData{.ID = row.ID, .Status = {.Level = level, .WorkReward = 10 * level}};
        return data;
    }

    void Ground(Vec2Int tile, int which) {
        const auto& grounds = Settings::GroundSetting::Instance()->GroundDataList;
        const auto& row = grounds[which % grounds.size()];
        Run(board->GetTile(tile)->SetGroundTask(row.ID));
        // Only the ground changes in the data, so a facility already put on the tile stays.
        tiles.At(tile).GroundID = row.ID;
    }

    Gallery& gallery;
    TileViewManager* board = nullptr;
    Data::Grid<Data::TileData> tiles{5, 5};
    // Declared last and so destroyed first, before the grid and the references above it.
    Lifetime life;
};

const Tour k_tour("board", [](Gallery& gallery) {
    BoardScene scene(gallery);
    scene.Put({2, 2}, 0, 1);
    scene.Put({1, 3}, 3, 1);
    gallery.Wait(0.3f);
    gallery.Shoot("board-early");

    // A late board: every cell but a few built on, some on grounds, towns around, a payout on its way.
    int which = 2;
    // The first test leaves (1, 1), (2, 4), (3, 0) and (4, 3) empty: (4, 3) gives 4 + 6 = 10, and
    // 10 % 7 is 3. The second keeps the two facilities of the early board. A level of 2 needs x
    // and y both odd, which among the cells filled here holds for (3, 1) and (3, 3).
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if ((x + 2 * y) % 7 != 3 && !scene.tiles.At(x, y).Facility)
                scene.Put({x, y}, which++, 1 + (x * y) % 2);
    // Replaces the level 2 facility that the loop put here with a level 1 one, the same kind as on
    // (1, 3).
    scene.Put({3, 3}, 3, 1);
    scene.Ground({0, 0}, 0);
    scene.Ground({4, 1}, 1);
    scene.Ground({3, 3}, 2);
    auto& towns = SceneView<TileBackGroundView>();
    // Slots count from 1, so the last one equals SlotCount(). The tasks are spawned without a wait
    // between them, and the pause after the loop serves them all.
    for (int slot = 1; slot <= towns.SlotCount(); ++slot)
        scene.life.Spawn(towns.AddCityTask(slot));
    gallery.Wait(1.2f);
    scene.life.Spawn(scene.board->UpdateTileTask({.TileIndex = {2, 1}, .UpdateType = Data::TileUpdateType::WorkStart}));
    scene.board->GetTile({2, 1})->UpdateProgress(0.6f);
    scene.life.Spawn(scene.board->UpdateTileTask(
        {.TileIndex = {4, 4}, .UpdateType = Data::TileUpdateType::Constant, .BaseReward = 120, .Reward = 120}));
    // Short enough to catch the payout on its way; the longer wait after the shot lets it finish.
    gallery.Wait(0.15f);
    gallery.Shoot("board-late");
    gallery.Wait(1.5f);

    // The info panel on a facility that stands on a ground, its range lit.
    auto& panel = SceneView<TileInfoPanelView>();
    scene.Run(panel.ShowTileInfoPanelTask({.SelectTile = scene.tiles.At(3, 3), .TileIndex = {3, 3}}));
    gallery.Shoot("info-panel");
    scene.Run(panel.ShowTileInfoPanelTask({.SelectTile = scene.tiles.At(3, 3), .TileIndex = {3, 3}}));

    // A facility that earns, with a row of bonuses, and its level 2 preview on.
    Vec2Int earner{0, 0};
    // Goes along x first, then on to the next y: (4, 0) is followed by (0, 1). The empty check
    // comes first because the second test reads the facility's ID. There is no check for the
    // board's end, so at least one facility on it must have IsReword set.
    while (!scene.tiles.At(earner).Facility ||
           !Settings::FacilitySetting::Instance()->FindFacilityData(scene.tiles.At(earner).Facility->ID)->IsReword)
        earner = earner.x < 4 ? Vec2Int{earner.x + 1, earner.y} : Vec2Int{0, earner.y + 1};
    // A copy, so the bonuses added below stay out of the grid that the picker is given later.
    Data::TileData bonused = scene.tiles.At(earner);
    for (const char* value : {"+5", "×1.5", "+12"})
        bonused.Facility->Status.FacilityStatusBuffDataList.push_back(
            {.Value = 5, .ValueText = value, .IconAddress = "Sprite/Icon/Coin.png"});
    scene.Run(panel.ShowTileInfoPanelTask({.SelectTile = bonused, .TileIndex = earner}));
    gallery.Shoot("info-panel-bonuses");
    Node& preview = *panel.GetParts().enhanceCheck;
    // Hover takes a point on the screen, so the centre of the node's own rectangle is converted
    // first.
    gallery.GetEngine().Hover(preview.LocalToScreen(preview.LocalRect().Center()));
    gallery.Wait(0.3f);
    gallery.Shoot("info-panel-preview");
    // Moves the pointer off the check again, so that the preview does not stay on for the next
    // steps.
    gallery.GetEngine().Hover({0, 0});
    gallery.Wait(0.3f);
    scene.Run(panel.ShowTileInfoPanelTask({.SelectTile = bonused, .TileIndex = earner}));

    // The picker for a card that upgrades one tile and may go on the empty ones.
    auto choice = std::make_shared<Data::ChoiceFacilityData>();
    const auto& upgraded = *scene.tiles.At(1, 3).Facility;
    choice->ID = upgraded.ID;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (!scene.tiles.At(x, y).Facility || Vec2Int{x, y} == Vec2Int{1, 3}) {
                // The two lists run in parallel, one status for each tile. Here they hold five
                // entries, (1, 1), (1, 3), (2, 4), (3, 0) and (4, 3), with the levels 1, 2, 1, 1,
                // 1.
                choice->PlaceableTileIndex.push_back({x, y});
                choice->PlacedFacilityStatus.push_back({.Level = Vec2Int{x, y} == Vec2Int{1, 3} ? 2 : 1});
            }
    Data::UpgradeFacilityArgs args{.CurrentTileDataList = scene.tiles};
    auto& picker = SceneView<TileSelectView>();
    scene.Run(picker.SetupTask(args, choice));
    // The task is held in a local to keep it alive while the picker is open. It is left by Cancel
    // below, and its result is not read.
    Task<Vec2Int> pick = picker.SelectTileAsync(args, choice);
    // With the player's tap-twice option on, a first tap focuses; with it off, hovering does.
    Node& upgradeTile = scene.board->GetTile({1, 3})->GetNode();
    if (DoubleClickChecker::m_enabled)
        gallery.GetEngine().Tap(upgradeTile);
    else
        gallery.GetEngine().Hover(upgradeTile.LocalToScreen(upgradeTile.LocalRect().Center()));
    gallery.Wait(0.6f);
    gallery.Shoot("picker");
    gallery.Tap("TileSelect/Overlay/Prompt/Buttons/Cancel");
    gallery.Wait(0.5f);
});

} // namespace
} // namespace Torv
