/*
 * Supplies the small steps the attachment code builds on: a unit direction, a hero's body part, a
 * printable organ name and the registration of a held part for replication. The functions keep no
 * state of their own; what ReplicateHeldPose adds lives in the NetworkTransform it finds among the
 * parents.
 */
#include "paint/kinds/WeaponJoints.h"

#include "engine/core/FieldTable.h"
#include "hero/Hero.h"
#include "netplay/NetworkTransform.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons::WeaponJoints {

Engine::Vector3 Direction(const Engine::Vector3& to, const Engine::Vector3& from) {
    const Engine::Vector3 difference = to - from;
    const float length = difference.Magnitude();
    // Returning zero instead of dividing by a tiny length means a caller that scales the result
    // into a force gets no force, not an infinite one.
    return length > 0.00001f ? difference / length : Engine::Vector3::zero;
}

Character::BodyPart* BodyPartOf(Character::Hero* hero, PhysicsUtility::SingleBodyOrgan organ) {
    if (hero == nullptr) {
        return nullptr;
    }
    Character::BodyPart* part = hero->Body.GetBodyPart(organ);
    // An empty part counts as missing, so callers need just one null test.
    return part != nullptr && !part->IsEmpty() ? part : nullptr;
}

Character::BodyPart* BodyPartOf(Weapon* weapon, PhysicsUtility::SingleBodyOrgan organ) {
    return BodyPartOf(weapon != nullptr ? weapon->Hero() : nullptr, organ);
}

std::string OrganName(PhysicsUtility::SingleBodyOrgan organ) {
    for (const auto& [name, value] : PhysicsUtility::DescribeEnum(organ).values) {
        if (value == static_cast<std::int64_t>(organ)) {
            return name;
        }
    }
    // A value without a listed name comes back as its number.
    return std::to_string(static_cast<std::int32_t>(organ));
}

void ReplicateHeldPose(Engine::Component& from, Engine::Transform* part) {
    auto* pose = from.GetComponentInParent<Networking::NetworkTransform>(true);
    if (pose == nullptr || part == nullptr) {
        return;
    }
    for (const Networking::TransformSyncSettings& each : pose->targets) {
        if (each.target.Get() == part) {
            return;
        }
    }
    // As the heroes' bones: played a little behind, hardly extrapolated, angles in 16 bits.
    const Networking::CompressionSettings angle(Networking::CompressionMethod::ToShort, 0.0f, 360.0f);
    // The reference points into the list and holds only until the next insertion, so the node is
    // filled in at once, before Initialize runs.
    Networking::TransformSyncSettings& node = pose->targets.emplace_back(
        part, Networking::TransformSpace::Global, Networking::TransformSpace::Global);
    node.interpolationBackTime = 0.02f;
    node.extrapolateLimitTime = 0.05f;
    node.rotXCompress = angle;
    node.rotYCompress = angle;
    node.rotZCompress = angle;
    pose->Initialize();
}

} // namespace Vorn::Gameplay::Weapons::WeaponJoints
