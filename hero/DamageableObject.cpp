#include "hero/DamageableObject.h"

namespace Vorn::PhysicsUtility {

void DamageableObject::Awake() {
    InteractableObject::Awake();
    Initialize();
}

void DamageableObject::Initialize() {
    InteractableObject::Initialize();
    Spawned.Add(this);
}

void DamageableObject::OnDestroy() {
    InteractableObject::OnDestroy();
    if (Spawned.Find(transform()) == this) {
        Spawned.Remove(this);
    }
}

} // namespace Vorn::PhysicsUtility
