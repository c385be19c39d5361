#pragma once

#include "ingame/flow/EndStageController.h"

namespace Torv::App::InGame::View {

class TutorialDialogueView;

/// The tutorial's stage end: the ordinary sequence and shop, with dialogues after the first stage, no records, a
/// retry or title choice on a failed stage, and the way back to the title once the last stage is cleared. The shop's
/// purchases are answered exactly as in an ordinary run.
class TutorialEndStageController : public Presenter::IEndLevelViewController {
public:
    TutorialEndStageController(const EndStageController::Views& views, TutorialDialogueView& tutorialDialogueView);
    ~TutorialEndStageController() override;

    Task<> EndLevelTask(StageEndArgs args) override;
    Stream<> OnNextStage() override { return m_nextStageSubject; }
    Stream<> OnClickGameOverButton() override { return m_GameEndSubject; }

    Task<> ReLotteryShopTask(std::optional<ShopRelotteryArgs> args) override;
    Task<> BuyItemResultTask(std::optional<BuyItemArgs> args) override;
    Task<> BuySpecialResultTask(std::optional<BuySpecialArgs> args) override;
    Task<> BuyGroundResultTask(std::optional<BuyGroundArgs> args) override;
    Task<> BuyTokenResultTask(std::optional<BuyTokenArgs> args) override;
    Task<> ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) override;

    Stream<> OnClickReLotteryShop() override { return m_relotteryShopSubject; }
    Stream<int> OnBuyItem() override { return m_buyItemSubject; }
    Stream<int> OnBuySpecial() override { return m_buySpecialSubject; }
    Stream<int> OnBuyGround() override { return m_buyGroundSubject; }
    Stream<int> OnBuyToken() override { return m_buyTokenSubject; }
    Stream<int> OnHoldItem() override { return m_holdItemSubject; }
    Stream<int> OnHoldSpecial() override { return m_holdSpecialSubject; }
    Stream<int> OnHoldGround() override { return m_holdGroundSubject; }
    Stream<AddFacilityArgs> OnAddFacilityCapsule() override { return m_shopPhase.OnAddFacilityCapsule(); }
    Stream<ReplaceFacilityArgs> OnReplaceFacilityCapsule() override { return m_shopPhase.OnReplaceFacilityCapsule(); }
    Stream<AddGroundArgs> OnAddGround() override { return m_shopPhase.OnAddGround(); }

    /// The shop without tap-twice confirmation; after the first stage its dialogue comes before it can be closed.
    Task<> WaitShopTask(std::shared_ptr<ShopData> shopData);

    Task<> TutorialDialogueTask10();
    Task<> TutorialDialogueTask11();
    Task<> TutorialDialogueTask12();
    Task<> TutorialDialogueTask15();

private:
    EndStageController::Views m_views;
    TutorialDialogueView& m_tutorialDialogueView;
    /// Answers the shop's purchases and runs the placements they open, as in an ordinary run.
    EndStageController m_shopPhase;
    Subject<> m_nextStageSubject;
    Subject<> m_GameEndSubject;
    Subject<> m_relotteryShopSubject;
    Subject<int> m_buyItemSubject;
    Subject<int> m_buySpecialSubject;
    Subject<int> m_buyGroundSubject;
    Subject<int> m_buyTokenSubject;
    Subject<int> m_holdItemSubject;
    Subject<int> m_holdSpecialSubject;
    Subject<int> m_holdGroundSubject;
    /// The dialogues started beside the messages.
    Lifetime m_life;
};

} // namespace Torv::App::InGame::View
