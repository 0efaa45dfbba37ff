#pragma once
// An authored float that is either fixed (singleValue: always min) or drawn once from [min, max] (both
// ends included, engine generator) and held until Refresh. Owned by the component or settings record
// that holds it. Main thread, like the generator.

#include <string>

namespace Engine {
struct ValueType;
}

namespace SharedUtility {

struct RandomValue {
    float min = 0.0f;
    float max = 0.0f;
    /// Authored: when true the value is always min and nothing is drawn.
    bool singleValue = false;
    float m_value = 0.0f;
    bool inited = false;

    RandomValue() = default;
    RandomValue(float minValue, float maxValue) : min(minValue), max(maxValue), m_value(minValue) {}

    /// The held value, drawn on the first read.
    float Value();
    /// Draws a new value, holds it and returns it.
    float Refresh();
    operator float() { return Value(); }
    /// Value as the default float text.
    std::string ToString();

private:
    float Draw() const;
};

/// Designer files give a random value as a record of min, max and singleValue; it is drawn afresh on
/// first use.
const Engine::ValueType& DescribeValue(const RandomValue*);

} // namespace SharedUtility
