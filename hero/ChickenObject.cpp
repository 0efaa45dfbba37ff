#include "hero/ChickenObject.h"

#include "engine/core/Transform.h"

namespace Vorn::Gameplay {

ChickenObject::ChickenObject() : carried_(*this) {}

void ChickenObject::Awake() {
    Container.Add(this);
    // Another chicken already on this transform keeps its place, in the container and for the hands.
    if (Container.Find(transform()) == this) {
        Character::ChickenRegistry::Add(transform()->GetInstanceID(), &carried_);
        registered_ = true;
    }
}

void ChickenObject::OnDestroy() {
    if (!registered_) {
        return;
    }
    Character::ChickenRegistry::Remove(transform()->GetInstanceID());
    Container.Remove(this);
    registered_ = false;
}

} // namespace Vorn::Gameplay
