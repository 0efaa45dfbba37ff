#pragma once
// A physics transform and the render bone that shows it, for display ragdolls.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace Vorn::Character {

struct PhysicsBone {
    PhysicsBone() = default;
    /// Finds both by exact name (no physics transform without a physics parent); a missing bone is
    /// logged. When the physics transform exists the bone is synced once.
    PhysicsBone(Engine::Transform* physicsParent, std::string_view physicTransName,
                Engine::Transform* boneParent, std::string_view boneTransName);

    /// The bone takes the physics transform's world position and rotation.
    void Sync();
    void SyncRotation();

    Engine::Ref<Engine::Transform> physicsTrans;
    Engine::Ref<Engine::Transform> boneTrans;
};

} // namespace Vorn::Character
