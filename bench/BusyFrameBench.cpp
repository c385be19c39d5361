// The busiest frame of a run: a full board late in a level, at the top speed, with its payouts in flight.

#include "BenchSupport.h"
#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "ingame/InGameScene.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "model/run/GameLogic.h"
#include "support/GameSession.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace Torv {
namespace {

using namespace App::InGame;
using Clock = std::chrono::steady_clock;

constexpr std::string_view k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
constexpr std::string_view k_drawSkip = "FacilitySelect/Root/Buttons/Skip";
constexpr std::string_view k_shopClose = "Shop/Root/Window/Buttons/Skip";
constexpr int k_topSpeedIndex = 3;
constexpr int k_stagesBeforeMeasuring = 6;
constexpr double k_frameBudgetMs = 2.0;

/// A run of "Level5" with every cell built and six stages behind it, played by tapping.
class BusyRun : public Testing::GameSession {
public:
    BusyRun() {
        auto& play = *Data::PlayData::Instance();
        play.TownID = "OfficeTown";
        play.GameLevelID = "Level5";
        play.PreviousGameSpeed = k_topSpeedIndex;
        GetEngine().Scenes().LoadScene("InGame_Mobile");
        Settle();
        BuildBoard();
        while (play.StageLevel < k_stagesBeforeMeasuring) {
            play.Money = std::max(play.Money, BigInteger(1) << 30);
            GetEngine().StepUntil([&] { return !IsRunning(); }, 120);
            Settle();
        }
        // Long enough for payouts to be in the air everywhere.
        Frames(120);
    }

    /// The scene stays for the whole run, so it is looked for once: a search of every node is itself a frame's cost.
    Model::GameLogic* Logic() {
        if (!m_scene)
            m_scene = GetEngine().Scenes().FindComponent<InGameScene>();
        return m_scene ? static_cast<Model::GameLogic*>(m_scene->GameLogic()) : nullptr;
    }
    bool IsRunning() { return Logic() && Logic()->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop(); }

    /// Answers whatever stops the stage clock, as a player in a hurry would, until it runs again.
    void Settle() {
        GetEngine().StepUntil(
            [&] {
                if (IsRunning())
                    return true;
                for (const auto path : {k_messageButton, k_drawSkip, k_shopClose})
                    if (Node* node = GetEngine().Scenes().Find(path); node && node->IsActiveInHierarchy())
                        GetEngine().Tap(*node);
                return false;
            },
            120);
    }

    /// Frames of the running stage; whatever stops it is answered first, off the clock.
    template <class Measure>
    void Frames(int count, Measure measure) {
        for (int frame = 0; frame < count; ++frame) {
            if (!IsRunning())
                Settle();
            measure();
        }
    }
    void Frames(int count) {
        Frames(count, [&] { GetEngine().Step(); });
    }

private:
    void BuildBoard() {
        const char* ids[] = {"DataCenter", "Laboratory", "Arcade",  "Lighthouse",  "ChickenFactory",
                             "OreVein",    "Crane",      "Foundry", "HouseBuilder"};
        auto& tiles = *GetEngine().Scenes().FindComponent<View::TileViewManager>();
        const auto& grid = Logic()->Context().Tiles;
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y) {
                const std::string id = ids[(x * grid.Height() + y) % std::size(ids)];
                m_life.Spawn(tiles.GetTile(x, y)->SetFacilityTask(id, 1));
                Logic()->AddFacility(Data::AddFacilityArgs{id, {x, y}});
            }
    }

    Lifetime m_life;
    InGameScene* m_scene = nullptr;
};

std::optional<BusyRun>& RunSlot() {
    static std::optional<BusyRun> run;
    return run;
}

BusyRun& Run() {
    if (!RunSlot())
        RunSlot().emplace();
    return *RunSlot();
}

/// The draw calls of the last frame that BusyFrame built.
std::size_t s_quads = 0;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Times one frame per iteration and reports the 99th percentile beside the mean.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    std::vector<double> milliseconds, cpuMilliseconds;
    milliseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        Run().Frames(1, [&] {
            const double cpuStart = ThreadCpuMs();
            const auto start = Clock::now();
            frame();
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
            milliseconds.push_back(elapsed.count() * 1000);
            cpuMilliseconds.push_back(ThreadCpuMs() - cpuStart);
        });
    }
    std::ranges::sort(milliseconds);
    std::ranges::sort(cpuMilliseconds);
    // The frame's own work, without the time that other processes took the core: on a busy machine the two differ.
    state.counters["p99_cpu_ms"] =
        cpuMilliseconds[std::min(cpuMilliseconds.size() - 1, cpuMilliseconds.size() * 99 / 100)];
    const auto p99 = milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100)];
    state.counters["p99_ms"] = p99;
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["max_ms"] = milliseconds.back();
    state.counters["stage"] = Data::PlayData::Instance()->StageLevel + 1;
}

/// Update and layout, then the draw calls, without rasterising them.
void BusyFrame(benchmark::State& state) {
    auto& engine = Run().GetEngine();
    MeasureFrames(state, [&] {
        engine.Step();
        DrawList list(1280.0f / 1920.0f);
        engine.Scenes().Draw(list);
        s_quads = list.Quads().size();
        benchmark::DoNotOptimize(list.Quads().data());
    });
    state.counters["quads"] = static_cast<double>(s_quads);
    if (const double p99 = state.counters["p99_ms"]; p99 > k_frameBudgetMs)
        state.SkipWithError(fmt::format("the 99th percentile, {:.2f} ms (median {:.2f} ms, 99th percentile of the "
                                        "thread's own time {:.2f} ms), is over the frame budget of 2 ms",
                                        p99, state.counters["median_ms"].value, state.counters["p99_cpu_ms"].value)
                                .c_str());
}

/// The whole frame, rasterised by the software renderer at 1280 x 720.
void BusyFrameRendered(benchmark::State& state) {
    auto& engine = Run().GetEngine();
    MeasureFrames(state, [&] {
        engine.Step();
        benchmark::DoNotOptimize(engine.Capture(1280, 720).pixels.data());
    });
}

BENCHMARK(BusyFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BusyFrameRendered)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

void EndBusyRun() {
    RunSlot().reset();
}

} // namespace Torv

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Torv::Log::SetConsoleLevel(Torv::Log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
