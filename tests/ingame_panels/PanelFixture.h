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
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "ui/input/DoubleClickChecker.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

using namespace App::InGame::View;
using App::InGame::SceneView;
namespace Settings = App::Settings;
namespace Data = App::InGame::Data;

/// The board and the choice, shop and status panels in a scene of the real game, set up and in a stage.
class PanelFixture : public ::testing::Test, public GameSession {
protected:
    explicit PanelFixture(bool tapTwice = false) {
        DoubleClickChecker::m_enabled = tapTwice;
        RegisterSceneryTemplates();
        // The stands under the facilities are the board's business, not what these tests look at.
        auto& assets = GetEngine().Scenes().Assets();
        for (const auto& row : Settings::FacilitySetting::Instance()->FacilityDataList)
            for (int level = 1; level <= row.MaxLevel; ++level)
                if (const auto address = FacilityView::StandAddress(row, level); !assets.HasSprite(address))
                    assets.AddSprite(address, {});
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

    ~PanelFixture() override { DoubleClickChecker::m_enabled = false; }

    /// Steps frames until the task is done; fails after ten seconds.
    template <class T>
    T Await(Task<T> task) {
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame)
            GetEngine().Step();
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    /// Starts a task as the presenter does, without awaiting it.
    template <class T>
    void Start(Task<T> task) {
        life.Spawn(std::move(task));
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

    TileViewManager* board = nullptr;
    Lifetime life;
};

} // namespace Torv::Testing
