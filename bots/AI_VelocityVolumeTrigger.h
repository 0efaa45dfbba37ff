#pragma once
// A bot volume that rides on a moving hazard: placed ahead of the object by its velocity times the
// look-ahead time and stretched along its motion the faster it goes, so bots in its way can step aside.
// The velocity is the rigid body's, or else a smoothed estimate from the object's displacement between
// checks. Stay tests use the placement of the previous check, enter tests the new one.

#include "bots/AI_VolumeTrigger.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {
class Rigidbody;
}

namespace Vorn::Gameplay {

class AI_VelocityVolumeTrigger : public AI_VolumeTrigger {
    ENGINE_TYPE("Vorn.Gameplay.AI_VelocityVolumeTrigger")
public:
    AI_VelocityVolumeTrigger() = default;
    /// A copy takes the designer's settings and none of the motion state.
    AI_VelocityVolumeTrigger& operator=(const AI_VelocityVolumeTrigger& other);
    static const Engine::FieldTable& DesignerFields();

    float lookForwardTime = 0.5f;
    float scaleZMultiplier = 0.2f;
    float lerpVelocity = 0.5f;
    /// The look-ahead point.
    Engine::Vector3 center;
    /// Set when created: the object has a rigid body.
    bool useRigidbody = false;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Vector3 velocity;
    Engine::Vector3 prevPosition;
    Engine::Vector3 prevVelo;
    /// World to the stretched volume's space.
    Engine::Matrix4x4 volumeMatrix;

    using AI_VolumeTrigger::IsInside;
    Engine::Vector3 Center() const override;
    void OnUpdate() override;
    bool IsInside(const Engine::Vector3& position) const override;
    bool IsInside(const Engine::Vector3& position, float targetRadius, float volumeThickness) const override;

protected:
    void Awake() override;

private:
    /// Game time of the previous estimate; negative before the first.
    float prevCheckTime_ = -1.0f;
};

} // namespace Vorn::Gameplay
