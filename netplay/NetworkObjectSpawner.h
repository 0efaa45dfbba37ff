#pragma once
// On the authority: makes networked items of type T (a NetworkObject<T>) from designer-set templates at
// spawn points, a batch every interval while active, keeping at most maxTotalItemsAmount of its own items
// alive. An item destroyed by anyone leaves AllSpawned. A batch it cannot place (no spawn points, or a
// template index outside the templates) is refused and logged. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "netcode/NetworkServer.h"
#include "netplay/SpawnMethod.h"
#include "netplay/SpawnPoint.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Networking {

template <class T>
class NetworkObjectSpawner : public Engine::Behaviour {
public:
    SpawnMethod spawnMethod = SpawnMethod::RoundRobin;
    bool debug = false;
    bool m_IsActive = false;
    bool randomInterval = false;
    float initialInterval = 0.0f;
    float interval = 5.0f;
    float intervalMin = 5.0f;
    float intervalMax = 5.0f;
    int initialSpawnAmount = 0;
    int itemAmountPerSpawn = 1;
    int maxTotalItemsAmount = 10;
    std::vector<Engine::Ref<T>> templates;
    std::vector<SpawnPoint> spawnPoints;

    std::vector<T*> AllSpawned;
    int cursor = -1;
    float NextSpawnTimestamp = -999999.0f;
    bool initialSpawn = true;

    /// Only on the authority, while switched on and active and enabled.
    bool IsActive() const {
        return Netcode::NetworkServer::Active() != nullptr && m_IsActive && enabled() &&
               gameObject()->activeInHierarchy();
    }

    /// Shows or hides the spawner's object; a change of the switch makes the next batch an initial one.
    void SetActivity(bool value) {
        gameObject()->SetActive(value);
        if (value != m_IsActive) {
            m_IsActive = value;
            NextSpawnTimestamp = -1.0f;
            initialSpawn = true;
        }
    }

    /// One batch of at most maxCount items from the template at `index`; the new items.
    virtual std::vector<T*> Spawn(int index, int maxCount) {
        NextSpawnTimestamp = -1.0f;
        const int wanted = itemAmountPerSpawn + (AllSpawned.empty() ? initialSpawnAmount : 0);
        const int room = maxTotalItemsAmount - static_cast<int>(AllSpawned.size());
        const int count = std::min({wanted, room, maxCount});
        if (count < 1) {
            return {};
        }
        if (index < 0 || index >= static_cast<int>(templates.size()) ||
            !templates[static_cast<std::size_t>(index)]) {
            Engine::Debug::LogError(gameObject()->name() + ": no template " + std::to_string(index) +
                                    " to spawn");
            return {};
        }
        if (spawnPoints.empty()) {
            Engine::Debug::LogError(gameObject()->name() + ": no spawn points to spawn at");
            return {};
        }
        std::vector<T*> result;
        const T* original = templates[static_cast<std::size_t>(index)].Get();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* copy = NextSpawnPoint().Spawn(original->gameObject());
            T* item = copy != nullptr ? copy->GetComponent<T>() : nullptr;
            if (item == nullptr) {
                continue;
            }
            copy->SetName(original->gameObject()->name());
            copy->SetActive(true);
            item->Initialize(); // registered before the network sees it
            AllSpawned.push_back(item);
            if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
                server->Spawn(copy);
            }
            result.push_back(item);
        }
        return result;
    }

    void DestroyAll() {
        const std::vector<T*> items = AllSpawned;
        for (T* item : items) {
            if (item != nullptr) {
                item->NetworkDestroy();
            }
        }
        AllSpawned.clear();
    }

    void RemoveFromSpawned(T* target) { std::erase(AllSpawned, target); }

    /// The designer fields of every spawner, for a subclass's table to name as its base.
    static const Engine::FieldTable& SpawnerFields() {
        using S = NetworkObjectSpawner;
        static const auto table = Engine::FieldTable()
                                      .Field("spawnMethod", &S::spawnMethod)
                                      .Field("debug", &S::debug)
                                      .Field("randomInterval", &S::randomInterval)
                                      .Field("initialInterval", &S::initialInterval)
                                      .Field("interval", &S::interval)
                                      .Field("intervalMin", &S::intervalMin)
                                      .Field("intervalMax", &S::intervalMax)
                                      .Field("initialSpawnAmount", &S::initialSpawnAmount)
                                      .Field("itemAmountPerSpawn", &S::itemAmountPerSpawn)
                                      .Field("maxTotalItemsAmount", &S::maxTotalItemsAmount)
                                      .Field("templates", &S::templates)
                                      .Field("spawnPoints", &S::spawnPoints);
        return table;
    }

protected:
    void Awake() override {
        T::OnDestroyed.Add(Engine::Action<T*>::template Bind<&NetworkObjectSpawner::RemoveFromSpawned>(this));
    }
    void OnDestroy() override {
        T::OnDestroyed.Remove(
            Engine::Action<T*>::template Bind<&NetworkObjectSpawner::RemoveFromSpawned>(this));
    }

    void Update() override {
        if (!IsActive()) {
            return;
        }
        const float now = Engine::Time::time();
        if (now < NextSpawnTimestamp) {
            return;
        }
        if (NextSpawnTimestamp > 0.0f) {
            Spawn(Engine::Random::Range(0, static_cast<std::int32_t>(templates.size())),
                  std::numeric_limits<int>::max());
            initialSpawn = false;
        }
        NextSpawnTimestamp = now + (initialSpawn     ? initialInterval
                                    : randomInterval ? Engine::Random::Range(intervalMin, intervalMax)
                                                     : interval);
    }

    /// The next place by the spawn method; at least one spawn point is expected.
    const SpawnPoint& NextSpawnPoint() {
        const int count = static_cast<int>(spawnPoints.size());
        if (spawnMethod == SpawnMethod::Random) {
            return spawnPoints[static_cast<std::size_t>(Engine::Random::Range(0, count))];
        }
        cursor = (cursor + 1) % count;
        return spawnPoints[static_cast<std::size_t>(cursor)];
    }
};

} // namespace Vorn::Networking
