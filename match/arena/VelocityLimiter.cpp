/*
 * Caps a body's speed in two places: Awake finds the body and hands it the angular limit once,
 * then FixedUpdate checks the linear speed in each physics step while a server is active.
 */
#include "match/arena/VelocityLimiter.h"

#include "engine/physics/Rigidbody.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& VelocityLimiter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("limitMaxSpeed", &VelocityLimiter::limitMaxSpeed)
                                  .Field("maxSpeed", &VelocityLimiter::maxSpeed)
                                  .Field("limitAngularVelocity", &VelocityLimiter::limitAngularVelocity)
                                  .Field("maxAngularVelocity", &VelocityLimiter::maxAngularVelocity);
    return table;
}

// Leaves rigid out, so assignment does not point this limiter at the other object's body; Awake
// looks up its own.
VelocityLimiter& VelocityLimiter::operator=(const VelocityLimiter& other) {
    Behaviour::operator=(other);
    limitMaxSpeed = other.limitMaxSpeed;
    maxSpeed = other.maxSpeed;
    limitAngularVelocity = other.limitAngularVelocity;
    maxAngularVelocity = other.maxAngularVelocity;
    return *this;
}

void VelocityLimiter::Awake() {
    rigid = GetComponent<Engine::Rigidbody>();
    if (limitAngularVelocity && rigid) {
        rigid->SetMaxAngularVelocity(maxAngularVelocity);
    }
}

void VelocityLimiter::FixedUpdate() {
    Engine::Rigidbody* body = rigid.Get();
    if (Netcode::NetworkServer::Active() == nullptr || !limitMaxSpeed || body == nullptr) {
        return;
    }
    const Engine::Vector3 velocity = body->velocity();
    // Comparing squares needs no square root. With maxSpeed 5, a velocity of (6, 0, 8) has the
    // square 100 against 25 and becomes (3, 0, 4).
    if (velocity.SqrMagnitude() > maxSpeed * maxSpeed) {
        body->SetVelocity(Engine::Vector3::Normalize(velocity) * maxSpeed);
    }
}

} // namespace Vorn::Gameplay
