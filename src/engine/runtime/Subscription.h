#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Torv {

/// Runs an action exactly once: when disposed, overwritten or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose) : m_onDispose(std::move(onDispose)) {}
    Subscription(Subscription&& other) noexcept : m_onDispose(std::exchange(other.m_onDispose, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription previous(std::exchange(m_onDispose, std::exchange(other.m_onDispose, nullptr)));
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (const auto action = std::exchange(m_onDispose, nullptr))
            action();
    }

    /// Hands the subscription to a bag, a lifetime or a token.
    template <class Owner>
    void AddTo(Owner&& owner) && {
        owner.Add(std::move(*this));
    }

private:
    std::function<void()> m_onDispose;
};

/// Gives something back on every way out of a scope. In a task, the frame may be destroyed after the task's owner:
/// capture handles or shared state there, not `this`, unless the owner is destroyed through DestroyLater.
using ScopeGuard = Subscription;

/// Subscriptions that end together, in the order in which they were added.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) = default;
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription subscription) {
        if (!m_isDisposed)
            m_subscriptions.push_back(std::move(subscription));
    }

    /// Ends what the bag holds; the bag stays usable.
    void Clear() {
        for (auto& subscription : std::exchange(m_subscriptions, {}))
            subscription.Dispose();
    }

    /// Ends what the bag holds, and at once whatever is added later.
    void Dispose() {
        m_isDisposed = true;
        Clear();
    }

private:
    std::vector<Subscription> m_subscriptions;
    bool m_isDisposed = false;
};

} // namespace Torv
