#pragma once

#include "engine/runtime/Lifetime.h"
#include "ingame/ViewInterfaces.h"

namespace Torv {
class ItemViewManager;
}

namespace Torv::App::InGame::View {

using namespace Torv::App::InGame::Data;

class CharacterViewManager;
class GameClearWindow;
class GameResultView;
class GroundTileSelectView;
class MessageWindow;
class MoneyView;
class ReplaceTileSelectView;
class ResourceView;
class RewordEffectManager;
class ShopView;
class SpecialFacilitySelectView;
class StageRewardView;
class TileInfoPanelView;
class TileSelectView;
class TileViewManager;
class TimerView;
class TokenView;
class UpdateRankingView;

/// Turns the model's stage end into what the player sees, and decides between two stages: the clear or game-over
/// message, the payment of the target, the stage's tokens, the shop, and then either the next stage or the end of
/// the run with the result window, the play history and a scene change. It also keeps the run's clear bookkeeping.
///
/// Between two stages it runs the shop: each model answer to a purchase starts its own result task, and purchases
/// that open a choice on the board (a capsule's facility, a ground) hide the shop until the choice is over.
class EndStageController : public Presenter::IEndLevelViewController {
public:
    struct Views {
        TileViewManager& tileManager;
        MoneyView& moneyView;
        CharacterViewManager& characterManager;
        MessageWindow& messageWindow;
        TimerView& timerView;
        ItemViewManager& itemViewManager;
        TokenView& tokenView;
        ResourceView& resourceView;
        RewordEffectManager& rewordEffectManager;
        ShopView& shopView;
        TileInfoPanelView& tileInfoPanelView;
        SpecialFacilitySelectView& specialFacilitySelectView;
        TileSelectView& tileSelectView;
        ReplaceTileSelectView& replaceTileSelectView;
        GroundTileSelectView& groundTileSelectView;
        GameResultView& gameResultView;
        // Handed over with the others; no step of the stage end uses them.
        StageRewardView& stageRewardView;
        GameClearWindow& gameClearWindow;
        UpdateRankingView& updateRankingView;
    };

    explicit EndStageController(const Views& views);
    ~EndStageController() override;

    Task<> EndLevelTask(StageEndArgs args) override;
    /// Fires once the shop is closed; the presenter then sets the next stage up.
    Stream<> OnNextStage() override { return m_nextStageSubject; }
    /// Fires when the run ends, before the scene changes.
    Stream<> OnClickGameOverButton() override { return m_GameEndSubject; }
    bool IsSettlingRun() const override { return m_isSettlingRun; }

    Task<> ReLotteryShopTask(std::optional<ShopRelotteryArgs> args) override;
    Task<> BuyItemResultTask(std::optional<BuyItemArgs> args) override;
    Task<> BuySpecialResultTask(std::optional<BuySpecialArgs> args) override;
    /// A bought ground is always placed: its picker has no cancel.
    Task<> BuyGroundResultTask(std::optional<BuyGroundArgs> args) override;
    Task<> BuyTokenResultTask(std::optional<BuyTokenArgs> args) override;
    /// The capsule's cards again after a replace, with the spent token shown.
    Task<> ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) override;

    Stream<> OnClickReLotteryShop() override { return m_relotteryShopSubject; }
    Stream<int> OnBuyItem() override { return m_buyItemSubject; }
    Stream<int> OnBuySpecial() override { return m_buySpecialSubject; }
    Stream<int> OnBuyGround() override { return m_buyGroundSubject; }
    Stream<int> OnBuyToken() override { return m_buyTokenSubject; }
    Stream<int> OnHoldItem() override { return m_holdItemSubject; }
    Stream<int> OnHoldSpecial() override { return m_holdSpecialSubject; }
    Stream<int> OnHoldGround() override { return m_holdGroundSubject; }
    Stream<AddFacilityArgs> OnAddFacilityCapsule() override { return m_addFacilitySubject; }
    Stream<ReplaceFacilityArgs> OnReplaceFacilityCapsule() override { return m_replaceFacilitySubject; }
    Stream<AddGroundArgs> OnAddGround() override { return m_addGroundSubject; }

    /// The shop phase: from the shop's opening to its close.
    Task<> WaitShopTask(std::shared_ptr<ShopData> shopData);
    /// Shows a change of the shop-money tokens at their counter; negative for a payment.
    Task<> UseShopMoneyTokenTask(int count);

    /// The leaderboard score of a run's money: a total beyond the signed 64-bit range saturates.
    static std::int64_t RankingScore(const BigInteger& totalMoney);
    /// The reward message's token lines, shop money first; a count below 1 gives no line.
    static std::string TokenLines(const StageEndArgs& args);

protected:
    // The steps that the tutorial's stage end shares.
    /// Board input off, the tile panel closed, then the stage's end on the workers, the board, the money and the timer.
    /// The run is settling from here until the shop opens.
    Task<> StopStageTask();
    /// The clear message, which stays up, and the target paid out of the money.
    Task<> ClearMessageTask(StageEndArgs args);
    /// The reward message, then the stage's tokens flying to their counters.
    Task<> TokenRewardTask(StageEndArgs args);
    /// Shows the shop with this controller's subjects; completes once it is in and bound. The stage end has settled the
    /// run by then.
    Task<> ShowShopTask(std::shared_ptr<ShopData> shopData);
    /// After the shop: board input back, and the presenter sets the next stage up.
    void StartNextStage();

    Views m_views;
    Subject<> m_GameEndSubject;
    bool m_isSettlingRun = false;
    /// The steps that the model's answers and the pickers start; they end with the scene.
    Lifetime m_life;

private:
    /// Ends the run in the saves: forgets the suspended run and adds its history entry at once, then takes the
    /// entry's picture of the board.
    Task<> EndRunTask(bool isClear);
    /// The result window and the scene change; the run is in the saves already.
    Task<> GameEndTask(bool isBestScore);
    /// The leaderboard score of a normal run.
    static void UploadRanking();

    /// The sound, the slot's mark, the shop-money payment and the affordable slots, for every purchase.
    template <class MarkSlot>
    void PaymentStep(int useTokenCount, MarkSlot markSlot);

    // The capsule's choice. Each picker's answer starts the next step; opening the cards again drops the pickers
    // that are still waiting, so that only the latest one is acted on.
    Task<> SelectFacilityTask(UpgradeFacilityArgs args, bool isShow = true, bool isReplace = false);
    Task<> FacilitySelectAfterTask(UpgradeFacilityArgs args, int facilityIndex);
    Task<> SetFacilityTask(ChoiceFacilityData facilityData, Vec2Int selectTile);
    Task<> ReplaceResultTask(std::optional<ReplaceFacilityArgs> result, UpgradeFacilityArgs args);
    Task<> SetGroundTask(std::string groundID, Vec2Int selectTile);
    Task<> AwaitCardTask(UpgradeFacilityArgs args);
    Task<> AwaitReplaceTask(UpgradeFacilityArgs args);
    Task<> AwaitTileTask(UpgradeFacilityArgs args, std::shared_ptr<ChoiceFacilityData> choice);

    Subject<> m_nextStageSubject;
    Subject<> m_relotteryShopSubject;
    Subject<int> m_buyItemSubject;
    Subject<int> m_buySpecialSubject;
    Subject<int> m_buyGroundSubject;
    Subject<int> m_buyTokenSubject;
    Subject<int> m_holdItemSubject;
    Subject<int> m_holdSpecialSubject;
    Subject<int> m_holdGroundSubject;
    Subject<AddFacilityArgs> m_addFacilitySubject;
    Subject<ReplaceFacilityArgs> m_replaceFacilitySubject;
    Subject<AddGroundArgs> m_addGroundSubject;
    /// A capsule's facility or a bought ground has been placed, or the capsule skipped.
    Subject<> m_tileSelectSubject;
    /// The pickers of the capsule's choice that wait for an answer.
    Lifetime m_disposables;
};

} // namespace Torv::App::InGame::View
