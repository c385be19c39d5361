#pragma once

#include "engine/runtime/Log.h"

#include <boost/core/demangle.hpp>
#include <typeinfo>

namespace Torv::Core {

/// Base of a service that is reached through `Instance()` for as long as its owner keeps it alive.
/// The first object of a type is the instance; one made while it lives is ignored, with a warning.
template <class T>
class SingletonComponent {
public:
    SingletonComponent(const SingletonComponent&) = delete;
    SingletonComponent& operator=(const SingletonComponent&) = delete;

    /// Null, with a warning, when no such service is alive. Never creates one.
    static T* Instance() {
        if (!s_instance)
            Log::Warning("{} をアタッチしているオブジェクトはありません", TypeName());
        return TryInstance();
    }

    /// As `Instance()`, for callers to whom absence is no surprise.
    static T* TryInstance() { return static_cast<T*>(s_instance); }

protected:
    SingletonComponent() {
        if (s_instance)
            Log::Warning("{} は既に他のオブジェクトにアタッチされているため、破棄しました", TypeName());
        else
            s_instance = this;
    }

    ~SingletonComponent() {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static std::string TypeName() { return boost::core::demangle(typeid(T).name()); }

    static inline SingletonComponent* s_instance = nullptr;
};

} // namespace Torv::Core
