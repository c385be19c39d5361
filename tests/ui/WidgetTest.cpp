#include "UiFixture.h"

#include "core/save/UserData.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/InputActionExtensions.h"
#include "ui/input/InputMapManager.h"
#include "ui/navigation/SelectableButton.h"
#include "ui/navigation/SelectableUIGroup.h"
#include "ui/particles/ParticleManager.h"
#include "ui/widgets/CustomNumberTextUI.h"
#include "ui/widgets/UIMoveController.h"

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
    App::UserData::Instance()->UseCustomNumberTextRp.SetValue(false);
    EXPECT_EQ(number.numberText().Text(), "+12,345,678");

    number.SetPrefix("");
    Time::SetScale(0);
    for (const auto& [target, text] : {std::pair{"-900000000001", "-900,000,000,001"},
                                       {"7", "7"},
                                       {"100000000000000000001", "100,000,000,000,000,000,001"}}) {
        const auto [low, high] = std::minmax({number.Value(), BigInteger(target)});
        life.Spawn(number.SetCountAnimation(BigInteger(target), 0.5f));
        Wait(0.2f);
        EXPECT_TRUE(number.Value() > low && number.Value() < high) << number.Value();
        Wait(0.4f);
        EXPECT_EQ(number.numberText().Text(), text);
    }
}

TEST_F(WidgetTest, TheSecondTapConfirmsAndTheGateEndsWithTheScene) {
    Node& card = AddNode();
    EXPECT_TRUE(DoubleClickChecker::IsDoubleClick(card));
    DoubleClickChecker::EnableDoubleClick();
    DoubleClickChecker::SetSelectObjectAsync(&card);
    EXPECT_FALSE(DoubleClickChecker::IsDoubleClick(card));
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
    EXPECT_EQ(hold(0.2f), 1);
    EXPECT_EQ(hold(0.32f), 2);
    EXPECT_EQ(hold(0.44f), 3);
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
    group.OnInputSelected(0.5f, -0.5f);
    group.OnInputSelected(-0.7f, 0.2f);
    group.Submit();
    EXPECT_EQ(submitted, below);
}

TEST_F(WidgetTest, EveryEffectPlaysAndDestroysItself) {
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
    slide.MoveUI();
    EXPECT_EQ(panel.AnchoredPosition().x, 10);
}

} // namespace
} // namespace Torv
