#pragma once

#include "core/common/TimeScaleManager.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Task.h"
#include "model/GameLogicContext.h"
#include "model/IGameLogic.h"
#include "model/ability/AbilityFault.h"
#include "model/run/StageData.h"

namespace Torv::App::InGame::Model {

/// Owns one run. It pauses by pushing a time scale of 0 and resumes by popping the top entry, so the pauses of the
/// set-up, the draws and the stage end must pair up last in, first out with everybody else's.
class GameLogic : public IGameLogic {
public:
    /// The builder must outlive the run.
    explicit GameLogic(IAbilityBuilder& abilityBuilder);
    ~GameLogic() override;

    Stream<UpgradeFacilityArgs> SendUpgradeFacilityInfo() final {
        return m_context.SendUpgradeFacilityInfoSubject.AsStream();
    }
    Stream<UpgradeFacilityArgs> SendReLotteryFacilityInfo() final {
        return m_context.SendReLotteryFacilityInfoSubject.AsStream();
    }
    Stream<HoldFacilityResultArgs> SendHoldFacilityResult() final {
        return m_context.SendHoldFacilityResultSubject.AsStream();
    }
    Stream<StageStartArgs> OnStageStart() final { return m_context.OnStageStartSubject.AsStream(); }
    Stream<StageEndArgs> OnStageEnd() final { return m_context.OnStageEndSubject.AsStream(); }
    Stream<std::optional<ShopRelotteryArgs>> SendReLotteryShopInfo() final {
        return m_context.SendReLotteryShopInfoSubject.AsStream();
    }
    Stream<std::optional<BuyItemArgs>> SendBuyItemInfo() final { return m_context.SendBuyItemInfoSubject.AsStream(); }
    Stream<std::optional<BuySpecialArgs>> SendBuySpecialInfo() final {
        return m_context.SendBuySpecialInfoSubject.AsStream();
    }
    Stream<std::optional<BuyGroundArgs>> SendBuyGroundInfo() final {
        return m_context.SendBuyGroundInfoSubject.AsStream();
    }
    Stream<std::optional<BuyTokenArgs>> SendBuyTokenInfo() final {
        return m_context.SendBuyTokenInfoSubject.AsStream();
    }
    Stream<UpgradeFacilityArgs> SendReplaceFacilityCapsuleInfo() final {
        return m_context.SendReplaceFacilityCapsuleInfoSubject.AsStream();
    }
    Stream<ShowTileInfoPanelArgs> OnShowTileInfoPanel() final {
        return m_context.OnShowTileInfoPanelSubject.AsStream();
    }
    Stream<UpdateTileInfoPanelArgs> OnUpdateTileInfoPanel() final {
        return m_context.OnUpdateTileInfoPanelSubject.AsStream();
    }
    Stream<ShowItemInfoPanelArgs> OnShowItemInfoPanel() final {
        return m_context.OnShowItemInfoPanelSubject.AsStream();
    }
    Stream<UpdateTileArgs> OnUpdateTile() final { return m_context.OnUpdateTileSubject.AsStream(); }
    Stream<AddCharacterArgs> OnAddCharacter() final { return m_context.OnAddCharacterSubject.AsStream(); }
    Stream<UpdateCharacterArgs> OnUpdateCharacter() final { return m_context.OnUpdateCharacterSubject.AsStream(); }
    Stream<UpdateCharacterTemporarilyStateArgs> OnUpdateCharacterTemporarilyState() final {
        return m_context.OnUpdateCharacterTemporarilyStateSubject.AsStream();
    }
    Stream<UpdateTimeArgs> OnUpdateTimer() final { return m_context.OnUpdateTimerSubject.AsStream(); }
    Stream<UseItemAbilityArgs> OnUseItemAbility() final { return m_context.OnUseItemAbilitySubject.AsStream(); }
    Stream<UseFacilityAbilityArgs> OnUseFacilityAbility() final {
        return m_context.OnUseFacilityAbilitySubject.AsStream();
    }
    Stream<AddItemArgs> OnAddItem() final { return m_context.OnAddItemSubject.AsStream(); }
    Stream<RemoveItemArgs> OnRemoveItem() final { return m_context.OnRemoveItemSubject.AsStream(); }
    Stream<UpdateDevelopmentLevelArgs> OnUpdateDevelopmentLevel() final {
        return m_context.OnUpdateDevelopmentLevelSubject.AsStream();
    }
    Stream<AddRewardRankingArgs> OnAddRewardRanking() final { return m_context.OnAddRewardRankingSubject.AsStream(); }
    Stream<UpdateRewardRankingArgs> OnUpdateRewardRanking() final {
        return m_context.OnUpdateRewardRankingSubject.AsStream();
    }
    Stream<RemoveRewardRankingArgs> OnRemoveRewardRanking() final {
        return m_context.OnRemoveRewardRankingSubject.AsStream();
    }

    GameSetupArgs Setup() override;
    void SetupStage(bool isSave) override;
    void StartStage() override;
    void GameEnd() final;
    void ExecuteReLotteryShop() final;
    void ExecuteBuyItem(int index) final;
    void ExecuteBuySpecial(int index) final;
    void ExecuteBuyGround(int index) final;
    void ExecuteBuyToken(int index) final;
    void SetHoldItem(int index) final;
    void SetHoldSpecial(int index) final;
    void SetHoldGround(int index) final;
    void AddFacility(const AddFacilityArgs& args) final;
    void AddGround(const AddGroundArgs& args) final;
    void ExecuteReplaceFacilityCapsule(const ReplaceFacilityArgs& args) final;
    void ExecuteReLotteryFacility(bool isFree) final;
    void ExecuteReplaceFacility(const ReplaceFacilityArgs& args) final;
    void ExecuteUpgradeFacility(const SelectedUpgradeFacilityArgs& args) final;
    void SetHoldFacility(int index) final;
    void UpdateTileInfoPanel(Vec2Int tileIndex) override;
    void UpdateItemInfoPanel(const std::string& itemID) override;
    void ChangePlayMode(int index) final;

    void AddFacility(int x, int y, const std::string& id);
    void AddGround(int x, int y, const std::string& id);
    /// Gives the player an item without announcing it; null for an unknown ID.
    ItemBase* AddItem(const std::string& id);
    /// Moves, merges, swaps or removes without charging a token.
    void ReplaceFacility(const ReplaceFacilityArgs& args);
    /// Opens a scheduled draw and pauses the game until ExecuteUpgradeFacility.
    virtual void UpgradeFacility(int lotteryLevel);

    /// The stage clock: opens the scheduled draws, raises the half-time flag and starts the stage end.
    Task<> GameUpdateTask(CancellationToken token);
    /// Stops the stage, pauses, and settles it half a second later.
    virtual Task<> StageEndTask();

    GameLogicContext& Context() { return m_context; }

protected:
    // The steps of the set-up, which the tutorial arranges differently.
    /// Refuses, with an error in the log, a second set-up.
    bool BuildEmptyRun();
    void AddTownItems();
    void AddTestContent();
    void AnnounceStage();
    void PlanStage(BigInteger target);
    void PublishStage();
    void StartClock();
    void ReleaseStage();
    /// Refuses, with an error in the log, a stage set-up while the stage runs; otherwise closes the shop.
    bool BeginStageSetup();
    /// Refuses, with an error in the log, a start without a stage set up since the last one ended.
    bool AcceptStageStart();

    /// Null, after an error in the log, outside the board.
    LandTile* FindTile(Vec2Int position) const;
    void PauseForDraw(int lotteryLevel);
    /// The cards with the current board and token counts.
    UpgradeFacilityArgs DescribeDraw(const FacilityDeal& cards) const;

    GameLogicContext m_context;
    Subject<> m_onStagePreStartSubject;
    Subject<> m_onStageStartSubject;
    Subject<> m_onStageTimerEndSubject;
    Subject<> m_onStageEndSubject;
    /// The cards of the open or last draw; held ones reach the next draw from here.
    FacilityDeal m_choiceFacilityData;
    /// The open draw's offer as last published; a replace keeps its free re-draw.
    UpgradeFacilityArgs m_currentUpgradeFacilityArgs;
    /// Owns the run's tasks; ended by GameEnd.
    Lifetime m_life;

private:
    using ShopSlots = std::vector<ShopItemData> ShopData::*;

    void ResumeRun();
    void AddDefaultCharacters();
    void AddStageCharacters(int stage);
    void AnnounceItem(const ItemBase* item);
    void AdvanceClock();
    void SettleStage();

    // These log an error when they refuse.
    static bool CheckIndex(int index, size_t count, std::string_view what);
    static bool CheckToken(TokenType type);
    bool CheckReplace(const ReplaceFacilityArgs& args) const;
    bool CheckDraw() const;
    bool CheckCapsule() const;
    bool CheckPlacement(const ChoiceFacilityData& card, Vec2Int tile) const;
    bool CheckShop() const;
    ShopItemData* FindSlot(ShopSlots slots, int index) const;
    /// A slot that may be bought now: open for sale and within the player's shop tokens.
    ShopItemData* FindSaleSlot(ShopSlots slots, int index) const;
    /// Hands the open draw's cards back unchanged to the screen that waits for them.
    void RefuseDrawCommand();

    void SpendTokens(TokenType type, int count);
    /// The cards after the move. A move that cannot be made is logged, costs nothing and gives them unchanged.
    UpgradeFacilityArgs PayAndReplace(const ReplaceFacilityArgs& args, const FacilityDeal& cards);
    ShopItemData Purchase(ShopItemData& slot);
    void ToggleHold(ShopSlots slots, int index);
    Task<> RefreshTileInfoTask(const LandTile* tile);

    std::shared_ptr<ShopData> m_shopData;
    FacilityDeal m_choiceFacilityDataCapsule;
    std::shared_ptr<Utils::IValueStack<float>> m_currentGameSpeed;
    StageData m_currentStageData;
    float m_stageTimer = 0;
    /// A scheduled draw is open and paused the game; its answer closes it.
    bool m_isDrawOpen = false;
    enum class StagePhase {
        /// Before the set-up.
        Unbuilt,
        /// Paused by the set-up or the stage end, with no stage set up yet.
        Ended,
        /// Set up, and still paused until StartStage.
        Planned,
        /// Started; a set-up or a start now would undo it.
        Running,
        /// Torn down by GameEnd.
        Over,
    };
    StagePhase m_stagePhase = StagePhase::Unbuilt;
    /// From a stage's settlement to the next stage's set-up.
    bool m_isShopOpen = false;
    /// A bought ground that waits for its tile; the shop answers nothing else until it is placed.
    std::optional<std::string> m_pendingGroundID;
    Lifetime m_updateTileInfoDisposable;
    Lifetime m_updateCts;
    /// The stage clock's, which goes on past a value that cannot be worked out.
    AbilityFaultLog m_clockFaults;
};

} // namespace Torv::App::InGame::Model
