#pragma once
// Emits camera shakes: each emission sends the definition's envelope with a velocity (direction and
// strength) from the source's position to the impulse manager, where listeners pick it up.

#include "engine/camera/ImpulseDefinition.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {

class ImpulseSource : public Behaviour {
    ENGINE_TYPE("Engine.ImpulseSource")
public:
    ImpulseSource() = default;
    ImpulseSource& operator=(const ImpulseSource& other) = default;

    Engine::ImpulseDefinition ImpulseDefinition;
    Vector3 DefaultVelocity{0.0f, -1.0f, 0.0f};

    /// Emits DefaultVelocity.
    void GenerateImpulse() { GenerateImpulseWithVelocity(DefaultVelocity); }
    /// Emits DefaultVelocity x force.
    void GenerateImpulseWithForce(float force) { GenerateImpulseWithVelocity(DefaultVelocity * force); }
    void GenerateImpulseWithVelocity(const Vector3& velocity);
    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);

    /// The velocity of the last emission (zero before the first).
    Vector3 lastVelocity() const { return lastVelocity_; }
    int emitCount() const { return emitCount_; }

private:
    Vector3 lastVelocity_;
    int emitCount_ = 0;
};

} // namespace Engine
