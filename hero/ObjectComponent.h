/*
 * Gives each kind of engine component a record type that can be filled from a live component,
 * kept, and applied to another of the same kind. The base template fixes the contract and the way
 * a component is added; the collider and joint templates supply the fields those families share,
 * leaving room for concrete kinds to add theirs. A shared field appears in the member list,
 * CopyFrom and PasteTo, and one missing from either copy step is silently lost on the way from
 * preset to built part. The field tables chain from derived to base in the same layering.
 */
#pragma once
// Recipes of physics components: plain records holding the settings of one engine component, read from a
// live component (CopyFrom, to author presets from a hand-built ragdoll) and written onto one (PasteTo,
// when a part is built). Each level copies its base's fields first, then its own.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"

namespace Vorn::PhysicsUtility {

// T is the engine component itself. CopyFrom and PasteTo are pure, so only a kind that defines
// both can be instantiated.
template <class T>
class ObjectComponent {
public:
    using Component = T;

    virtual ~ObjectComponent() = default;
    virtual void CopyFrom(const T& c) = 0;
    virtual void PasteTo(T& c) const = 0;

    /// A new component of kind T on the object, with this recipe pasted in.
    virtual T* AddTo(Engine::GameObject* target) const {
        T* added = target->AddComponent<T>();
        PasteTo(*added);
        return added;
    }
    // Not virtual: it forwards to the overload above, so an override there is honoured here too. A
    // derived class that overrides AddTo hides this overload unless it brings it back with a using
    // declaration. The target must not be null.
    T* AddTo(Engine::Transform* target) const { return AddTo(target->gameObject()); }

    // Static, so not overridden but hidden at each level: the type named in the call decides which
    // table is returned. This one is the empty root of the chain.
    static const Engine::FieldTable& DesignerFields() { return Engine::FieldTable::None(); }
};

template <class T>
class ColliderComponent : public ObjectComponent<T> {
public:
    // Off by default: pasting a recipe that was never filled disables the collider.
    bool enabled = false;
    bool isTrigger = false;
    Engine::SharedPhysicMaterial material;

    void CopyFrom(const T& c) override {
        isTrigger = c.isTrigger();
        material = c.sharedMaterial();
        enabled = c.enabled();
    }
    void PasteTo(T& c) const override {
        c.SetIsTrigger(isTrigger);
        c.SetSharedMaterial(material);
        // Written last, when the trigger flag and material are already in place.
        c.SetEnabled(enabled);
    }

    // Built on the first call, once per T, and linked to the base table by address. The material
    // is not listed.
    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable(&ObjectComponent<T>::DesignerFields())
                                      .Field("enabled", &ColliderComponent::enabled)
                                      .Field("isTrigger", &ColliderComponent::isTrigger);
        return table;
    }
};

template <class T>
class JointComponent : public ObjectComponent<T> {
public:
    Engine::Vector3 anchor;
    Engine::Vector3 axis = Engine::Vector3(1.0f, 0.0f, 0.0f);
    bool autoConfigureConnectedAnchor = true;
    Engine::Vector3 connectedAnchor;
    // No finite load exceeds infinity, so a joint holds until a recipe sets a limit.
    float breakForce = Engine::Mathf::Infinity;
    float breakTorque = Engine::Mathf::Infinity;
    bool enableCollision = false;
    bool enablePreprocessing = true;
    float massScale = 1.0f;
    float connectedMassScale = 1.0f;

    void CopyFrom(const T& c) override {
        anchor = c.anchor();
        axis = c.axis();
        autoConfigureConnectedAnchor = c.autoConfigureConnectedAnchor();
        connectedAnchor = c.connectedAnchor();
        breakForce = c.breakForce();
        breakTorque = c.breakTorque();
        enableCollision = c.enableCollision();
        enablePreprocessing = c.enablePreprocessing();
        massScale = c.massScale();
        connectedMassScale = c.connectedMassScale();
    }
    void PasteTo(T& c) const override {
        c.SetAnchor(anchor);
        c.SetAxis(axis);
        // The flag goes in before the connected anchor, so the recorded anchor is the later write
        // of the two.
        c.SetAutoConfigureConnectedAnchor(autoConfigureConnectedAnchor);
        c.SetConnectedAnchor(connectedAnchor);
        c.SetBreakForce(breakForce);
        c.SetBreakTorque(breakTorque);
        c.SetEnableCollision(enableCollision);
        c.SetEnablePreprocessing(enablePreprocessing);
        c.SetMassScale(massScale);
        c.SetConnectedMassScale(connectedMassScale);
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable(&ObjectComponent<T>::DesignerFields())
                                      .Field("anchor", &JointComponent::anchor)
                                      .Field("axis", &JointComponent::axis)
                                      .Field("autoConfigureConnectedAnchor", &JointComponent::autoConfigureConnectedAnchor)
                                      .Field("connectedAnchor", &JointComponent::connectedAnchor)
                                      .Field("breakForce", &JointComponent::breakForce)
                                      .Field("breakTorque", &JointComponent::breakTorque)
                                      .Field("enableCollision", &JointComponent::enableCollision)
                                      .Field("enablePreprocessing", &JointComponent::enablePreprocessing)
                                      .Field("massScale", &JointComponent::massScale)
                                      .Field("connectedMassScale", &JointComponent::connectedMassScale);
        return table;
    }
};

} // namespace Vorn::PhysicsUtility
