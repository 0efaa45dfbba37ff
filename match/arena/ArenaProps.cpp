/*
 * Turns a cylinder and its mirrors in the physics step, relaunches floating objects that leave
 * their box, and shifts a decoration by smooth noise. Where a NetworkServer is active, it drives
 * the cylinder and the relaunches; elsewhere the cylinder's rotation is read back from its body
 * and the out-of-box event is ignored. The noise has no such check and starts from a random
 * offset, so two machines do not show the same wobble.
 */
#include "match/arena/ArenaProps.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/curves/PerlinNoise.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkSceneObject.h"
#include "netplay/NetworkTransform.h"

#include <algorithm>

namespace Vorn::Gameplay {

using Engine::Vector3;

// The table is built on the first call and then shared. The fields rotation and rotatePerFrame are
// left out because they are worked out at run time.
const Engine::FieldTable& MayParkRotateCylinder::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("cylinder", &MayParkRotateCylinder::cylinder)
                                  .Field("copyRotation", &MayParkRotateCylinder::copyRotation)
                                  .Field("rotationSpeed", &MayParkRotateCylinder::rotationSpeed);
    return table;
}

void MayParkRotateCylinder::Awake() {
    // Turning continues from the pose the body was placed in, not from a default rotation.
    if (const Engine::Rigidbody* body = cylinder.Get()) {
        rotation = body->rotation();
    }
    // Speed times step length gives the turn per physics step: 30 degrees per second at a step of
    // 0.02 s is 0.6 degrees. It is computed once, so a later change to rotationSpeed has no
    // effect.
    rotatePerFrame = Engine::Quaternion::Euler(rotationSpeed * Engine::Time::fixedDeltaTime());
}

void MayParkRotateCylinder::FixedUpdate() {
    Engine::Rigidbody* body = cylinder.Get();
    if (body == nullptr) {
        return;
    }
    if (Netcode::NetworkServer::Active() != nullptr) {
        // The server accumulates the turn in the field and pushes it to the body; without a server
        // the flow is reversed and the body is the source.
        rotation = rotation * rotatePerFrame;
        body->MoveRotation(rotation);
    } else {
        rotation = body->rotation();
    }
    // Walking backwards lets a vanished mirror be erased without shifting entries still to be
    // visited. The test comes before the decrement, so an empty list is fine despite the unsigned
    // index.
    for (auto i = copyRotation.size(); i-- > 0;) {
        if (Engine::Transform* mirror = copyRotation[i].Get()) {
            mirror->SetRotation(rotation);
        } else {
            copyRotation.erase(copyRotation.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

const Engine::FieldTable& SpaceStationObjectRespawnPoint::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("velocityMin", &SpaceStationObjectRespawnPoint::velocityMin)
                                  .Field("velocityMax", &SpaceStationObjectRespawnPoint::velocityMax)
                                  .Field("angularVelocityMin", &SpaceStationObjectRespawnPoint::angularVelocityMin)
                                  .Field("angularVelocityMax", &SpaceStationObjectRespawnPoint::angularVelocityMax);
    return table;
}

void SpaceStationObjectRespawnPoint::Respawn(Networking::NetworkSceneObject& object) {
    const Engine::Transform* point = transform();
    object.SetState(point->position(), point->rotation(), object.transform()->localScale());
    if (Engine::Rigidbody* body = object.Rigid()) {
        // One draw per vector: each lands on the segment between its two ends.
        const float r = Engine::Random::Value();
        // The same draw scales all three components: from (0, 0, 0) to (2, 4, 0), a draw of 0.5
        // gives (1, 2, 0).
        body->SetVelocity(velocityMin + (velocityMax - velocityMin) * r);
        const float r2 = Engine::Random::Value();
        body->SetAngularVelocity(angularVelocityMin + (angularVelocityMax - angularVelocityMin) * r2);
    }
    // Sent last, once the new pose and velocities are in place.
    if (auto* sync = object.GetComponent<Networking::NetworkTransform>()) {
        sync->SendInitial();
    }
}

const Engine::FieldTable& SpaceStationFloatingObjects::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("objects", &SpaceStationFloatingObjects::objects)
                                  .Field("respawnPoints", &SpaceStationFloatingObjects::respawnPoints);
    return table;
}

void SpaceStationFloatingObjects::Start() {
    const auto handler = Engine::Action<Networking::NetworkSceneObject*>::Bind<
        &SpaceStationFloatingObjects::OnOutOfBoxTriggered>(this);
    for (const auto& object : objects) {
        if (Networking::NetworkSceneObject* floating = object.Get()) {
            floating->OnOutOfBoxTriggered.Add(handler);
        }
    }
}

void SpaceStationFloatingObjects::OnDestroy() {
    // Built from the same method and instance as in Start, so that it names the same subscription.
    // Objects already gone are skipped.
    const auto handler = Engine::Action<Networking::NetworkSceneObject*>::Bind<
        &SpaceStationFloatingObjects::OnOutOfBoxTriggered>(this);
    for (const auto& object : objects) {
        if (Networking::NetworkSceneObject* floating = object.Get()) {
            floating->OnOutOfBoxTriggered.Remove(handler);
        }
    }
}

void SpaceStationFloatingObjects::OnOutOfBoxTriggered(Networking::NetworkSceneObject* object) {
    // An empty list has to be refused before the draw, as there would be no element to pick.
    if (object == nullptr || Netcode::NetworkServer::Active() == nullptr || respawnPoints.empty()) {
        return;
    }
    // Passing the size as the upper bound relies on the integer Range leaving that end out. If the
    // drawn point no longer exists, this event moves nothing.
    const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(respawnPoints.size())));
    if (SpaceStationObjectRespawnPoint* point = respawnPoints[pick].Get()) {
        point->Respawn(*object);
    }
}

const Engine::FieldTable& TransformWithPerlinNoise::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("updateRate", &TransformWithPerlinNoise::updateRate)
                                  .Field("minPosition", &TransformWithPerlinNoise::minPosition)
                                  .Field("maxPosition", &TransformWithPerlinNoise::maxPosition)
                                  .Field("positionNoiseFreaquency", &TransformWithPerlinNoise::positionNoiseFreaquency)
                                  .Field("minRotation", &TransformWithPerlinNoise::minRotation)
                                  .Field("maxRotation", &TransformWithPerlinNoise::maxRotation)
                                  .Field("rotationNoiseFreaquency", &TransformWithPerlinNoise::rotationNoiseFreaquency);
    return table;
}

// The starting pose is the fixed base to which each later offset is added, so the wobble never
// accumulates into drift. The random time offset keeps several copies from moving in step.
void TransformWithPerlinNoise::Awake() {
    initialPos = transform()->localPosition();
    initialRot = transform()->localEulerAngles();
    timeOffset = Engine::Random::Range(0.0f, 10.0f);
}

void TransformWithPerlinNoise::Update() {
    // The lower bound of 1 prevents a modulo by zero. With a rate of 3, frames 3, 6 and 9 move the
    // object and those between are skipped.
    if (Engine::Time::frameCount() % std::max(updateRate, 1) != 0) {
        return;
    }
    using Engine::Mathf;
    // Noise picks a point between the two limits: from -1 to 1, a value of 0.75 gives 0.5.
    const auto Between = [](float from, float to, float noise) { return Mathf::Lerp(from, to, noise); };
    const float now = Engine::Time::time() + timeOffset;
    const float t = now * positionNoiseFreaquency;
    // The frequency scales how fast time runs through the noise. Each axis samples at its own
    // shift, otherwise all three would rise and fall together.
    const Vector3 offset(Between(minPosition.x, maxPosition.x, Engine::PerlinNoise(t, t + 1.37f)),
                         Between(minPosition.y, maxPosition.y, Engine::PerlinNoise(t + 2.57f, t + 4.11f)),
                         Between(minPosition.z, maxPosition.z, Engine::PerlinNoise(t + 5.62f, t + 6.84f)));
    const float r = now * rotationNoiseFreaquency;
    const Vector3 turn(Between(minRotation.x, maxRotation.x, Engine::PerlinNoise(r, r + 1.73f)),
                       Between(minRotation.y, maxRotation.y, Engine::PerlinNoise(r + 2.75f, r + 4.11f)),
                       Between(minRotation.z, maxRotation.z, Engine::PerlinNoise(r + 5.26f, r + 6.48f)));
    transform()->SetLocalPosition(initialPos + offset);
    transform()->SetLocalEulerAngles(initialRot + turn);
}

} // namespace Vorn::Gameplay
