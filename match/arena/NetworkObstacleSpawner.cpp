/*
 * Spawns obstacles and recycles them between two lists, Active and Pool. Spawn reuses parked
 * obstacles first, asks the base for the rest and sends both kinds through Launch, which gives a
 * force and, if there is a lifetime, an entry in Active. An obstacle returns to Pool through its
 * out-of-box event or when Update finds it expired. Parking changes only these lists and the
 * obstacle's components; the base's AllSpawned still counts it, which Spawn allows for when it
 * works out the room left.
 */
#include "match/arena/NetworkObstacleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "netcode/SpawnRegistry.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using OutOfBoxHandler = Engine::Action<Networking::NetworkSceneObject*>;

} // namespace

const Engine::FieldTable& NetworkObstacleSpawner::DesignerFields() {
    static const auto table = Engine::FieldTable(&SceneObjectSpawnerFields())
                                  .Field("objectLifetime", &NetworkObstacleSpawner::objectLifetime)
                                  .Field("debugForces", &NetworkObstacleSpawner::debugForces)
                                  .Field("debugForceLength", &NetworkObstacleSpawner::debugForceLength)
                                  .Field("spawnForces", &NetworkObstacleSpawner::spawnForces)
                                  .Field("boundingBoxMin", &NetworkObstacleSpawner::boundingBoxMin)
                                  .Field("boundingBoxMax", &NetworkObstacleSpawner::boundingBoxMax);
    return table;
}

void NetworkObstacleSpawner::Awake() {
    Base::Awake();
    // Obstacles are sent to clients, which make them from the registered template.
    for (const Engine::Ref<Obstacle>& obstacle : templates) {
        if (obstacle) {
            Netcode::SpawnRegistry::Register("Obstacles/" + obstacle->gameObject()->name(), obstacle->gameObject());
        }
    }
}

std::vector<NetworkObstacleSpawner::Obstacle*> NetworkObstacleSpawner::Spawn(int index, int maxCount) {
    // Set ahead of the early returns, so a call that spawns nothing changes the timestamp too.
    NextSpawnTimestamp = -1.0f;
    if (spawnPoints.empty()) {
        return Base::Spawn(index, maxCount); // refused and logged there
    }
    // Destroyed entries must go before the room is worked out, since Pool.size() is added to it.
    std::erase_if(Pool, [](const Engine::Ref<Obstacle>& entry) { return !entry; });
    // The initial amount is added only while nothing has been spawned: with 2 per spawn and 3
    // initially, the first call wants 5 and later ones 2.
    const int wanted = itemAmountPerSpawn + (AllSpawned.empty() ? initialSpawnAmount : 0);
    // Parked obstacles stay in AllSpawned, so they count as room.
    const int room = static_cast<int>(Pool.size()) + maxTotalItemsAmount - static_cast<int>(AllSpawned.size());
    // With 2 parked, a maximum of 10 and 9 spawned, room is 3, so wanting 5 with a maxCount of 4
    // gives 3. Room can be zero or negative, which the next test turns into an empty result.
    const int count = std::min({wanted, room, maxCount});
    if (count < 1) {
        return {};
    }
    std::vector<Obstacle*> result;
    // Each pass reuses one parked obstacle. The first miss asks the base for the whole remainder
    // and ends the loop.
    while (static_cast<int>(result.size()) < count) {
        Obstacle* pooled = nullptr;
        if (GetFromPool(index, pooled)) {
            // The obstacle is given its new spawn point and reset while its components are still
            // off; they are switched on last. Its out-of-box handler is still bound from when it
            // was made, so it is not added again here.
            pooled->SetInitialState(NextSpawnPoint());
            pooled->Initialize();
            pooled->ResetState();
            pooled->SetDisableComponents(false);
            result.push_back(pooled);
            continue;
        }
        const int left = count - static_cast<int>(result.size());
        // The base may make fewer than asked, or none; what was placed so far is returned all the same.
        for (Obstacle* made : Base::Spawn(index, std::min(maxCount, left))) {
            // Leaving the box must disable the obstacle and not remove it, or there would be
            // nothing to reuse.
            made->onOutOfBounds = Networking::OutOfRangeAction::DisableComponents;
            made->boundingBoxMin = boundingBoxMin;
            made->boundingBoxMax = boundingBoxMax;
            made->Initialize();
            made->UpdateReferences();
            made->OnOutOfBoxTriggered.Add(OutOfBoxHandler::Bind<&NetworkObstacleSpawner::AddToPool>(this));
            result.push_back(made);
        }
        // Without this, a base that makes fewer than asked would be called again and again, since
        // the result might never reach count.
        break;
    }
    for (Obstacle* obstacle : result) {
        Launch(*obstacle);
    }
    return result;
}

void NetworkObstacleSpawner::Launch(Obstacle& obstacle) {
    if (!spawnForces.empty()) {
        if (Engine::Rigidbody* body = obstacle.Rigid()) {
            // The upper bound is exclusive: three forces give an index from 0 to 2.
            const auto pick = Engine::Random::Range(0, static_cast<std::int32_t>(spawnForces.size()));
            // VelocityChange ignores mass, so heavy and light obstacles get the same launch speed
            // from one entry.
            body->AddForce(spawnForces[static_cast<std::size_t>(pick)], Engine::ForceMode::VelocityChange);
        }
    }
    // Without a lifetime the obstacle never enters Active: IsRunning stays false for it and only
    // leaving the box parks it.
    if (objectLifetime > 0.0f) {
        const float expiry = Engine::Time::time() + objectLifetime;
        // An existing entry is renewed, which keeps one expiry per obstacle. Launched at 40 with a
        // lifetime of 15, it expires once the time is past 55.
        auto entry = std::find_if(Active.begin(), Active.end(), [&obstacle](const auto& e) { return e.first.Get() == &obstacle; });
        if (entry != Active.end()) {
            entry->second = expiry;
        } else {
            Active.emplace_back(&obstacle, expiry);
        }
    }
}

bool NetworkObstacleSpawner::GetFromPool(int index, Obstacle*& result) {
    result = nullptr;
    // The index is checked before it is used on templates. A false result sends Spawn on to the
    // base with the same index.
    if (Pool.empty() || index < 0 || index >= static_cast<int>(templates.size()) ||
        !templates[static_cast<std::size_t>(index)]) {
        return false;
    }
    // The search below dereferences each entry, so destroyed ones have to be removed first.
    std::erase_if(Pool, [](const Engine::Ref<Obstacle>& entry) { return !entry; });
    const std::string& name = templates[static_cast<std::size_t>(index)]->gameObject()->name();
    // Obstacles are matched to their template by object name, so renaming a spawned obstacle would
    // keep it from being reused. The first match is the one parked longest.
    auto found = std::find_if(Pool.begin(), Pool.end(),
                              [&name](const Engine::Ref<Obstacle>& entry) { return entry->gameObject()->name() == name; });
    if (found == Pool.end()) {
        return false;
    }
    result = found->Get();
    Pool.erase(found);
    return true;
}

void NetworkObstacleSpawner::AddToPool(Obstacle* obstacle) {
    // Its expiry is dropped as it is parked; otherwise Update would park it a second time when the
    // lifetime ran out.
    std::erase_if(Active, [obstacle](const auto& entry) { return entry.first.Get() == obstacle; });
    Pool.emplace_back(obstacle);
    obstacle->SetDisableComponents(true);
}

bool NetworkObstacleSpawner::IsRunning(const Obstacle* obstacle) const {
    return std::any_of(Active.begin(), Active.end(), [obstacle](const auto& entry) { return entry.first.Get() == obstacle; });
}

void NetworkObstacleSpawner::Update() {
    Base::Update();
    // Nothing expires while the spawner is inactive; overdue obstacles are parked by the first
    // Update after it becomes active again.
    if (!IsActive()) {
        return;
    }
    const float now = Engine::Time::time();
    // Expired obstacles are collected first, so none is parked while Active is being iterated.
    std::vector<Obstacle*> expired;
    for (const auto& [obstacle, expiry] : Active) {
        if (obstacle && now > expiry) {
            expired.push_back(obstacle.Get());
        }
    }
    for (Obstacle* obstacle : expired) {
        Pool.emplace_back(obstacle);
        obstacle->SetDisableComponents(true);
    }
    // One sweep removes both the obstacles just parked and those destroyed elsewhere.
    std::erase_if(Active, [&expired](const auto& entry) {
        return !entry.first || std::find(expired.begin(), expired.end(), entry.first.Get()) != expired.end();
    });
}

void NetworkObstacleSpawner::OnDestroy() {
    // Obstacles can outlive the spawner, and their events hold handlers bound to it. They are
    // unbound before the base's own teardown, while AllSpawned still lists them.
    for (Obstacle* obstacle : AllSpawned) {
        if (obstacle != nullptr) {
            obstacle->OnOutOfBoxTriggered.Remove(OutOfBoxHandler::Bind<&NetworkObstacleSpawner::AddToPool>(this));
        }
    }
    Base::OnDestroy();
}

} // namespace Vorn::Gameplay
