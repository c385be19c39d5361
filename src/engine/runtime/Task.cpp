/*
 * Combines already started tasks into one that waits for all of them or for the first. Each
 * combinator makes itself their parent before it waits, so abandoning it also stops what is
 * unfinished. Failures are held as exception pointers until one is rethrown.
 */
#include "engine/runtime/Task.h"

namespace Torv {
namespace {

/// Ties tasks to the awaiting one without suspending it.
struct Adopt : std::suspend_always {
    std::vector<Task<>>& tasks;

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent) {
        for (auto& task : tasks)
            task.SetParent(parent.promise());
        return false;
    }
};

struct Winner {
    int index = 0;
    std::exception_ptr failure;
};

Task<> Race(Task<> task, int index, TaskCompletion<Winner> first) {
    Winner winner{index, nullptr};
    try {
        co_await task;
    } catch (...) {
        winner.failure = std::current_exception();
    }
    first.SetResult(winner);
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    co_await Adopt{{}, tasks};
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // If tasks 1 and 2 both fail, 1's exception is kept for the rethrow and 2's is logged.
            if (failure)
                Log::Exception(std::current_exception());
            else
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const TaskCompletion<Winner> first;
    std::vector<Task<>> racers;
    for (auto& task : tasks)
        racers.push_back(Race(std::move(task), static_cast<int>(racers.size()), first));
    co_await Adopt{{}, racers};
    const Winner winner = co_await first;
    // A racer that resumed this coroutine is still inside SetResult, so its frame is abandoned
    // here rather than destroyed under it.
    racers.clear();
    if (winner.failure)
        std::rethrow_exception(winner.failure);
    co_return winner.index;
}

} // namespace Torv
