#pragma once
// A speed cap for a prop's body: on the authority each physics step a body faster than maxSpeed keeps
// its direction at maxSpeed; the angular cap is the body's own limit, set when created.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace Vorn::Gameplay {

class VelocityLimiter : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.VelocityLimiter")
public:
    VelocityLimiter() = default;
    VelocityLimiter& operator=(const VelocityLimiter& other);

    Engine::Ref<Engine::Rigidbody> rigid;
    bool limitMaxSpeed = false;
    float maxSpeed = 1.0f;
    bool limitAngularVelocity = false;
    /// Radians per second.
    float maxAngularVelocity = 1.0f;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Vorn::Gameplay
