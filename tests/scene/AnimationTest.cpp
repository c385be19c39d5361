/*
 * Steps a scene through frames of 1/16 s and checks where tweens, sequences, clips and particles
 * stand after a known number of frames. Tests spawn `Await` on the lifetime of a node, and it adds
 * its word to `trace` once the tween has ended, so the string shows both which waiters resumed and
 * in what order. Frame counts follow from durations: 0.5 s is eight frames, so changing the tick
 * or a duration means working out the expected values again.
 */
#include "SceneFixture.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Tween.h"

namespace Torv {
namespace {

class AnimationTest : public SceneFixture {
protected:
    // Takes the tween by value, so the waiting coroutine keeps its own handle even when a test
    // clears or reassigns its variable.
    Task<> Await(Tween tween, std::string word) {
        co_await tween;
        trace += word;
    }

    Node& node = scenes.Root().AddChild();
};

TEST_F(AnimationTest, TweensFollowTheirClockEvenWhenHidden) {
    node.SetActive(false);
    node.Life().Spawn(Await(Tweens::AnchoredX(node, 100, 0.5f), "moved "));
    node.Life().Spawn(Await(Tweens::Opacity(node, 0, 0.5f).SetUnscaled(), "faded "));
    // Four frames are half of the 0.5 s, where the default ease has already covered three quarters
    // of the way.
    Step(4);
    EXPECT_FLOAT_EQ(node.AnchoredPosition().x, 75);
    Time::SetScale(0);
    Step(10);
    EXPECT_FLOAT_EQ(node.AnchoredPosition().x, 75);
    // At scale 4 one frame counts as 4/16 = 0.25 s, just what the scaled tween has left. The
    // unscaled one ended while the scale was 0, so its word comes first.
    Time::SetScale(4);
    Step();
    EXPECT_EQ(node.AnchoredPosition().x, 100);
    EXPECT_EQ(trace, "faded moved ");
}

TEST_F(AnimationTest, KillingResumesTheWaitersWhoseOwnerLives) {
    // The kill callback clears the variable that holds the tween while `Kill` is still running, so
    // `Kill` may not rely on that handle afterwards.
    Tween tween = Tweens::Scale(node, 3, 1).OnComplete([&] { trace += "complete "; }).OnKill([&] {
        trace += "kill ";
        tween = {};
    });
    node.Life().Spawn(Await(tween, "resumed "));
    Step();
    tween.Kill();
    const Vec2 scale = node.Scale();
    Step();
    EXPECT_EQ(node.Scale(), scale);
    EXPECT_EQ(TakeTrace(), "kill resumed ");

    // An endless tween with two waiters, one owned by the node and one by the root. Destroying the
    // node ends the tween without its kill callback and drops the node's own waiter, so `other` is
    // the one word left. The later `Complete` on the dead tween does nothing.
    tween = Tweens::Scale(node, 3, 1).SetLoops(Tween::k_forever).OnKill([&] { trace += "kill "; });
    node.Life().Spawn(Await(tween, "own "));
    scenes.Root().Life().Spawn(Await(tween, "other "));
    node.Destroy();
    Step(2);
    tween.Complete();
    EXPECT_EQ(trace, "other ");
    EXPECT_EQ(scenes.Tweens().Count(), 0);
}

TEST_F(AnimationTest, EffectsInPlaceEndExactlyWhereTheyBegan) {
    // Neither number is exact in binary and the comparisons below are exact, so an effect must
    // restore the end value itself rather than add offsets back to it.
    const Vec2 home{10.1f, 20.7f};
    const std::vector<std::function<Tween()>> effects = {
        [&] { return Tweens::Jump(node, home, 50, 3, 0.6f); },
        [&] { return Tweens::PunchPosition(node, {20, 0}, 0.4f, 31, 0); },
        [&] { return Tweens::Shake(node, {9, 9}, 0.3f); },
        [&] { return Tweens::AnchoredPosition(node, {0, 0}, 0.15f).SetLoops(2, LoopType::Yoyo); }};
    for (const auto& start : effects) {
        for (const bool isCutShort : {false, true}) {
            node.SetAnchoredPosition(home);
            const Tween tween = start();
            // Two frames, 0.125 s, fall within the shortest effect, two loops of 0.15 s. Ten more
            // make 0.75 s, past the longest at 0.6 s.
            Step(2);
            EXPECT_NE(node.AnchoredPosition(), home);
            isCutShort ? tween.Complete() : Step(10);
            EXPECT_EQ(node.AnchoredPosition(), home);
            EXPECT_FALSE(tween.IsActive());
        }
    }
    // Four of eight frames put a single jump at its peak: (10.1, 20.7 + 50) snaps to (10, 71).
    Tweens::Jump(node, home, 50, 1, 0.5f).SetSnapping();
    Step(4);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(10, 71));
}

TEST_F(AnimationTest, ASequencePlaysEachStepOnceInEveryLoop) {
    Sequence sequence(node);
    sequence.AppendCallback([&] { trace += "go "; })
        .Append(Tweens::AnchoredX(node, 100, 0.25f).SetEase(Ease::Linear))
        .Join(Tweens::Opacity(node, 0, 0.125f))
        .AppendInterval(0.25f)
        .Append(Tweens::AnchoredX(node, 300, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { trace += "there "; })
        .SetLoops(2);
    node.Life().Spawn(Await(sequence, "done"));
    // One loop lasts 0.75 s, or six samples of two frames. The sixth falls on the seam and already
    // shows the second loop's start, 0 rather than 300.
    for (const float x : {50, 100, 100, 100, 200, 0, 50}) {
        Step(2);
        EXPECT_NEAR(node.AnchoredPosition().x, x, 0.01f);
    }
    EXPECT_EQ(node.Opacity(), 0);
    // Fourteen frames have passed, so ten more complete the 24 of both loops.
    Step(10);
    EXPECT_EQ(node.AnchoredPosition().x, 300);
    EXPECT_EQ(trace, "go there go there done");
}

TEST_F(AnimationTest, AClipHoldsItsEndAndLosesItsWeightToTheNext) {
    auto& player = node.SetActive(false).Add<ClipPlayer>();
    const Curve curve{{{0, 0}, {0.5f, 10}, {1, 4}}};
    ClipState& open = player.AddState("Open", 0.5f, [&](float time) { node.SetRotation(curve.At(time)); });
    player.AddState("Idle", 0.25f, [&](float time) { node.SetOpacity(time); }, true).speed = 2;
    player.IsUnscaled = true;
    Time::SetScale(0);
    player.Play("Open");
    // The clip callback gets normalized time: 0.375 s of 0.5 s is 0.75, halfway between the keys
    // 10 and 4, which gives 7.
    Step(6);
    EXPECT_FLOAT_EQ(node.Rotation(), 7);
    Step(2);
    EXPECT_EQ(node.Rotation(), 4);
    // After the end pose has been written the clip stops writing, though its time runs on, so a
    // rotation set from outside stays.
    node.SetRotation(45);
    Step();
    EXPECT_EQ(node.Rotation(), 45);
    EXPECT_GT(open.NormalizedTime(), 1);

    player.Play("Idle");
    // 3/16 s at speed 2 is 0.375 s, or 1.5 rounds of the 0.25 s clip, which wraps to 0.5.
    Step(3);
    EXPECT_EQ(open.weight, 0);
    EXPECT_FLOAT_EQ(node.Opacity(), 0.5f);
}

TEST_F(AnimationTest, AOneShotEffectTakesLateSettingsAndRemovesItself) {
    auto& effect = node.Add<ParticleSystem>(
        ParticleSettings{.Bursts = {{0, 30}}, .StopAction = ParticleStopAction::Destroy, .StartLifetime = {0.5f}});
    node.Wake();
    // Replaced after the node woke but before `Play`, so the seven quads below show that the burst
    // is read no earlier than that.
    effect.Settings.Bursts = {{0, 7}};
    effect.Play();
    const Handle<Node> handle(node);
    // Half of the 0.5 s lifetime, so all seven particles still live. Six more frames pass its end,
    // and the stop action takes the node with it.
    Step(4);
    DrawList drawn;
    scenes.Draw(drawn);
    EXPECT_EQ(drawn.Quads().size(), 7u);
    Step(6);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace Torv
