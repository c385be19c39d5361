/*
 * Drives the options, the dialog, the wipe and the splash, mostly by tapping named nodes as a
 * player would. The option tests follow a value from its control to its effect, into the UserData
 * store and back again after a restart. Opening and closing are tasks that progress as Wait runs
 * frames, so a test waits 0.4 s for the options window before it uses the controls. LaunchTest
 * stands apart: it starts an application of its own on a copied data folder.
 */
#include "UiFixture.h"

#include "engine/text/Localization.h"
#include "ui/dialog/SystemDialog.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/options/OptionMenu.h"
#include "ui/transition/SplashView.h"
#include "ui/transition/WipeManager.h"

#include <fstream>
#include <gmock/gmock.h>

namespace Torv {
namespace {

using App::OptionMenu;
using WindowTest = Testing::UiFixture;

TEST_F(WindowTest, OptionsApplyAtOnceAndSurviveARestart) {
    // Looks the node up on each call instead of holding it, because a restart comes between the
    // uses.
    const auto caption = [this] { return Find("OptionBGMVolume").GetInChildren<Label>()->Text(); };
    const auto slider = [this] { return Find("OptionBGMVolume").GetInChildren<Slider>(); };
    life.Spawn(OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    EXPECT_EQ(caption(), "Music");
    EXPECT_TRUE(DoubleClickChecker::m_enabled);

    for (const char* toggle : {"OptionTapTwice/Toggle", "OptionShortNumbers/Toggle"})
        Tap(toggle);
    // The tap lands in the middle of the slider and so sets it to about 0.5.
    GetEngine().Tap(slider()->GetNode());
    Tap("OptionLanguage/Dropdown");
    GetEngine().Tap(Find("OptionLanguage/Dropdown").GetAllInChildren<Button>().front()->GetNode());

    const auto expectChanged = [&] {
        EXPECT_EQ(caption(), "音楽");
        EXPECT_NEAR(slider()->Value(), 0.5f, 0.01f);
        EXPECT_FALSE(DoubleClickChecker::m_enabled);
        EXPECT_FALSE(App::UserData::Instance()->UseCustomNumberTextRp.Value());
    };
    expectChanged();
    Tap("Options/Close");
    Wait(0.4f);
    // This static outlives the restart, so it is set to the opposite here; only the saved option
    // can then turn it off again.
    DoubleClickChecker::m_enabled = true;
    Restart();
    expectChanged();
}

// The game may be closed with the options window open: each change is kept by then.
TEST_F(WindowTest, EachOptionIsKeptWhenTheGameEndsWithTheWindowOpen) {
    const auto choose = [this](const std::string& list, int entry) {
        Tap(list);
        GetEngine().Tap(Find(list).GetAllInChildren<Button>().at(entry)->GetNode());
    };
    const auto value = [this](const std::string& list) { return Find(list).Get<Dropdown>()->Value(); };
    // The cases run in turn within one test and their changes are kept, so after the first the
    // game is in Japanese. The checks therefore read values and locale codes, not captions.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool()> isKept;
    } cases[] = {
        {"a language", [&] { choose("OptionLanguage/Dropdown", 0); },
         [&] { return LocaleCode(Localization::Current()) == "ja"; }},
        {"a window size", [&] { choose("OptionWindow/Control/Size", 0); },
         [&] { return GetEngine().GetWindowMode() == WindowMode{{1280, 720}, false}; }},
        {"the full screen", [&] { choose("OptionWindow/Control/Mode", 1); },
         [&] { return GetEngine().GetWindowMode().isFullScreen && value("OptionWindow/Control/Mode") == 1; }},
        {"a switch", [&] { Tap("OptionShortNumbers/Toggle"); },
         [&] { return !App::UserData::Instance()->UseCustomNumberTextRp.Value(); }},
        {"a volume", [&] { GetEngine().Tap(Find("OptionSEVolume").GetInChildren<Slider>()->GetNode()); },
         [&] { return std::abs(Find("OptionSEVolume").GetInChildren<Slider>()->Value() - 0.5f) < 0.01f; }},
        // A drag's last step, with no frame left for its turn to save.
        {"a volume's last step",
         [&] {
             // The 0.2 gets a frame in which it can be saved, the 0.3 gets none. Finding 0.2 after
             // the restart would mean that the last change was lost.
             Find("OptionBGMVolume").GetInChildren<Slider>()->SetValue(0.2f);
             GetEngine().Step();
             Find("OptionBGMVolume").GetInChildren<Slider>()->SetValue(0.3f);
         },
         [&] { return std::abs(Find("OptionBGMVolume").GetInChildren<Slider>()->Value() - 0.3f) < 0.01f; }},
    };
    for (const auto& [what, change, isKept] : cases) {
        life.Spawn(OptionMenu::Instance()->OpenTask());
        Wait(0.4f);
        change();
        // Checked before the restart too, to tell a change that did not apply from one that was
        // not saved.
        ASSERT_TRUE(isKept()) << what;
        Restart();
        EXPECT_TRUE(isKept()) << what;
    }
}

TEST_F(WindowTest, AWindowModeAppliesAtOnceAndTheNextLaunchStartsInIt) {
    const auto mode = [this] { return GetEngine().GetWindowMode(); };
    const auto choose = [this](const char* list, int entry) {
        Tap(list);
        GetEngine().Tap(Find(list).GetAllInChildren<Button>().at(entry)->GetNode());
    };
    const auto sizes = [this] { return Find("OptionWindow/Control/Size").Get<Dropdown>(); };
    EXPECT_EQ(mode(), (WindowMode{{1920, 1080}, false})) << "a first launch takes the largest size that fits";
    life.Spawn(OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    EXPECT_EQ(sizes()->Options().size(), 3u) << "no size larger than a screen of 1920 x 1080";
    // The sizes run upwards from 1280 x 720 through 1600 x 900 to 1920 x 1080, so the one in
    // effect is at index 2.
    EXPECT_EQ(sizes()->Value(), 2);

    choose("OptionWindow/Control/Size", 0);
    EXPECT_EQ(mode(), (WindowMode{{1280, 720}, false}));
    choose("OptionWindow/Control/Mode", 1);
    EXPECT_EQ(mode(), (WindowMode{{1280, 720}, true}));
    EXPECT_FALSE(sizes()->IsInteractable()) << "the full screen keeps the desktop's resolution";

    Tap("Options/Close");
    Wait(0.4f);
    Restart();
    EXPECT_EQ(mode(), (WindowMode{{1280, 720}, true}));
    EXPECT_EQ(Find("OptionWindow/Control/Mode").Get<Dropdown>()->Value(), 1);
    // Full screen leaves the chosen size at index 0, although its list cannot be used meanwhile.
    EXPECT_EQ(sizes()->Value(), 0);
    EXPECT_FALSE(sizes()->IsInteractable());
}

// The screen's size here is its usable area less the window's frame.
TEST_F(WindowTest, TheSizesOnOfferFitTheScreenAndTheOptionShowsTheSizeInEffect) {
    const auto sizes = [this] {
        std::vector<std::string> names;
        for (const LiveText& entry : Find("OptionWindow/Control/Size").Get<Dropdown>()->Options())
            names.push_back(entry.Resolve());
        return names;
    };
    // Saves before reading, so the store holds the size in effect and not just what the test
    // wrote: a stored 2 that does not fit comes back as 0.
    const auto saved = [] {
        App::UserData::Instance()->SaveUserData();
        return App::UserData::Instance()->Store().CreateReader("UserData").Read<int>("WindowResolution");
    };
    // In the last case 992 x 558 is 62 times 16 x 9; 63 times would be 1008 x 567, too large for
    // 1000 x 560. That size is then the list's only entry.
    const struct {
        Vec2Int screen;
        std::optional<int> saved;
        Vec2Int size;
        int shown;
        std::vector<std::string> offered;
    } cases[] = {
        {{1598, 875}, std::nullopt, {1280, 720}, 0, {"1280 × 720"}}, // a first launch, where 1600 x 900 has no room
        {{1598, 875}, 2, {1280, 720}, 0, {"1280 × 720"}},            // a saved size that this screen has no room for
        {{2560, 1440}, 1, {1600, 900}, 1, {"1280 × 720", "1600 × 900", "1920 × 1080", "2560 × 1440"}},
        {{1000, 560}, std::nullopt, {992, 558}, 0, {"992 × 558"}}, // not even the smallest size fits
    };
    for (const auto& [screen, savedSize, size, shown, offered] : cases) {
        auto writer = App::UserData::Instance()->Store().CreateWriter("UserData");
        if (savedSize)
            writer.Write("WindowResolution", *savedSize);
        // Committed before the restart, because the launch takes its size from the store.
        writer.Commit();
        RestartOnScreen(screen);
        EXPECT_EQ(GetEngine().GetWindowMode(), (WindowMode{size, false})) << screen.x;
        life.Spawn(OptionMenu::Instance()->OpenTask());
        Wait(0.4f);
        EXPECT_EQ(sizes(), offered) << screen.x;
        EXPECT_EQ(Find("OptionWindow/Control/Size").Get<Dropdown>()->Value(), shown) << screen.x;
        EXPECT_EQ(saved(), shown) << screen.x;
        life.Spawn(OptionMenu::Instance()->CloseTask());
        Wait(0.4f);
    }
}

TEST_F(WindowTest, TheVibrationSwitchIsDisabledWhereNothingVibratesAndKeepsItsValue) {
    // Does nothing when played; its presence alone makes the device one that can vibrate.
    struct Motor : IHaptics {
        void Play(HapticPreset) override {}
    };
    const auto toggle = [this] { return Find("OptionVibration/Toggle").Get<Toggle>(); };
    auto writer = App::UserData::Instance()->Store().CreateWriter("UserData");
    writer.Write("EnableVibration", false);
    writer.Commit();
    Restart();
    life.Spawn(OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    EXPECT_EQ(toggle()->State(), ControlState::Disabled);
    EXPECT_LT(Find("OptionVibration/Caption").Opacity(), 1) << "the caption fades with its switch";
    GetEngine().Hover(toggle()->GetNode().LocalToScreen(toggle()->GetNode().LocalRect().Center()));
    EXPECT_EQ(toggle()->State(), ControlState::Disabled) << "no hover light";
    Tap("OptionVibration/Toggle");
    EXPECT_FALSE(toggle()->IsOn());
    App::UserData::Instance()->SaveUserData();
    // Saving while the switch is disabled leaves the stored false as it was.
    EXPECT_FALSE(App::UserData::Instance()->Store().CreateReader("UserData").Read<bool>("EnableVibration"));

    // The window has to be closed first, since OpenTask is ignored while it is open and the switch
    // would not be set up for the new haptics.
    life.Spawn(OptionMenu::Instance()->CloseTask());
    Wait(0.4f);
    GetEngine().GetDevice().SetHaptics(std::make_unique<Motor>());
    life.Spawn(OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    // The switch still holds the stored false, so a single tap turns it on.
    Tap("OptionVibration/Toggle");
    EXPECT_TRUE(toggle()->IsOn()) << "a machine that vibrates";
    EXPECT_EQ(Find("OptionVibration/Caption").Opacity(), 1);
    EXPECT_TRUE(GetEngine().GetDevice().HapticsEnabled);
}

TEST_F(WindowTest, TheOptionsIgnoreASecondOpeningUntilClosed) {
    auto& menu = *OptionMenu::Instance();
    life.Spawn(menu.OpenTask());
    // An ignored call returns a task that is already done, both while the window is opening and,
    // below, while it is closing.
    EXPECT_TRUE(menu.OpenTask().IsDone());
    life.Spawn(menu.CloseTask());
    EXPECT_TRUE(menu.OpenTask().IsDone());
    Wait(0.4f);
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(WindowTest, AnOptionOutOfRangeIsKeptWithinItAndOneThatDoesNotReadTakesItsDefault) {
    auto writer = App::UserData::Instance()->Store().CreateWriter("UserData");
    // The first four entries are bad in different ways: out of range, of the wrong type, past the
    // end of the list, and too large for the screen. The last one is valid and has to survive
    // beside them.
    writer.Write("MasterVolume", 7.0f);
    writer.Write("SEVolume", std::string("loud"));
    writer.Write("LanguageType", 9);
    writer.Write("WindowResolution", 3);
    writer.Write("EnableDoubleClick", false);
    writer.Commit();
    Restart();
    // Written back so that the corrected values can be read from the store itself.
    App::UserData::Instance()->SaveUserData();
    const auto reader = App::UserData::Instance()->Store().CreateReader("UserData");
    EXPECT_FLOAT_EQ(reader.Read<float>("MasterVolume"), 1);
    EXPECT_FLOAT_EQ(reader.Read<float>("SEVolume"), 1);
    EXPECT_EQ(reader.Read<int>("LanguageType"), 3) << "the list's last entry";
    EXPECT_EQ(LocaleCode(Localization::Current()), "en") << "an index beyond the list changes no locale";
    EXPECT_EQ(reader.Read<int>("WindowResolution"), 2) << "the largest size that a screen of 1920 x 1080 has room for";
    EXPECT_FALSE(reader.Read<bool>("EnableDoubleClick"));
}

TEST_F(WindowTest, TheDialogAnswersWithTheTappedIndexOnceClosed) {
    using Core::DialogButtonData;
    auto answer =
        Core::DialogManager::GetSystemDialog()
            .Setup("Title", "Message", {DialogButtonData::DecideButton("A"), DialogButtonData::CancelButton("B")})
            .WaitClickTask();
    Wait(0.6f);
    // The buttons are numbered from 0, so two of them leave Button2 hidden, and a tap on Button1
    // answers with 1.
    EXPECT_FALSE(Find("Dialog/Button2").IsActive());
    Tap("Dialog/Button1");
    EXPECT_FALSE(answer.IsDone());
    Wait(0.4f);
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_FALSE(Find("DialogManager/Dialog").IsActive());
}

TEST_F(WindowTest, TheWipeRunsDuringAPauseAndStaysOverASceneChange) {
    auto& wipe = *App::WipeManager::Instance();
    // Nothing covers the screen yet, so there is nothing to take away and the task is done at
    // once.
    EXPECT_TRUE(wipe.OutTask().IsDone());
    Time::SetScale(0);
    const auto cover = wipe.InTask();
    Wait(0.7f);
    EXPECT_FALSE(cover.IsDone());
    // The cover is still under way when the scene changes and finishes within the 1 s that
    // ChangeScene waits. A node of the new scene then receives no tap, as the wipe lies over it.
    ChangeScene();
    EXPECT_TRUE(cover.IsDone());
    EXPECT_FALSE(GetEngine().Tap(AddNode().SetHitArea(true)));
    life.Spawn(wipe.OutTask());
    Wait(0.9f);
    EXPECT_FALSE(wipe.IsVisible());
}

TEST_F(WindowTest, TheSplashHidesOnlyAfterItHasBeenShown) {
    // Called before the splash is shown, this task stays pending: not done 2.9 s into the showing,
    // done by 3.4 s.
    const auto hide = App::SplashView::Instance()->HiedTask();
    life.Spawn(App::SplashView::Instance()->ShowTask());
    Wait(2.9f);
    EXPECT_FALSE(hide.IsDone());
    Wait(0.5f);
    EXPECT_TRUE(hide.IsDone());
}

TEST(LaunchTest, BadMasterDataFailsTheLaunchWithItsPlace) {
    const TempFolder folder;
    // The broken row goes into a copy, so the data that other tests load stays as it is.
    std::filesystem::copy(AssetRoot() / "data" / "", folder.Path() / "data");
    // Appending makes a row of its own only if the file ends with a newline. The row number
    // expected below goes up with each row added to the real TownSetting.csv.
    std::ofstream(folder.Path() / "data/TownSetting.csv", std::ios::app) << "OnlyOneCell\n";
    App::Application application({folder.Path(), folder.Path() / "data", {.isHeadless = true}});
    EXPECT_THAT([&] { application.Launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("TownSetting.csv.*row 7")));
}

} // namespace
} // namespace Torv
