#pragma once
// An axis-aligned box of a k-d tree node, kept as its two corners.

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <algorithm>

namespace Engine {

struct KDBounds {
    Vector3 min;
    Vector3 max;

    Vector3 size() const { return max - min; }
    /// The engine box of the same corners.
    Bounds ToBounds() const { return Bounds((min + max) * 0.5f, max - min); }
    /// `p` with each coordinate clamped into the box.
    Vector3 ClosestPoint(const Vector3& p) const {
        return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y), std::clamp(p.z, min.z, max.z)};
    }
};

} // namespace Engine
