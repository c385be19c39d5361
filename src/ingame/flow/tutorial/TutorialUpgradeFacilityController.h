#pragma once

#include "ingame/panels/draw/UpgradeFacilityController.h"

namespace Torv::App::InGame::View {

class TimerView;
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

    int FacilitySelectNum() const { return m_facilitySelectNum; }
    int TileSelectNum() const { return m_tileSelectNum; }

private:
    void OnDrawOpened() override { ++m_facilitySelectNum; }
    /// Starts the draw's dialogue, which waits a second; the cards come in meanwhile.
    void OnCardsBuilding() override;
    Task<> BeforeAnswerTask() override;
    /// The tile's dialogue, held while the player picks.
    Task<> BeforeTilePickTask() override;
    /// Closes the tile's dialogue and starts the one that follows the placement.
    Task<> BeforePlaceTask() override;
    void OnDrawAnswered() override { ++m_tileSelectNum; }

    TutorialDialogueView& m_tutorialDialogueView;
    int m_facilitySelectNum = 0;
    int m_tileSelectNum = 0;
};

} // namespace Torv::App::InGame::View
