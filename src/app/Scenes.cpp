/*
 * Wires up what lives on nodes: one function hangs the persistent services under a single root
 * node, the other registers a builder for each scene under the name that `LoadScene` takes.
 */
#include "app/Scenes.h"

#include "ingame/InGameScene.h"
#include "title/TitleScene.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialog/SystemDialog.h"
#include "ui/input/InputMapManager.h"
#include "ui/options/OptionMenu.h"
#include "ui/particles/ParticleManager.h"
#include "ui/transition/SplashView.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App {
namespace {

Locale ToLocale(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Japanese:
        return Locale::Japanese;
    case SystemLanguage::ChineseSimplified:
        return Locale::SimplifiedChinese;
    case SystemLanguage::ChineseTraditional:
        return Locale::TraditionalChinese;
    default:
        return Locale::English;
    }
}

} // namespace

// Has to run before `Application` passes `OptionMenu::Instance()` to the user data, since the menu
// is made here.
void BuildSystemScene(Engine& engine) {
    Node& system = engine.Scenes().PersistentRoot().AddChild("!System_Mobile").Stretch();
    system.AddChild("AudioManager").Add<AudioManager>();
    system.AddChild("InputMapManager").Add<Core::InputMapManager>();
    system.AddChild("ParticleManager").Add<ParticleManager>();
    system.AddChild("OptionMenu").Add<OptionMenu>(ToLocale(engine.GetDevice().Language()));
    system.AddChild("DialogManager").Add<Core::DialogManager>();
    system.AddChild("SplashView").Add<SplashView>();
    system.AddChild("WipeManager").Add<WipeManager>();
    // Comes last, so that the whole branch is in place when it wakes.
    system.Wake();
}

void AddScenes(SceneManager& scenes, [[maybe_unused]] LocalGamesService& gamesService,
               InGame::Model::IAbilityBuilder& abilityBuilder) {
    // The name has to match `k_titleScene` in SystemContext.cpp, which the launch loads. Both
    // builders hold references, so the games service and the ability builder must outlive every
    // scene load.
    scenes.AddScene("Title_Mobile", [&gamesService](Node& root) { Title::BuildTitleScene(root, gamesService); });
    scenes.AddScene("InGame_Mobile", [&abilityBuilder](Node& root) { InGame::BuildInGameScene(root, abilityBuilder); });
}

} // namespace Torv::App
