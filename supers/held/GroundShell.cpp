/*
 * Decides, switches and moves the shell. On the deciding machine Update runs in a fixed order:
 * settle `isActive`, remember the input, report the change through `trackIsActive`, pay, advance
 * the target point, then carry the pelvis towards it. Entering and leaving hang on that report and
 * not on SetActive, so MovePhysicsStart has seeded the target position, rotation and velocity
 * before the first MovePhysicsUpdate reads them. Machines that do not decide merely report the
 * mirrored flag. Contacts come in from the trigger through HitTarget.
 */
#include "supers/held/GroundShell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/RagdollState.h"
#include "hero/RigPreset.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/held/GroundShellCollider.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// The normal modules are kept off this long past entering, and past every frame in the shell.
constexpr float ShellEnterDisable = 0.3f;
constexpr float ShellFrameDisable = 0.1f;
// Inputs longer than 0.3 are remembered as the direction to face.
constexpr float PolarizingInputSqr = 0.09f;
// Squared, like the threshold above: the shell turns to its velocity when faster than 0.5 units a
// second.
constexpr float FaceVelocitySqr = 0.25f;
constexpr float FaceRememberedSqr = 0.01f;
constexpr float ShellSpeedEasing = 0.2f;
// Headroom over the sliding speed, so that a pelvis lagging behind the target point can catch up.
constexpr float CarrySpeedFactor = 1.3f;
constexpr float ShellRayLength = 10.0f;

void ResetShellGrab(Character::Hero& hero) {
    if (hero.Movement.grabbing != nullptr) {
        hero.Movement.grabbing->Reset();
    }
}

void StopParts(Character::BodyParts& body) {
    for (Character::BodyPart* part : body.All) {
        if (Engine::Rigidbody* rigid = part->rigid.Get()) {
            rigid->SetVelocity(Engine::Vector3::zero);
            rigid->SetAngularVelocity(Engine::Vector3::zero);
        }
    }
}

// Switches the whole object under which the physics parts hang, which takes the ragdoll out of the
// simulation or puts it back in one step.
void SetPhysicsActive(Character::BodyParts& body, bool active) {
    if (Engine::Transform* root = body.PhysicsParent.Get()) {
        root->gameObject()->SetActive(active);
    }
}

} // namespace

const Netcode::SyncClass& GroundShell::Fields() {
    // Chained to the base's table. The bit given here must be the one SetActive marks dirty, or
    // changes of the flag would not be matched to this field.
    static const auto table =
        Netcode::SyncClass(&Superpower::Fields()).Field(&GroundShell::isActive, IsActiveBit);
    return table;
}

// Movement state, the trigger and the listener flag are left out: they belong to the running
// instance and are set up by its own StartUp.
GroundShell& GroundShell::operator=(const GroundShell& other) {
    SuperpowerBase::operator=(other);
    Props = other.Props;
    isActive = other.isActive;
    return *this;
}

Engine::Routine GroundShell::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<GroundShellProperties>();
    SetEnergyConsumer(std::make_unique<OverrideBodyEnergyConsumer>(*this));
    Engine::Collider* trigger = GetComponentInChildren<Engine::Collider>(true);
    Character::Hero* owner = Hero();
    // An active hero marks the machine that moves bodies; it alone gets the standing pose and the
    // contact component. The trigger then sleeps until MovePhysicsStart wakes it.
    if (owner != nullptr && owner->IsActive()) {
        if (const Engine::Transform* root = owner->Body.PhysicsParent.Get()) {
            transform()->SetPosition(root->position());
        }
        rigPreset = &Character::RigPreset::Get(owner->HeroId());
        if (trigger != nullptr) {
            auto* contacts = trigger->gameObject()->AddComponent<GroundShellCollider>();
            contacts->Super = this;
            shellCollider = contacts;
            trigger->gameObject()->SetActive(false);
        }
    } else if (trigger != nullptr) {
        // Without an active hero here the trigger has no use, and removing it leaves
        // `shellCollider` null, which the methods below test for.
        Engine::Object::Destroy(trigger->gameObject());
    }
    // The flag keeps the handler from being added twice and tells OnDestroy whether there is one
    // to remove.
    if (!listening_) {
        listening_ = true;
        trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&GroundShell::OnActiveChanged>(this));
    }
    OnReady();
}

void GroundShell::OnDestroy() {
    Superpower::OnDestroy();
    if (listening_) {
        listening_ = false;
        trackIsActive.OnChanged.Remove(Engine::Action<bool>::Bind<&GroundShell::OnActiveChanged>(this));
    }
    // A Super destroyed while shelled may not get to MovePhysicsStop, so the hero is made
    // targetable again here as well.
    if (Character::Hero* owner = Hero()) {
        Character::AimDriver::RemoveFromIgnored(owner);
    }
}

void GroundShell::Update() {
    if (!IsReady()) {
        return;
    }
    if (!CanDecide()) {
        trackIsActive.Check(isActive);
        return;
    }
    UpdateActivation();
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    if (const Character::ControlState* control = owner->Movement.control) {
        // Remembered outside the shell too, so a hero entering without input already has a
        // direction to face.
        if (control->rawDirection.SqrMagnitude() > PolarizingInputSqr) {
            lastPolarizingDirection = control->rawDirection;
        }
    }
    // Must come after the activation and before the movement: on the frame of entry this is what
    // runs MovePhysicsStart.
    trackIsActive.Check(isActive);
    if (isActive) {
        if (Character::EnergyConsumer* consumer = GetEnergyConsumer()) {
            consumer->Consume();
        }
        MovePhysicsUpdate();
        MoveToTarget();
    }
}

void GroundShell::UpdateActivation() {
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    // Evaluated every frame, so letting go of the button, running short of energy or losing the
    // right to use the Super each ends the shell on the next Update. The null tests come first
    // because the later terms dereference both pointers.
    const bool usable = owner != nullptr && consumer != nullptr && owner->Input().Super.State() &&
                        consumer->CanConsume() && CanBeUsed();
    if (usable) {
        SetActive(true);
        // Written on every usable frame, and undone only by the branch below when the shell ends.
        owner->Status()->collectEnergy = !Props.disableEnergyCollectionWhenActive;
    } else if (isActive) {
        SetActive(false);
        if (owner != nullptr) {
            owner->Status()->collectEnergy = true;
        }
    }
}

void GroundShell::SetActive(bool value) {
    // Holding the button calls this each frame; only a real change marks the field for sending.
    if (isActive != value) {
        isActive = value;
        SetDirtyBit(IsActiveBit);
    }
}

void GroundShell::OnActiveChanged(bool active) {
    const Character::Hero* owner = Hero();
    if (owner == nullptr || !owner->IsActive()) {
        return;
    }
    if (active) {
        MovePhysicsStart();
    } else {
        MovePhysicsStop();
    }
}

void GroundShell::SetColliderActive(bool active) {
    if (GroundShellCollider* contacts = shellCollider.Get()) {
        contacts->gameObject()->SetActive(active);
    }
}

void GroundShell::MovePhysicsStart() {
    Character::Hero* owner = Hero();
    Character::BodyParts& body = owner->Body;
    const float now = Engine::Time::time();
    Character::AimDriver::AddToIgnored(owner);
    SetPhysicsActive(body, false);
    ResetShellGrab(*owner);
    owner->Movement.DisableUntil(now + ShellEnterDisable);
    if (Character::AimDriver* aim = owner->Targeting.Get()) {
        aim->SetTarget(nullptr);
    }
    if (const Engine::Transform* pelvis = body.Pelvis.trans.Get()) {
        // The target starts at the pelvis itself, so the first frame has no gap to close and the
        // hero does not jump.
        targetPosition = pelvis->position();
        targetRotation = pelvis->rotation();
    }
    velocity = Engine::Vector3::zero;
    // Leaving at 10.0 and entering at 10.6 costs 20 energy; entering at 11.0 or later costs
    // nothing extra. The initial minus infinity makes the difference infinite, so a first entry is
    // free of it.
    if (now - lastDeactivateTime < ReentryWindow) {
        owner->Status()->ModifyEnergy(-ReentryCost);
    }
    // Nobody keeps holding the shelled hero: its parts are out of the simulation.
    const std::int32_t group = owner->transform()->GetInstanceID();
    // Walks a copy of the list, so the loop does not depend on what a reset may do to the
    // original. A grab counts when its target's group is this hero's transform id.
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        const Character::GrabAction* grab = other != nullptr ? other->Movement.grabbing : nullptr;
        if (grab != nullptr && grab->grabTarget != nullptr && grab->grabTarget->groupId == group) {
            ResetShellGrab(*other);
        }
    }
    StopParts(body);
    SetColliderActive(true);
}

void GroundShell::MovePhysicsUpdate() {
    Character::Hero* owner = Hero();
    const float dt = Engine::Time::deltaTime();
    owner->Movement.DisableUntil(Engine::Time::time() + ShellFrameDisable);
    // Closes a fifth of the gap per frame: towards 10, from rest, the speed goes 2, 3.6, 4.88. The
    // step is per frame, not per second.
    moveSpeed += (Props.moveSpeed - moveSpeed) * ShellSpeedEasing;
    const Engine::Vector3 input =
        owner->Movement.control != nullptr ? owner->Movement.control->rawDirection : Engine::Vector3::zero;
    const Engine::Vector3 wished = targetPosition + input * (moveSpeed * dt);
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(wished, hit, NavSampleDistance, Engine::NavMesh::AllAreas)) {
        // The direction leads to the sampled mesh point and not along the raw input, so the target
        // follows slopes and edges. Speed scales with the larger of input length and distance to
        // the mesh: at speed 5 full input gives 5, while no input at 0.4 from the mesh gives 2 and
        // draws the target back on.
        const Engine::Vector3 toMesh = hit.position - targetPosition;
        velocity = Engine::Vector3::Normalize(toMesh) *
                   (moveSpeed * std::max(input.Magnitude(), toMesh.Magnitude()));
    } else {
        // With no mesh in reach the previous velocity is kept and gravity adds to it, so a shell
        // sliding off an edge flies on in an arc.
        velocity += Engine::Physics::gravity() * dt;
    }
    targetPosition += velocity * dt;
    if (velocity.SqrMagnitude() > FaceVelocitySqr) {
        // Below the threshold the direction of velocity is too unsteady to face, so the last clear
        // input decides instead.
        targetRotation = Engine::Quaternion::LookRotation(velocity);
    } else if (lastPolarizingDirection.SqrMagnitude() > FaceRememberedSqr) {
        targetRotation = Engine::Quaternion::LookRotation(lastPolarizingDirection);
    }
}

void GroundShell::MoveToTarget() {
    Character::Hero* owner = Hero();
    Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get();
    if (pelvis == nullptr) {
        return;
    }
    const Engine::Vector3 current = pelvis->position();
    // Goes half the way to the target, within a cap. With a property of 5 and a frame of 0.02 s
    // the cap is 5 * 1.3 * 0.02 = 0.13: a target 0.1 ahead moves the pelvis 0.05, one 1.0 ahead
    // moves it 0.13.
    const Engine::Vector3 position =
        Engine::Vector3::MoveTowards(current, (current + targetPosition) * 0.5f,
                                     Props.moveSpeed * CarrySpeedFactor * Engine::Time::deltaTime());
    const Engine::Quaternion rotation = Engine::Quaternion::Lerp(pelvis->rotation(), targetRotation, 0.5f);
    pelvis->SetPositionAndRotation(position, rotation);
    // The trigger is posed separately, because the carried pelvis does not bring it along.
    if (GroundShellCollider* contacts = shellCollider.Get()) {
        contacts->transform()->SetPositionAndRotation(position, rotation);
    }
}

void GroundShell::MovePhysicsStop() {
    Character::Hero* owner = Hero();
    Character::BodyParts& body = owner->Body;
    // The next entry eases up from rest again.
    moveSpeed = 0.0f;
    Character::AimDriver::RemoveFromIgnored(owner);
    // Written while the root is inactive, so that the rebuilt pose is what the simulation starts from.
    SetPhysicsActive(body, false);
    // The lift has to precede the pose, which is built around the pelvis where it then stands.
    if (Engine::Transform* pelvis = body.Pelvis.trans.Get()) {
        pelvis->SetPosition(pelvis->position() + Engine::Vector3::up * StandUpLift);
    }
    velocity = Engine::Vector3::zero;
    if (rigPreset != nullptr) {
        rigPreset->Apply(body);
    }
    // Leftover velocities are cleared before the root comes back, so the rebuilt ragdoll starts at
    // rest.
    StopParts(body);
    SetPhysicsActive(body, true);
    // Opens the window in which MovePhysicsStart charges for a quick re-entry.
    lastDeactivateTime = Engine::Time::time();
    SetColliderActive(false);
}

void GroundShell::HitTarget(Character::Hero& target) {
    Character::Hero* owner = Hero();
    GroundShellCollider* contacts = shellCollider.Get();
    const Engine::Transform* head = target.Body.Head.trans.Get();
    if (owner == nullptr || contacts == nullptr || head == nullptr) {
        return;
    }
    const Engine::Vector3 direction =
        Engine::Vector3::Normalize(head->position() - contacts->transform()->position());
    if (Engine::Rigidbody* pelvis = target.Body.Pelvis.rigid.Get()) {
        pelvis->AddForce(direction * ContactImpulse, Engine::ForceMode::Impulse);
    }
    if (target.Movement.ragdoll != nullptr) {
        target.Movement.ragdoll->appliedForce = 0.0f;
    }
    Networking::NetworkCharacter* own = owner->Character();
    auto* record = own != nullptr ? dynamic_cast<PlayerData*>(own->Data()) : nullptr;
    Character::StatusHandler* status = target.Status();
    // The push above needs no player record; the damage does, since it takes the owner's attack
    // value from it. An attack of 40 with a multiplier of 1.5 deals 60.
    if (record == nullptr || status == nullptr) {
        return;
    }
    status->AddDamage(Character::DamageInfo(owner, Character::DamageType::Magic, Character::DamageFlags::None,
                                            record->AttackValue * Props.attackMultiplier));
}

bool GroundShell::GroundRaycast(const Engine::Vector3& position, Engine::RaycastHit& hit) {
    return Engine::Physics::Raycast(position, Engine::Vector3::down, hit, ShellRayLength,
                                    Character::Constants::Layers::EnvironmentShifted());
}

} // namespace Vorn::Gameplay::Super
