#pragma once
// An observer fed a value every frame that announces when it differs from the last one seen. Handlers are
// raised through SafeInvoke: an exception is logged and never reaches the feeder.

#include "engine/core/Event.h"
#include "foundation/tools/ToolsInvoke.h"

#include <utility>

namespace Vorn {

template <class T>
class TrackValueChange {
public:
    TrackValueChange() = default;
    explicit TrackValueChange(T initialValue) : cache(std::move(initialValue)) {}
    virtual ~TrackValueChange() = default;

    /// The last value seen.
    T cache{};
    /// Raised with the new value when a fed value differs from `cache`.
    Engine::Event<T> OnChanged;

    /// Feeds one value.
    virtual void Check(T value) = 0;

    void RaiseOnChanged(T value) { SharedUtility::Tools::SafeInvoke(OnChanged, value); }
};

class TrackBoolValueChange : public TrackValueChange<bool> {
public:
    using TrackValueChange<bool>::TrackValueChange;

    void Check(bool value) override {
        if (value != cache) {
            cache = value;
            RaiseOnChanged(value);
        }
    }
};

} // namespace Vorn
