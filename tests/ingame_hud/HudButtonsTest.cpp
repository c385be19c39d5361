#include "ingame/flow/hud/PlayModeButtonView.h"
#include "ingame/flow/menu/MainMenuView.h"
#include "ingame/flow/menu/RecordWindowView.h"
#include "support/RunFixture.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame::View;

constexpr std::string_view k_menuIcon = "MenuButton";
constexpr std::string_view k_recordsIcon = "RecordsButton";
constexpr std::string_view k_speedButton = "Speed/Button";
constexpr std::string_view k_menuClose = "MainMenu/Root/Panel/Buttons/Close";

/// The HUD's three buttons in a real run, looked at in each state that the run passes through.
class HudButtonsTest : public RunFixture {
protected:
    /// The buttons that look as if they could act, of the menu, the records and the speed.
    std::vector<std::string_view> LookLive() {
        std::vector<std::string_view> live;
        for (const std::string_view path : {k_menuIcon, k_recordsIcon, k_speedButton})
            if (Find(path).Get<Selectable>()->State() != ControlState::Disabled)
                live.push_back(path);
        return live;
    }

    /// Taps the three and expects that no window opened and the speed stayed.
    void ExpectTapsChangeNothing() {
        const int speed = View<PlayModeButtonView>().CurrentIndex();
        for (const std::string_view path : {k_menuIcon, k_recordsIcon, k_speedButton})
            GetEngine().Tap(Find(path));
        GetEngine().StepSeconds(0.5f);
        EXPECT_FALSE(View<MainMenuView>().IsOpen());
        EXPECT_FALSE(View<RecordWindowView>().IsOpen());
        EXPECT_EQ(View<PlayModeButtonView>().CurrentIndex(), speed);
    }

    /// Steps, answering what asks, until the condition holds.
    void AnswerUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                if (condition())
                    return true;
                Answer();
                return false;
            },
            120));
    }
};

TEST_F(HudButtonsTest, EachButtonLooksDisabledWhereverATapOnItIsRefused) {
    using Live = std::vector<std::string_view>;
    const Live all{k_menuIcon, k_recordsIcon, k_speedButton};
    LoadRun();
    ASSERT_TRUE(GetEngine().StepUntil([&] { return IsShown(k_messageButton); }));
    GetEngine().StepSeconds(1);
    EXPECT_EQ(LookLive(), Live{}) << "under the first round's message";
    ExpectTapsChangeNothing();

    // The first round's first draw comes as it starts.
    ASSERT_TRUE(GetEngine().StepUntil([&] {
        TapIfShown(k_messageButton);
        return IsShown(k_drawSkip);
    }));
    GetEngine().StepSeconds(1);
    EXPECT_EQ(LookLive(), Live{}) << "during a draw";
    ExpectTapsChangeNothing();

    AnswerUntil([&] { return IsRunning() && !IsShown(k_drawSkip); });
    EXPECT_EQ(LookLive(), all) << "while the round runs";
    const int speed = View<PlayModeButtonView>().CurrentIndex();
    ASSERT_TRUE(GetEngine().Tap(Find(k_speedButton)));
    EXPECT_NE(View<PlayModeButtonView>().CurrentIndex(), speed);
    ASSERT_TRUE(GetEngine().Tap(Find(k_menuIcon)));
    GetEngine().StepSeconds(1);
    ASSERT_TRUE(View<MainMenuView>().IsOpen());
    EXPECT_EQ(LookLive(), Live{}) << "under the pause menu";
    Tap(k_menuClose);
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !View<MainMenuView>().IsOpen(); }, 2));
    GetEngine().Step();
    EXPECT_EQ(LookLive(), all);

    // The tutorial keeps its windows shut, but its speed button works.
    Play().IsTuorial = true;
    GetEngine().Step();
    EXPECT_EQ(LookLive(), Live{k_speedButton}) << "in the tutorial";
    Tap(k_menuIcon);
    Tap(k_recordsIcon);
    EXPECT_EQ(Find(k_recordsIcon).Get<Selectable>()->State(), ControlState::Disabled) << "no hover light";
    GetEngine().StepSeconds(0.5f);
    EXPECT_FALSE(View<MainMenuView>().IsOpen());
    EXPECT_FALSE(View<RecordWindowView>().IsOpen());
    Play().IsTuorial = false;

    // The stage end: its messages, the shop, and the game over's result.
    Play().Money = BigInteger(1) << 40;
    bool isEnding = false;
    const Subscription ending = Logic()->OnStageEnd().Subscribe([&](const StageEndArgs&) { isEnding = true; });
    AnswerUntil([&] { return isEnding && IsShown(k_messageButton); });
    GetEngine().StepSeconds(1);
    EXPECT_EQ(LookLive(), Live{}) << "under the stage end's message";
    ExpectTapsChangeNothing();
    ASSERT_TRUE(GetEngine().StepUntil([&] {
        TapIfShown(k_messageButton);
        return IsShown(k_shopClose);
    }));
    GetEngine().StepSeconds(1);
    EXPECT_EQ(LookLive(), Live{}) << "in the shop";
    ExpectTapsChangeNothing();

    isEnding = false;
    AnswerUntil([&] {
        if (IsRunning())
            Play().Money = 0;
        return isEnding;
    });
    const Live settling = LookLive();
    EXPECT_EQ(std::ranges::count(settling, k_menuIcon) + std::ranges::count(settling, k_recordsIcon), 0)
        << "as the stage end settles the run";
    ASSERT_TRUE(GetEngine().StepUntil([&] {
        TapIfShown(k_messageButton);
        return IsShown(k_resultTitle);
    }));
    GetEngine().StepSeconds(1);
    EXPECT_EQ(LookLive(), Live{}) << "under the result";
    ExpectTapsChangeNothing();
}

} // namespace
} // namespace Torv::Testing
