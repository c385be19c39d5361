/*
 * Seeds the run's generators, either afresh or from the suspend snapshot, and keeps the seeds so
 * that they can be saved. Both ways end by restarting the generators, so a saved seed describes a
 * stream only from its beginning, not from a point within it.
 */
#include "model/rules/RandomManager.h"

#include "core/save/UserData.h"
#include "engine/runtime/Random.h"

namespace Torv::App::InGame::Model {
namespace {

std::uint32_t NewSeed() {
    // Exact as a float and below 2^32, so the conversion cannot overflow.
    constexpr float k_seedRange = 4294957312.0f;
    // A draw of 0.5 gives 2147478656, for example.
    return static_cast<std::uint32_t>(Random::Range(0.0f, 1.0f) * k_seedRange);
}

} // namespace

void RandomManager::ShuffleSeed() {
    m_facilitySelectRandomSeed = NewSeed();
    m_itemSelectRandomSeed = NewSeed();
    m_characterMoveRandomSeed = NewSeed();
    m_abilityRandomSeed = NewSeed();
    RestartGenerators();
}

void RandomManager::LoadSeed() {
    const InterruptionData& snapshot = UserData::Instance()->InterruptionData.value();
    m_facilitySelectRandomSeed = snapshot.facilitySelectRandomSeed;
    m_itemSelectRandomSeed = snapshot.itemSelectRandomSeed;
    m_characterMoveRandomSeed = snapshot.characterMoveRandomSeed;
    m_abilityRandomSeed = snapshot.abilityRandomSeed;
    RestartGenerators();
}

// Must run after the seeds are stored. Draws already taken from a generator leave no trace, so
// equal seeds give equal streams again.
void RandomManager::RestartGenerators() {
    FacilitySelectRandom = XorShiftRandom::FromSeed(m_facilitySelectRandomSeed);
    ItemSelectRandom = XorShiftRandom::FromSeed(m_itemSelectRandomSeed);
    CharacterMoveRandom = XorShiftRandom::FromSeed(m_characterMoveRandomSeed);
    AbilityRandom = XorShiftRandom::FromSeed(m_abilityRandomSeed);
}

} // namespace Torv::App::InGame::Model
