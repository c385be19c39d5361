#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/platform/Engine.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/scenery/FacilityView.h"
#include "ingame/board/scenery/SceneryViews.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "support/BoardScene.h"
#include "ui/input/DoubleClickChecker.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

using namespace App::InGame::View;
using App::InGame::SceneView;
namespace Settings = App::Settings;
namespace Data = App::InGame::Data;

/// The board's views alone in a scene of the real game, set up and in a stage.
class BoardViewFixture : public ::testing::Test, public BoardScene {
protected:
    /// `beforeSetup` runs once the scene is loaded, before the board is set up.
    explicit BoardViewFixture(bool tapTwice = false, const std::function<void()>& beforeSetup = {})
        : BoardScene(tapTwice) {
        // Pictures are not what these tests look at.
        StubFacilityPictures(true);
        GetEngine().Scenes().AddScene("Board", [](Node& root) { BuildBoardViews(root); });
        GetEngine().Scenes().LoadScene("Board");
        Wait(0.1f);
        board = &SceneView<TileViewManager>();
        if (beforeSetup)
            beforeSetup();
        Await(board->SetupTask());
        board->SetCollider(true);
        Await(board->StageStartTask());
    }

    TileView& Tile(Vec2Int position) { return *board->GetTile(position); }

    void Place(Vec2Int position, const std::string& id, int level = 1) {
        Await(Tile(position).SetFacilityTask(id, level, false));
    }

    /// The facility instances under the cell, pending destruction or not.
    int FacilityCount(Vec2Int position) { return Tile(position).GetNode().Find("Facility")->ChildCount(); }

    void TapTile(Vec2Int position) { ASSERT_TRUE(GetEngine().Tap(Tile(position).GetNode())); }

    Data::UpdateTileArgs Change(Vec2Int position, std::string id, int level) {
        return {.TileIndex = position,
                .UpdateType = Data::TileUpdateType::Change,
                .FacilityID = std::move(id),
                .Level = level};
    }

    static Data::UpdateTileArgs Remove(Vec2Int position) {
        return {.TileIndex = position, .UpdateType = Data::TileUpdateType::Remove};
    }

    /// A facility of the master data with a level-up.
    static const Settings::FacilitySetting::FacilityData& Facility(int which = 0) {
        for (const auto& row : Settings::FacilitySetting::Instance()->FacilityDataList)
            if (row.MaxLevel >= 2 && which-- == 0)
                return row;
        throw std::logic_error("The master data has too few facilities");
    }
};

} // namespace Torv::Testing
