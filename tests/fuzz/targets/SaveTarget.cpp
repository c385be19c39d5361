#include "app/Application.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "engine/runtime/TempFolder.h"
#include "engine/storage/JsonRecord.h"
#include "ingame/InGameScene.h"
#include "targets/Targets.h"
#include "title/view/HistoryView.h"

#include <cstdlib>
#include <fstream>

namespace Torv::Fuzz {
namespace {

using namespace App;

constexpr std::string_view k_title = "Title_Mobile";
constexpr std::string_view k_inGame = "InGame_Mobile";

/// The real game without a display, launched once; each input replaces its saves.
class Game {
public:
    Game() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        m_application.emplace(
            ApplicationOptions{.persistentDataFolder = m_saves.Path(), .engine = {.isHeadless = true, .seed = 1}});
        m_application->Launch();
    }

    /// Puts `content` in both save files, as they lie on disk, and goes where the game goes with them.
    void Play(std::string_view content) {
        UserData& user = *UserData::Instance();
        for (const std::string_view root : {"UserData", "RecordHistory"})
            std::ofstream(user.Store().PathOf(root), std::ios::binary | std::ios::trunc)
                .write(content.data(), static_cast<std::streamsize>(content.size()));
        // As a launch reads them.
        user.LoadUserData();
        user.LoadRecordHistory();
        std::filesystem::remove_all(user.Store().Folder() / "ScreenShot.unreadable-1");
        for (const std::string_view root : {"UserData", "RecordHistory"})
            std::filesystem::remove(user.Store().PathOf(root).string() + ".unreadable-1");
        if (user.HistoryDataList.empty() && !user.InterruptionData)
            return;

        Engine& engine = m_application->GetEngine();
        engine.Scenes().LoadScene(std::string(k_title));
        engine.StepSeconds(0.3f);
        if (!user.HistoryDataList.empty() && Tap("TitleButtons/History")) {
            engine.StepSeconds(0.3f);
            // Every row, newest first, as a player looks through them.
            if (auto* history = engine.Scenes().FindComponent<Title::View::HistoryView>()) {
                int shown = 0;
                for (Node* row : history->m_contentRoot->Children()) {
                    if (++shown > 3)
                        break;
                    engine.Tap(*row);
                    engine.StepSeconds(0.1f);
                }
            }
            Tap("History/Close");
            engine.StepSeconds(0.3f);
        }
        if (user.InterruptionData && Tap("TitleButtons/Continue")) {
            engine.StepUntil([&] { return engine.Scenes().IsSceneLoaded(std::string(k_inGame)); }, 3);
            engine.StepSeconds(1);
        }
        // Back to the title with the saves that the input gave, for the next one.
        user.InterruptionData.reset();
        user.HistoryDataList.clear();
        engine.Scenes().LoadScene(std::string(k_title));
        engine.StepSeconds(0.1f);
    }

    std::string Encode(std::string_view text) const { return m_codec.Encode(text); }

private:
    bool Tap(std::string_view path) {
        Node* node = m_application->GetEngine().Scenes().Find(path);
        return node && node->IsActiveInHierarchy() && m_application->GetEngine().Tap(*node);
    }

    /// Damaged saves are logged at every input; the faults sought are crashes.
    Subscription m_quiet = Log::Redirect([](Log::Level, const std::string&) {});
    TempFolder m_saves;
    std::optional<Application> m_application;
    SaveCodec m_codec{LoadSavePassword(AssetRoot() / "data")};
};

Game& TheGame() {
    static Game game;
    return game;
}

} // namespace

void SaveBytes(const std::uint8_t* data, std::size_t size) {
    TheGame().Play(std::string_view(reinterpret_cast<const char*>(data), size));
}

void SaveJson(const std::uint8_t* data, std::size_t size) {
    Game& game = TheGame();
    game.Play(game.Encode(std::string_view(reinterpret_cast<const char*>(data), size)));
}

} // namespace Torv::Fuzz
