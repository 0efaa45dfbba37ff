/*
 * Makes and finds ragdoll parts by name for the concrete presets. Parts with a bone copy the pose
 * of that bone, the others take a local placement under their physics parent, and both kinds come
 * from one helper that also sets the layer. Name endings and parents are checked before anything
 * is searched or created; a refused request is logged and gives null, so callers have to test the
 * result.
 */
#include "hero/RagdollPreset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "foundation/tools/ToolsText.h"

#include <string>

namespace Vorn::Character {

namespace {

bool EndsWith(std::string_view text, std::string_view ending) {
    // The size test must come first: for a shorter text the unsigned subtraction would wrap
    // around, as with "arm" against "_bone", where it is 3 - 5.
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::int32_t HeroLayer() {
    // Looked up on the first call and kept for the rest of the run, so the layer has to exist by
    // the time the first part is made.
    static const std::int32_t layer = Engine::LayerMask::NameToLayer("Hero");
    return layer;
}

Engine::Transform* NewPart(std::string_view name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(std::string(name));
    object->SetLayer(HeroLayer());
    object->transform()->SetParent(parent, false);
    return object->transform();
}

/// A bone-less part's name ends in "_physics" or "_collider", and it needs a parent; refusals are logged.
bool CheckPhysicsName(std::string_view physicsName, const Engine::Transform* physicsParent) {
    if (!EndsWith(physicsName, "_physics") && !EndsWith(physicsName, "_collider")) {
        Engine::Debug::LogError("Wrong Physics name : " + std::string(physicsName));
        return false;
    }
    if (physicsParent == nullptr) {
        Engine::Debug::LogError("Physics Parent is Null");
        return false;
    }
    return true;
}

} // namespace

// A node is tested before its children, and a child's whole subtree before the next sibling.
// Fragments should therefore be specific: "arm_bone" also matches "left_arm_bone", and whichever
// is met first wins.
Engine::Transform* RagdollPreset::FindByFragment(Engine::Transform* root, std::string_view fragment) {
    if (root == nullptr) {
        return nullptr;
    }
    if (SharedUtility::Tools::ContainsIgnoreCase(root->gameObject()->name(), fragment)) {
        return root;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        if (Engine::Transform* found = FindByFragment(root->GetChild(i), fragment)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Transform* RagdollPreset::CreatePart(std::string_view boneName, std::string_view physicsName,
                                             Engine::Transform* physicsParent, Engine::Transform* bonesRoot) const {
    if (!EndsWith(boneName, "_bone") || !EndsWith(physicsName, "_physics")) {
        Engine::Debug::LogError("Wrong Bone, Physics pair : " + std::string(boneName) + ", " + std::string(physicsName));
        return nullptr;
    }
    if (physicsParent == nullptr) {
        Engine::Debug::LogError("Physics Parent is Null");
        return nullptr;
    }
    Engine::Transform* bone = FindByFragment(bonesRoot, boneName);
    if (bone == nullptr) {
        Engine::Debug::LogError("Bone is not found! : " + std::string(boneName));
        return nullptr;
    }
    // Each call that gets this far makes a new part; only the overload without a bone looks for an
    // existing one first.
    Engine::Transform* part = NewPart(physicsName, physicsParent);
    // The pose is copied in world space because the part's parent in the physics hierarchy can
    // differ from the bone's parent.
    part->SetPositionAndRotation(bone->position(), bone->rotation());
    part->SetLocalScale(bone->localScale());
    return part;
}

Engine::Transform* RagdollPreset::CreatePart(std::string_view physicsName, Engine::Transform* physicsParent) const {
    return CreatePart(physicsName, physicsParent, Engine::Vector3::zero, Engine::Quaternion::identity,
                      Engine::Vector3::one);
}

Engine::Transform* RagdollPreset::CreatePart(std::string_view physicsName, Engine::Transform* physicsParent,
                                             const Engine::Vector3& localPos, const Engine::Quaternion& localRot,
                                             const Engine::Vector3& localScale) const {
    if (!CheckPhysicsName(physicsName, physicsParent)) {
        return nullptr;
    }
    // The search includes the parent and goes by containment: asking for "hand_collider" under a
    // parent that already has "left_hand_collider" returns that one and creates nothing.
    if (Engine::Transform* existing = FindByFragment(physicsParent, physicsName)) {
        Engine::Debug::LogError("Physics part is already created : " + std::string(physicsName));
        return existing;
    }
    Engine::Transform* part = NewPart(physicsName, physicsParent);
    part->SetLocalPositionAndRotation(localPos, localRot);
    part->SetLocalScale(localScale);
    return part;
}

Engine::Transform* RagdollPreset::GetPhysicsTransform(std::string_view physicsName,
                                                      Engine::Transform* physicsParent) const {
    if (!CheckPhysicsName(physicsName, physicsParent)) {
        return nullptr;
    }
    // A part that is not found gives null without a log line, unlike a wrong name or a null
    // parent.
    return FindByFragment(physicsParent, physicsName);
}

Engine::Transform* RagdollPreset::GetBoneTransform(std::string_view boneName, Engine::Transform* boneParent) const {
    if (!EndsWith(boneName, "_bone")) {
        Engine::Debug::LogError("Wrong Bone name : " + std::string(boneName));
        return nullptr;
    }
    if (boneParent == nullptr) {
        Engine::Debug::LogError("Bone Parent is Null");
        return nullptr;
    }
    return FindByFragment(boneParent, boneName);
}

} // namespace Vorn::Character
