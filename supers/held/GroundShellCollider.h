#pragma once
// The ground shell's contact trigger, added at run time on the authority to the Super's trigger object:
// a hero's body part entering it is looked up in the body-part registry; enemies of the owner are handed
// to the Super's contact step, each at most once a second. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {
class Collider;
}

namespace Vorn::Gameplay::Super {

class GroundShell;

class GroundShellCollider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.GroundShellCollider")
public:
    /// A hero is hit again only this long after its last accepted contact.
    static constexpr float ContactInterval = 1.0f;

    /// One entering collider; true when it hit a hero.
    bool HandleContact(Engine::Collider* other);

    Engine::Ref<GroundShell> Super;
    /// A hero's instance id to the game time of its last accepted contact.
    std::unordered_map<std::int32_t, float> collisionTimestamps;

protected:
    void OnTriggerEnter(Engine::Collider* other) override;
};

} // namespace Vorn::Gameplay::Super
