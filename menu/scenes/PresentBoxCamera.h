#pragma once
// The camera rig of the box scenes: the pivot (this transform) orbits and moves, the view camera, its
// child, looks along the pivot's forward axis at a distance, and a tween on the camera shakes it.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class TweenAnimation;
} // namespace Engine

namespace Vorn::Game::Menu {

class PresentBoxCamera : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.PresentBoxCamera")
public:
    Engine::Ref<Engine::Camera> viewCamera;

    /// Finds the shake on the view camera's object and captures the defaults.
    void Init();
    void RestoreDefaults();

    /// Minus the view camera's local z.
    float Distance() const;
    void SetDistance(float value);
    /// The pivot's local Euler angles, degrees.
    Engine::Vector3 ViewOrbit() const;
    void SetViewOrbit(const Engine::Vector3& euler);
    Engine::Vector3 ViewPosition() const;
    void SetViewPosition(const Engine::Vector3& position);

    float DefaultDistance = 0.0f;
    Engine::Vector3 DefaultViewOrbit;
    Engine::Vector3 DefaultViewPosition;
    Engine::Ref<Engine::TweenAnimation> CameraShake;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
