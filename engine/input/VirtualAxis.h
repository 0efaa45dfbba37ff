#pragma once
// A named on-screen axis as code polls it, in -1..1.

#include "engine/math/Mathf.h"

#include <string>

namespace Engine {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float GetValue() const { return value_; }
    /// Clamped to -1..1.
    void Update(float value) { value_ = Mathf::Clamp(value, -1.0f, 1.0f); }

private:
    std::string name_;
    float value_ = 0.0f;
};

} // namespace Engine
