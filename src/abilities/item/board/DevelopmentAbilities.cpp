/*
 * Grants development levels, either a fixed number at the start or a number that follows how many
 * listed facilities stand on the board.
 */
#include "abilities/item/board/DevelopmentAbilities.h"

#include "model/board/DevelopmentLevelManager.h"
#include "model/rules/BoardQueries.h"

namespace Torv::App::InGame::Model {

void ItemDevelopmentLevelUpAbility::Start() {
    Context().DevelopmentLevelManager->AddDevelopmentLevel(IntValue(0));
}

void ItemFacilityCountDevelopmentLevelUpAbility::Start() {
    Listen(Context().OnAddedFacilitySubject, [this] { CheckTiles(); });
    Listen(Context().OnRemoveFacilitySubject, [this] { CheckTiles(); });
    CheckTiles();
}

void ItemFacilityCountDevelopmentLevelUpAbility::CheckTiles() {
    int count = 0;
    for (const FacilityBase* facility : GameLogicUtility::FindFacilitysByIDs(Context(), Names())) {
        // A facility on its way out still occupies its tile, so it is left out of the count here.
        if (facility->OwnerTile()->IsFacilityLeaving())
            continue;
        Log::Info("{}", facility->ID());
        ++count;
    }
    // With IntValue(0) at 3, six facilities give a target of 2. If three then go, the target is 1
    // and the manager is passed -1.
    const int target = Divide(count, IntValue(0));
    if (target == m_currentCount)
        return;
    // Noted first, since a new level's ability may change the board and come back here.
    Context().DevelopmentLevelManager->AddDevelopmentLevel(target - std::exchange(m_currentCount, target));
    if (RequireItem())
        ReportActivation();
}

} // namespace Torv::App::InGame::Model
