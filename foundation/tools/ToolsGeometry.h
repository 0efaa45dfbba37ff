#pragma once
// A little 3D geometry of the utility library (y up, angles in degrees). Degenerate input is answered,
// never refused: a zero-length segment gives its start, a degenerate triangle leaves the point in
// place for the edge rule, directions without horizontal extent have yaw 0.

#include "engine/math/Vector3.h"

namespace SharedUtility::Tools {

/// Signed angle between the directions' projections on the ground (x, z) plane; turning from +z
/// towards +x is positive.
float YawAngle(const Engine::Vector3& a, const Engine::Vector3& b);
/// Signed angle between the look rotations of two normalised directions with their yaw dropped;
/// positive when a points higher than b.
float PitchAngle(const Engine::Vector3& a, const Engine::Vector3& b);

/// min <= point <= max on all three axes.
bool IsInBoundingBox(const Engine::Vector3& point, const Engine::Vector3& min, const Engine::Vector3& max);
/// Whether p projects inside the triangle; the edge b-c counts as outside, the edges through a inside.
bool IsPointInTriangle(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                       const Engine::Vector3& p);
Engine::Vector3 ClosestPointOnLineSegment(const Engine::Vector3& a, const Engine::Vector3& b,
                                          const Engine::Vector3& p);
/// The point of the triangle nearest to the point's projection on the triangle's plane.
Engine::Vector3 ClosestPointOnTriangle(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                       const Engine::Vector3& p2, const Engine::Vector3& point);

} // namespace SharedUtility::Tools
