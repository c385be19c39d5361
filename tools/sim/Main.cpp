/*
 * Plays the chosen towns and levels and prints one JSON line for each pair. Run walks the settings
 * and picks the pairs; Report plays all runs of a pair and sums them up. Wrong arguments travel as
 * exceptions to main, which prints them and returns 2. The digest on each line covers the money of
 * every stage, so two outputs can be compared for equal play without printing the stages.
 */
#include "Simulator.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>

namespace Torv::Sim {
namespace {

using namespace App::Settings;

constexpr const char* k_usage =
    "Usage: torv-sim [--town ID|all] [--level ID|all] [--player random|greedy] [--runs N] [--seed S] "
    "[--stages N] [--each-run yes|no]";

// The defaults play one greedy run of every pair that the settings allow.
struct Options {
    std::string Town = "all";
    std::string Level = "all";
    PlayerKind Player = PlayerKind::Greedy;
    std::uint32_t Runs = 1;
    std::uint32_t Seed = 1;
    /// A run stops after this many stages at the latest, and then counts as not cleared.
    std::uint32_t MaxStages = std::numeric_limits<int>::max();
    /// Also prints the money of each stage of each run, for tuning the targets.
    bool IsEachRunShown = false;
};

/// FNV-1a, which is the same on every platform.
class Digest {
public:
    // Adding "ab" and then "c" gives the same value as "abc", so callers must put in their own
    // separators. The cast matters because char is signed on some platforms, where a byte above
    // 127 would otherwise change the upper bits too.
    void Add(std::string_view text) {
        for (const char c : text)
            m_value = (m_value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325;
};

// Accepts digits alone. A sign, an empty text or a number beyond 32 bits throws.
std::uint32_t ParseCount(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character it cannot use, so "12x" would pass as 12 without the
    // test of the end.
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number\n{}", text, k_usage));
    return value;
}

Options ParseOptions(std::span<char*> arguments) {
    // Options come as pairs of name and value, so an odd count means that one is missing.
    if (arguments.size() % 2 != 0)
        throw std::invalid_argument(k_usage);
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        // The values are tested within the conditions, so a known name with a bad value falls
        // through to the usage text, as "--runs 0" does. When a name is repeated, the last one
        // counts.
        if (name == "--town")
            options.Town = value;
        else if (name == "--level")
            options.Level = value;
        else if (name == "--player" && (value == "random" || value == "greedy"))
            options.Player = value == "random" ? PlayerKind::Random : PlayerKind::Greedy;
        else if (name == "--runs" && ParseCount(value) > 0)
            options.Runs = ParseCount(value);
        else if (name == "--seed")
            options.Seed = ParseCount(value);
        else if (name == "--stages" && ParseCount(value) > 0)
            options.MaxStages = std::min<std::uint32_t>(ParseCount(value), std::numeric_limits<int>::max());
        else if (name == "--each-run" && (value == "yes" || value == "no"))
            options.IsEachRunShown = value == "yes";
        else
            throw std::invalid_argument(k_usage);
    }
    return options;
}

/// Plays one town and level, and prints its line. A run's seed does not depend on which other lines are asked for.
void Report(Simulator& simulator, const Options& options, const std::string& town, const std::string& level) {
    const auto start = std::chrono::steady_clock::now();
    // The log counts errors for the whole process; the difference gives those of this line.
    const size_t earlierErrors = Log::ErrorCount();
    int cleared = 0;
    double stages = 0;
    double gameSeconds = 0;
    Digest digest;
    for (std::uint32_t run = 0; run < options.Runs; ++run) {
        Digest seed;
        // The slashes keep the numbers apart: seed 1 with run 12 and seed 11 with run 2 would
        // otherwise read the same.
        seed.Add(fmt::format("{}/{}/{}/{}", options.Seed, run, town, level));
        // The seed is the lower 32 bits of the digest. MaxStages fits an int because ParseOptions
        // caps it.
        const RunResult result = simulator.Play(town, level, options.Player, static_cast<std::uint32_t>(seed.Value()),
                                                static_cast<int>(options.MaxStages));
        cleared += result.IsCleared ? 1 : 0;
        stages += static_cast<double>(result.StageTotals.size());
        gameSeconds += result.GameSeconds;
        // The semicolon marks the end of a run, so that 5,7 in one run differs from 5 and 7 in
        // two.
        digest.Add(fmt::format("{};", fmt::join(result.StageTotals, ",")));
        if (options.IsEachRunShown)
            fmt::print("{{\"town\":\"{}\",\"level\":\"{}\",\"run\":{},\"cleared\":{},\"stage_money\":[{}]}}\n", town,
                       level, run, result.IsCleared, fmt::join(result.StageTotals, ","));
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // To three decimals: 2.33333 becomes 2.333.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    // The ordered type keeps the keys as written here; the plain json type would sort them by
    // name.
    const nlohmann::ordered_json line{{"town", town},
                                      {"level", level},
                                      {"runs", options.Runs},
                                      {"cleared", cleared},
                                      {"mean_stage", rounded(stages / options.Runs)},
                                      {"errors", Log::ErrorCount() - earlierErrors},
                                      {"game_seconds", rounded(gameSeconds)},
                                      {"wall_seconds", rounded(wall.count())},
                                      {"digest", fmt::format("{:016x}", digest.Value())}};
    fmt::print("{}\n", line.dump());
    // Output to a pipe or a file is buffered, and a long simulation should show each line as it is
    // finished.
    std::fflush(stdout);
}

void Run(const Options& options) {
    // Its constructor loads the settings, so it must come before the loops that read them. One
    // instance serves all pairs, and the loading happens once.
    Simulator simulator;
    bool hasPlayed = false;
    for (const TownData& town : TownSetting::Instance()->TownDataList) {
        for (const LevelData& level : LevelSetting::Instance()->LevelDataList) {
            const bool isAsked = (options.Town == "all" || options.Town == town.ID) &&
                                 (options.Level == "all" || options.Level == level.ID);
            // The level's own exclusions win even over a town named on the command line.
            if (isAsked && !Core::Contains(level.IgnoreTownList, town.ID)) {
                Report(simulator, options, town.ID, level.ID);
                hasPlayed = true;
            }
        }
    }
    // Reached by an unknown ID as well as by a pair that the level excludes.
    if (!hasPlayed)
        throw std::invalid_argument(fmt::format("The town {} offers no level {}", options.Town, options.Level));
}

} // namespace
} // namespace Torv::Sim

int main(int argc, char** argv) {
    Torv::Log::SetConsoleLevel(Torv::Log::Level::Warning);
    try {
        Torv::Sim::Run(Torv::Sim::ParseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
    // An exception inside a run is logged by Simulator::Play and does not arrive in the catch
    // above; errors that the log has counted turn the result into 1.
    return Torv::Log::ErrorCount() == 0 ? 0 : 1;
}
