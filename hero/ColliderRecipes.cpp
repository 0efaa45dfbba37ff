/*
 * Copies the settings of a sphere or capsule collider into a recipe and writes them back onto a
 * collider of the same kind. Each class handles only its own shape and leaves the rest to the
 * ColliderComponent base, which is called first in both directions. The field tables extend the
 * base's table in the same way.
 */
#include "hero/ColliderRecipes.h"

namespace Vorn::PhysicsUtility {

void SphereColliderComponent::CopyFrom(const Engine::SphereCollider& c) {
    ColliderComponent::CopyFrom(c);
    center = c.center();
    radius = c.radius();
}

void SphereColliderComponent::PasteTo(Engine::SphereCollider& c) const {
    ColliderComponent::PasteTo(c);
    c.SetCenter(center);
    c.SetRadius(radius);
}

const Engine::FieldTable& SphereColliderComponent::DesignerFields() {
    static const auto table = Engine::FieldTable(&ColliderComponent::DesignerFields())
                                  .Field("center", &SphereColliderComponent::center)
                                  .Field("radius", &SphereColliderComponent::radius);
    return table;
}

void CapsuleColliderComponent::CopyFrom(const Engine::CapsuleCollider& c) {
    ColliderComponent::CopyFrom(c);
    center = c.center();
    radius = c.radius();
    height = c.height();
    // The collider gives its axis as a plain number. The cast does not check the range, so a value
    // other than 0, 1 or 2 is kept as it is and PasteTo hands it back unchanged.
    direction = static_cast<Direction>(c.direction());
}

// Writes exactly what CopyFrom read, so a new shape setting needs a line in both and one in
// DesignerFields.
void CapsuleColliderComponent::PasteTo(Engine::CapsuleCollider& c) const {
    ColliderComponent::PasteTo(c);
    c.SetCenter(center);
    c.SetRadius(radius);
    c.SetHeight(height);
    c.SetDirection(static_cast<int>(direction));
}

const Engine::FieldTable& CapsuleColliderComponent::DesignerFields() {
    static const auto table = Engine::FieldTable(&ColliderComponent::DesignerFields())
                                  .Field("center", &CapsuleColliderComponent::center)
                                  .Field("radius", &CapsuleColliderComponent::radius)
                                  .Field("height", &CapsuleColliderComponent::height)
                                  .Field("direction", &CapsuleColliderComponent::direction);
    return table;
}

const Engine::EnumTable& DescribeEnum(CapsuleColliderComponent::Direction) {
    // These numbers have to stay equal to those of Direction.
    static const Engine::EnumTable table{{{"X", 0}, {"Y", 1}, {"Z", 2}}, false};
    return table;
}

} // namespace Vorn::PhysicsUtility
