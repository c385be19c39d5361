#pragma once

#include "engine/runtime/Random.h"
#include "engine/runtime/Task.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Torv::Core {

inline namespace IEnumerableExtensions {

template <std::ranges::range Source, class T>
bool Contains(const Source& source, const T& value) {
    return std::find(std::ranges::begin(source), std::ranges::end(source), value) != std::ranges::end(source);
}

/// A lazy view that calls `action` on each element as it is read.
template <std::ranges::viewable_range Source, class Action>
auto Do(Source&& source, Action action) {
    return std::views::transform(std::forward<Source>(source), [action](auto element) {
        action(element);
        return element;
    });
}

/// A copy in a fresh order, drawn from the unseeded source.
template <std::ranges::range Source>
auto Shuffle(const Source& source) {
    std::vector<std::ranges::range_value_t<Source>> result(std::ranges::begin(source), std::ranges::end(source));
    for (int i = static_cast<int>(result.size()) - 1; i > 0; --i)
        std::iter_swap(result.begin() + i, result.begin() + Torv::Random::Range(0, i + 1));
    return result;
}

template <std::ranges::range Source, class Action>
void ForEach(Source&& source, Action action) {
    for (auto&& element : source)
        action(element);
}

/// Awaits the task of each element before it takes the next.
template <std::ranges::range Source, class Func>
Task<> AsyncForEach(Source source, Func func) {
    for (auto&& element : source)
        co_await func(element);
}

template <std::ranges::sized_range Source>
bool IsOutOfRange(const Source& source, int index) {
    return index < 0 || index >= std::ranges::ssize(source);
}

/// For a list or text that may itself be absent.
template <std::ranges::sized_range Source>
bool IsNullOrEmpty(const Source* source) {
    return !source || std::ranges::empty(*source);
}

} // namespace IEnumerableExtensions

} // namespace Torv::Core
