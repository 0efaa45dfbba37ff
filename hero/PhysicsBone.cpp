/*
 * Pairs the two transforms by name and copies the pose one way, from physics to bone. Either side
 * may be missing; the sync calls then do nothing, so callers need no check of their own.
 */
#include "hero/PhysicsBone.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsSearch.h"

#include <string>

namespace Vorn::Character {

PhysicsBone::PhysicsBone(Engine::Transform* physicsParent, std::string_view physicTransName,
                         Engine::Transform* boneParent, std::string_view boneTransName) {
    physicsTrans = SharedUtility::Tools::FindTransformViaName(physicsParent, physicTransName);
    boneTrans = SharedUtility::Tools::FindTransformViaName(boneParent, boneTransName);
    if (!boneTrans) {
        Engine::Debug::LogError(std::string(boneTransName) + " transform not found");
    }
    if (physicsTrans) {
        Sync();
    }
}

void PhysicsBone::Sync() {
    if (physicsTrans && boneTrans) {
        boneTrans->SetPositionAndRotation(physicsTrans->position(), physicsTrans->rotation());
    }
}

// Leaves the bone's own position as it is, unlike Sync.
void PhysicsBone::SyncRotation() {
    if (physicsTrans && boneTrans) {
        boneTrans->SetRotation(physicsTrans->rotation());
    }
}

} // namespace Vorn::Character
