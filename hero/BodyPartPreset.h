#pragma once
// The recipe of one ragdoll part: which physics components it carries and the settings of each. Applied
// onto a part when a ragdoll is built, removed from it when an attached ragdoll is taken down, and read
// from a hand-built part when a preset is authored.

#include "hero/ColliderRecipes.h"
#include "hero/ConfigurableJointComponent.h"
#include "hero/InteractableObjectComponent.h"
#include "hero/RigidbodyComponent.h"

#include <optional>

namespace Engine {
class Component;
}

namespace Vorn::Character {

class BodyPartPreset {
public:
    virtual ~BodyPartPreset() = default;

    bool hasRigidbody = false;
    bool hasSphereCollider = false;
    bool hasCapsuleCollider = false;
    bool hasConfigurableJoint = false;
    bool hasBodyPartController = false;
    std::optional<PhysicsUtility::RigidbodyComponent> rigidbody;
    std::optional<PhysicsUtility::SphereColliderComponent> sphereCollider;
    std::optional<PhysicsUtility::CapsuleColliderComponent> capsuleCollider;
    std::optional<PhysicsUtility::ConfigurableJointComponent> configurableJoint;
    std::optional<PhysicsUtility::BodyPartControllerComponent> bodyPartController;

    /// Reads every component kind the transform carries; kinds it lacks are cleared.
    virtual void CopyFrom(Engine::Transform* t);
    /// Adds a component of each flagged kind (rigid body first) with its recipe pasted in.
    virtual Engine::Transform* ApplyTo(Engine::Transform* t) const;
    /// Removes one component of each flagged kind at once, the controller and the joint before the body.
    virtual Engine::Transform* DestroyFrom(Engine::Transform* t) const;

    template <class Recipe>
    static bool TryCopyComponent(Engine::Transform* target, std::optional<Recipe>& field);
    template <class Recipe>
    static typename Recipe::Component* TryAddComponent(Engine::Transform* target, const std::optional<Recipe>& field);
    template <class Recipe>
    static bool TryDestroyComponent(Engine::Transform* target, const std::optional<Recipe>& field);

    static const Engine::FieldTable& DesignerFields();
};

/// The feet, which have no bone: the part's own local placement.
class BodyPartPresetExtended : public BodyPartPreset {
public:
    bool hasLocalPos = false;
    bool hasLocalRot = false;
    bool hasLocalScale = false;
    Engine::Vector3 localPos;
    /// Euler angles in degrees.
    Engine::Vector3 localRot;
    Engine::Vector3 localScale = Engine::Vector3::one;

    void CopyFrom(Engine::Transform* t) override;
    virtual void CopyFrom(Engine::Transform* t, bool copyPos, bool copyRot, bool copyScale);
    Engine::Transform* ApplyTo(Engine::Transform* t) const override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Character
