#include "ui/input/InputActionExtensions.h"

#include "engine/runtime/TimeStreams.h"

namespace Torv::Core {
namespace {

/// Ends only with its owner. Without a start delay it ticks in every frame from the first on.
Task<> Repeat(Stream<>::Listener tick, float throttleSec, float startSec) {
    co_await NextFrame();
    tick({});
    const auto frames = Streams::ThrottleFirst(Streams::EveryUpdate(), throttleSec);
    if (startSec <= 0) {
        const auto repeat = frames.Subscribe(tick);
        co_await TaskCompletion<>();
    }
    co_await DelayUnscaled(startSec);
    tick({});
    // The repeat clock lets one frame through and closes for `throttleSec`; its first opening is the tick above.
    const auto repeat = frames.Skip(1).Subscribe(tick);
    co_await TaskCompletion<>();
}

} // namespace

Stream<> InputActionExtensions::OnHeldAsObservable(const InputAction& inputAction, float throttleSec, float startSec) {
    return Stream<>(
        [=, started = inputAction.OnStarted(), canceled = inputAction.OnCanceled()](Stream<>::Listener tick) {
            const auto hold = std::make_shared<Lifetime>();
            const auto edges = std::make_shared<SubscriptionBag>();
            edges->Add(started.Subscribe([=] { hold->Renew().Spawn(Repeat(tick, throttleSec, startSec)); }));
            edges->Add(canceled.Subscribe([hold] { hold->End(); }));
            return Subscription([hold, edges] {
                edges->Dispose();
                hold->End();
            });
        });
}

} // namespace Torv::Core
