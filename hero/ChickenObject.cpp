/*
 * Enters a chicken in two lookups as it awakens, the container of live chickens and the registry
 * the hand joints search, and takes a registered one out of both on destruction. Owner changes go
 * through a sync variable, with the previous owner noted by the setter where the change is made
 * and by the hook on clients.
 */
#include "hero/ChickenObject.h"

#include "engine/core/Transform.h"

namespace Vorn::Gameplay {

ChickenObject::ChickenObject() : carried_(*this) {}

// Owner, previous owner, carry record and registration are not copied here; they belong to the one
// chicken.
ChickenObject& ChickenObject::operator=(const ChickenObject& other) {
    NetworkObject::operator=(other);
    scorePointMultiplier = other.scorePointMultiplier;
    radius = other.radius;
    grabbedBody = other.grabbedBody;
    return *this;
}

const Netcode::SyncClass& ChickenObject::Fields() {
    static const auto table =
        Netcode::SyncClass().Packed(&ChickenObject::m_ownerId, OwnerIdBit, &ChickenObject::OnOwnerIdChange);
    return table;
}

const Engine::FieldTable& ChickenObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("scorePointMultiplier", &ChickenObject::scorePointMultiplier)
                                  .Field("radius", &ChickenObject::radius)
                                  .Field("grabbedBody", &ChickenObject::grabbedBody);
    return table;
}

void ChickenObject::SetOwnerId(std::uint32_t value) {
    if (value == m_ownerId) {
        return;
    }
    // Has to come before SetSyncVar, which stores the new owner: a change from 1 to 2 leaves 1
    // here, and a following change to 0 leaves 2.
    PrevOwnerId = m_ownerId;
    SetSyncVar<ChickenObject>(m_ownerId, value, OwnerIdBit, &ChickenObject::OnOwnerIdChange);
}

void ChickenObject::OnOwnerIdChange(std::uint32_t) {
    // On the server SetOwnerId has already kept the old owner.
    if (!isServer()) {
        PrevOwnerId = m_ownerId;
    }
}

Engine::Transform* ChickenObject::Body() const {
    Engine::Transform* body = grabbedBody.Get();
    return body != nullptr ? body : transform();
}

void ChickenObject::Awake() {
    NetworkObject::Awake();
    Container.Add(this);
    // Another chicken already on this transform keeps its place, in the container and for the hands.
    if (Container.Find(transform()) == this) {
        // The id is stored because grabbedBody may point elsewhere by the time OnDestroy removes
        // the entry.
        registeredId_ = Body()->GetInstanceID();
        Character::ChickenRegistry::Add(registeredId_, &carried_);
        registered_ = true;
    }
}

void ChickenObject::OnDestroy() {
    NetworkObject::OnDestroy();
    if (!registered_) {
        return;
    }
    Character::ChickenRegistry::Remove(registeredId_);
    Container.Remove(this);
    registered_ = false;
}

} // namespace Vorn::Gameplay
