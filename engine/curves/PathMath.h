#pragma once
// Small geometry helpers of the path tool.

#include "engine/math/Vector3.h"

namespace Engine::PathMath {

/// The point of the segment from a to b nearest to p; a when the segment has no length.
Vector3 ClosestPointOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b);

/// Where that point lies on the segment, from 0 at a to 1 at b; 0 when the segment has no length.
float ClosestFractionOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b);

} // namespace Engine::PathMath
