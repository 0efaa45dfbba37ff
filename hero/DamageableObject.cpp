#include "hero/DamageableObject.h"

namespace Vorn::PhysicsUtility {

void DamageableObject::Awake() {
    InteractableObject::Awake();
    Initialize();
}

void DamageableObject::Initialize() {
    InteractableObject::Initialize();
    if (HasAwoken()) { // as the base's registries: a part destroyed before it wakes gets no destroy hook
        Spawned.Add(this);
    }
}

void DamageableObject::OnDestroy() {
    InteractableObject::OnDestroy();
    if (Spawned.Find(transform()) == this) {
        Spawned.Remove(this);
    }
}

} // namespace Vorn::PhysicsUtility
