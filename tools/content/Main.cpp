/*
 * Loads the settings from an assets folder, runs the content checks over them and prints a JSON
 * summary. Run passes one Findings through the checks, and its final count decides the exit code:
 * 0 for no problems, 1 for at least one. main gives 2 for wrong usage or for an exception that
 * leaves Run. The checks read the setting singletons, so the load has to come first.
 */
#include "Checks.h"
#include "core/settings/SettingLoader.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Paths.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace Torv::Content {
namespace {

int Run(const std::filesystem::path& assets) {
    Findings findings(assets);
    Core::SettingLoader loader;
    try {
        loader.LoadSettings(findings.Assets() / "data");
    } catch (const std::exception& error) {
        // The load names each problem on a line of its own.
        std::istringstream problems(error.what());
        for (std::string problem; std::getline(problems, problem);)
            findings.InFile("data", "the game cannot load its master data: {}", problem);
        // The checks would have no complete tables to read, so the run ends here without a
        // summary.
        return 1;
    }
    CheckReferences(findings);
    CheckPools(findings);
    CheckRules(findings);
    CheckTexts(findings);
    CheckSounds(findings);
    const std::size_t kindsMet = CheckKindsMet(findings);
    // Asked after the checks, so that errors logged during them make the run fail too.
    if (Log::ErrorCount() > 0)
        findings.InFile("log", "{} errors were logged while checking", Log::ErrorCount());

    // ordered_json keeps the keys in the order written here.
    const nlohmann::ordered_json summary{
        {"problems", findings.Count()},
        {"facilities", FacilitySetting::Instance()->FacilityDataList.size()},
        {"items", ItemSetting::Instance()->ItemDataList.size()},
        {"specials", SpecialSetting::Instance()->SpecialDataList.size()},
        {"grounds", GroundSetting::Instance()->GroundDataList.size()},
        {"levels", LevelSetting::Instance()->LevelDataList.size()},
        {"towns", TownSetting::Instance()->TownDataList.size()},
        {"ability_kinds_used", kindsMet},
    };
    fmt::print("{}\n", summary.dump());
    return findings.Count() == 0 ? 0 : 1;
}

} // namespace
} // namespace Torv::Content

/// Checks the assets beside the executable, or those of the folder given.
int main(int argc, char** argv) {
    Torv::Log::SetConsoleLevel(Torv::Log::Level::Warning);
    if (argc > 2) {
        fmt::print(stderr, "Usage: torv-content [assets folder]\n");
        return 2;
    }
    try {
        return Torv::Content::Run(argc == 2 ? std::filesystem::path(argv[1]) : Torv::AssetRoot());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
