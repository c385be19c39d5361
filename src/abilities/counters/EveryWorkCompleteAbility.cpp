/*
 * Turns completed works into enhancement steps. Start chooses which tiles to listen to, and each
 * completion there must pass the facility filter and then EarnsStep before Enhance raises the
 * count.
 */
#include "abilities/counters/EveryWorkCompleteAbility.h"

namespace Torv::App::InGame::Model {

void EveryWorkCompleteAbility::Start() {
    const bool isSelf = m_countType == CountType::Self;
    for (LandTile* tile : Context().Tiles) {
        if (isSelf ? tile != &Tile() : !IsInRange(*tile))
            continue;
        Listen(tile->OnWorkCompleted(), [this, tile, isSelf](const LandTile::WorkData& work) {
            // EarnsStep comes last because it may roll luck or advance the progress, which an
            // unlisted completion must not do. It also dereferences the facility tested first.
            if (Facility() && (isSelf || HoldsListed(*tile)) && EarnsStep(work))
                Enhance(IntValue(0));
        });
    }
    ShowKeptCount();
    if (m_workType == WorkType::Rate)
        ShowChanceBonus(IntValue(1), [this] { return Chance(); });
}

bool EveryWorkCompleteAbility::IsInRange(const LandTile& tile) const {
    const int columns = std::abs(tile.Position.x - Tile().Position.x);
    const int rows = std::abs(tile.Position.y - Tile().Position.y);
    switch (m_rangeType) {
    case CountRange::LR:
        return columns == 1 && rows == 0;
    case CountRange::Around:
        return columns + rows == 1;
    case CountRange::Around8:
        return std::max(columns, rows) == 1;
    // From here on the ranges include the owner's own tile; the neighbour ranges above leave it
    // out.
    case CountRange::Horizontal:
        return rows == 0;
    case CountRange::Vertical:
        return columns == 0;
    case CountRange::H_V:
        return rows == 0 || columns == 0;
    case CountRange::All:
        break;
    }
    return true;
}

bool EveryWorkCompleteAbility::EarnsStep(const LandTile::WorkData& work) const {
    if (m_workType == WorkType::Reward)
        return work.reward >= IntValue(1);
    if (m_workType == WorkType::Rate)
        return Tile().LuckCheck(Chance());
    int& progress = Facility()->PermanentAbilityCount2;
    progress = SaturatingAdd(progress, 1);
    // With a threshold of 3, two completions store 1 and 2, and the third resets the progress to 0
    // and earns the step.
    if (progress < IntValue(1))
        return false;
    progress = 0;
    return true;
}

} // namespace Torv::App::InGame::Model
