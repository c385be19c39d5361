#pragma once

#include "engine/runtime/Subscription.h"
#include "engine/runtime/Task.h"

#include <memory>

namespace Torv {

/// A copyable view of one span of a Lifetime. A default-made token counts as cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return !m_state || m_state->isEnded; }

    /// Owns a task that nobody awaits. Once the span has ended the task never resumes; what it throws is logged.
    template <class T>
    void Spawn(Task<T> task) const {
        if (task.IsDone() || IsCancelled())
            return;
        auto& frame = task.Release();
        frame.isSpawned = true;
        m_state->tasks.push_back(frame);
    }

    /// Keeps the subscription until the span ends.
    void Add(Subscription subscription) const {
        if (m_state)
            m_state->subscriptions.Add(std::move(subscription));
    }

private:
    friend class Lifetime;

    struct State {
        bool isEnded = false;
        Detail::LinkedList<Detail::TaskFrame> tasks;
        SubscriptionBag subscriptions;
    };

    std::shared_ptr<State> m_state;
};

/// The owner of tasks and subscriptions, and the source of their cancellation. It ends when destroyed at the latest.
/// A task that ends its own owner runs on to its next wait, and no further.
class Lifetime {
public:
    Lifetime() { Renew(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    bool IsAlive() const { return !m_token.IsCancelled(); }
    CancellationToken Token() const { return m_token; }

    /// The task has run to its first wait by the time it arrives here. If that run may renew this lifetime, write
    /// `Token().Spawn(...)`, which picks the span first.
    template <class T>
    void Spawn(Task<T> task) const {
        m_token.Spawn(std::move(task));
    }
    void Add(Subscription subscription) const { m_token.Add(std::move(subscription)); }

    void End();

    /// Ends the current span and begins a new one. Earlier tokens stay cancelled.
    CancellationToken Renew();

private:
    CancellationToken m_token;
};

/// Runs a task under a token while the caller waits: true if it finished, false if the token was cancelled first.
Task<bool> UntilCancelled(CancellationToken token, Task<> task);

} // namespace Torv
