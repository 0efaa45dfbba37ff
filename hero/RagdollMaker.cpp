/*
 * Puts an empty "physics" root at the pose of the "bones" root and lets the preset fill it with
 * parts; teardown is handed to the same preset. Both entry points call Init first, so they work
 * with roots already in the hierarchy as well as with one created here.
 */
#include "hero/RagdollMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsSearch.h"

namespace Vorn::Character {

void RagdollMaker::Init() {
    if (physicsRoot_.Get() == nullptr) {
        physicsRoot_ = SharedUtility::Tools::FindTransformViaName(transform(), "physics");
    }
    if (bonesRoot_.Get() == nullptr) {
        bonesRoot_ = SharedUtility::Tools::FindTransformViaName(transform(), "bones");
    }
}

void RagdollMaker::CreateRagdoll() {
    Init();
    // Init has just run, so a "physics" transform already present in the subtree also counts as
    // built and stops a second ragdoll.
    if (PhysicsRoot() != nullptr) {
        Engine::Debug::LogError("Ragdoll is already created.");
        return;
    }
    Engine::Transform* root = Engine::GameObject::Create("physics")->transform();
    physicsRoot_ = root;
    root->SetParent(transform(), false);
    if (Engine::Transform* bones = BonesRoot()) {
        root->SetPositionAndRotation(bones->position(), bones->rotation());
        root->SetLocalScale(bones->localScale());
    }
    if (RagdollPreset* source = preset.Get()) {
        source->CreateRagdoll(root, BonesRoot());
    }
}

void RagdollMaker::DestroyRagdoll() {
    Init();
    if (RagdollPreset* source = preset.Get()) {
        source->DestroyRagdoll(PhysicsRoot());
    }
}

const Engine::FieldTable& RagdollMaker::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("preset", &RagdollMaker::preset);
    return table;
}

} // namespace Vorn::Character
