#include "ingame/flow/tutorial/TutorialEndStageController.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/GamesServiceIds.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/FlowText.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/hud/TokenView.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/panels/shop/ShopView.h"
#include "ui/audio/AudioManager.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App::InGame::View {
namespace {

Data::PlayData& Play() {
    return *Data::PlayData::Instance();
}

int LevelStageCount() {
    const auto* level = Settings::LevelSetting::Instance()->GetLevelData(Play().GameLevelID);
    if (!level)
        throw std::runtime_error(fmt::format("レベル{}が見つかりませんでした", Play().GameLevelID));
    return Settings::StageSetting::Instance()->StageCount(level->StageIndex);
}

std::string UIText(const char* key) {
    return TextTable::GetUIText(key);
}

} // namespace

TutorialEndStageController::TutorialEndStageController(const EndStageController::Views& views,
                                                       TutorialDialogueView& tutorialDialogueView)
    : m_views(views), m_tutorialDialogueView(tutorialDialogueView), m_shopPhase(views) {}

TutorialEndStageController::~TutorialEndStageController() {
    m_life.End();
}

Task<> TutorialEndStageController::EndLevelTask(StageEndArgs args) {
    m_views.tileManager.SetCollider(false);
    m_views.tileInfoPanelView.ClosePanel();
    co_await m_views.characterManager.StageEndTask();
    co_await m_views.tileManager.StageEndTaks();
    co_await m_views.moneyView.StageEndTask();
    co_await m_views.timerView.StageEndTask();

    auto& messages = m_views.messageWindow;
    const int stage = Play().StageLevel;

    if (!args.IsCleared) {
        const int answer =
            co_await messages.ShowInOutTask(TextUtility::ConvertTagText(UIText("GameOverText")),
                                            UIText("RetryButtonText"), UIText("GoTitleText"), false, true);
        const std::string nextScene = answer == 1 ? "Title_Mobile" : "InGame_Mobile";
        m_GameEndSubject.OnNext();
        if (auto* wipe = WipeManager::TryInstance())
            co_await wipe->InTask();
        SceneManager::Instance().LoadScene(nextScene);
        co_return;
    }

    if (stage == 1)
        m_life.Spawn(TutorialDialogueTask10());
    co_await messages.ShowTask(
        FormatText(TextUtility::ConvertTagText(UIText("StageClearText")), Core::ToCustomString(args.TargetAmount, 2)),
        UIText("StageClearButton"), true, true);
    {
        CoinReservation payment = m_views.moneyView.Reserve();
        if (auto* audio = Core::Audio::AudioManager::Instance())
            audio->PlaySE(Audio::SEKey::Payment);
        co_await m_views.rewordEffectManager.GetRewordEffectTask_Spot(-args.TargetAmount, TrailEffectType::Coin, 1.0f);
        payment.Land(-args.TargetAmount);
    }

    if (stage >= LevelStageCount()) {
        auto* userData = UserData::Instance();
        userData->IsFirstPlay = false;
        userData->SaveUserData();
        if (auto* leaderboards = MobileLeaderboardManager::Instance())
            leaderboards->OpenAchievement(Achievements::Tutorial);
        co_await messages.HideTask(true);
        co_await messages.ShowInOutTask(TextUtility::ConvertTagText(UIText("GameClearText")), UIText("GoTitleText"),
                                        false, true);
        m_GameEndSubject.OnNext();
        if (auto* wipe = WipeManager::TryInstance())
            co_await wipe->InTask();
        SceneManager::Instance().LoadScene("Title_Mobile");
        co_return;
    }

    if (stage == 1)
        m_life.Spawn(TutorialDialogueTask11());
    co_await messages.ChengeMessageTask(
        TextUtility::ConvertTagText(FormatText(UIText("StageRewordText"), EndStageController::TokenLines(args))),
        UIText("ConfirmButton"));
    co_await messages.HideTask(true);

    auto& effects = m_views.rewordEffectManager;
    co_await WhenAll(effects.GetRewordEffectTask_Spot(args.RelotteryTokenCount, TrailEffectType::Token1, 0.8f),
                     effects.GetRewordEffectTask_Spot(args.ReplaceTokenCount, TrailEffectType::Token2, 0.8f),
                     effects.GetRewordEffectTask_Spot(args.ShopMoneyCount, TrailEffectType::Token3, 0.8f));
    m_views.tokenView.AddCount(TokenType::ShopMoney, args.ShopMoneyCount);
    m_views.tokenView.AddCount(TokenType::FacilityRelottery, args.RelotteryTokenCount);
    m_views.tokenView.AddCount(TokenType::FacilityReplace, args.ReplaceTokenCount);

    co_await WaitShopTask(args.ShopData);
    m_views.tileManager.SetCollider(true);
    m_nextStageSubject.OnNext();
}

Task<> TutorialEndStageController::WaitShopTask(std::shared_ptr<ShopData> shopData) {
    co_await m_views.shopView.ShowShopTask(
        std::move(shopData),
        ShopSubjects{&m_relotteryShopSubject, &m_buyItemSubject, &m_buySpecialSubject, &m_buyGroundSubject,
                     &m_buyTokenSubject, &m_holdItemSubject, &m_holdSpecialSubject, &m_holdGroundSubject});
    if (Play().StageLevel == 1)
        co_await TutorialDialogueTask12();
    co_await m_views.shopView.WaitShopTask();
}

Task<> TutorialEndStageController::ReLotteryShopTask(std::optional<ShopRelotteryArgs> args) {
    return m_shopPhase.ReLotteryShopTask(std::move(args));
}

Task<> TutorialEndStageController::BuyItemResultTask(std::optional<BuyItemArgs> args) {
    return m_shopPhase.BuyItemResultTask(std::move(args));
}

Task<> TutorialEndStageController::BuySpecialResultTask(std::optional<BuySpecialArgs> args) {
    return m_shopPhase.BuySpecialResultTask(std::move(args));
}

Task<> TutorialEndStageController::BuyGroundResultTask(std::optional<BuyGroundArgs> args) {
    return m_shopPhase.BuyGroundResultTask(std::move(args));
}

Task<> TutorialEndStageController::BuyTokenResultTask(std::optional<BuyTokenArgs> args) {
    return m_shopPhase.BuyTokenResultTask(std::move(args));
}

Task<> TutorialEndStageController::ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) {
    return m_shopPhase.ReplaceFacilityCapsuleTask(std::move(args));
}

Task<> TutorialEndStageController::TutorialDialogueTask10() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section10", 1, false);
}

Task<> TutorialEndStageController::TutorialDialogueTask11() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section11", 1, false);
}

Task<> TutorialEndStageController::TutorialDialogueTask12() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section12", 0.5f, false);
}

Task<> TutorialEndStageController::TutorialDialogueTask15() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section15", 1, false);
}

} // namespace Torv::App::InGame::View
