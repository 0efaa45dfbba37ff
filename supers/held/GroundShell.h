#pragma once
// The ground shell: a held Super. While the owner holds the Super button and can pay, the hero withdraws
// into a shell and slides over the walkable ground: its ragdoll leaves the simulation and its pelvis is
// carried by a target point that follows the move input over the nav mesh (off the mesh it falls).
// Enemies the shell's trigger touches are knocked away and damaged, each at most once a second. Auto-aim
// ignores the hero meanwhile and whoever holds it lets go; on release the ragdoll is rebuilt standing.
// The authority switches the shell and mirrors it through `isActive`, which every machine follows through
// `trackIsActive`; only the authority moves bodies and keeps the trigger. Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/GroundShellCollider.h"
#include "supers/held/GroundShellProperties.h"

#include <cstdint>
#include <limits>

namespace Engine {
class Collider;
class GameObject;
} // namespace Engine

namespace Vorn::Character {
class RigPreset;
}

namespace Vorn::Gameplay::Super {

class GroundShell : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.GroundShell")
public:
    static constexpr std::uint64_t IsActiveBit = 0x8;
    /// Impulse on a touched enemy's pelvis.
    static constexpr float ContactImpulse = 1500.0f;
    /// A quick re-entry (within this many seconds of leaving) costs ReentryCost energy.
    static constexpr float ReentryWindow = 1.0f;
    static constexpr float ReentryCost = 20.0f;
    /// How far from the wished point the nav mesh is looked for.
    static constexpr float NavSampleDistance = 1.5f;
    /// The pelvis is lifted this much before the ragdoll is rebuilt around it.
    static constexpr float StandUpLift = 0.45f;

    GroundShell() = default;
    GroundShell& operator=(const GroundShell& other);

    bool IsInUse() const override { return isActive; }
    bool IsActive() const { return isActive; }

    /// Handler of `trackIsActive`: on the authority, enters or leaves the shell.
    void OnActiveChanged(bool active);
    /// A ray 10 m straight down from the position against the environment.
    static bool GroundRaycast(const Engine::Vector3& position, Engine::RaycastHit& hit);
    /// The contact step for a touched enemy: pushed from the shell towards its head and damaged.
    void HitTarget(Character::Hero& target);

    /// The trigger (authority only; null elsewhere).
    GroundShellCollider* ShellCollider() const { return shellCollider.Get(); }

    GroundShellProperties Props;
    /// Changes of `isActive`, seen on every machine (the presentation follows it).
    TrackBoolValueChange trackIsActive;
    /// The hero kind's standing pose (authority only).
    const Character::RigPreset* rigPreset = nullptr;
    /// Current sliding speed, eased towards the property.
    float moveSpeed = 0.0f;
    /// Where the pelvis is carried and how it is turned.
    Engine::Vector3 targetPosition;
    Engine::Quaternion targetRotation = Engine::Quaternion::identity;
    /// When the shell last ended; long ago at first, so the first entry is never a re-entry.
    float lastDeactivateTime = -std::numeric_limits<float>::infinity();
    /// Velocity of the target point.
    Engine::Vector3 velocity;
    /// The last move input longer than 0.3.
    Engine::Vector3 lastPolarizingDirection{0.0f, 0.0f, 1.0f};

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    /// The held activation rule in the shell's variant, on the authority.
    void UpdateActivation();
    void SetActive(bool value);
    void MovePhysicsStart();
    void MovePhysicsUpdate();
    void MoveToTarget();
    void MovePhysicsStop();
    void SetColliderActive(bool active);

    bool isActive = false;
    bool listening_ = false;
    Engine::Ref<GroundShellCollider> shellCollider;
};

} // namespace Vorn::Gameplay::Super
