#pragma once
// The ground swim: a held Super. While held, the hero dives into the ground and swims along the nav mesh
// with its ragdoll switched off: the authority carries the pelvis towards a target point that follows the
// move input over the mesh and falls where there is none. While swimming the hero may leap forward twice
// before it must touch the mesh again (jump), and lunge at the nearest enemy breast within reach (hit),
// knocking it over, damaging it and making it dizzy. Leap and lunge are routines of one handle bound to
// the Super, so one replaces the other. The authority mirrors the swim to clients through `isActive`,
// which every machine follows through `trackIsActive`. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/core/CoroutineX.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "hero/Hero.h"
#include "netplay/DigitalState.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/GroundSwimProperties.h"

#include <cstdint>
#include <memory>

namespace Engine {
struct RaycastHit;
}

namespace Vorn::Character {
class RigPreset;
}

namespace Vorn::Gameplay::Super {

class GroundSwim : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.GroundSwim")
public:
    static constexpr std::uint64_t IsActiveBit = 0x8;
    /// `currentJumpIndex` while the target point is off the mesh: no leap until it is found again.
    static constexpr int OffMeshJumpIndex = 99;

    enum class Action { None, Leap, Lunge };

    GroundSwim() = default;
    GroundSwim& operator=(const GroundSwim& other);

    bool IsInUse() const override { return isActive; }
    bool IsActive() const { return isActive; }
    /// The routine running in `currentAction`, None when none runs.
    Action RunningAction() const;
    /// The hero the running or last lunge went for; null before the first.
    Character::Hero* LungeTarget() const { return lungeTarget_.Get(); }

    /// A ray 10 m straight down against the environment and water (the presentation's ground).
    static bool GroundRaycast(const Engine::Vector3& position, Engine::RaycastHit& hit);

    /// Height added to the leap's start height over the leap's progress.
    Engine::AnimationCurve jumpCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    /// Share of the height difference to the target covered over the lunge's progress.
    Engine::AnimationCurve attackCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float jumpDistance = 4.0f;
    float jumpSpeedMultiplier = 1.0f;
    float attackSpeedMultiplier = 3.0f;

    GroundSwimProperties Props;
    /// Changes of `isActive`, seen on every machine (the presentation follows it).
    TrackBoolValueChange trackIsActive;
    /// Current speed, eased towards `swimmingSpeed`.
    float swimSpeed = 0.0f;
    /// The leap or lunge running (one at a time), bound to this Super at creation.
    std::unique_ptr<SharedUtility::CoroutineX> currentAction;
    Engine::Quaternion targetRotation = Engine::Quaternion::identity;
    Engine::Vector3 targetPosition;
    /// Leaps since the target point last found the mesh; OffMeshJumpIndex while off it.
    int currentJumpIndex = 0;
    /// No swim step before this game time (a leap or lunge carries the point meanwhile).
    float physicsDelayUntil = 0.0f;
    /// No lunge before this game time.
    float nextAttackTime = 0.0f;
    /// When the swim last ended.
    float deactivateTimestamp = 0.0f;
    /// Velocity of the target point.
    Engine::Vector3 velocity;
    /// The last move input longer than 0.3.
    Engine::Vector3 lastPolarizingDirection{0.0f, 0.0f, 1.0f};

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    void OnActiveChanged(bool active);
    /// The held activation rule with the energy-collection switch, on the authority.
    void UpdateActivation(Character::Hero& owner);
    void SetActive(bool value);
    /// A press counts on the frame it went down, when it is fresh.
    static bool FreshPress(const Networking::Input::DigitalState& button);

    void SwimPhysicsStart();
    void SwimPhysicsUpdate();
    void MoveToTarget();
    void TryToAttack();
    void SwimPhysicsStop();
    Engine::Routine Attack(Engine::Ref<Character::Hero> target);
    Engine::Routine Jump();
    /// Distance from the pelvis to the target point, squared; 0 without a pelvis.
    float PelvisLagSqr();
    /// ControlState.direction, or the last clear input when the hero has no control module.
    Engine::Vector3 MoveDirection();

    bool isActive = false;
    bool listening_ = false;
    Action action_ = Action::None;
    Engine::Ref<Character::Hero> lungeTarget_;
    const Character::RigPreset* rigPreset_ = nullptr;
};

} // namespace Vorn::Gameplay::Super
