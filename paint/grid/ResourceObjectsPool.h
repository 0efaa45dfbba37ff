#pragma once
// One pool of reusable copies per resource path, made on the pool's own object at first use: splats and
// projectile looks are taken from here and go back by themselves (PooledGameObject). The copies live under
// the pool's object and die with it, so the pools and their copies end together. Main thread.

#include "engine/core/GameObject.h"
#include "foundation/core/MonoSingletonCreatable.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "foundation/gameplay/TemplatePoolExtended.h"

#include <map>
#include <memory>
#include <string>

namespace Vorn::Gameplay::Weapons {

class ResourceObjectsPool : public SharedUtility::MonoSingletonCreatable<ResourceObjectsPool> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.ResourceObjectsPool")
public:
    using Pool = TemplatePoolExtended<PooledGameObject>;

    ResourceObjectsPool() = default;
    ResourceObjectsPool& operator=(const ResourceObjectsPool&) { return *this; }

    /// The T of an idle copy of the template at `resourcePath` (a new one when none is idle), inactive and at
    /// the pool's place; null (logged) when the path names no template.
    template <class T>
    T* Get(const std::string& resourcePath) {
        Pool* pool = EnsurePoolCreated(resourcePath);
        PooledGameObject* copy = pool != nullptr ? pool->Get() : nullptr;
        return copy != nullptr ? copy->GetCachedComponent<T>() : nullptr;
    }
    /// The pool of the path, made from its template at first use; null when the path names none.
    Pool* EnsurePoolCreated(const std::string& resourcePath);
    /// Makes idle copies until the pool holds at least `minCapacity`.
    void EnsureCapacity(const std::string& resourcePath, int minCapacity);

    std::map<std::string, std::unique_ptr<Pool>> Pools;

protected:
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay::Weapons
