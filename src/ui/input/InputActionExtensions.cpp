#include "ui/input/InputActionExtensions.h"

namespace Torv::Core {
namespace {

Task<> Repeat(Stream<>::Listener tick, float throttleSec, float startSec) {
    co_await NextFrame();
    for (float gap = startSec;; gap = throttleSec) {
        tick({});
        co_await DelayUnscaled(gap);
    }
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
