#pragma once

#include "engine/runtime/Stream.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Torv::Utils {

/// The handle of one override. Dropping the handle leaves the override in place; only `Dispose()` removes it.
template <class T>
class IValueStack {
public:
    virtual ~IValueStack() = default;
    virtual const T& Value() const = 0;
    /// Takes effect at once on the top override, else when those above it are gone.
    virtual void SetValue(T value) = 0;
    virtual void Dispose() = 0;
};

template <class T>
class IStackedValue {
public:
    virtual ~IStackedValue() = default;
    virtual Stream<T> OnChangeValueAsObservable() = 0;
    /// Pushes an override that holds the value in force.
    virtual std::shared_ptr<IValueStack<T>> AddValue() = 0;
    virtual const T& Value() const = 0;
};

/// A value with an origin and a stack of overrides, of which the topmost is in force.
template <class T>
class StackedValue final : public IStackedValue<T> {
public:
    explicit StackedValue(T origineValue) : m_originValue(origineValue), m_currentValue(std::move(origineValue)) {}
    StackedValue(const StackedValue&) = delete;
    StackedValue& operator=(const StackedValue&) = delete;
    ~StackedValue() override { DetachAll(); }

    Stream<T> OnChangeValueAsObservable() override { return m_onChangeValueSubject.AsStream(); }
    const T& Value() const override { return m_currentValue; }

    std::shared_ptr<IValueStack<T>> AddValue() override {
        if (m_isDisposed)
            throw std::logic_error("StackedValue is disposed");
        return m_valueStack.emplace_back(std::make_shared<StackValueElement>(this, m_currentValue));
    }

    std::shared_ptr<IValueStack<T>> AddValue(T value) {
        auto handle = AddValue();
        handle->SetValue(std::move(value));
        return handle;
    }

    /// Removes the top override, whoever pushed it.
    void RemoveCurrentValue() {
        if (m_valueStack.empty())
            return;
        const auto top = m_valueStack.back();
        top->Dispose();
    }

    /// Returns to the origin and always publishes it. Earlier handles no longer reach the stack.
    void Clear() {
        DetachAll();
        m_currentValue = m_originValue;
        m_onChangeValueSubject.OnNext(m_originValue);
    }

    /// Returns to the origin silently and refuses further overrides.
    void Dispose() {
        m_isDisposed = true;
        DetachAll();
        m_currentValue = m_originValue;
        m_onChangeValueSubject.Dispose();
    }

private:
    struct StackValueElement final : IValueStack<T> {
        StackValueElement(StackedValue* stack, T defaultValue) : owner(stack), value(std::move(defaultValue)) {}

        const T& Value() const override { return value; }

        void SetValue(T newValue) override {
            value = std::move(newValue);
            if (owner)
                owner->FollowTop();
        }

        void Dispose() override {
            if (auto* stack = std::exchange(owner, nullptr)) {
                std::erase_if(stack->m_valueStack, [this](const auto& element) { return element.get() == this; });
                stack->FollowTop();
            }
        }

        StackedValue* owner;
        T value;
    };

    void FollowTop() {
        const T top = m_valueStack.empty() ? m_originValue : m_valueStack.back()->value;
        if (top == m_currentValue)
            return;
        m_currentValue = top;
        m_onChangeValueSubject.OnNext(top);
    }

    void DetachAll() {
        for (const auto& element : m_valueStack)
            element->owner = nullptr;
        m_valueStack.clear();
    }

    Subject<T> m_onChangeValueSubject;
    const T m_originValue;
    T m_currentValue;
    std::vector<std::shared_ptr<StackValueElement>> m_valueStack;
    bool m_isDisposed = false;
};

} // namespace Torv::Utils
