/*
 * Holds the abilities that act on tiles: building facilities on empty ones, paying when a worker
 * enters one without a facility, and supplying automatic workers. Most of the work is hung on
 * stage start and stage end events. The builders gather empty tiles first and let a tile lottery
 * choose among them.
 */
#include "abilities/item/board/TileAbilities.h"

#include "core/common/IEnumerableExtensions.h"
#include "core/settings/FacilityGroupSetting.h"
#include "model/rules/BoardQueries.h"

namespace Torv::App::InGame::Model {

namespace {

// Stages count from 0, so the last allowed value of 9 gives ten stages.
constexpr int k_lastGeneratingStage = 9;
constexpr Vec2Int k_centreTile{2, 2};
constexpr float k_autoWorkInterval = 0.1f;

std::vector<LandTile*> EmptyTiles(const GameLogicContext& context) {
    auto tiles = GameLogicUtility::GetAllTile(context);
    // Facility() returns a pointer, which counts as true when set, so the occupied tiles are the
    // ones erased.
    std::erase_if(tiles, std::mem_fn(&LandTile::Facility));
    return tiles;
}

} // namespace

void ItemGenerateFacilityAbility::Start() {
    Listen(Context().OnStageStartObservable, [this] { OnStageStart(); });
}

void ItemGenerateFacilityAbility::OnStageStart() {
    const int stage = PlayData::Instance()->StageLevel;
    if (!RequireItem() || stage > k_lastGeneratingStage)
        return;
    LandTile* centre = Context().Tiles.At(k_centreTile);
    // In stage 0 a free centre tile is the sole candidate. If it is missing or taken, and in later
    // stages, every empty tile competes.
    const auto candidates = stage == 0 && centre && !centre->Facility() ? std::vector{centre} : EmptyTiles(Context());
    if (!candidates.empty())
        GameLogicUtility::GenerateTileLottery(candidates)->ChangeFacility(NameValue(0), true);
}

void ItemPrinterAbility::Start() {
    Listen(Context().OnStageEndObservable, [this] { OnStageEnd(); });
}

void ItemPrinterAbility::OnStageEnd() {
    if (!RequireItem())
        return;
    const auto emptyTiles = EmptyTiles(Context());
    const FacilityBase* original = emptyTiles.empty() ? nullptr : FindBestEarner();
    if (!original)
        return;
    GameLogicUtility::GenerateTileLottery(emptyTiles)->ChangeFacility(original->ID(), true);
    // Reached only after a copy was placed, so a full board or the lack of a suitable facility
    // leaves the item for a later stage end.
    ConsumeItem();
}

const FacilityBase* ItemPrinterAbility::FindBestEarner() const {
    const auto& ignored = FacilityGroupSetting::Instance()->PrinterIgnoreFacilityGroup;
    const FacilityBase* best = nullptr;
    BigInteger most = 0;
    // The shuffle settles ties.
    for (const FacilityBase* facility : Shuffle(GameLogicUtility::GetAllFacility(Context()))) {
        // Starting from 0 with >= lets a facility that earned nothing qualify. Among equals the
        // last one wins: shuffled earnings of 50, 80, 80 give the second 80.
        if (facility->StageRecord->totalMoney >= most && !Contains(ignored, facility->ID())) {
            best = facility;
            most = facility->StageRecord->totalMoney;
        }
    }
    return best;
}

void ItemBlankTileInAbility::Start() {
    for (LandTile* tile : Context().Tiles)
        Listen(tile->OnCharacterIn(), [this, tile] {
            if (!tile->Facility() && RequireItem())
                Pay();
        });
}

void Item_AutoWorkAbility::Start() {
    // The row holds hundredths, so 50 becomes 0.5.
    m_worker = std::make_shared<AutoWoker>(static_cast<float>(IntValue(0)) * 0.01f);
    Listen(Context().OnStageEndObservable, [this] { WorkEnd(); });
    Listen(Context().OnStageStartObservable, [this] { WorkStart(); });
    OnRemove([this] { WorkEnd(); });
    // The first round of work begins at once, without waiting for the next stage start.
    WorkStart();
}

void Item_AutoWorkAbility::WorkStart() {
    m_cts.Renew().Spawn(WorkStartTask());
}

Task<> Item_AutoWorkAbility::WorkStartTask() {
    // The loop has no exit of its own and runs until m_cts ends it. Repeating the pass reaches
    // facilities built since the last one.
    while (true) {
        for (LandTile* tile : Context().Tiles)
            tile->AddAutoWorker(m_worker);
        co_await Delay(k_autoWorkInterval);
    }
}

void Item_AutoWorkAbility::WorkEnd() {
    // The task is ended before the workers are taken off, so that no further pass puts them back.
    m_cts.End();
    for (IAbilityUser* user : m_abilityUserList)
        if (const FacilityBase* facility = user->AsFacility(); facility && facility->OwnerTile())
            facility->OwnerTile()->RemoveWorker(m_worker.get());
}

} // namespace Torv::App::InGame::Model
