#pragma once
// The observable value behind every data container: a value, an update count and two listener lists.
//
// A raise counts first, then calls the value listeners, then the updated listeners, each list as it stood
// when the raise began. A listener's exception is logged and skips the rest of its own list only. Updates
// and raises belong to the main thread; listeners may be added and removed from any thread.

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "online/containers/ContainerValue.h"
#include "online/containers/ListenerList.h"
#include "online/containers/ShouldRaise.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace Vorn::Networking {

template <class T>
class ObservableValue {
public:
    using ValueListener = Engine::Action<const T&>;
    using UpdatedListener = Engine::Action<>;

    T Value{};
    std::uint32_t UpdateCount = 0;
    ListenerList<> OnUpdated;
    ListenerList<const T&> OnValueUpdated;

    ObservableValue() = default;
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;
    virtual ~ObservableValue() = default;

    operator const T&() const { return Value; }

    virtual bool HasNonDefaultValue() const { return mHasNonDefaultValue; }

    // Raises even when the value did not change.
    virtual void UpdateValue(T newValue) {
        Value = std::move(newValue);
        mHasNonDefaultValue = !ContainerValue::IsDefault(Value);
        RaiseOnUpdated();
    }

    virtual void RaiseOnUpdated() {
        ++UpdateCount;
        const auto valueListeners = OnValueUpdated.Get();
        const auto updatedListeners = OnUpdated.Get();
        CallAll(valueListeners, [this](const ValueListener& listener) { listener(Value); });
        CallAll(updatedListeners, [](const UpdatedListener& listener) { listener(); });
    }

    // Drops the listeners and the value; the count stays, so IfUpdated listeners added later still run.
    virtual void Destroy() {
        ClearListeners();
        Value = T{};
        mHasNonDefaultValue = false;
    }

    virtual void AddListener(const ValueListener& listener, ShouldRaise shouldRaise) {
        OnValueUpdated.Add(listener);
        if (CallsAtOnce(shouldRaise)) {
            Engine::Debug::Guarded([&] { listener(Value); });
        }
    }

    virtual void AddListener(const UpdatedListener& listener, ShouldRaise shouldRaise) {
        OnUpdated.Add(listener);
        if (CallsAtOnce(shouldRaise)) {
            Engine::Debug::Guarded([&] { listener(); });
        }
    }

    virtual void RemoveListener(const ValueListener& listener) { OnValueUpdated.Remove(listener); }
    virtual void RemoveListener(const UpdatedListener& listener) { OnUpdated.Remove(listener); }

    virtual void ClearListeners() {
        OnValueUpdated.Clear();
        OnUpdated.Clear();
    }

    // False, and nothing raised, when the new value equals the current one.
    bool TryUpdateValue(T newValue) {
        if (ContainerValue::Equal(Value, newValue)) {
            return false;
        }
        UpdateValue(std::move(newValue));
        return true;
    }

protected:
    bool mHasNonDefaultValue = false;

private:
    bool CallsAtOnce(ShouldRaise shouldRaise) const {
        switch (shouldRaise) {
        case ShouldRaise::True:
            return true;
        case ShouldRaise::IfUpdated:
            return UpdateCount != 0;
        case ShouldRaise::IfNonDefaultValue:
            return HasNonDefaultValue();
        case ShouldRaise::False:
            break;
        }
        return false;
    }

    template <class List, class Call>
    static void CallAll(const List& list, const Call& call) {
        if (!list) {
            return;
        }
        try {
            for (const auto& listener : *list) {
                call(listener);
            }
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
};

} // namespace Vorn::Networking
