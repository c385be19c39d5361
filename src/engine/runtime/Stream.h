#pragma once

#include "engine/runtime/Log.h"
#include "engine/runtime/Subscription.h"
#include "engine/runtime/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Torv {

namespace Detail {

/// Listeners may take the value or ignore it.
template <class T, class F>
decltype(auto) CallWith(F& function, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>)
        return function(value);
    else
        return function();
}

} // namespace Detail

/// The listening side of an event source. Cheap to copy, and safe to keep after the source is gone.
template <class T = Unit>
class Stream {
public:
    using Listener = std::function<void(const T&)>;

    /// A stream that never publishes.
    Stream() = default;
    explicit Stream(std::function<Subscription(Listener)> subscribe) : m_subscribe(std::move(subscribe)) {}

    template <class F>
    Subscription Subscribe(F listener) const {
        if (!m_subscribe)
            return {};
        return m_subscribe(
            [listener = std::move(listener)](const T& value) mutable { Detail::CallWith(listener, value); });
    }

    template <class F>
    Stream Where(F test) const {
        return Stream([source = *this, test](Listener listener) {
            return source.Subscribe([test, listener](const T& value) {
                if (Detail::CallWith(test, value))
                    listener(value);
            });
        });
    }

    template <class F>
    auto Select(F map) const {
        using Result = Stream<std::decay_t<decltype(Detail::CallWith(map, std::declval<const T&>()))>>;
        return Result([source = *this, map](typename Result::Listener listener) {
            return source.Subscribe([map, listener](const T& value) { listener(Detail::CallWith(map, value)); });
        });
    }

    Stream<Unit> AsUnit() const {
        return Select([] { return Unit{}; });
    }

    Stream Skip(int count) const {
        return Stream([source = *this, count](Listener listener) {
            return source.Subscribe([left = count, listener](const T& value) mutable {
                if (left > 0)
                    --left;
                else
                    listener(value);
            });
        });
    }

    Stream Merge(Stream other) const {
        return Stream([source = *this, other](Listener listener) {
            auto both = std::make_shared<SubscriptionBag>();
            both->Add(source.Subscribe(listener));
            both->Add(other.Subscribe(listener));
            return Subscription([both] { both->Dispose(); });
        });
    }

    /// The next value. The waiter resumes inside its publication, and never if the source ends first.
    Task<T> First() const { return WaitForFirst(*this); }

private:
    static Task<T> WaitForFirst(Stream stream) {
        const TaskCompletion<T> first;
        const auto subscription = stream.Subscribe([first](const T& value) { first.SetResult(value); });
        co_return co_await first;
    }

    std::function<Subscription(Listener)> m_subscribe;
};

/// An event source. It delivers at once, in subscription order, re-entrantly. A listener removed during a publication
/// is skipped; one added during it waits for the next. It may be disposed or destroyed during its own publication.
/// What a listener throws is logged and stops no other listener.
template <class T = Unit>
class Subject {
    using Listener = typename Stream<T>::Listener;

    struct Entry {
        Listener listener;
        bool isActive = true;
    };

    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        int depth = 0;
        bool hasInactive = false;
        bool isDisposed = false;

        /// Listeners are only destroyed while none runs, and after the list is whole again.
        void Prune() {
            if (depth > 0 || !std::exchange(hasInactive, false))
                return;
            std::vector<std::unique_ptr<Entry>> removed;
            for (auto& entry : entries)
                if (!entry->isActive || isDisposed)
                    removed.push_back(std::move(entry));
            std::erase(entries, nullptr);
        }
    };

public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Dispose(); }

    void OnNext(const T& value = {}) const {
        if (m_state->entries.empty())
            return;
        const auto state = m_state;
        ++state->depth;
        for (std::size_t i = 0, count = state->entries.size(); i < count && !state->isDisposed; ++i) {
            try {
                if (state->entries[i]->isActive)
                    state->entries[i]->listener(value);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
        --state->depth;
        state->Prune();
    }

    /// Drops every listener; later publications and subscriptions do nothing.
    void Dispose() {
        const auto state = m_state;
        state->isDisposed = state->hasInactive = true;
        state->Prune();
    }

    bool IsDisposed() const { return m_state->isDisposed; }
    bool HasListeners() const { return !m_state->entries.empty(); }

    Stream<T> AsStream() const {
        return Stream<T>([weak = std::weak_ptr(m_state)](Listener listener) { return Add(weak, std::move(listener)); });
    }
    operator Stream<T>() const { return AsStream(); }

    template <class F>
    Subscription Subscribe(F listener) const {
        return AsStream().Subscribe(std::move(listener));
    }
    Task<T> First() const { return AsStream().First(); }

private:
    static Subscription Add(const std::weak_ptr<State>& weak, Listener listener) {
        const auto state = weak.lock();
        if (!state || state->isDisposed)
            return {};
        Entry* entry = state->entries.emplace_back(std::make_unique<Entry>(Entry{std::move(listener)})).get();
        return Subscription([weak, entry] {
            if (const auto owner = weak.lock(); owner && !owner->isDisposed) {
                entry->isActive = false;
                owner->hasInactive = true;
                owner->Prune();
            }
        });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// A value that gives each new listener its current state at once, and then every change.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T value = {}) : m_value(std::make_shared<T>(std::move(value))) {}

    const T& Value() const { return *m_value; }

    /// An equal value publishes nothing.
    void SetValue(T value) {
        if (*m_value == value)
            return;
        *m_value = value;
        m_changed.OnNext(value);
    }

    void Dispose() { m_changed.Dispose(); }

    Stream<T> AsStream() const {
        return Stream<T>(
            [weak = std::weak_ptr(m_value), changed = m_changed.AsStream()](typename Stream<T>::Listener listener) {
                if (const auto value = weak.lock())
                    listener(T(*value));
                return changed.Subscribe(std::move(listener));
            });
    }
    operator Stream<T>() const { return AsStream(); }

    template <class F>
    Subscription Subscribe(F listener) const {
        return AsStream().Subscribe(std::move(listener));
    }

private:
    std::shared_ptr<T> m_value;
    Subject<T> m_changed;
};

} // namespace Torv
