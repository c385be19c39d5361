#pragma once

#include "ingame/flow/EndStageController.h"

namespace Torv::App::InGame::View {

class TutorialDialogueView;

/// The tutorial's stage end: the ordinary sequence and shop, with dialogues after the first stage, no records, a
/// retry or title choice on a failed stage, and the way back to the title once the last stage is cleared. The shop's
/// purchases are answered exactly as in an ordinary run.
class TutorialEndStageController : public EndStageController {
public:
    TutorialEndStageController(const EndStageController::Views& views, TutorialDialogueView& tutorialDialogueView);

    Task<> EndLevelTask(StageEndArgs args) override;

    /// The shop without tap-twice confirmation; after the first stage its dialogue comes before it can be closed.
    Task<> WaitShopTask(std::shared_ptr<ShopData> shopData);

    Task<> TutorialDialogueTask10();
    Task<> TutorialDialogueTask11();
    Task<> TutorialDialogueTask12();
    Task<> TutorialDialogueTask15();

private:
    /// The message's answer, then the wipe and the next scene.
    Task<> LeaveTask(std::string nextScene);

    TutorialDialogueView& m_tutorialDialogueView;
};

} // namespace Torv::App::InGame::View
