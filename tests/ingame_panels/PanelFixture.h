#pragma once

#include "core/run/PlayData.h"
#include "core/settings/FacilitySetting.h"
#include "engine/platform/Engine.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/scenery/FacilityView.h"
#include "ingame/board/scenery/SceneryViews.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/panels/PanelViews.h"
#include "support/BoardScene.h"
#include "support/LogCapture.h"
#include "ui/input/DoubleClickChecker.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

using namespace App::InGame::View;
using App::InGame::SceneView;
namespace Settings = App::Settings;
namespace Data = App::InGame::Data;

/// The board and the choice, shop and status panels in a scene of the real game, set up and in a stage.
class PanelFixture : public ::testing::Test, public BoardScene {
protected:
    explicit PanelFixture(bool tapTwice = false) : BoardScene(tapTwice) {
        // The stands under the facilities are the board's business; the cards' pictures are these tests' own.
        StubFacilityPictures(false);
        GetEngine().Scenes().AddScene("Panels", [](Node& root) {
            BuildBoardViews(root);
            BuildPanelViews(root);
        });
        GetEngine().Scenes().LoadScene("Panels");
        Wait(0.1f);
        board = &SceneView<TileViewManager>();
        Await(board->SetupTask());
        Await(board->StageStartTask());
        Time::SetScale(0);
    }

    /// Taps a node's centre; fails when something else takes the tap.
    void TapNode(const Node& node) { ASSERT_TRUE(GetEngine().Tap(node)) << node.Name(); }
    void TapTile(Vec2Int position) { TapNode(board->GetTile(position)->GetNode()); }

    void Place(Vec2Int position, const std::string& id, int level = 1) {
        Await(board->GetTile(position)->SetFacilityTask(id, level, false));
    }

    /// Facilities of rarity below 3, that can be held, and one above.
    static const Settings::FacilitySetting::FacilityData& FacilityOfRarity(bool holdable) {
        for (const auto& row : Settings::FacilitySetting::Instance()->FacilityDataList)
            if ((row.Rarity < 3) == holdable && row.MaxLevel >= 2)
                return row;
        throw std::logic_error("No such facility");
    }

    static std::shared_ptr<Data::ChoiceFacilityData> Choice(std::string id, std::vector<Vec2Int> tiles = {{0, 0}},
                                                            int level = 1) {
        auto choice = std::make_shared<Data::ChoiceFacilityData>();
        choice->ID = std::move(id);
        choice->PlaceableTileIndex = tiles;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            choice->PlacedFacilityStatus.push_back({.Level = level});
        return choice;
    }

    Data::Grid<Data::TileData> EmptyBoard() const { return Data::Grid<Data::TileData>(5, 5); }
};

} // namespace Torv::Testing
