// The memory of twenty runs in one process, each drawn by the software renderer: a run of "Level1" from the title,
// two stages played by tapping, then back to the title.

#include "BenchSupport.h"
#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "engine/runtime/Paths.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/InGameScene.h"
#include "model/run/GameLogic.h"
#include "support/GameSession.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>

namespace Torv {
namespace {

using namespace App::InGame;

constexpr int k_runs = 20;
constexpr int k_stagesPerRun = 2;
constexpr int k_framesPerPicture = 4;
constexpr double k_memoryBudgetMb = 250;
/// Of the memory allocated, between the fifth run and the last: the first ones fill the glyph pages. From run to run
/// it wanders by a few hundred kilobytes with what the last screens showed.
constexpr double k_growthBudgetMb = 1;
constexpr std::size_t k_warmRuns = 5;

/// A line of /proc/self/status, in megabytes.
double StatusMb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

class Player : public Testing::GameSession {
public:
    bool IsRunning() {
        auto* scene = GetEngine().Scenes().FindComponent<InGameScene>();
        auto* logic = scene ? static_cast<Model::GameLogic*>(scene->GameLogic()) : nullptr;
        return logic && logic->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop();
    }

    /// One frame, drawn every few frames as a window would show it.
    void Frame() {
        GetEngine().Step();
        if (++m_frame % k_framesPerPicture == 0)
            benchmark::DoNotOptimize(GetEngine().Capture(1280, 720).pixels.data());
    }

    bool Until(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    /// Answers whatever stops the stage clock until it runs again.
    bool Settle() {
        return Until(
            [&] {
                if (IsRunning())
                    return true;
                for (const std::string_view path :
                     {"MessageWindow/Window/Message/Panel/Buttons/Button", "FacilitySelect/Root/Buttons/Skip",
                      "Shop/Root/Window/Buttons/Skip"})
                    if (Node* node = GetEngine().Scenes().Find(path); node && node->IsActiveInHierarchy())
                        GetEngine().Tap(*node);
                return false;
            },
            3600);
    }

    bool PlayRun() {
        auto& play = *Data::PlayData::Instance();
        play.TownID = "OfficeTown";
        play.GameLevelID = "Level1";
        play.IsTuorial = false;
        play.PreviousGameSpeed = 3;
        GetEngine().Scenes().LoadScene("InGame_Mobile");
        for (int stage = 0; stage < k_stagesPerRun; ++stage) {
            if (!Settle())
                return false;
            play.Money = BigInteger(1) << 40;
            if (!Until([&] { return !IsRunning(); }, 60 * 120))
                return false;
        }
        GetEngine().Scenes().LoadScene("Title_Mobile");
        return Until([&] { return GetEngine().Scenes().IsSceneLoaded("Title_Mobile"); }, 120);
    }

private:
    std::uint64_t m_frame = 0;
};

void TwentyRuns(benchmark::State& state) {
    EndBusyRun();
    for (auto _ : state) {
        Player player;
        App::UserData::Instance()->IsFirstPlay = false;
        // Every picture once, as the catalogue keeps each that it loads: what grows after this, the runs hold.
        const auto root = AssetRoot();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sprite"))
            if (entry.is_regular_file() && entry.path().extension() == ".png")
                AssetCatalogue::Instance().LoadSprite(std::filesystem::relative(entry.path(), root).string());
        std::vector<double> afterRun, inUse;
        for (int run = 0; run < k_runs; ++run) {
            if (!player.PlayRun()) {
                state.SkipWithError(fmt::format("run {} did not get through its stages", run + 1).c_str());
                return;
            }
            afterRun.push_back(StatusMb("VmRSS:"));
            // Large blocks, as the pictures' pixels, are mapped on their own and not counted among the heap's.
            const auto heap = mallinfo2();
            inUse.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
        }
        fmt::print(stderr, "after each run, MB resident:");
        for (const double mb : afterRun)
            fmt::print(stderr, " {:.0f}", mb);
        fmt::print(stderr, "\nand MB allocated:");
        for (const double mb : inUse)
            fmt::print(stderr, " {:.1f}", mb);
        fmt::print(stderr, "\n");
        const double peak = StatusMb("VmHWM:");
        // What the game holds, which the allocator's own reserves do not blur.
        const double growth = inUse.back() - inUse[k_warmRuns - 1];
        state.counters["peak_mb"] = peak;
        state.counters["first_run_mb"] = afterRun.front();
        state.counters["last_run_mb"] = afterRun.back();
        state.counters["allocated_growth_mb"] = growth;
        if (peak > k_memoryBudgetMb)
            state.SkipWithError(fmt::format("the peak, {:.0f} MB, is over the budget of 250 MB", peak).c_str());
        else if (growth > k_growthBudgetMb)
            state.SkipWithError(fmt::format("the memory grew by {:.1f} MB over the runs", growth).c_str());
    }
}

BENCHMARK(TwentyRuns)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Torv
