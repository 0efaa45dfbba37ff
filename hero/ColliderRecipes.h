/*
 * Holds collider settings as plain values, apart from any live collider: CopyFrom fills a recipe
 * from one collider and PasteTo applies it to another.
 */
#pragma once
// Recipes of the sphere and capsule colliders of ragdoll parts.

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "hero/ObjectComponent.h"

#include <cstdint>

namespace Vorn::PhysicsUtility {

class SphereColliderComponent : public ColliderComponent<Engine::SphereCollider> {
public:
    Engine::Vector3 center;
    float radius = 0.5f;

    void CopyFrom(const Engine::SphereCollider& c) override;
    void PasteTo(Engine::SphereCollider& c) const override;

    static const Engine::FieldTable& DesignerFields();
};

class CapsuleColliderComponent : public ColliderComponent<Engine::CapsuleCollider> {
public:
    // The numbers are the collider's own axis indices, since CopyFrom and PasteTo cast straight
    // between the two.
    enum class Direction : std::int32_t { X = 0, Y = 1, Z = 2 };

    Engine::Vector3 center;
    float radius = 0.5f;
    float height = 1.0f;
    // A recipe that was never filled describes a capsule along X, and pasting it sets axis 0.
    Direction direction = Direction::X;

    void CopyFrom(const Engine::CapsuleCollider& c) override;
    void PasteTo(Engine::CapsuleCollider& c) const override;

    static const Engine::FieldTable& DesignerFields();
};

const Engine::EnumTable& DescribeEnum(CapsuleColliderComponent::Direction);

} // namespace Vorn::PhysicsUtility
