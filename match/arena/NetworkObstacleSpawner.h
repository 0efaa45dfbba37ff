#pragma once
// A pooled spawner of obstacles (rolling props launched along a course, for one): an obstacle that leaves
// its bounds or outlives its lifetime is parked (components off, kept in AllSpawned) and the next spawn
// of the same template puts it back in place before anything new is made, so the network does not spawn
// and destroy obstacles all the time. Each obstacle gets a random launch velocity. Authority only.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "netplay/NetworkObjectSpawner.h"
#include "netplay/NetworkSceneObject.h"

#include <utility>
#include <vector>

namespace Vorn::Gameplay {

class NetworkObstacleSpawner : public Networking::NetworkObjectSpawner<Networking::NetworkSceneObject> {
    ENGINE_TYPE("Vorn.Gameplay.NetworkObstacleSpawner")
public:
    using Obstacle = Networking::NetworkSceneObject;
    using Base = Networking::NetworkObjectSpawner<Obstacle>;

    /// Seconds an obstacle runs before it is parked; 0 or less for no lifetime.
    float objectLifetime = 15.0f;
    bool debugForces = false;
    float debugForceLength = 3.0f;
    /// Velocity changes, one drawn per obstacle.
    std::vector<Engine::Vector3> spawnForces;
    Engine::Vector3 boundingBoxMin{-100.0f, -100.0f, -100.0f};
    Engine::Vector3 boundingBoxMax{100.0f, 100.0f, 100.0f};

    /// Parked obstacles, in the order they were parked.
    std::vector<Engine::Ref<Obstacle>> Pool;
    /// Running obstacles with their expiry (game time).
    std::vector<std::pair<Engine::Ref<Obstacle>, float>> Active;

    /// Pooled obstacles of the template first, then new ones; every obstacle returned is placed, with its
    /// force and lifetime. Fewer than asked when the base makes fewer.
    std::vector<Obstacle*> Spawn(int index, int maxCount) override;
    /// Takes the first parked obstacle made from the template at `index`.
    bool GetFromPool(int index, Obstacle*& result);
    void AddToPool(Obstacle* obstacle);
    bool IsRunning(const Obstacle* obstacle) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Registers the templates for clients to make, as "Obstacles/<template name>".
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Launch(Obstacle& obstacle);
};

} // namespace Vorn::Gameplay
