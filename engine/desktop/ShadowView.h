#pragma once
// The view of the directional light for its shadow map: an orthographic box along the light's own axes
// that holds every shadow caster, from the caster nearest the light to the farthest.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::Desktop {

/// Grows to hold the points it is given; empty until the first.
struct CasterBox {
    Vector3 lo;
    Vector3 hi;
    bool empty = true;

    void Add(const Vector3& point);
};

/// The light's view and projection in one matrix, over `casters` (which must not be empty).
Matrix4x4 LightViewProjection(const Quaternion& lightRotation, const CasterBox& casters);

} // namespace Engine::Desktop
