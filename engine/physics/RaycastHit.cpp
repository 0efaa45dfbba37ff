#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* RaycastHit::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (collider == nullptr) {
        return nullptr;
    }
    Rigidbody* body = collider->attachedRigidbody();
    return body != nullptr ? body->transform() : collider->transform();
}

} // namespace Engine
