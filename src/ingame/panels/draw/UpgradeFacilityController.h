#pragma once

#include "ingame/ViewInterfaces.h"
#include "ingame/panels/draw/FacilitySelectView.h"

namespace Torv::App::InGame::View {

class TileSelectView;
class ReplaceTileSelectView;
class UpgradeIconBar;

/// Runs the view side of a scheduled facility draw, from the cards to the answer. The board shows every placement and
/// replacement before the answer is published, so the model follows the view.
class UpgradeFacilityController : public Presenter::IUpgradeFacilityViewController {
public:
    UpgradeFacilityController(FacilitySelectView& facilitySelectView, TileSelectView& tileSelectView,
                              ReplaceTileSelectView& replaceTileSelectView, TileViewManager& tileViewManager,
                              UpgradeIconBar* upgradeIcons);
    ~UpgradeFacilityController() override;

    /// Finds its views in the loaded scene; a scene without a HUD timer only loses the timer's icon jump.
    static std::unique_ptr<UpgradeFacilityController> Create();

    Task<> UpgradeFacilityTask(Data::UpgradeFacilityArgs args) override;
    Task<> ReLotteryFacilityTask(Data::UpgradeFacilityArgs args) override;
    Task<> HoldFacilityResultTask(Data::HoldFacilityResultArgs args) override;
    Stream<Data::SelectedUpgradeFacilityArgs> OnSelectedUpgradeFacility() override { return m_facilitySelectSubject; }
    Stream<bool> OnClickReLotteryFacilityButton() override { return m_onClickReLotteryFacilityButtonSubject; }
    Stream<Data::ReplaceFacilityArgs> OnReplaceFacility() override { return m_onReplaceFacilitySubject; }
    Stream<int> OnHoldFacility() override { return m_onHoldFacilitySubject; }

protected:
    /// The end of the cards and the tile choice of one draw; empty for skip.
    struct TileSelectData {
        int facilityIndex = 0;
        Vec2Int tileIndex{};
        std::shared_ptr<Data::ChoiceFacilityData> choiceFacilityData;
    };

    Task<> FacilitySelectTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery, bool isReplace);
    Task<> FacilitySelectAfterTask(Data::UpgradeFacilityArgs args, int facilityIndex);
    Task<> ReplaceResultTask(std::optional<Data::ReplaceFacilityArgs> result, Data::UpgradeFacilityArgs args);
    /// Places the chosen facility on its cell and publishes the answer.
    Task<> PlaceTask(TileSelectData data);
    Task<> AnswerTask(Data::UpgradeFacilityArgs args);
    Task<> TileAnswerTask(Data::UpgradeFacilityArgs args, int facilityIndex,
                          std::shared_ptr<Data::ChoiceFacilityData> choice);
    Task<> ReplaceAnswerTask(Data::UpgradeFacilityArgs args);

    // Where a run that explains the draw as it goes steps in. Here they do nothing and the tasks are already done.
    /// After a draw's cards have begun to open.
    virtual void OnDrawOpened() {}
    /// Before the cards are built anew: at a draw's opening and at each re-draw.
    virtual void OnCardsBuilding() {}
    /// Before the player's skip, re-draw, replace or cancelled tile pick is acted on.
    virtual Task<> BeforeAnswerTask() { return {}; }
    /// Before the ready tile picker takes input.
    virtual Task<> BeforeTilePickTask() { return {}; }
    /// Before the facility goes on the picked tile.
    virtual Task<> BeforePlaceTask() { return {}; }
    /// Once a draw has been answered, by a skip or a placement.
    virtual void OnDrawAnswered() {}

    FacilitySelectView& m_facilitySelectView;
    TileSelectView& m_tileSelectView;
    ReplaceTileSelectView& m_replaceTileSelectView;
    TileViewManager& m_tileViewManager;
    UpgradeIconBar* m_upgradeIcons;
    Subject<Data::SelectedUpgradeFacilityArgs> m_facilitySelectSubject;
    Subject<bool> m_onClickReLotteryFacilityButtonSubject;
    Subject<Data::ReplaceFacilityArgs> m_onReplaceFacilitySubject;
    Subject<int> m_onHoldFacilitySubject;
    Subject<std::optional<TileSelectData>> m_tileSelectSubject;
    /// The steps of the current draw; renewed whenever the cards open again.
    Lifetime m_disposables;
    /// The draw itself.
    Lifetime m_life;
};

} // namespace Torv::App::InGame::View
