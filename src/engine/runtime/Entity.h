#pragma once

#include "engine/runtime/Lifetime.h"

#include <cstdint>

namespace Torv {

/// Something with an identity that can be removed while others still refer to it. To remove one, call MarkDestroyed
/// and give it to DestroyLater: its tasks and handles end at once, its memory at the frame's end.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;

    /// Never reused within the process.
    std::uint64_t Id() const { return m_id; }

    /// Owns the entity's tasks and subscriptions.
    const Lifetime& Life() const { return m_life; }

    bool IsDestroyed() const { return !m_life.IsAlive(); }
    void MarkDestroyed() { m_life.End(); }

private:
    static inline std::uint64_t s_lastId = 0;

    std::uint64_t m_id = ++s_lastId;
    Lifetime m_life;
};

/// A reference to an Entity that reads null once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : m_target(target) {
        if (target) {
            m_id = static_cast<const Entity*>(target)->Id();
            m_token = static_cast<const Entity*>(target)->Life().Token();
        }
    }
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return m_token.IsCancelled() ? nullptr : m_target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The target's ID, also after it is gone; 0 for a handle that never had one.
    std::uint64_t Id() const { return m_id; }
    bool operator==(const Handle& other) const { return m_id == other.m_id; }

private:
    T* m_target = nullptr;
    std::uint64_t m_id = 0;
    CancellationToken m_token;
};

} // namespace Torv
