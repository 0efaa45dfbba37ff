#pragma once
// Lets a pooled object send itself back to the pool it came from, and caches one component lookup.
// The pool is a plain object held by whoever made it; it must outlive the objects that point at it (or
// they are given another pool, or none, first).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/gameplay/IPool.h"

namespace Vorn {

class PooledGameObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.PooledGameObject")
public:
    /// The pool this object belongs to, or none.
    virtual IPool<PooledGameObject>* Pool() const { return pool_; }
    virtual void SetPool(IPool<PooledGameObject>* pool) { pool_ = pool; }

    /// The last component found by GetCachedComponent.
    Engine::Ref<Engine::Component> cachedComponent;

    /// Deactivates the object and parks it in its pool; without a pool the object is destroyed.
    void Return();

    /// The cached component when it is a T, else the object's T (cached, also when there is none).
    template <class T>
    T* GetCachedComponent() {
        if (auto* cached = dynamic_cast<T*>(cachedComponent.Get())) {
            return cached;
        }
        T* found = gameObject()->GetComponent<T>();
        cachedComponent = Engine::Ref<Engine::Component>(found);
        return found;
    }

private:
    IPool<PooledGameObject>* pool_ = nullptr;
};

} // namespace Vorn
