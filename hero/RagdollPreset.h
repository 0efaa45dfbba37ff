#pragma once
// A data asset from which a hero's physics ragdoll is built (or applied onto its render bones), with the
// part-making steps every preset shares. Shared by every hero of a kind and only read while building.

#include "engine/core/ScriptableObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {
class Transform;
}

namespace Vorn::Character {

class RagdollPreset : public Engine::ScriptableObject {
public:
    virtual void CreateRagdoll(Engine::Transform* physicsRoot, Engine::Transform* bonesRoot) const = 0;
    virtual void DestroyRagdoll(Engine::Transform* physicsRoot) const = 0;
    virtual void CreateAttachedRagdoll(Engine::Transform* bonesRoot) const = 0;
    virtual void DestroyAttachedRagdoll(Engine::Transform* bonesRoot) const = 0;

    /// A part placed at its bone: the bone's world pose and its local scale.
    virtual Engine::Transform* CreatePart(std::string_view boneName, std::string_view physicsName,
                                          Engine::Transform* physicsParent, Engine::Transform* bonesRoot) const;
    /// A part without a bone at the parent's origin.
    virtual Engine::Transform* CreatePart(std::string_view physicsName, Engine::Transform* physicsParent) const;
    /// A part without a bone at a local placement; an existing part of that name is returned as it is.
    virtual Engine::Transform* CreatePart(std::string_view physicsName, Engine::Transform* physicsParent,
                                          const Engine::Vector3& localPos, const Engine::Quaternion& localRot,
                                          const Engine::Vector3& localScale) const;
    virtual Engine::Transform* GetPhysicsTransform(std::string_view physicsName,
                                                   Engine::Transform* physicsParent) const;
    virtual Engine::Transform* GetBoneTransform(std::string_view boneName, Engine::Transform* boneParent) const;

    /// The transform itself or its first descendant (inactive ones too, depth first) whose name contains
    /// the fragment, ignoring case.
    static Engine::Transform* FindByFragment(Engine::Transform* root, std::string_view fragment);

protected:
    RagdollPreset() = default;
};

} // namespace Vorn::Character
