/*
 * Copies the physics components of one transform into optional recipes, adds components built from
 * those recipes to another transform, and removes them again. Three templates handle one component
 * kind each time they are called, and CopyFrom, ApplyTo and DestroyFrom go through the kinds with
 * them. The has flags decide which kinds are added or removed, while the recipes hold the
 * settings. The extended preset runs the base step first and then reads or writes the local
 * placement under three flags of its own.
 */
#include "hero/BodyPartPreset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>

namespace Vorn::Character {

template <class Recipe>
bool BodyPartPreset::TryCopyComponent(Engine::Transform* target, std::optional<Recipe>& field) {
    using Component = typename Recipe::Component;
    const Component* component = target != nullptr ? target->GetComponent<Component>() : nullptr;
    if (component == nullptr) {
        // Clearing the field keeps a reused preset from carrying settings of a component the new
        // target lacks; a null target clears it too. The returned false becomes the kind's has
        // flag in CopyFrom.
        field.reset();
        return false;
    }
    Recipe recipe;
    recipe.CopyFrom(*component);
    field = std::move(recipe);
    return true;
}

template <class Recipe>
typename Recipe::Component* BodyPartPreset::TryAddComponent(Engine::Transform* target,
                                                            const std::optional<Recipe>& field) {
    // Flag and recipe are separate fields, so a flag can be set while its recipe is empty. That
    // case and a null target are logged and add nothing.
    if (!field.has_value() || target == nullptr) {
        Engine::Debug::Log("Can't add component " + (target != nullptr ? target->gameObject()->name() : std::string()));
        return nullptr;
    }
    return field->AddTo(target);
}

template <class Recipe>
bool BodyPartPreset::TryDestroyComponent(Engine::Transform* target, const std::optional<Recipe>& field) {
    if (!field.has_value() || target == nullptr) {
        Engine::Debug::Log("Can't destroy component " +
                           (target != nullptr ? target->gameObject()->name() : std::string()));
        return false;
    }
    // The recipe only has to be present here; its settings are not compared with the component.
    // One component of the kind is removed per call, so a second one of the same kind stays.
    auto* component = target->GetComponent<typename Recipe::Component>();
    if (component == nullptr) {
        return false;
    }
    // The component is gone when this returns, so the order of the calls in DestroyFrom is the
    // real order of removal.
    Engine::Object::DestroyImmediate(component);
    return true;
}

void BodyPartPreset::CopyFrom(Engine::Transform* t) {
    // Each call sets the recipe and returns whether it was filled, so flag and recipe agree for
    // every kind afterwards.
    hasRigidbody = TryCopyComponent(t, rigidbody);
    hasSphereCollider = TryCopyComponent(t, sphereCollider);
    hasCapsuleCollider = TryCopyComponent(t, capsuleCollider);
    hasConfigurableJoint = TryCopyComponent(t, configurableJoint);
    hasBodyPartController = TryCopyComponent(t, bodyPartController);
}

Engine::Transform* BodyPartPreset::ApplyTo(Engine::Transform* t) const {
    // The rigid body goes on first so that it is there when the joint is added. Components already
    // on t are not looked for, so a second call hands every flagged recipe to AddTo again.
    if (hasRigidbody) {
        TryAddComponent(t, rigidbody);
    }
    if (hasSphereCollider) {
        TryAddComponent(t, sphereCollider);
    }
    if (hasCapsuleCollider) {
        TryAddComponent(t, capsuleCollider);
    }
    if (hasConfigurableJoint) {
        TryAddComponent(t, configurableJoint);
    }
    if (hasBodyPartController) {
        TryAddComponent(t, bodyPartController);
    }
    return t;
}

// BodyPartPresetExtended inherits this unchanged, so a local placement it applied stays when the
// components are gone.
Engine::Transform* BodyPartPreset::DestroyFrom(Engine::Transform* t) const {
    // A joint goes before the body it hangs on.
    if (hasBodyPartController) {
        TryDestroyComponent(t, bodyPartController);
    }
    if (hasConfigurableJoint) {
        TryDestroyComponent(t, configurableJoint);
    }
    if (hasRigidbody) {
        TryDestroyComponent(t, rigidbody);
    }
    if (hasSphereCollider) {
        TryDestroyComponent(t, sphereCollider);
    }
    if (hasCapsuleCollider) {
        TryDestroyComponent(t, capsuleCollider);
    }
    return t;
}

const Engine::FieldTable& BodyPartPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("hasRigidbody", &BodyPartPreset::hasRigidbody)
                                  .Field("hasSphereCollider", &BodyPartPreset::hasSphereCollider)
                                  .Field("hasCapsuleCollider", &BodyPartPreset::hasCapsuleCollider)
                                  .Field("hasConfigurableJoint", &BodyPartPreset::hasConfigurableJoint)
                                  .Field("hasBodyPartController", &BodyPartPreset::hasBodyPartController)
                                  .Field("rigidbody", &BodyPartPreset::rigidbody)
                                  .Field("sphereCollider", &BodyPartPreset::sphereCollider)
                                  .Field("capsuleCollider", &BodyPartPreset::capsuleCollider)
                                  .Field("configurableJoint", &BodyPartPreset::configurableJoint)
                                  .Field("bodyPartController", &BodyPartPreset::bodyPartController);
    return table;
}

void BodyPartPresetExtended::CopyFrom(Engine::Transform* t) {
    CopyFrom(t, true, true, true);
}

void BodyPartPresetExtended::CopyFrom(Engine::Transform* t, bool copyPos, bool copyRot, bool copyScale) {
    BodyPartPreset::CopyFrom(t);
    // The flags follow the arguments even when t is null; the stored placement then keeps its
    // earlier values.
    hasLocalPos = copyPos;
    hasLocalRot = copyRot;
    hasLocalScale = copyScale;
    if (t == nullptr) {
        return;
    }
    if (copyPos) {
        localPos = t->localPosition();
    }
    if (copyRot) {
        localRot = t->localEulerAngles();
    }
    if (copyScale) {
        localScale = t->localScale();
    }
}

Engine::Transform* BodyPartPresetExtended::ApplyTo(Engine::Transform* t) const {
    // The base call copes with a null t by logging each flagged kind; the check after it guards
    // the direct calls on t.
    BodyPartPreset::ApplyTo(t);
    if (t == nullptr) {
        return t;
    }
    if (hasLocalPos) {
        t->SetLocalPosition(localPos);
    }
    if (hasLocalRot) {
        t->SetLocalEulerAngles(localRot);
    }
    if (hasLocalScale) {
        t->SetLocalScale(localScale);
    }
    return t;
}

const Engine::FieldTable& BodyPartPresetExtended::DesignerFields() {
    // The base table is complete before this one is, and both are function statics, so the pointer
    // stays valid as long as this table lives.
    static const auto table = Engine::FieldTable(&BodyPartPreset::DesignerFields())
                                  .Field("hasLocalPos", &BodyPartPresetExtended::hasLocalPos)
                                  .Field("hasLocalRot", &BodyPartPresetExtended::hasLocalRot)
                                  .Field("hasLocalScale", &BodyPartPresetExtended::hasLocalScale)
                                  .Field("localPos", &BodyPartPresetExtended::localPos)
                                  .Field("localRot", &BodyPartPresetExtended::localRot)
                                  .Field("localScale", &BodyPartPresetExtended::localScale);
    return table;
}

} // namespace Vorn::Character
