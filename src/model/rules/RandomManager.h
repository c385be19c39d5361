#pragma once

#include "core/common/RandomExtensions.h"
#include "core/common/Singleton.h"
#include "model/ModelFwd.h"

#include <cstdint>

namespace Torv::App::InGame::Model {

/// The run's four seeded generators. A resumed stage repeats itself only while every consumer draws in a fixed order.
class RandomManager : public Singleton<RandomManager> {
public:
    /// Takes four new seeds from the engine's random source.
    void ShuffleSeed();
    /// Takes the seeds of the suspend snapshot, which must exist.
    void LoadSeed();
    /// One draw in [min, max).
    int NextInt_AbilityRandom(int min, int max) { return AbilityRandom.NextInt(min, max); }

    std::uint32_t FacilitySelectRandomSeed() const { return m_facilitySelectRandomSeed; }
    std::uint32_t ItemSelectRandomSeed() const { return m_itemSelectRandomSeed; }
    std::uint32_t CharacterMoveRandomSeed() const { return m_characterMoveRandomSeed; }
    std::uint32_t AbilityRandomSeed() const { return m_abilityRandomSeed; }

    /// Facility draws, their rare levels and capsules.
    XorShiftRandom FacilitySelectRandom;
    /// The shop and item draws.
    XorShiftRandom ItemSelectRandom;
    /// Worker routes.
    XorShiftRandom CharacterMoveRandom;
    /// Ability rolls, luck, tile lotteries, random changes, level-ups and prices.
    XorShiftRandom AbilityRandom;

private:
    void RestartGenerators();

    std::uint32_t m_facilitySelectRandomSeed = 0;
    std::uint32_t m_itemSelectRandomSeed = 0;
    std::uint32_t m_characterMoveRandomSeed = 0;
    std::uint32_t m_abilityRandomSeed = 0;
};

} // namespace Torv::App::InGame::Model
