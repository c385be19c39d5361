#pragma once

#include "model/run/GameLogic.h"
#include "model/run/ITutorialDialogueView.h"

namespace Torv::App::InGame::Model {

/// An ordinary run with a script laid over it: three fixed draws, a locked info panel and dialogue at set moments.
/// It is never saved or resumed, and its only workers are those that abilities add.
class TutorialGameLogic final : public GameLogic {
public:
    TutorialGameLogic(IAbilityBuilder& abilityBuilder, ITutorialDialogueView& tutorialView)
        : GameLogic(abilityBuilder), m_tutorialView(tutorialView) {}

    GameSetupArgs Setup() override;
    void UpdateTileInfoPanel(Vec2Int tileIndex) override;
    void UpgradeFacility(int lotteryLevel) override;
    void SetupStage(bool isSave) override;
    void StartStage() override;

private:
    void TutorialSetup();
    /// Without isAllPlaced each card offers only the lesson's tile, whatever stands there.
    FacilityDeal ChoiceTutorialFacilityData(const std::vector<std::string>& lotteryIds, bool isAllPlaced);

    Task<UpdateTileArgs> FirstTileEvent(TileUpdateType type);

    /// Introduces the first two stages.
    Task<> TutorialDialogueTask2();
    /// Starts a stage; the first one's clock waits for its dialogue.
    Task<> TutorialDialogueTask3();
    /// At the first work: has the player open the info panel of a facility.
    Task<> TutorialDialogueTask6();
    /// After the first payout.
    Task<> TutorialDialogueTask7();
    /// After the first resource.
    Task<> TutorialDialogueTask9();

    ITutorialDialogueView& m_tutorialView;
    const std::vector<std::string> m_startFacilityIds{"GameShop", "ProteinShop", "ChickenFactory"};
    const std::vector<std::string> m_secondFacilityIds{"Casino", "AlpacaFarm", "ChickenFactory"};
    const std::vector<std::string> m_thridFacilityIds{"EnergyFactory", "Restaurant", "EnergyShop"};
    /// Scheduled draws opened so far, across stages.
    int m_TutorialUpgradeNum = 0;
    bool m_lockUpdateTileInfo = true;
};

} // namespace Torv::App::InGame::Model
