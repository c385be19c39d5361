#include "support/RunFixture.h"

#include "ingame/board/tiles/RoundMoneyView.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::Testing {
namespace {

/// A run of the real game in which the player takes a draw's first card and puts it on the board.
class RealRunTest : public RunFixture, public ::testing::WithParamInterface<bool> {
protected:
    RealRunTest() { DoubleClickChecker::m_enabled = GetParam(); }
    ~RealRunTest() override { DoubleClickChecker::m_enabled = false; }

    /// One tap, or two where tap-twice confirmation asks for them.
    void Choose(Node& node) {
        ASSERT_TRUE(GetEngine().Tap(node));
        if (GetParam() && DoubleClickChecker::NeedDoubleClick()) {
            GetEngine().Step();
            GetEngine().Tap(node);
        }
    }
};

TEST_P(RealRunTest, ADrawnFacilityGoesWhereThePlayerPutsItAndPays) {
    LoadRun();
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            if (IsShown("FacilitySelect/Root/Cards"))
                return true;
            TapIfShown(k_messageButton);
            return false;
        },
        60));
    GetEngine().StepSeconds(1);
    Node& cards = *GetEngine().Scenes().Find("FacilitySelect/Root/Cards");
    ASSERT_GT(cards.ChildCount(), 0);
    Choose(*cards.Child(0).Find("Body"));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return IsShown("TileSelect/Overlay"); }, 5));
    GetEngine().StepSeconds(0.5f);

    // Try the cells in board order; only a placeable one ends the pick.
    auto& board = View<App::InGame::View::TileViewManager>();
    std::optional<Vec2Int> placed;
    for (int x = 0; x < 5 && !placed; ++x)
        for (int y = 0; y < 5 && !placed; ++y) {
            Choose(board.GetTile(x, y)->GetNode());
            GetEngine().Step();
            if (!IsShown("TileSelect/Overlay"))
                placed = Vec2Int{x, y};
        }
    ASSERT_TRUE(placed);
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board.GetTile(*placed)->HasFacility() && IsRunning(); }, 10));
    EXPECT_NE(Logic()->Context().Tiles.At(placed->x, placed->y)->Facility(), nullptr);
    EXPECT_FALSE(DoubleClickChecker::NeedDoubleClick());

    // The stage plays on; whatever the board pays shows in the round's money.
    ASSERT_TRUE(GetEngine().StepUntil(
        [&] {
            TapIfShown(k_drawSkip);
            return View<App::InGame::View::RoundMoneyView>().Value() > 0;
        },
        40));
    ExpectViewsAgreeWithModel(false);
}

INSTANTIATE_TEST_SUITE_P(TapTwice, RealRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace Torv::Testing
