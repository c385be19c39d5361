#pragma once

#include "ingame/panels/draw/UpgradeFacilityController.h"

namespace Torv::App::InGame::View {

class TutorialDialogueView;

/// The tutorial's facility draw: the ordinary one, with dialogue at set points of the first draws. Which dialogue
/// follows from two counts, the draws opened and the draws answered (skipped or placed).
///
/// A dialogue held on screen while the player acts is closed before the player's answer goes on: a skip, a re-draw,
/// a replace, a card, a cancelled tile pick or a placement. So no held dialogue and its pause outlive the step they
/// belong to.
class TutorialUpgradeFacilityController : public UpgradeFacilityController {
public:
    TutorialUpgradeFacilityController(FacilitySelectView& facilitySelectView, TileSelectView& tileSelectView,
                                      ReplaceTileSelectView& replaceTileSelectView, TileViewManager& tileViewManager,
                                      TimerView* timerView, TutorialDialogueView& tutorialDialogueView);

    /// Finds its views in the loaded scene.
    static std::unique_ptr<TutorialUpgradeFacilityController> Create(TutorialDialogueView& tutorialDialogueView);

    Task<> UpgradeFacilityTask(Data::UpgradeFacilityArgs args) override;
    Task<> ReLotteryFacilityTask(Data::UpgradeFacilityArgs args) override;

    int FacilitySelectNum() const { return m_facilitySelectNum; }
    int TileSelectNum() const { return m_tileSelectNum; }

private:
    Task<> FacilitySelectTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery, bool isReplace);
    Task<> AnswerTask(Data::UpgradeFacilityArgs args);
    Task<> FacilitySelectAfterTask(Data::UpgradeFacilityArgs args, int facilityIndex);
    Task<> TileAnswerTask(Data::UpgradeFacilityArgs args, int facilityIndex,
                          std::shared_ptr<Data::ChoiceFacilityData> choice);
    Task<> ReplaceAnswerTask(Data::UpgradeFacilityArgs args);

    /// Starts the draw's dialogue, which waits a second; the cards come in meanwhile.
    void SelectFacilityTutorialTask();
    /// Before the tile picker takes input.
    Task<> SelectTileTutorialTask();
    /// Before the chosen facility is put on the board.
    Task<> AfterPlacedFacilityTutorialTask();

    TutorialDialogueView& m_tutorialDialogueView;
    int m_facilitySelectNum = 0;
    int m_tileSelectNum = 0;
};

} // namespace Torv::App::InGame::View
