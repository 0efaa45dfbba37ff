#pragma once
// Turns a virtual camera so that its target appears at a chosen point of the screen.
//
// ScreenPosition is the target's place relative to the screen centre, in fractions of the screen
// (-0.5..0.5 on each axis, x right, y up). With the dead zone on, the camera does not turn while the
// target stays within DeadZone.Size (fractions of the screen) around that point, and when it leaves the
// zone the camera turns just enough to bring it back to the zone's edge. The camera never rolls.

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RotationComposer : public Behaviour {
    ENGINE_TYPE("Engine.RotationComposer")
public:
    struct DeadZoneSettings {
        bool Enabled = false;
        Vector2 Size{0.2f, 0.2f};
    };
    struct ScreenComposerSettings {
        Vector2 ScreenPosition;
        DeadZoneSettings DeadZone;
    };

    RotationComposer() = default;
    RotationComposer& operator=(const RotationComposer& other) = default;

    ScreenComposerSettings Composition;
    /// Added to the target's position, in world space.
    Vector3 TargetOffset;

    /// The rotation for a camera at `cameraPosition`, last turned to `current`, aiming at `target` with a
    /// lens of `fieldOfView` degrees (vertical) and `aspect`.
    Quaternion Aim(const Vector3& cameraPosition, const Quaternion& current, const Vector3& target,
                   float fieldOfView, float aspect) const;

    /// Where `target` appears for a camera at `position` turned to `rotation`, relative to the centre.
    static Vector2 ScreenOffset(const Vector3& position, const Quaternion& rotation, const Vector3& target,
                                float fieldOfView, float aspect);
};

} // namespace Engine
