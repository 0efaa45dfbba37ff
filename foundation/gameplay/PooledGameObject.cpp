/*
 * Sends an object back to its pool, deactivated first, or destroys it when it has none.
 */
#include "foundation/gameplay/PooledGameObject.h"

namespace Vorn {

void PooledGameObject::Return() {
    IPool<PooledGameObject>* pool = Pool();
    if (pool == nullptr) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    gameObject()->SetActive(false);
    pool->Return(this);
}

} // namespace Vorn
