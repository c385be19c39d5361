/*
 * Owns the game from launch to quit. The constructor makes the engine, the services and the scenes
 * in that order and spawns the launch task; `Run` and `Launch` step the engine until that task
 * finishes or fails. A failure comes in through `FailLaunch` and leaves as an exception from
 * `ThrowIfFailed`. On the way out, the services are destroyed before the engine.
 */
#include "app/Application.h"

#include "abilities/AbilityBuilder.h"
#include "app/Scenes.h"
#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/ScreenShotUtility.h"
#include "core/service/LocalGamesService.h"
#include "core/service/MobileLeaderboardManager.h"
#include "engine/platform/AudioMixer.h"
#include "engine/text/Localization.h"
#include "ui/options/OptionMenu.h"

namespace Torv::App {
namespace {

class ScreenCapture : public IScreenCapture {
    Task<RgbImage> Capture() override {
        const Bitmap bitmap = Engine::Instance().Capture(ScreenShotUtility::Width, ScreenShotUtility::Height);
        RgbImage image{bitmap.width, bitmap.height, {}};
        // The loop writes three bytes per pixel through a raw pointer, so the buffer needs its
        // full size first.
        image.Pixels.resize(bitmap.pixels.size() * RgbImage::Channels);
        std::uint8_t* out = image.Pixels.data();
        for (const Pixel& pixel : bitmap.pixels) {
            *out++ = pixel.r;
            *out++ = pixel.g;
            *out++ = pixel.b;
        }
        co_return image;
    }
};

} // namespace

/// The services that need no node.
struct Application::Services {
    Services(ILaunchHost& host, const ApplicationOptions& options)
        : userData(options.persistentDataFolder, LoadSavePassword(options.dataFolder)),
          context(host, options.dataFolder) {}

    // Members are made in this order and destroyed in reverse: `gamesService` needs the store of
    // `userData`, `leaderboards` needs `gamesService`, and `life` goes before the services its
    // tasks use.
    AudioMixer mixer{AssetRoot()};
    ScreenCapture capture;
    TimeScaleManager timeScale;
    InGame::Data::PlayData playData;
    UserData userData;
    LocalGamesService gamesService{userData.Store()};
    MobileLeaderboardManager leaderboards{gamesService};
    SystemContext context;
    InGame::Model::AbilityBuilder abilityBuilder;
    Lifetime life;
};

// The cast to `ILaunchHost` has to happen here, since the base is private and `make_unique` has no
// access to it.
Application::Application(const ApplicationOptions& options)
    : m_engine(std::make_unique<Engine>(options.engine)),
      m_services(std::make_unique<Services>(static_cast<ILaunchHost&>(*this), options)) {
    Localization::Reset();
    BuildSystemScene(*m_engine);
    AddScenes(m_engine->Scenes(), m_services->gamesService, m_services->abilityBuilder);
    m_services->userData.SetOptionStore(OptionMenu::Instance());
    m_services->userData.SetScreenCapture(&m_services->capture);
    // Spawned last: the launch reads the user data and loads a scene registered above.
    m_services->life.Spawn(m_services->context.LaunchTask());
}

Application::~Application() {
    // A quit is a way out like any other: what the options window still holds back is saved first.
    if (auto* options = OptionMenu::TryInstance())
        options->SavePending();
    // Scenes use the services to their last moment, so they go first.
    m_services->life.End();
    // A scene whose builder adds nothing takes the place of the current one. Stepping here, and
    // not leaving it to the member destructors, lets the old scene go while `m_services` still
    // exists.
    m_engine->Scenes().AddScene("", [](Node&) {});
    m_engine->Scenes().LoadScene("");
    m_engine->Scenes().Step(0);
}

void Application::Run() {
    // The saved options give the window its mode before it shows.
    m_engine->StepUntil([this] { return m_failure || m_services->context.IsInitialized(); });
    m_engine->Run();
    ThrowIfFailed();
}

void Application::Launch() {
    m_engine->StepUntil([this] { return m_failure || m_services->context.IsInitialized(); });
    ThrowIfFailed();
    m_engine->Step();
}

void Application::LoadScene(std::string_view name) {
    m_engine->Scenes().LoadScene(std::string(name));
}

void Application::FailLaunch(const std::string& message) {
    // The launch task calls this from its catch block, so the message is only kept here and thrown
    // later, where the caller of `Run` or `Launch` can catch it.
    m_failure = message;
    m_engine->Quit();
}

void Application::ThrowIfFailed() const {
    if (m_failure)
        throw std::runtime_error(*m_failure);
}

} // namespace Torv::App
