#pragma once

#include "core/settings/FacilitySetting.h"
#include "engine/platform/Engine.h"
#include "ingame/board/scenery/FacilityView.h"
#include "ingame/board/scenery/SceneryViews.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "support/GameSession.h"
#include "ui/input/DoubleClickChecker.h"

#include <gtest/gtest.h>

namespace Torv::Testing {

/// The real game, for a scene that holds the board's views and whatever a test puts over them. Link torv_app to use
/// it.
class BoardScene : public GameSession {
public:
    /// Registers the board's templates; the tap-twice option is as given until the end.
    explicit BoardScene(bool tapTwice) {
        DoubleClickChecker::m_enabled = tapTwice;
        App::InGame::View::RegisterSceneryTemplates();
    }
    ~BoardScene() { DoubleClickChecker::m_enabled = false; }

    /// Gives each facility's stands, and with `andPictures` its picture, an empty sprite where the assets have none,
    /// so that a missing picture does not stop a test that does not look at it.
    void StubFacilityPictures(bool andPictures) {
        using App::Settings::FacilitySetting;
        auto& assets = GetEngine().Scenes().Assets();
        const auto stub = [&](const std::string& address) {
            if (!assets.HasSprite(address))
                assets.AddSprite(address, {});
        };
        for (const auto& row : FacilitySetting::Instance()->FacilityDataList)
            for (int level = 1; level <= row.MaxLevel; ++level) {
                stub(App::InGame::View::FacilityView::StandAddress(row, level));
                if (andPictures)
                    stub(FacilitySetting::GetSpriteAddress(row));
            }
    }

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

    App::InGame::View::TileViewManager* board = nullptr;
    Lifetime life;
};

} // namespace Torv::Testing
