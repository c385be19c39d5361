#pragma once

#include "engine/runtime/Log.h"
#include "engine/runtime/TaskFrame.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Torv {

/// The value of an event or a completion that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

namespace Detail {

template <class T>
struct TaskResult : TaskFrame {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> : TaskFrame {
    void return_void() {}
    void Take() {}
};

} // namespace Detail

/// A coroutine that starts at once and runs to its first wait. Await it once, or give it to an owner with
/// Lifetime::Spawn. A Task that is dropped unfinished never resumes. A default-made Task<> is already complete.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskResult<T> {
        struct FinalAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().Finish();
            }
        };

        promise_type() = default;
        ~promise_type() {
            if (this->exception)
                Log::Exception(this->exception);
        }
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->exception = std::current_exception(); }
    };

    Task()
        requires std::is_void_v<T>
    = default;
    Task(Task&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        const Task previous(std::exchange(m_promise, std::exchange(other.m_promise, nullptr)));
        return *this;
    }
    ~Task() {
        if (!m_promise)
            return;
        if (IsDone())
            m_promise->handle.destroy();
        else
            m_promise->Drop();
    }

    bool IsDone() const { return !m_promise || m_promise->handle.done(); }

    /// The result of a finished task, once; rethrows what it threw.
    T Result() {
        if constexpr (std::is_void_v<T>) {
            if (!m_promise)
                return;
        }
        if (m_promise->exception)
            std::rethrow_exception(std::exchange(m_promise->exception, nullptr));
        return m_promise->Take();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        m_promise->parent = &waiter.promise();
        m_promise->isAwaited = true;
    }
    T await_resume() { return Result(); }

    /// Makes this task stop with `parent` even before it is awaited.
    void SetParent(Detail::TaskFrame& parent) {
        if (m_promise)
            m_promise->parent = &parent;
    }

    /// Gives up the frame of an unfinished task.
    Detail::TaskFrame& Release() { return *std::exchange(m_promise, nullptr); }

private:
    explicit Task(promise_type* promise) : m_promise(promise) {}

    promise_type* m_promise = nullptr;
};

/// A result that is set from outside. Copies share it. Waiters resume inside SetResult, in the order in which they
/// began to wait; if it is never set they never resume.
template <class T = Unit>
class TaskCompletion {
    struct State {
        std::optional<T> value;
        Detail::LinkedList<Detail::Waiter> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        Detail::Waiter waiter;

        bool await_ready() const { return state->value.has_value(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) {
            waiter.frame = &handle.promise();
            state->waiters.push_back(waiter);
        }
        T await_resume() const { return *state->value; }
    };

public:
    bool IsDone() const { return m_state->value.has_value(); }

    /// Only the first result counts.
    void SetResult(T value = {}) const {
        const auto state = m_state;
        if (state->value)
            return;
        state->value.emplace(std::move(value));
        while (!state->waiters.empty()) {
            const auto* frame = state->waiters.front().frame;
            state->waiters.pop_front();
            frame->ResumeIfLive();
        }
    }

    Awaiter operator co_await() const { return {m_state, {}}; }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// Completes when all have. A failure is passed on after the others have finished.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Gives the index of the first to finish, and drops the others.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// Turns any awaitable into a Task<>, discarding its result.
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
    co_await awaitable;
}

/// Deleted: a task starts when it is made, and C++ leaves the order of a call's arguments open, so tasks made as
/// arguments would start in an order that depends on the compiler. Start them one by one into a list, and pass that.
template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<> WhenAll(Awaitables...) = delete;

/// Deleted, for the reason given at WhenAll.
template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<int> WhenAny(Awaitables...) = delete;

} // namespace Torv
