#pragma once
// The strike's aiming line that the local dribbler sees while holding aim: the strike's curve from the
// camera-relative aim, its ground shadow once the stick is past half way, and the camera pulled back with
// the aim. Shown wherever a client runs; a process without one removes it.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"

#include <memory>

namespace Engine {
class LineRenderer;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BallFX;
class BallPath;

class BallTrajectoryFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.BallTrajectoryFX")
public:
    /// The shadow line floats this far above the ground.
    static constexpr float ShadowLift = 0.01f;

    BallTrajectoryFX();
    ~BallTrajectoryFX() override;
    BallTrajectoryFX& operator=(const BallTrajectoryFX& other);

    /// The hero controlled on this device, found in the registry and kept.
    Character::Hero* LocalHero();
    /// Pulls the camera back with the aim's length; nothing while the aim is unchanged.
    void UpdateCameraDistance(const Engine::Vector2& aim);

    Engine::Ref<Engine::LineRenderer> shadowLine;
    Engine::Ref<BallFX> fx;
    int vertexCount = 8;
    Lumio::Shared::Models::MinMaxFloat widthMultiplier{0.1f, 0.3f};
    float cameraAimingDistanceMultiplier = 1.7f;

    Engine::Ref<Engine::LineRenderer> line;
    Engine::Ref<Character::Hero> localHero;
    Engine::Ref<Engine::Transform> ballTransform;
    std::unique_ptr<BallPath> ballPath;
    Engine::Ref<Engine::Transform> cameraTrans;
    /// The last heading of the move stick, flat and of unit length.
    Engine::Vector3 ballDirection;
    Engine::Vector2 prevAim;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowAim(const Engine::Vector3& forward, const Engine::Vector3& right);
    void Hide();
    Engine::Transform* Camera();
};

} // namespace Vorn::Gameplay
