#pragma once
// Arena props with small rules of their own: a kinematic cylinder turning at a constant rate (others
// mirror its rotation), floating space-station objects that come back at a respawn point when they drift
// out of bounds, and a decoration that wobbles on smooth noise.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class Rigidbody;
class Transform;
} // namespace Engine

namespace Vorn::Networking {
class NetworkSceneObject;
}

namespace Vorn::Gameplay {

class MayParkRotateCylinder : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.MayParkRotateCylinder")
public:
    Engine::Ref<Engine::Rigidbody> cylinder;
    std::vector<Engine::Ref<Engine::Transform>> copyRotation;
    /// Degrees per second.
    Engine::Vector3 rotationSpeed{0.0f, 30.0f, 0.0f};
    Engine::Quaternion rotation;
    Engine::Quaternion rotatePerFrame;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void FixedUpdate() override;
};

class SpaceStationObjectRespawnPoint : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.SpaceStationObjectRespawnPoint")
public:
    Engine::Vector3 velocityMin;
    Engine::Vector3 velocityMax;
    Engine::Vector3 angularVelocityMin;
    Engine::Vector3 angularVelocityMax;

    /// Puts the object here with its scale kept and a velocity on the segment between the two ends.
    void Respawn(Networking::NetworkSceneObject& object);

    static const Engine::FieldTable& DesignerFields();
};

class SpaceStationFloatingObjects : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.SpaceStationFloatingObjects")
public:
    std::vector<Engine::Ref<Networking::NetworkSceneObject>> objects;
    std::vector<Engine::Ref<SpaceStationObjectRespawnPoint>> respawnPoints;

    /// Authority: the object reappears at a respawn point drawn at random.
    void OnOutOfBoxTriggered(Networking::NetworkSceneObject* object);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;
};

class TransformWithPerlinNoise : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.TransformWithPerlinNoise")
public:
    /// Frames between moves; at least 1.
    int updateRate = 1;
    Engine::Vector3 minPosition;
    Engine::Vector3 maxPosition;
    float positionNoiseFreaquency = 1.0f;
    Engine::Vector3 minRotation;
    Engine::Vector3 maxRotation;
    float rotationNoiseFreaquency = 1.0f;
    Engine::Vector3 initialPos;
    Engine::Vector3 initialRot;
    float timeOffset = 0.0f;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay
