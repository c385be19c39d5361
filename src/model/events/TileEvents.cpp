/*
 * Fills a ranking entry from a live facility, copying its tile position, stage earnings and ID as
 * they are at construction.
 */
#include "model/events/TileEvents.h"

#include "core/run/PlayData.h"
#include "model/board/LandTile.h"

namespace Torv::App::InGame::Data {

RewardRankingFacilityData::RewardRankingFacilityData(const Model::FacilityBase* facility) {
    if (!facility || !facility->OwnerTile())
        return;
    TileIndex = facility->OwnerTile()->Position;
    TotalReward = facility->StageRecord->totalMoney;
    FacilityID = facility->ID();
}

} // namespace Torv::App::InGame::Data
