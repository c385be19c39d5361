/*
 * Runs the status sheet either in a window or as a headless check whose exit code tells the
 * outcome. The check first waits for the build that the sheet starts by itself, then switches
 * through three locales and waits again after each. The cards are counted once, at the end, so a
 * single total covers four builds.
 */
#include "StatusCheck.h"
#include "app/Application.h"
#include "engine/runtime/TempFolder.h"

namespace {

using namespace Torv;

/// The number of cards that the sheet shows.
std::size_t ExpectedCards() {
    // Follows the build's own rule: a facility that goes past level 1 gets two cards, whatever its
    // top level. Ten facilities, four of them with a MaxLevel above 1, give 14.
    std::size_t count = 0;
    for (const auto& facility : App::Settings::FacilitySetting::Instance()->FacilityDataList)
        count += facility.MaxLevel > 1 ? 2 : 1;
    return count + App::Settings::ItemSetting::Instance()->ItemDataList.size() +
           App::Settings::SpecialSetting::Instance()->SpecialDataList.size();
}

/// Builds the sheet in each locale headless; fails when a build does not end or misses a card. With a folder, the
/// sheet of each locale is written there as a picture.
int Check(App::Application& application, const std::optional<std::filesystem::path>& folder) {
    Engine& engine = application.GetEngine();
    App::Test::StatusCheckTest* sheet = nullptr;
    // Looks the sheet up at each poll and leaves the pointer set for the locale loop below.
    const auto built = [&] {
        sheet = engine.Scenes().FindComponent<App::Test::StatusCheckTest>();
        return sheet && sheet->IsBuilt();
    };
    if (!engine.StepUntil(built, 30)) {
        fmt::print(stderr, "torv-status: the sheet was never built\n");
        return 1;
    }
    std::size_t expected = ExpectedCards();
    // Picture 0 shows the starting locale; 1, 2 and 3 follow the order of the loop.
    int shot = 0;
    const auto shoot = [&] {
        if (folder)
            engine.CaptureToPng(*folder / fmt::format("status-{}.png", shot++));
    };
    engine.StepSeconds(0.2f);
    shoot();
    for (auto load : {&App::Test::StatusCheckTest::LoadJP, &App::Test::StatusCheckTest::LoadEN,
                      &App::Test::StatusCheckTest::LoadCN}) {
        sheet->Life().Spawn((sheet->*load)());
        engine.Step();
        // A rebuild keeps the earlier cards, so the total grows: at 22 cards a build, 88 are due
        // after all four.
        expected += ExpectedCards();
        if (!engine.StepUntil(built, 30)) {
            fmt::print(stderr, "torv-status: a locale's sheet was never built\n");
            return 1;
        }
        engine.StepSeconds(0.2f);
        shoot();
    }
    // Specials use ItemStatusUITest too, so these two types cover every card.
    const auto cards = engine.Scenes().Find("StatusCheck")->GetAllInChildren<App::Test::ItemStatusUITest>().size() +
                       engine.Scenes().Find("StatusCheck")->GetAllInChildren<App::Test::FacilityStatusUITest>().size();
    if (cards != expected) {
        fmt::print(stderr, "torv-status: {} cards, not {}\n", cards, expected);
        return 1;
    }
    return 0;
}

} // namespace

/// `torv-status` opens the sheet in a window; `torv-status --check [folder]` builds it headless and exits.
int main(int argc, char** argv) {
    const bool isCheck = argc > 1 && std::string_view(argv[1]) == "--check";
    try {
        // Declared before the application, so the folder is destroyed after it.
        TempFolder saves;
        App::Application application(
            {.persistentDataFolder = saves.Path(), .engine = {.isHeadless = isCheck, .seed = 1}});
        application.Launch();
        auto& scenes = application.GetEngine().Scenes();
        scenes.AddScene("StatusCheck", [](Node& root) { App::Test::BuildStatusCheckScene(root); });
        scenes.LoadScene("StatusCheck");
        if (isCheck)
            return Check(application, argc > 2 ? std::optional<std::filesystem::path>(argv[2]) : std::nullopt);
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "torv-status: {}\n", error.what());
        return 1;
    }
}
