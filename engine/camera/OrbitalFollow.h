#pragma once
// Places a virtual camera on an orbit around its follow target.
//
// Sphere: at `Radius` from the target, the horizontal axis turning about the world's up axis and the
// vertical axis tilting up and down, both in degrees. ThreeRing: three rings (bottom, centre, top), each a
// height above the target and a radius around it, joined by a spline; the vertical axis runs 0..1 from
// the bottom ring through the centre ring to the top ring, and SplineCurvature (0..1) bends the path
// (0: straight lines between the rings). The radial axis scales the whole orbit.

#include "engine/camera/InputAxis.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

class OrbitalFollow : public Behaviour {
    ENGINE_TYPE("Engine.OrbitalFollow")
public:
    enum class OrbitStyles : std::int32_t { Sphere = 0, ThreeRing = 1 };

    struct Orbit {
        float Height = 0.0f;
        float Radius = 0.0f;
    };

    struct Orbits {
        Orbit Top{5.0f, 2.0f};
        Orbit Center{2.25f, 4.0f};
        Orbit Bottom{0.1f, 2.5f};
        float SplineCurvature = 0.5f;
    };

    OrbitalFollow() = default;
    OrbitalFollow& operator=(const OrbitalFollow& other) = default;

    OrbitStyles OrbitStyle = OrbitStyles::ThreeRing;
    float Radius = 10.0f;
    Orbits Rings;
    /// Added to the target's position before orbiting, in world space.
    Vector3 TargetOffset;
    InputAxis HorizontalAxis{0.0f, {-180.0f, 180.0f}, 0.0f, true};
    InputAxis VerticalAxis{0.5f, {0.0f, 1.0f}, 0.5f, false};
    InputAxis RadialAxis{1.0f, {1.0f, 1.0f}, 1.0f, false};

    /// The camera position for a target at `target`.
    Vector3 GetCameraPosition(const Vector3& target) const;
    /// The ThreeRing path at `t` in 0..1: (radius, height).
    Vector2 RingPoint(float t) const;
    /// Wraps or clamps each axis value into its range (the rig does it before every placement).
    void ValidateAxes();
};

} // namespace Engine
