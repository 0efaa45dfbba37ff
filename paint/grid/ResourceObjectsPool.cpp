/*
 * Builds the pools on demand and takes them apart. EnsurePoolCreated turns a loaded resource into
 * an inactive template under this object and files its pool by path; EnsureCapacity fills such a
 * pool ahead of use, and OnDestroy unlinks the copies before the pools are freed.
 */
#include "paint/grid/ResourceObjectsPool.h"

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Vorn::Gameplay::Weapons {

ResourceObjectsPool::Pool* ResourceObjectsPool::EnsurePoolCreated(const std::string& resourcePath) {
    if (const auto found = Pools.find(resourcePath); found != Pools.end()) {
        return found->second.get();
    }
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(resourcePath);
    // Nothing is stored for a failed path, so the next request loads and logs again.
    if (original == nullptr) {
        Engine::Debug::LogError("Resource path is not found: " + resourcePath);
        return nullptr;
    }
    // The template is a copy, so deactivating it and adding a component leave the loaded resource
    // as it was.
    Engine::GameObject* etalon = Engine::Instantiate(original, transform(), false);
    etalon->transform()->SetLocalPosition(Engine::Vector3{});
    etalon->transform()->SetLocalRotation(Engine::Quaternion::identity);
    etalon->SetActive(false);
    auto* pooled = etalon->GetComponent<PooledGameObject>();
    if (pooled == nullptr) {
        pooled = etalon->AddComponent<PooledGameObject>();
    }
    auto pool = std::make_unique<Pool>(pooled);
    // Taken before the move below. The map moves only the owning pointer, so this address, also
    // held by the spawn handler, stays valid until Pools is cleared.
    Pool* made = pool.get();
    pooled->SetPool(made);
    // Copies are given their pool as they are made; the pool outlives none of them (they are its object's).
    made->OnSpawn.Add([made](PooledGameObject* copy) {
        if (copy != nullptr) {
            copy->SetPool(made);
        }
    });
    Pools.emplace(resourcePath, std::move(pool));
    return made;
}

void ResourceObjectsPool::EnsureCapacity(const std::string& resourcePath, int minCapacity) {
    Pool* pool = EnsurePoolCreated(resourcePath);
    if (pool == nullptr) {
        return;
    }
    // Copies in use are listed apart in Spawned and do not count: with 2 idle and a minimum of 5,
    // three more are made. A failed spawn must leave the loop, or it would never end.
    while (static_cast<int>(pool->Pool.size()) < minCapacity) {
        PooledGameObject* copy = pool->Spawn();
        if (copy == nullptr) {
            return;
        }
        copy->gameObject()->SetActive(false);
        pool->Return(copy);
    }
}

void ResourceObjectsPool::OnDestroy() {
    // Idle copies, copies in use and the template each hold a plain pointer to their pool, so it
    // is nulled in all three before clear() frees the pools.
    for (auto& [path, pool] : Pools) {
        for (const auto& item : pool->Pool) {
            if (PooledGameObject* copy = item.Get()) {
                copy->SetPool(nullptr);
            }
        }
        for (const auto& item : pool->Spawned) {
            if (PooledGameObject* copy = item.Get()) {
                copy->SetPool(nullptr);
            }
        }
        if (PooledGameObject* etalon = pool->template_.Get()) {
            etalon->SetPool(nullptr);
        }
    }
    Pools.clear();
    MonoSingletonCreatable::OnDestroy();
}

} // namespace Vorn::Gameplay::Weapons
