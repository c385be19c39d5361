#pragma once

#include "core/common/XorShiftRandom.h"
#include "engine/runtime/Random.h"

#include <functional>
#include <ranges>
#include <span>
#include <vector>

/// Uniform and weighted picks. The forms that take a generator replay from its seed; the others never disturb one.
/// Elements are returned by value; an empty source gives a default element (null for pointers).
namespace Torv::Core::RandomExtensions {

/// The index picked by weight: the last when every weight is 0. Fewer than two weights give count - 1 without a draw.
int WeightedRandom(std::span<const int> weights, XorShiftRandom& random);
int WeightedRandom(std::span<const int> weights);

namespace Detail {

template <class Source>
std::ranges::range_value_t<Source> ElementAt(const Source& source, int index) {
    if (index < 0 || index >= std::ranges::ssize(source))
        return {};
    return *std::ranges::next(std::ranges::begin(source), index);
}

template <class Source, class Action>
std::vector<int> Weigh(const Source& source, Action& action) {
    std::vector<int> weights;
    for (const auto& element : source)
        weights.push_back(std::invoke(action, element));
    return weights;
}

} // namespace Detail

template <class Action, class Source>
concept Weigher = std::invocable<Action&, const std::ranges::range_value_t<Source>&>;

/// Takes one step, even for an empty source.
template <std::ranges::sized_range Source>
auto Random(const Source& source, XorShiftRandom& random) {
    return Detail::ElementAt(source, random.NextInt(static_cast<int>(std::ranges::size(source))));
}

template <std::ranges::sized_range Source>
auto Random(const Source& source) {
    const int count = static_cast<int>(std::ranges::size(source));
    return Detail::ElementAt(source, count > 0 ? Torv::Random::Range(0, count) : 0);
}

template <std::ranges::sized_range Source, Weigher<Source> Action>
auto WeightedRandom(const Source& source, Action action, XorShiftRandom& random) {
    return Detail::ElementAt(source, WeightedRandom(Detail::Weigh(source, action), random));
}

template <std::ranges::sized_range Source, Weigher<Source> Action>
auto WeightedRandom(const Source& source, Action action) {
    return Detail::ElementAt(source, WeightedRandom(Detail::Weigh(source, action)));
}

/// Weighs each element by the number of elements less its own weight.
template <std::ranges::sized_range Source, Weigher<Source> Action>
auto InverseWeightedRandom(const Source& source, Action action) {
    const int count = static_cast<int>(std::ranges::size(source));
    return WeightedRandom(source, [&](const auto& element) { return count - std::invoke(action, element); });
}

} // namespace Torv::Core::RandomExtensions
