// From nothing to the title: the application's services, the master data, the texts, the pictures and the first frames
// of the title scene, on a fresh save folder, without a display.

#include "BenchSupport.h"
#include "support/GameSession.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace Torv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double k_launchBudgetMs = 1000;

void LaunchToTitle(benchmark::State& state) {
    EndBusyRun();
    double first = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Testing::GameSession game;
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        if (first == 0)
            first = elapsed.count() * 1000;
        if (!game.GetEngine().Scenes().IsSceneLoaded("Title_Mobile"))
            state.SkipWithError("the launch did not reach the title");
    }
    // The first launch in a process is the player's: nothing is in memory yet.
    state.counters["first_ms"] = first;
    if (first > k_launchBudgetMs)
        state.SkipWithError(fmt::format("the first launch, {:.0f} ms, is over the budget of 1 s", first).c_str());
}

BENCHMARK(LaunchToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Torv
