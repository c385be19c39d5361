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
    const auto caption = [this] { return Find("OptionBGMVolume").GetInChildren<Label>()->Text(); };
    const auto slider = [this] { return Find("OptionBGMVolume").GetInChildren<Slider>(); };
    life.Spawn(OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    EXPECT_EQ(caption(), "Music");
    EXPECT_TRUE(DoubleClickChecker::m_enabled);

    for (const char* toggle : {"OptionTapTwice/Toggle", "OptionVibration/Toggle", "OptionShortNumbers/Toggle"})
        Tap(toggle);
    GetEngine().Tap(slider()->GetNode());
    Tap("OptionLanguage/Dropdown");
    GetEngine().Tap(Find("OptionLanguage/Dropdown").GetAllInChildren<Button>().front()->GetNode());

    const auto expectChanged = [&] {
        EXPECT_EQ(caption(), "音楽");
        EXPECT_NEAR(slider()->Value(), 0.5f, 0.01f);
        EXPECT_FALSE(DoubleClickChecker::m_enabled);
        EXPECT_FALSE(GetEngine().GetDevice().HapticsEnabled);
        EXPECT_FALSE(App::UserData::Instance()->UseCustomNumberTextRp.Value());
    };
    expectChanged();
    Tap("Options/Close");
    Wait(0.4f);
    DoubleClickChecker::m_enabled = true;
    Restart();
    expectChanged();
}

TEST_F(WindowTest, AWindowModeAppliesAtOnceAndTheNextLaunchStartsInIt) {
    const auto mode = [this] { return GetEngine().GetWindowMode(); };
    const auto choose = [this](const char* list, int entry) {
        Tap(list);
        GetEngine().Tap(Find(list).GetAllInChildren<Button>().at(entry)->GetNode());
    };
    const auto sizes = [this] { return Find("OptionWindow/Control/Size").Get<Dropdown>(); };
    EXPECT_EQ(mode(), (WindowMode{{1600, 900}, false})) << "a first launch";
    life.Spawn(OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    EXPECT_EQ(sizes()->Options().size(), 3u) << "no size wider than a screen of 1920";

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
    EXPECT_EQ(sizes()->Value(), 0);
    EXPECT_FALSE(sizes()->IsInteractable());
}

TEST_F(WindowTest, TheOptionsIgnoreASecondOpeningUntilClosed) {
    auto& menu = *OptionMenu::Instance();
    life.Spawn(menu.OpenTask());
    EXPECT_TRUE(menu.OpenTask().IsDone());
    life.Spawn(menu.CloseTask());
    EXPECT_TRUE(menu.OpenTask().IsDone());
    Wait(0.4f);
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(WindowTest, AnOptionOutOfRangeIsKeptWithinItAndOneThatDoesNotReadTakesItsDefault) {
    auto writer = App::UserData::Instance()->Store().CreateWriter("UserData");
    writer.Write("MasterVolume", 7.0f);
    writer.Write("SEVolume", std::string("loud"));
    writer.Write("LanguageType", 9);
    writer.Write("WindowResolution", 3);
    writer.Write("EnableDoubleClick", false);
    writer.Commit();
    Restart();
    App::UserData::Instance()->SaveUserData();
    const auto reader = App::UserData::Instance()->Store().CreateReader("UserData");
    EXPECT_FLOAT_EQ(reader.Read<float>("MasterVolume"), 1);
    EXPECT_FLOAT_EQ(reader.Read<float>("SEVolume"), 1);
    EXPECT_EQ(reader.Read<int>("LanguageType"), 3) << "the list's last entry";
    EXPECT_EQ(LocaleCode(Localization::Current()), "en") << "an index beyond the list changes no locale";
    EXPECT_EQ(reader.Read<int>("WindowResolution"), 3);
    EXPECT_FALSE(reader.Read<bool>("EnableDoubleClick"));
}

TEST_F(WindowTest, TheDialogAnswersWithTheTappedIndexOnceClosed) {
    using Core::DialogButtonData;
    auto answer =
        Core::DialogManager::GetSystemDialog()
            .Setup("Title", "Message", {DialogButtonData::DecideButton("A"), DialogButtonData::CancelButton("B")})
            .WaitClickTask();
    Wait(0.6f);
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
    EXPECT_TRUE(wipe.OutTask().IsDone());
    Time::SetScale(0);
    const auto cover = wipe.InTask();
    Wait(0.7f);
    EXPECT_FALSE(cover.IsDone());
    ChangeScene();
    EXPECT_TRUE(cover.IsDone());
    EXPECT_FALSE(GetEngine().Tap(AddNode().SetHitArea(true)));
    life.Spawn(wipe.OutTask());
    Wait(0.9f);
    EXPECT_FALSE(wipe.IsVisible());
}

TEST_F(WindowTest, TheSplashHidesOnlyAfterItHasBeenShown) {
    const auto hide = App::SplashView::Instance()->HiedTask();
    life.Spawn(App::SplashView::Instance()->ShowTask());
    Wait(2.9f);
    EXPECT_FALSE(hide.IsDone());
    Wait(0.5f);
    EXPECT_TRUE(hide.IsDone());
}

TEST(LaunchTest, BadMasterDataFailsTheLaunchWithItsPlace) {
    const TempFolder folder;
    std::filesystem::copy(AssetRoot() / "data" / "", folder.Path() / "data");
    std::ofstream(folder.Path() / "data/TownSetting.csv", std::ios::app) << "OnlyOneCell\n";
    App::Application application({folder.Path(), folder.Path() / "data", {.isHeadless = true}});
    EXPECT_THAT([&] { application.Launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("TownSetting.csv.*row 7")));
}

} // namespace
} // namespace Torv
