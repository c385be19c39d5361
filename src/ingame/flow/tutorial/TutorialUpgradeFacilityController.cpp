/*
 * Speaks tutorial dialogue at set points of the base class's facility draw by overriding its
 * hooks. OnCardsBuilding chooses by the count of draws opened, the tile hooks by the count of
 * draws answered, so the two move on separately. The three Before hooks end the running dialogue
 * before anything else. Delayed dialogues are spawned on m_life and run beside the draw, while the
 * tile-pick dialogue is awaited and holds the draw back.
 */
#include "ingame/flow/tutorial/TutorialUpgradeFacilityController.h"

#include "engine/scene/SceneManager.h"
#include "ingame/InGameLayout.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/panels/PanelNeighbours.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"

namespace Torv::App::InGame::View {

TutorialUpgradeFacilityController::TutorialUpgradeFacilityController(FacilitySelectView& facilitySelectView,
                                                                     TileSelectView& tileSelectView,
                                                                     ReplaceTileSelectView& replaceTileSelectView,
                                                                     TileViewManager& tileViewManager,
                                                                     TimerView* timerView,
                                                                     TutorialDialogueView& tutorialDialogueView)
    : UpgradeFacilityController(facilitySelectView, tileSelectView, replaceTileSelectView, tileViewManager, timerView),
      m_tutorialDialogueView(tutorialDialogueView) {}

std::unique_ptr<TutorialUpgradeFacilityController>
TutorialUpgradeFacilityController::Create(TutorialDialogueView& tutorialDialogueView) {
    // The timer stays a pointer because a scene may have none; the other views are passed as
    // references and must exist.
    auto* timer = SceneManager::Instance().Root().GetInChildren<TimerView>();
    return std::make_unique<TutorialUpgradeFacilityController>(
        SceneView<FacilitySelectView>(), SceneView<TileSelectView>(), SceneView<ReplaceTileSelectView>(),
        SceneView<TileViewManager>(), timer, tutorialDialogueView);
}

void TutorialUpgradeFacilityController::OnCardsBuilding() {
    struct Step {
        const char* section;
        bool manualEndDialogue;
    };
    // By the number of draws opened before this one; a re-draw reads the count of its draw, already raised.
    static constexpr std::array<std::optional<Step>, 4> k_sections{Step{"Section4", true}, Step{"Section8", true},
                                                                   std::nullopt, Step{"Section14", false}};
    // From the fifth draw on, a count of 4 or more lies past the table and the draw stays silent.
    if (m_facilitySelectNum < 0 || m_facilitySelectNum >= std::ssize(k_sections))
        return;
    // A count of 2 finds an empty entry and plays nothing; 3 plays "Section14" without a manual
    // end.
    if (const auto& step = k_sections[m_facilitySelectNum])
        m_life.Spawn(m_tutorialDialogueView.DelayPlayDialogueTask(step->section, 1, step->manualEndDialogue));
}

Task<> TutorialUpgradeFacilityController::BeforeAnswerTask() {
    return m_tutorialDialogueView.EndDialogueTask();
}

Task<> TutorialUpgradeFacilityController::BeforeTilePickTask() {
    co_await m_tutorialDialogueView.EndDialogueTask();
    // Only an answered draw raises this count. A cancelled pick leaves it at 0, so picking again
    // replays "Section5"; a skipped first draw makes it 1, so the next pick gets "Section8_2".
    if (m_tileSelectNum == 0)
        co_await m_tutorialDialogueView.PlayDialogueTask("Section5", true);
    else if (m_tileSelectNum == 1)
        co_await m_tutorialDialogueView.PlayDialogueTask("Section8_2", true);
}

Task<> TutorialUpgradeFacilityController::BeforePlaceTask() {
    co_await m_tutorialDialogueView.EndDialogueTask();
    // Reads the same count as the tile pick, so the draw must be counted as answered only after
    // this hook; otherwise "Section5" would be followed by "Section8_3".
    if (m_tileSelectNum == 0)
        m_life.Spawn(m_tutorialDialogueView.DelayPlayDialogueTask("Section5_2", 0.75f, false));
    else if (m_tileSelectNum == 1)
        m_life.Spawn(m_tutorialDialogueView.DelayPlayDialogueTask("Section8_3", 0.75f, false));
}

} // namespace Torv::App::InGame::View
