/*
 * Exercises widgets, input streams and small animations one at a time, on nodes that a test adds
 * to the empty scene. A test acts by tapping, hovering, setting a control or calling the
 * component, advances time with Step or Wait, and reads the public state. Some results appear only
 * after a frame has run, so the Step between an action and its check matters. A time scale of 0
 * tells what runs in real time from what stops with the game. DoubleClickChecker's switch is
 * static, so the test that changes it puts it back.
 */
#include "UiFixture.h"

#include "core/save/UserData.h"
#include "core/service/DesktopStoreManager.h"
#include "core/text/TextTable.h"
#include "engine/runtime/TempFolder.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/InputActionExtensions.h"
#include "ui/input/InputActionGroup.h"
#include "ui/input/InputMapManager.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/navigation/SelectableButton.h"
#include "ui/navigation/SelectableInputField.h"
#include "ui/navigation/SelectableUIGroup.h"
#include "ui/particles/ParticleManager.h"
#include "ui/widgets/AnimatedImage.h"
#include "ui/widgets/CustomNumberTextUI.h"
#include "ui/widgets/MouseOver.h"
#include "ui/widgets/RectSizeLimiter.h"
#include "ui/widgets/SlideUIAnimation.h"
#include "ui/widgets/TorvLocalizableTextUI.h"
#include "ui/widgets/UIMoveController.h"

#include <fstream>

namespace Torv {
namespace {

using WidgetTest = Testing::UiFixture;

TEST_F(WidgetTest, NumbersFollowTheOptionAndCountToAnySize) {
    Node& node = AddNode();
    auto& number = node.Add<CustomNumberTextUI>(node.Add<Label>());
    number.SetPrefix("+");
    number.SetValue(12345678);
    GetEngine().Step();
    EXPECT_EQ(number.numberText().Text(), "+12.3M");
    // Switching the option rewrites the text without another SetValue or frame.
    App::UserData::Instance()->UseCustomNumberTextRp.SetValue(false);
    EXPECT_EQ(number.numberText().Text(), "+12,345,678");

    number.SetPrefix("");
    Time::SetScale(0);
    // The count goes below zero, back up, and then beyond 64 bits. The short form is still off, so
    // the digits appear in full, and at time scale 0 the count has to run in real time.
    for (const auto& [target, text] : {std::pair{"-900000000001", "-900,000,000,001"},
                                       {"7", "7"},
                                       {"100000000000000000001", "100,000,000,000,000,000,001"}}) {
        // The braces pick the minmax overload that returns copies, so low and high keep the value
        // from before the count. At 0.2 s of a 0.5 s count the number must lie strictly between
        // them.
        const auto [low, high] = std::minmax({number.Value(), BigInteger(target)});
        life.Spawn(number.SetCountAnimation(BigInteger(target), 0.5f));
        Wait(0.2f);
        EXPECT_TRUE(number.Value() > low && number.Value() < high) << number.Value();
        Wait(0.4f);
        EXPECT_EQ(number.numberText().Text(), text);
    }
}

TEST_F(WidgetTest, TheSizeLimiterKeepsItsNodeBetweenItsLimits) {
    struct Case {
        Vec2 size, minSize, maxSize, expected;
    };
    // A limit of 0 means no limit on that axis: {500, 20} is cut to 300 wide and raised to 40
    // high, although its maximum height is 0.
    for (const Case& test :
         {Case{{500, 20}, {0, 40}, {300, 0}, {300, 40}}, Case{{150, 60}, {100, 40}, {300, 80}, {150, 60}},
          Case{{10, 900}, {0, 0}, {0, 0}, {10, 900}}}) {
        Node& node = AddNode();
        node.SetSize(test.size);
        auto& limiter = node.Add<RectSizeLimiter>();
        limiter.minSize = test.minSize;
        limiter.maxSize = test.maxSize;
        GetEngine().Step();
        EXPECT_EQ(node.Size(), test.expected) << test.size.x << "x" << test.size.y;
    }
}

TEST_F(WidgetTest, ALocalisedLabelFollowsTheChosenLanguage) {
    Node& node = AddNode();
    auto& text = node.Add<TorvLocalizableTextUI>(node.Add<Label>(), "UIText");
    text.SetText("OfficeTown");
    const std::string english = text.textEntity().Text();
    Localization::Select(Locale::Japanese);
    // The label takes up a new language in the next frame, so it is read only after a Step.
    GetEngine().Step();
    const std::string japanese = text.textEntity().Text();
    Localization::Select(Locale::English);
    GetEngine().Step();
    EXPECT_FALSE(english.empty());
    EXPECT_NE(japanese, english);
    EXPECT_EQ(japanese, *Localization::Find("UIText", "OfficeTown", Locale::Japanese));
    EXPECT_EQ(text.textEntity().Text(), english);
    static_assert(!DesktopStoreManager::Initialized());
}

TEST_F(WidgetTest, ANavigableFieldSubmitsWhenItsFieldIsSelected) {
    Node& node = AddNode();
    node.Add<Selectable>();
    auto& field = node.Add<Core::SelectableInputField>();
    EXPECT_EQ(field.GetSelectable(), node.Get<Selectable>());
    int submits = 0;
    field.OnSubmit()
        .Subscribe([&](Core::SelectableUIBase* submitted) {
            EXPECT_EQ(submitted, &field);
            ++submits;
        })
        .AddTo(life);
    field.SetInteractable(false);
    EXPECT_FALSE(field.Interactable());
    field.SetInteractable(true);
    GetEngine().Step();
    // One tap gives one submit, also after the field has been switched off and on again.
    ASSERT_TRUE(GetEngine().Tap(node));
    EXPECT_EQ(submits, 1);
}

TEST_F(WidgetTest, TheSecondTapConfirmsAndTheGateEndsWithTheScene) {
    Node& card = AddNode();
    EXPECT_TRUE(DoubleClickChecker::IsDoubleClick(card));
    DoubleClickChecker::EnableDoubleClick();
    DoubleClickChecker::SetSelectObjectAsync(&card);
    EXPECT_FALSE(DoubleClickChecker::IsDoubleClick(card));
    // A selection counts from the next frame on, so the tap that selects a card does not also
    // confirm it.
    GetEngine().Step();
    EXPECT_TRUE(DoubleClickChecker::IsDoubleClick(card));
    EXPECT_FALSE(DoubleClickChecker::IsNotFocus(card));
    EXPECT_FALSE(DoubleClickChecker::IsDoubleClick(AddNode()));
    ChangeScene();
    EXPECT_FALSE(DoubleClickChecker::NeedDoubleClick());
}

TEST_F(WidgetTest, AHeldKeyRepeatsInRealTimeUnlessInputIsOff) {
    auto& manager = *Core::InputMapManager::Instance();
    int ticks = 0;
    const auto subscription =
        Core::OnRepeatReadValueAsObservable<float>(*manager.FindActionMap("InGame")->FindAction("NextDialogue"))
            .Subscribe([&] { ++ticks; });
    // Returns the ticks of one press. The wait after the release comes before the return, so a
    // repeat that failed to stop would be counted too, and the next hold starts from a released
    // key.
    const auto hold = [&](float seconds) {
        ticks = 0;
        manager.CachedPlayerInput().SetControl("Key/Space", 1);
        Wait(seconds);
        manager.CachedPlayerInput().SetControl("Key/Space", 0);
        Wait(0.3f);
        return ticks;
    };
    Time::SetScale(0);
    {
        const Core::InputMapManager::DeactiveInputScope off;
        EXPECT_EQ(hold(0.3f), 0);
    }
    // One tick comes by 0.2 s, the second between 0.2 s and 0.32 s, and the third by 0.44 s. The
    // time scale is 0, so these are real seconds.
    EXPECT_EQ(hold(0.2f), 1);
    EXPECT_EQ(hold(0.32f), 2);
    EXPECT_EQ(hold(0.44f), 3);

    int values = 0;
    const auto everyFrame =
        Core::OnReadValueAsObservable<float>(*manager.FindActionMap("InGame")->FindAction("NextDialogue"))
            .Subscribe([&] { ++values; });
    EXPECT_EQ(hold(0.2f), 1);
    // At 60 frames a second, 0.2 s makes 12 values, while the repeating stream ticks once for the
    // same hold.
    EXPECT_NEAR(values, 12, 1) << "a value in every frame of the hold";
}

TEST_F(WidgetTest, ScopesSwitchBackInOrderAndAGroupFindsWhatItsMapHas) {
    auto& manager = *Core::InputMapManager::Instance();
    auto& input = manager.CachedPlayerInput();
    for (const char* name : {"Menu", "Pad"})
        input.AddActionMap(name).AddAction("Select");
    input.FindActionMap("Pad")->AddAction("West");
    const std::string start = input.CurrentActionMap()->Name();
    InputActionMap* map = nullptr;
    EXPECT_FALSE(manager.TrySwitchCurrentActionMap("Missing", map));
    EXPECT_EQ(map, nullptr);
    EXPECT_EQ(input.CurrentActionMap()->Name(), start);
    {
        const Core::InputMapManager::SwitchActionMapScope menu("Menu");
        {
            const Core::InputMapManager::SwitchActionMapScope pad("Pad");
            EXPECT_EQ(input.CurrentActionMap()->Name(), "Pad");
        }
        EXPECT_EQ(input.CurrentActionMap()->Name(), "Menu");
    }
    EXPECT_EQ(input.CurrentActionMap()->Name(), start);

    // A group holds null for an action that its map lacks: Menu was given only Select, Pad has
    // West as well.
    const Core::InputActionGroup menu(*input.FindActionMap("Menu"));
    const Core::InputActionGroup pad(*input.FindActionMap("Pad"));
    EXPECT_NE(menu.Select, nullptr);
    EXPECT_EQ(menu.West, nullptr);
    EXPECT_NE(pad.West, nullptr);
    EXPECT_FALSE(Core::InputPredicateUtility::NotZeroValue(0.0f));
    EXPECT_TRUE(Core::InputPredicateUtility::NotZeroValue(0.001f));
    // A vector this close to zero counts as zero; the limit lies somewhere between 0.000001 and
    // 0.0001.
    EXPECT_FALSE(Core::InputPredicateUtility::NotZeroValue(Vec2{0, 0.000001f}));
    EXPECT_TRUE(Core::InputPredicateUtility::NotZeroValue(Vec2{0, 0.0001f}));
}

TEST_F(WidgetTest, PointerStreamsTakeEveryClickButRightPressesOnlyOfLiveControls) {
    Node& node = AddNode();
    auto& button = node.Add<Button>();
    button.SetInteractable(false);
    int left = 0, right = 0, rightOfControl = 0, entered = 0;
    SubscriptionBag bag;
    // OnEnterOrClickAsObservable chooses between entering and clicking when it is called. It is
    // called here with the option off, and the option is then turned on to show that the choice
    // stands.
    const bool option = std::exchange(DoubleClickChecker::m_enabled, false);
    Core::OnLeftClickAsObservable(node).Subscribe([&] { ++left; }).AddTo(bag);
    Core::OnRightClickAsObservable(node).Subscribe([&] { ++right; }).AddTo(bag);
    // The cast picks the overload for a control, which passes on no right press while the control
    // is not interactable.
    Core::OnRightClickAsObservable(static_cast<Selectable&>(button)).Subscribe([&] { ++rightOfControl; }).AddTo(bag);
    Core::OnEnterOrClickAsObservable(node).Subscribe([&] { ++entered; }).AddTo(bag);
    DoubleClickChecker::m_enabled = true;

    const Vec2 at = WorldToScreen(node.WorldRect().Center());
    GetEngine().Tap(at, PointerButton::Right);
    GetEngine().Tap(at);
    // The left stream takes a click of either button, so the right tap counts as well.
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(rightOfControl, 0);
    button.SetInteractable(true);
    GetEngine().Tap(at, PointerButton::Right);
    EXPECT_EQ(rightOfControl, 1);
    GetEngine().Hover(WorldToScreen({0, -450}));
    GetEngine().Hover(at);
    // The pointer enters with the first tap and again with the Hover back, which makes 2; had the
    // stream followed clicks, the three taps would have made 3.
    EXPECT_EQ(entered, 2) << "it follows the pointer's entering, as when it was made";
    DoubleClickChecker::m_enabled = option;
}

TEST_F(WidgetTest, AGroupMovesAlongItsLinksButNotToHiddenElements) {
    const auto add = [this] {
        Node& node = AddNode();
        node.Add<Button>();
        return &node.Add<Core::SelectableButton>();
    };
    auto *first = add(), *below = add(), *hidden = add();
    first->SetDown(below);
    below->SetLeft(hidden);
    hidden->GetNode().SetActive(false);
    auto& group = AddNode().Add<Core::SelectableUIGroup>();
    group.Initialize({first, below, hidden});
    Core::SelectableUIBase* submitted = nullptr;
    const auto subscription =
        group.OnAnySubmitAsObservable().Subscribe([&](Core::SelectableUIBase* element) { submitted = element; });
    // The first input goes down from first to below. The second points left to hidden, whose node
    // is inactive, so the selection stays on below and Submit reports that one.
    group.OnInputSelected(0.5f, -0.5f);
    group.OnInputSelected(-0.7f, 0.2f);
    group.Submit();
    EXPECT_EQ(submitted, below);
}

TEST_F(WidgetTest, EveryEffectPlaysAndDestroysItself) {
    // The loop relies on the keys running from 0 to ForceWork without a gap; a key placed after
    // ForceWork would not be played here.
    for (int key = 0; key <= static_cast<int>(ParticleKey::ForceWork); ++key) {
        const Handle effect(&ParticleManager::Instance()->PlayParticle(static_cast<ParticleKey>(key)));
        Wait(0.1f);
        EXPECT_GT(effect->ParticleCount(), 0);
        Wait(1);
        EXPECT_FALSE(effect);
    }
}

TEST_F(WidgetTest, ClipWaitsEndWithTheFirstLoopAndFailForUnknownStates) {
    auto& player = AddNode().Add<ClipPlayer>();
    player.AddState("Spin", 0.5f, [](float) {}, true);
    EXPECT_THROW(Core::AwaitablePlay(player, "Missing").Result(), std::invalid_argument);
    Time::SetScale(0);
    // Spin loops, so the wait has to end with the first round of 0.5 s: still pending at 0.4 s,
    // done by 0.6 s. The player runs on real time for this play, and IsUnscaled is false again
    // afterwards.
    const auto play = Core::UnscaledPlay(player, "Spin");
    Wait(0.4f);
    EXPECT_FALSE(play.IsDone());
    Wait(0.2f);
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(player.IsUnscaled);
}

TEST_F(WidgetTest, APanelSlidesBackFromWhereItIsButAlwaysOutFromHome) {
    Node& panel = AddNode().SetAnchoredPosition({10, 0});
    auto& slide = panel.Add<UIMoveController>(Vec2{100, 0}, 0.5f);
    slide.MoveUI();
    Wait(0.6f);
    EXPECT_EQ(panel.AnchoredPosition().x, 110);
    slide.ComeBackUI();
    Wait(0.1f);
    EXPECT_GT(panel.AnchoredPosition().x, 10);
    // MoveUI puts the panel back at its home of 10 at once, before a frame runs, so a return that
    // is cut short does not shift the next path.
    slide.MoveUI();
    EXPECT_EQ(panel.AnchoredPosition().x, 10);
}

TEST_F(WidgetTest, ASlideRefusesToOverlapRunsInAPauseAndStartsAgainFromWhereItStands) {
    Node& panel = AddNode().SetAnchoredPosition({10, 0});
    auto& slide = panel.Add<SlideUIAnimation>(Vec2{100, 0}, 0.5f);
    int completed = 0;
    const auto watch = slide.onCompleteAsObservable().Subscribe([&] { ++completed; });
    Time::SetScale(0);
    // The second round starts with the panel at 30 and ends there, which shows that home is read
    // at the start of each run and not once for the component.
    for (const float home : {10.0f, 30.0f}) {
        panel.SetAnchoredPosition({home, 0});
        auto first = slide.PlaySequencizedAnimationAsync();
        EXPECT_EQ(panel.AnchoredPosition().x, home + 100) << "it comes in from the offset";
        // During a run another one is refused: its task is done at once with false and signals no
        // completion. Four calls therefore give 2 completions.
        auto second = slide.PlaySequencizedAnimationAsync();
        ASSERT_TRUE(second.IsDone());
        EXPECT_FALSE(second.Result());
        Wait(0.3f);
        EXPECT_FALSE(first.IsDone());
        Wait(0.3f);
        ASSERT_TRUE(first.IsDone());
        EXPECT_TRUE(first.Result());
        EXPECT_EQ(panel.AnchoredPosition().x, home);
    }
    EXPECT_EQ(completed, 2);

    Node& out = AddNode().SetAnchoredPosition({0, 5});
    // The last argument starts the slide without a call to play it. ToOffset leaves from where the
    // node stands, so it ends at 5 + 50 = 55, and it does so with the time scale still at 0.
    out.Add<SlideUIAnimation>(Vec2{0, 50}, 0.2f, SlideUIAnimation::SlideType::ToOffset, true);
    Wait(0.3f);
    EXPECT_EQ(out.AnchoredPosition(), (Vec2{0, 55}));
}

TEST_F(WidgetTest, AGifChangesFrameOnceItsDelayIsReachedInGameTime) {
    // Two pixels: both red for 0.1 s, then the right one blue for 0.25 s.
    using namespace std::string_view_literals;
    // The sv suffix keeps the literal's whole length; read as a C string it would end at its first
    // zero byte.
    constexpr auto gif = "GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"
                         "!\xF9\4\4\x0A\0\0\0,\0\0\0\0\2\0\1\0\0\2\2\x04\x0A\0"
                         "!\xF9\4\4\x19\0\0\0,\1\0\0\0\1\0\1\0\0\2\2\x4C\x01\0;"sv;
    const TempFolder folder;
    std::ofstream(folder.Path() / "Two.gif", std::ios::binary) << gif;
    std::ofstream(folder.Path() / "Empty.gif") << "GIF89a";
    Node& node = AddNode();
    auto& animation = node.Add<AnimatedImage>();
    EXPECT_THROW(animation.SetupImage((folder.Path() / "Empty.gif").string()), std::runtime_error);
    EXPECT_THROW(animation.SetupImage((folder.Path() / "Missing.gif").string()), std::exception);
    animation.SetupImage("  ");
    // Neither the two failed files nor the blank path has added an Image to the node.
    EXPECT_EQ(node.Get<Image>(), nullptr);

    animation.SetupImage((folder.Path() / "Two.gif").string());
    const auto rightIsBlue = [&] { return node.Get<Image>()->GetSprite().texture->Pixels().At(1, 0).b == 255; };
    // Counts the frames until the right pixel changes and gives up at 100, so a stuck animation
    // fails the test instead of hanging it. At 60 frames a second 0.1 s is 6 frames and 0.25 s is
    // 15, after which the animation starts over.
    const auto framesUntilChange = [&] {
        const bool before = rightIsBlue();
        int frames = 0;
        while (rightIsBlue() == before && frames < 100) {
            GetEngine().Step();
            ++frames;
        }
        return frames;
    };
    EXPECT_FALSE(rightIsBlue());
    EXPECT_NEAR(framesUntilChange(), 6, 1);
    EXPECT_NEAR(framesUntilChange(), 15, 1);
    Time::SetScale(0);
    GetEngine().Step(30);
    EXPECT_FALSE(rightIsBlue());
    Time::SetScale(1);
    // The 30 frames that follow are 0.5 s, more than the 0.1 s that the red frame lasts, so
    // without the stop the pixel would have changed.
    animation.StopImage();
    GetEngine().Step(30);
    EXPECT_FALSE(rightIsBlue());
}

TEST_F(WidgetTest, HoverShowsItsTargetAndItsCommentaryOnlyWhileThePointerIsOver) {
    // Records what the hovered nodes ask of a commentary panel, so the test can count the calls.
    struct Panel : Component, App::ICommentaryPanel {
        void ShowCommentaryPanel(LiveText text, Vec2) override { shown.push_back(text.Resolve()); }
        void HideInfo() override { ++hides; }
        std::vector<std::string> shown;
        int hides = 0;
    };
    auto& panel = AddNode().Add<Panel>();
    Node& target = AddNode().SetActive(false);
    Node& shower = AddNode().SetAnchoredPosition({-400, 0});
    shower.Add<App::MouseOverShowObject>(target);
    Node& coin = AddNode().SetAnchoredPosition({0, 300});
    coin.Add<App::MouseOverCommentaryText>("Coin");
    Node& blank = AddNode().SetAnchoredPosition({400, 0});
    blank.Add<App::MouseOverCommentaryText>("NoSuchCommentary");
    const auto hover = [this](const Node& node) { GetEngine().Hover(WorldToScreen(node.WorldRect().Center())); };
    const auto away = [this] { GetEngine().Hover(WorldToScreen({0, -450})); };
    GetEngine().Step();

    hover(shower);
    EXPECT_TRUE(target.IsActive());
    away();
    EXPECT_FALSE(target.IsActive());
    hover(coin);
    away();
    hover(blank);
    away();
    EXPECT_EQ(panel.shown, std::vector{App::TextTable::GetCommentaryText("Coin")});
    EXPECT_FALSE(panel.shown[0].empty());
    // Leaving a node hides the panel each time, even after the unknown key, which had shown
    // nothing.
    EXPECT_EQ(panel.hides, 2);
}

} // namespace
} // namespace Torv
