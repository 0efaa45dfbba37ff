#pragma once
// The answer of a nav mesh sample: the mesh point found, its distance and its area.
#include "engine/math/Vector3.h"

namespace Engine {

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    /// The area bit of the polygon found (1 << area), 0 when nothing was found.
    int mask = 0;
    bool hit = false;
};

} // namespace Engine
