/*
 * Answers where a target stands and whether a chicken is within its inner or outer radius, and
 * keeps the list of chickens that chose it. Both radius tests share one helper and differ only in
 * the target radius they pass. The centre is trans, which Awake fills in when it was left unset.
 */
#include "hero/ChickenTarget.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Vorn::Character {

const Engine::FieldTable& ChickenTarget::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("debug", &ChickenTarget::debug)
                                  .Field("targetType", &ChickenTarget::targetType)
                                  .Field("trans", &ChickenTarget::trans)
                                  .Field("priority", &ChickenTarget::priority)
                                  .Field("innerRadius", &ChickenTarget::innerRadius)
                                  .Field("outerRadius", &ChickenTarget::outerRadius);
    return table;
}

const Engine::EnumTable& DescribeEnum(ChickenTarget::TargetType) {
    static const Engine::EnumTable table{
        {{"Ignore", -1}, {"RunTo", 0}, {"RunFrom", 1}, {"WalkTo", 2}, {"WalkFrom", 3}}, false};
    return table;
}

void ChickenTarget::Awake() {
    // An arena target authored without a centre stands for itself.
    if (trans == nullptr) {
        trans = transform();
    }
    // The centre is settled first, so the base's Awake already runs on a target that has one.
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
    // Only the first match is erased, so a chicken added twice needs two removals. One that is not
    // listed changes nothing.
    auto it = std::find(Users.begin(), Users.end(), chicken);
    if (it != Users.end()) {
        Users.erase(it);
    }
}

} // namespace Vorn::Character
