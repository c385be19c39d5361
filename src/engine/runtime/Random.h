#pragma once

#include <cstdint>

/// Randomness outside a run's seeded generators. It follows the Runtime's seed, so a test can replay it.
namespace Torv::Random {

/// An integer in [min, max); `min` when the range is empty.
int Range(int min, int max);

/// A number between `min` and `max`.
float Range(float min, float max);

/// A seed for another generator; never 0.
std::uint32_t Seed();

} // namespace Torv::Random
