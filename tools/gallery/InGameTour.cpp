#include "Gallery.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "ingame/InGameScene.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/panels/shop/ShopView.h"
#include "model/run/GameLogic.h"
#include "ui/options/OptionMenu.h"

namespace Torv {
namespace {

using namespace App::InGame::Data;

constexpr const char* k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
constexpr const char* k_messageText = "MessageWindow/Window/Message/Panel/Text";
constexpr const char* k_shopClose = "Shop/Root/Window/Buttons/Skip";
constexpr const char* k_resultTitle = "GameResult/Result/Window/Buttons/Title";
constexpr const char* k_drawSkip = "FacilitySelect/Root/Buttons/Skip";

/// A run in the real in-game scene, played by hand.
class Run {
public:
    explicit Run(Gallery& gallery) : m_gallery(gallery) {}

    App::InGame::Model::IGameLogic* Logic() const {
        auto* scene = m_gallery.GetEngine().Scenes().FindComponent<App::InGame::InGameScene>();
        return scene ? scene->GameLogic() : nullptr;
    }
    bool IsRunning() const {
        auto* logic = static_cast<App::InGame::Model::GameLogic*>(Logic());
        return logic && logic->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop();
    }

    void Load(const std::string& levelID) {
        auto& play = *PlayData::Instance();
        play.TownID = "OfficeTown";
        play.GameLevelID = levelID;
        m_gallery.GetEngine().Scenes().LoadScene("InGame_Mobile");
        m_gallery.GetEngine().StepUntil([&] { return Logic() != nullptr; });
    }

    /// Steps until the node can be tapped, skipping the facility draws on the way, and lets its window settle.
    void WaitFor(const char* path) {
        if (!m_gallery.GetEngine().StepUntil(
                [&] {
                    SkipDraw();
                    return IsShown(path);
                },
                120))
            throw std::runtime_error(fmt::format("{} never came", path));
        m_gallery.Wait(0.6f);
    }

    /// Taps until the window takes the tap: its text changes, or the node goes.
    void Tap(const char* path) {
        WaitFor(path);
        const std::string before = MessageText();
        if (!m_gallery.GetEngine().StepUntil(
                [&] {
                    if (!IsShown(path) || MessageText() != before)
                        return true;
                    m_gallery.GetEngine().Tap(*m_gallery.GetEngine().Scenes().Find(path));
                    return false;
                },
                30))
            throw std::runtime_error(fmt::format("{} took no tap", path));
    }

    std::string MessageText() const {
        const Node* node = m_gallery.GetEngine().Scenes().Find(k_messageText);
        return node && node->IsActiveInHierarchy() ? node->Get<Label>()->Text() : std::string();
    }

    void WaitForRunning() {
        if (!m_gallery.GetEngine().StepUntil(
                [&] {
                    SkipDraw();
                    return IsRunning();
                },
                30))
            throw std::runtime_error("the stage never started");
    }

    /// Lays facilities on the board as a long run would have, as a capsule does: the cell first, then the model.
    void Build(const std::vector<std::string>& facilities) {
        auto* tiles = m_gallery.GetEngine().Scenes().FindComponent<App::InGame::View::TileViewManager>();
        int cell = 0;
        for (const auto& id : facilities) {
            const Vec2Int tile{cell / 5, cell % 5};
            m_life.Spawn(tiles->GetTile(tile)->SetFacilityTask(id, 1));
            static_cast<App::InGame::Model::GameLogic*>(Logic())->AddFacility(tile.x, tile.y, id);
            cell += 1;
        }
    }

    /// Sets the run's money, and the counter with it, as if it had been earned.
    void SetMoney(const BigInteger& value) {
        PlayData::Instance()->Money = value;
        auto* counter = m_gallery.GetEngine().Scenes().FindComponent<App::InGame::View::MoneyView>();
        counter->Reserve().Land(value - counter->CurrentValue());
    }

    /// A little more than the running stage's target, so that the counter shows a sum that the stage could earn.
    static BigInteger EnoughToClear() {
        const auto* play = PlayData::Instance();
        const auto* level = App::Settings::LevelSetting::Instance()->GetLevelData(play->GameLevelID);
        const auto* row = level ? App::Settings::StageSetting::Instance()->GetStageData(level->StageIndex,
                                                                                        std::min(play->StageLevel, 9))
                                : nullptr;
        return row ? BigInteger(row->TargetAmount) * 5 / 4 + 7 : BigInteger(1) << 30;
    }

    /// Makes sure that the running stage clears, and passes its end and shop.
    void ClearStage() {
        SetMoney(std::max(PlayData::Instance()->Money, EnoughToClear()));
        Tap(k_messageButton);
        Tap(k_messageButton);
        Tap(k_shopClose);
        Tap(k_messageButton);
        WaitForRunning();
    }

    /// Lets the stage run on until its next draw, and lets the draw settle.
    void WaitForDraw() {
        if (!m_gallery.GetEngine().StepUntil([&] { return IsShown(k_drawSkip); }, 120))
            throw std::runtime_error("no draw came");
        m_gallery.Wait(0.6f);
    }

    /// Lets a stage run on for a while, skipping its draws.
    void Play(float seconds) {
        m_gallery.GetEngine().StepUntil(
            [&] {
                SkipDraw();
                return false;
            },
            seconds);
    }

private:
    void SkipDraw() {
        if (IsShown(k_drawSkip))
            m_gallery.GetEngine().Tap(*m_gallery.GetEngine().Scenes().Find(k_drawSkip));
    }

    bool IsShown(const char* path) const {
        const Node* node = m_gallery.GetEngine().Scenes().Find(path);
        return node && node->IsActiveInHierarchy();
    }

    Gallery& m_gallery;
    Lifetime m_life;
};

const Tour k_tour("ingame", [](Gallery& gallery) {
    Run run(gallery);
    run.Load("Level1");
    run.WaitFor(k_messageButton);
    gallery.Shoot("ingame-stage-start");
    run.Tap(k_messageButton);
    run.WaitForRunning();
    run.Build({"ChickenFactory", "OreVein", "Crane"});
    run.Play(8);
    gallery.Shoot("ingame-early");

    run.SetMoney(Run::EnoughToClear());
    run.WaitFor(k_messageButton);
    gallery.Shoot("ingame-stage-clear");
    run.Tap(k_messageButton);
    run.WaitFor(k_messageButton);
    gallery.Shoot("ingame-stage-rewards");
    run.Tap(k_messageButton);
    run.WaitFor(k_shopClose);
    gallery.Shoot("ingame-shop");
    {
        // With too few shop tokens for a re-draw, the button says so.
        auto& tokens = PlayData::Instance()->TokenCount;
        const int held = std::exchange(tokens[Core::ToIndex(TokenType::ShopMoney)], 1);
        auto& counter = *SceneManager::Instance().FindComponent<App::InGame::View::TokenView>();
        auto& shop = *SceneManager::Instance().FindComponent<App::InGame::View::ShopView>();
        counter.AddCount(TokenType::ShopMoney, BigInteger(1 - held));
        shop.UpdatePurchaseAvailability();
        gallery.Wait(0.6f);
        gallery.Shoot("ingame-shop-short");
        tokens[Core::ToIndex(TokenType::ShopMoney)] = held;
        counter.AddCount(TokenType::ShopMoney, BigInteger(held - 1));
        shop.UpdatePurchaseAvailability();
    }
    run.Tap(k_shopClose);
    run.Tap(k_messageButton);
    run.WaitForRunning();

    // The first endless stage, with the toggle that ends the run at its clear.
    run.Load("Tutorial");
    run.Tap(k_messageButton);
    run.WaitForRunning();
    run.ClearStage();
    run.SetMoney(Run::EnoughToClear());
    run.Tap(k_messageButton);
    run.WaitFor(k_messageButton);
    gallery.Shoot("ingame-level-clear");
    run.Tap(k_messageButton);
    run.Tap(k_messageButton);
    run.Tap(k_shopClose);
    run.Tap(k_messageButton);
    run.WaitForRunning();
    gallery.Tap("EndlessEndUI/Root/Button");
    run.Play(2);
    gallery.Shoot("ingame-endless");
    // A draw in endless play: the toggle under the board stays out of the draw's bar.
    run.WaitForDraw();
    gallery.Shoot("ingame-endless-draw");

    run.Load("Level5");
    run.Tap(k_messageButton);
    run.WaitForRunning();
    run.Build({"EnergyFactory", "EnergyShop", "Windmill", "WaterWheel", "Battery", "Arcade", "NeonTower", "DataCenter",
               "Substation", "Laboratory", "Lighthouse", "EnergyFactory", "Arcade", "Windmill", "DataCenter",
               "Laboratory"});
    for (int stage = 0; stage < 6; ++stage)
        run.ClearStage();
    run.Play(20);
    gallery.Shoot("ingame-late");

    // The language changed in the middle of a round, through the pause menu: English, or Japanese after English.
    Lifetime life;
    gallery.Tap("MenuButton");
    gallery.Wait(0.5f);
    gallery.Tap("MainMenu/Root/Panel/Buttons/Options");
    gallery.Wait(0.5f);
    Dropdown& language = *gallery.Find("OptionLanguage").GetInChildren<Dropdown>();
    const int before = language.Value();
    language.SetValue(
        static_cast<int>(Localization::Current() == Locale::English ? Locale::Japanese : Locale::English));
    life.Spawn(App::OptionMenu::Instance()->CloseTask());
    gallery.Wait(0.5f);
    gallery.Tap("MainMenu/Root/Panel/Buttons/Close");
    gallery.Wait(0.5f);
    gallery.Shoot("ingame-late-language-changed");
    language.SetValue(before);

    run.SetMoney(0);
    run.WaitFor(k_messageButton);
    gallery.Shoot("ingame-game-over");
    run.Tap(k_messageButton);
    run.WaitFor(k_resultTitle);
    gallery.Shoot("ingame-result");
    run.Tap(k_resultTitle);
    gallery.GetEngine().StepUntil([&] { return gallery.GetEngine().Scenes().IsSceneLoaded("Title_Mobile"); });
});

} // namespace
} // namespace Torv
