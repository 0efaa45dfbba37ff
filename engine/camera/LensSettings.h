#pragma once
// The lens a virtual camera hands to the real camera.

namespace Engine {

struct LensSettings {
    /// Vertical, degrees.
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000.0f;
    /// Roll about the view axis, degrees.
    float Dutch = 0.0f;
};

} // namespace Engine
