#pragma once
// The unit direction the showcase poses aim along.

#include "engine/math/Vector3.h"

namespace Vorn::Gameplay::Presentation::ShowcaseDirections {

/// The unit vector from `from` to `to`; zero when they are at most 0.00001 apart.
inline Engine::Vector3 From(const Engine::Vector3& to, const Engine::Vector3& from) {
    const Engine::Vector3 offset = to - from;
    const float distance = offset.Magnitude();
    return distance > 0.00001f ? offset / distance : Engine::Vector3(0.0f, 0.0f, 0.0f);
}

} // namespace Vorn::Gameplay::Presentation::ShowcaseDirections
