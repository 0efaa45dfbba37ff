#include "hero/ChickenTarget.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Vorn::Character {

void ChickenTarget::Awake() {
    // An arena target authored without a centre stands for itself.
    if (trans == nullptr) {
        trans = transform();
    }
    MonoSpawnable::Awake();
}

void ChickenTarget::Reset() {
    trans = transform();
}

Engine::Vector3 ChickenTarget::Position() const {
    return trans != nullptr ? trans->position() : transform()->position();
}

bool ChickenTarget::IsInside(const Engine::Vector3& position, float radius, float ownRadius) const {
    if (trans == nullptr) {
        return false;
    }
    return (trans->position() - position).SqrMagnitude() < radius * radius + ownRadius * ownRadius;
}

bool ChickenTarget::IsInsideOuterRadius(const Engine::Vector3& position, float radius) const {
    return IsInside(position, radius, outerRadius);
}

bool ChickenTarget::IsInsideInnerRadius(const Engine::Vector3& position, float radius) const {
    return IsInside(position, radius, innerRadius);
}

void ChickenTarget::AddUser(ChickenController* chicken) {
    Users.push_back(chicken);
}

void ChickenTarget::RemoveUser(ChickenController* chicken) {
    auto it = std::find(Users.begin(), Users.end(), chicken);
    if (it != Users.end()) {
        Users.erase(it);
    }
}

} // namespace Vorn::Character
