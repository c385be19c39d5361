/*
 * Runs a loop during each stage that offers one shared worker to the influenced facilities. Stage
 * end and removal both stop the loop and withdraw the worker; stage start begins it again.
 */
#include "abilities/timed/AutoWorkAbility.h"

namespace Torv::App::InGame::Model {

namespace {

constexpr float k_searchInterval = 0.1f;

} // namespace

void AutoWorkAbility::Start() {
    m_worker = std::make_shared<AutoWoker>(0.0f);
    Listen(Context().OnStageEndObservable, [this] { WorkEnd(); });
    Listen(Context().OnStageStartObservable, [this] { WorkStart(); });
    OnRemove([this] { WorkEnd(); });
    WorkStart();
}

void AutoWorkAbility::WorkStart() {
    m_cts.Renew().Spawn(WorkLoop());
}

void AutoWorkAbility::WorkEnd() {
    // The loop ends first, so that it cannot place the worker again after the withdrawal below.
    m_cts.End();
    for (LandTile* tile : UserTiles())
        tile->RemoveWorker(m_worker.get());
}

Task<> AutoWorkAbility::WorkLoop() {
    for (;; co_await Delay(k_searchInterval)) {
        UpdateWorkerSkill();
        LandTile* joined = nullptr;
        for (LandTile* tile : UserTiles()) {
            // The test on the left short-circuits: in single mode, the first tile to accept stops
            // further offers.
            if ((!joined || m_type == WorkType::All) && tile->AddAutoWorker(m_worker))
                joined = tile;
        }
        if (!joined)
            continue;
        Report(UseFacilityAbilityType::AutoWork);
        // Holds the single worker to its tile until that work ends; only then does the search
        // resume.
        if (m_type == WorkType::Random1)
            co_await joined->OnWorkEnd().First();
    }
}

void AutoWorkAbility::UpdateWorkerSkill() {
    // Percent to fraction: 150 plus a bonus of 25 gives 1.75.
    m_worker->SetSkill(static_cast<float>(SaturatingAdd(IntValue(0), Bonus())) * 0.01f);
    if (Bonus() != 0)
        ShowRaise(Bonus(), "%");
}

std::vector<LandTile*> AutoWorkAbility::UserTiles() const {
    std::vector<LandTile*> tiles;
    for (IAbilityUser* user : m_abilityUserList) {
        if (const FacilityBase* facility = user->AsFacility(); facility && facility->OwnerTile())
            tiles.push_back(facility->OwnerTile());
    }
    return tiles;
}

} // namespace Torv::App::InGame::Model
