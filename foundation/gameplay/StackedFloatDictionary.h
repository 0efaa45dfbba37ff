#pragma once
// A multiplier made of named contributions: Value is the start value times every contribution. Callers
// take their contribution back by setting it to 1. OnValueChanged runs directly, after the new value is
// stored. Main thread.

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorn {

class StackedFloatDictionary {
public:
    explicit StackedFloatDictionary(float startValue) : value_(startValue), startValue_(startValue) {}

    /// The contributions, in the order their keys were first set.
    std::vector<std::pair<std::string, float>> Values;
    /// Raised with the new combined value when a Set changes it.
    Engine::Event<float> OnValueChanged;

    float Value() const { return value_; }
    float StartValue() const { return startValue_; }

    /// Stores or replaces a key's contribution and recomputes the value.
    void Set(std::string_view key, float value);
    /// Drops a key's contribution; the value follows at the next Set.
    void Remove(std::string_view key);

private:
    float value_;
    float startValue_;
};

} // namespace Vorn
