#pragma once
// On a hero's root object: builds the physics ragdoll from the hero's preset as a "physics" hierarchy
// beside the render bones, or tears it down. Built only where the hero is simulated, once.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/RagdollPreset.h"

namespace Vorn::Character {

class RagdollMaker : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.RagdollMaker")
public:
    Engine::Ref<RagdollPreset> preset;

    /// The root of the built physics hierarchy; null until built (and once destroyed).
    Engine::Transform* PhysicsRoot() const { return physicsRoot_.Get(); }
    Engine::Transform* BonesRoot() const { return bonesRoot_.Get(); }

    /// Binds the roots not yet set to the first "physics" and "bones" of the own subtree.
    void Init();
    virtual void CreateRagdoll();
    virtual void DestroyRagdoll();

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<Engine::Transform> physicsRoot_;
    Engine::Ref<Engine::Transform> bonesRoot_;
};

} // namespace Vorn::Character
