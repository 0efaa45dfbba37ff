/*
 * Runs the swim in two layers: a target point with a rotation, and the pelvis that chases it.
 * Update decides activation first, then lets trackIsActive start or stop the swim in the same
 * frame, and only then spends energy, moves the target, takes presses and pulls the pelvis along.
 * The target is moved by the swim step, or by a leap or lunge routine that holds the swim step off
 * through physicsDelayUntil and RunningAction(). Both routines finish with a swim step of their
 * own, which hands the target back to the mesh or to gravity. Machines that don't decide only
 * follow isActive.
 */
#include "supers/held/GroundSwim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AimDriver.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/ControlState.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/RagdollState.h"
#include "hero/RigPreset.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "models/HeroConfig.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Mesh search radius of a swim step, and around a leap's landing point.
constexpr float SwimSampleRadius = 0.5f;
constexpr float LeapSampleRadius = 10.0f;
// A quick re-entry costs this much energy.
constexpr float ReentryWindow = 0.5f;
constexpr float ReentryCost = 15.0f;
// The normal modules stay off while swimming.
constexpr float EnterDisable = 0.3f;
constexpr float StepDisable = 0.1f;
// Share of the remaining gap closed per swim step, not per second.
constexpr float SpeedEasing = 0.2f;
constexpr float PelvisSpeedFactor = 1.3f;
// Squared: the pelvis counts as arrived within 0.05 m; a move of 0.1 m turns the target rotation.
constexpr float ArrivedSqr = 0.0025f;
constexpr float TurnMoveSqr = 0.01f;
// Squared as well: input must be longer than 0.3 to be remembered as a direction.
constexpr float PolarizingSqr = 0.09f;
constexpr float LeapEnd = 0.99f;
constexpr float LeapRayLift = 1.0f;
constexpr float GroundRayLength = 10.0f;
// Keeps the swim step off for a moment past the planned end of a leap or lunge.
constexpr float ActionPhysicsMargin = 0.05f;
constexpr float LungeImpulse = 1200.0f;
constexpr float LungeSettle = 0.08f;
constexpr float LungeHold = 10.0f;
constexpr float LungeNoseDown = 45.0f;
// A target dizzy within this long is not made dizzy again.
constexpr float DizzyGrace = 1.0f;
// Presses older than this are not taken (a late packet must not leap).
constexpr float FreshPressAge = 0.007f;
constexpr int MaxLeaps = 2;
// Leaving lifts the pelvis this much before the ragdoll is rebuilt standing around it.
constexpr float StandLift = 0.45f;

// A hero without a network character counts as not healthy, so it can neither lunge nor be lunged
// at.
bool Healthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

// A direction shorter than about 0.00001 has no usable heading, so the caller's fallback rotation
// is kept.
Quaternion LookAlong(const Vector3& direction, const Quaternion& otherwise) {
    return direction.SqrMagnitude() > 1e-10f ? Quaternion::LookRotation(direction) : otherwise;
}

void ZeroVelocities(Character::BodyParts& body) {
    for (Character::BodyPart* part : body.All) {
        if (part != nullptr && part->rigid != nullptr) {
            part->rigid->SetVelocity(Vector3::zero);
            part->rigid->SetAngularVelocity(Vector3::zero);
        }
    }
}

void ResetGrab(Character::Hero& hero) {
    if (hero.Movement.grabbing != nullptr) {
        hero.Movement.grabbing->Reset();
    }
}

} // namespace

// Chains the base class's table, so inherited fields stay in sync too. SetActive must mark the
// same bit that is registered here.
const Netcode::SyncClass& GroundSwim::Fields() {
    static const auto table =
        Netcode::SyncClass(&Superpower::Fields()).Field(&GroundSwim::isActive, IsActiveBit);
    return table;
}

// The same five values are copied by operator=; a new designer field belongs in both places.
const Engine::FieldTable& GroundSwim::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("jumpCurve", &GroundSwim::jumpCurve)
                                  .Field("attackCurve", &GroundSwim::attackCurve)
                                  .Field("jumpDistance", &GroundSwim::jumpDistance)
                                  .Field("jumpSpeedMultiplier", &GroundSwim::jumpSpeedMultiplier)
                                  .Field("attackSpeedMultiplier", &GroundSwim::attackSpeedMultiplier);
    return table;
}

// Copies tuning and the active flag only. Target point, timers, subscription and the routine
// handle stay with this object, since the handle is bound to the instance that made it. The flag
// is written without marking it dirty.
GroundSwim& GroundSwim::operator=(const GroundSwim& other) {
    SuperpowerBase::operator=(other);
    jumpCurve = other.jumpCurve;
    attackCurve = other.attackCurve;
    jumpDistance = other.jumpDistance;
    jumpSpeedMultiplier = other.jumpSpeedMultiplier;
    attackSpeedMultiplier = other.attackSpeedMultiplier;
    Props = other.Props;
    isActive = other.isActive;
    return *this;
}

// action_ is not cleared when a routine ends, so the handle decides whether its value still means
// anything.
GroundSwim::Action GroundSwim::RunningAction() const {
    return currentAction != nullptr && currentAction->IsStarted() ? action_ : Action::None;
}

// Water counts as ground here, whereas the landing ray in Jump() looks at the environment alone.
bool GroundSwim::GroundRaycast(const Vector3& position, Engine::RaycastHit& hit) {
    const std::int32_t mask =
        Character::Constants::Layers::EnvironmentShifted() | Character::Constants::Layers::WaterShifted();
    return Engine::Physics::Raycast(position, Vector3::down, hit, GroundRayLength, mask);
}

// The handle must exist before the first activation change: SwimPhysicsStart and SwimPhysicsStop
// use it without a null check.
void GroundSwim::Awake() {
    SuperpowerBase::Awake();
    currentAction = std::make_unique<SharedUtility::CoroutineX>(this);
}

Engine::Routine GroundSwim::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<GroundSwimProperties>();
    SetEnergyConsumer(std::make_unique<OverrideBodyEnergyConsumer>(*this));
    Character::Hero* owner = Hero();
    if (owner != nullptr && owner->IsActive()) {
        if (const Engine::Transform* root = owner->Body.PhysicsParent.Get()) {
            transform()->SetPosition(root->position());
        }
        // Stays null when the hero is missing or inactive at this point; SwimPhysicsStop then
        // skips the standing pose.
        rigPreset_ = &Character::RigPreset::Get(owner->HeroId());
    }
    // The flag keeps the handler from being added twice, and tells OnDestroy whether there is one
    // to remove.
    if (!listening_) {
        listening_ = true;
        trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&GroundSwim::OnActiveChanged>(this));
    }
    // Comes last, once the tuning, the energy consumer and the handler are in place.
    OnReady();
}

void GroundSwim::OnDestroy() {
    Superpower::OnDestroy();
    if (listening_) {
        listening_ = false;
        trackIsActive.OnChanged.Remove(Engine::Action<bool>::Bind<&GroundSwim::OnActiveChanged>(this));
    }
    // The Super can go away in the middle of a swim, without SwimPhysicsStop; the hero would
    // otherwise stay on the ignored list.
    if (Character::Hero* owner = Hero()) {
        Character::AimDriver::RemoveFromIgnored(owner);
    }
}

void GroundSwim::Update() {
    if (!IsReady()) {
        return;
    }
    Character::Hero* owner = Hero();
    // Without the right to decide, the flag is only compared with its last seen value, so start
    // and stop still run here but no target is moved.
    if (!CanDecide() || owner == nullptr) {
        trackIsActive.Check(isActive);
        return;
    }
    UpdateActivation(*owner);
    if (const Character::ControlState* control = owner->Movement.control;
        control != nullptr && control->rawDirection.SqrMagnitude() > PolarizingSqr) {
        // Recorded even while not swimming, so a swim that begins without input already has a
        // heading.
        lastPolarizingDirection = control->rawDirection;
    }
    trackIsActive.Check(isActive);
    if (!isActive) {
        return;
    }
    if (Character::EnergyConsumer* consumer = GetEnergyConsumer()) {
        consumer->Consume();
    }
    // Both tests matter: the routine may outlast its planned time while it waits for the pelvis,
    // and the margin may outlast the routine.
    if (Engine::Time::time() > physicsDelayUntil && RunningAction() == Action::None) {
        SwimPhysicsUpdate();
    }
    Networking::Input::InputState& input = owner->Input();
    // A leap wins over a lunge pressed in the same frame. A leap that runs to its end closes with
    // a swim step, which sets the count to 0 on the mesh or 99 off it. The second leap is
    // therefore one pressed while the first still runs; it replaces that routine and starts from
    // wherever the target is by then.
    if (FreshPress(input.Jump) && currentJumpIndex < MaxLeaps) {
        action_ = Action::Leap;
        currentAction->Start(Jump());
        ++currentJumpIndex;
    } else if (FreshPress(input.Hit)) {
        TryToAttack();
    }
    // Also runs during a leap, which moves only the target and relies on this call to carry the
    // pelvis.
    MoveToTarget();
}

// Evaluated every frame, so letting go of the button or running out of energy ends the swim.
// Energy collection is switched back on only when leaving an active swim; an idle Super leaves the
// flag alone.
void GroundSwim::UpdateActivation(Character::Hero& owner) {
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    const bool usable =
        owner.Input().Super.State() && consumer != nullptr && consumer->CanConsume() && CanBeUsed();
    Character::StatusHandler* status = owner.Status();
    if (usable) {
        SetActive(true);
        if (status != nullptr) {
            status->collectEnergy = !Props.disableEnergyCollectionWhenActive;
        }
    } else if (isActive) {
        SetActive(false);
        if (status != nullptr) {
            status->collectEnergy = true;
        }
    }
}

// UpdateActivation calls this each frame while the Super is held; the comparison keeps unchanged
// values from being marked dirty.
void GroundSwim::SetActive(bool value) {
    if (isActive != value) {
        isActive = value;
        SetDirtyBit(IsActiveBit);
    }
}

// A press that is 0.003 s old counts, one that is 0.02 s old is dropped even if this is the frame
// it shows up.
bool GroundSwim::FreshPress(const Networking::Input::DigitalState& button) {
    return button.JustDown() && button.TimeSinceStateUpdate() < FreshPressAge;
}

void GroundSwim::OnActiveChanged(bool active) {
    const Character::Hero* owner = Hero();
    if (owner == nullptr || !owner->IsActive()) {
        return;
    }
    if (active) {
        SwimPhysicsStart();
    } else {
        SwimPhysicsStop();
    }
}

// Takes the hero out of normal play: off the target list, ragdoll root off, its own grab and those
// of others released. The target starts at the pelvis's pose, so the first frames have no distance
// to catch up.
void GroundSwim::SwimPhysicsStart() {
    currentAction->Stop();
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    Character::AimDriver::AddToIgnored(owner);
    if (Engine::Transform* root = owner->Body.PhysicsParent.Get()) {
        root->gameObject()->SetActive(false);
    }
    ResetGrab(*owner);
    // The maximum keeps a longer disable that is already running, such as dizziness, from being
    // cut short.
    owner->Movement.disableUntil = std::max(owner->Movement.disableUntil, now + EnterDisable);
    if (Character::AimDriver* aim = owner->Targeting.Get()) {
        aim->SetTarget(nullptr);
    }
    if (const Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get()) {
        targetPosition = pelvis->position();
        targetRotation = pelvis->rotation();
    }
    // If the last swim ended at 12.0, entering again at 12.3 costs 15 energy and at 12.6 nothing.
    if (now - deactivateTimestamp < ReentryWindow) {
        if (Character::StatusHandler* status = owner->Status()) {
            status->ModifyEnergy(-ReentryCost);
        }
    }
    const std::int32_t group = owner->transform()->GetInstanceID();
    // Loops over a copy, so a change to Spawned during the resets cannot invalidate the iteration.
    // A grab is on this hero when its target's group id equals the instance id of the hero's
    // transform.
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        const Character::GrabAction* grab = other != nullptr ? other->Movement.grabbing : nullptr;
        if (grab != nullptr && grab->grabTarget != nullptr && grab->grabTarget->groupId == group) {
            ResetGrab(*other);
        }
    }
    ZeroVelocities(owner->Body);
}

// One step of the target point. It samples the mesh where the input would lead: a find steers the
// target there, a miss lets it fall. Besides Update, both routines call it as they finish.
void GroundSwim::SwimPhysicsUpdate() {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    owner->Movement.disableUntil = std::max(owner->Movement.disableUntil, now + StepDisable);
    // With a swimmingSpeed of 10, the first steps from rest give 2, 3.6 and 4.88. SwimPhysicsStop
    // sets it back to 0.
    swimSpeed += (Props.swimmingSpeed - swimSpeed) * SpeedEasing;
    const Character::ControlState* control = owner->Movement.control;
    const Vector3 input = control != nullptr ? control->rawDirection : Vector3::zero;
    const Vector3 wished = targetPosition + input * (swimSpeed * dt);
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(wished, hit, SwimSampleRadius, Engine::NavMesh::AllAreas)) {
        const Vector3 toMesh = hit.position - targetPosition;
        // Speed scales with the input or the gap to the mesh, whichever is larger. At swimSpeed
        // 10, half input gives 5; with no input and the mesh 0.3 m away, the target still drifts
        // back at 3.
        velocity = Vector3::Normalize(toMesh) * (swimSpeed * std::max(input.Magnitude(), toMesh.Magnitude()));
        currentJumpIndex = 0;
    } else {
        // Gravity adds to the velocity of the last step, so swimming off an edge carries on
        // forward while falling. Input no longer steers; it only shifts the point where the mesh
        // is looked for.
        velocity += Engine::Physics::gravity() * dt;
        currentJumpIndex = OffMeshJumpIndex;
    }
    targetPosition += velocity * dt;
    // Above 0.5 m/s the body faces its motion; slower than that, the heading would be unsteady, so
    // the last clear input is used.
    if (velocity.SqrMagnitude() > 0.25f) {
        targetRotation = Quaternion::LookRotation(velocity);
    } else if (lastPolarizingDirection.SqrMagnitude() > 0.01f) {
        targetRotation = Quaternion::LookRotation(lastPolarizingDirection);
    }
}

void GroundSwim::MoveToTarget() {
    Character::Hero* owner = Hero();
    Engine::Transform* pelvis = owner != nullptr ? owner->Body.Pelvis.trans.Get() : nullptr;
    if (pelvis == nullptr) {
        return;
    }
    const Vector3 from = pelvis->position();
    // Aiming for the midpoint halves a small lag each frame, while the step caps a large one. With
    // swimmingSpeed 10 and a 0.02 s frame the step is 0.26 m: a lag of 0.4 m closes by 0.2, a lag
    // of 1 m by 0.26.
    const Vector3 halfway = (from + targetPosition) * 0.5f;
    const float step = Props.swimmingSpeed * PelvisSpeedFactor * Engine::Time::deltaTime();
    pelvis->SetPositionAndRotation(Vector3::MoveTowards(from, halfway, step),
                                   Quaternion::Lerp(pelvis->rotation(), targetRotation, 0.5f));
}

void GroundSwim::TryToAttack() {
    Character::Hero* owner = Hero();
    const Engine::Transform* pelvis = owner != nullptr ? owner->Body.Pelvis.trans.Get() : nullptr;
    if (pelvis == nullptr || Engine::Time::time() < nextAttackTime || !Healthy(*owner)) {
        return;
    }
    const Vector3 from = pelvis->position();
    const std::uint8_t team = Character::BodyParts::TeamOf(*owner);
    // Starts at the squared range, so one comparison serves as both range test and search for the
    // nearest. An enemy exactly at the range is not taken.
    float bestSqr = Props.attackRange * Props.attackRange;
    Character::Hero* best = nullptr;
    for (Character::Hero* other : Character::Hero::Spawned) {
        // The team test also rules out the owner. Swimming heroes are on the ignored list, so one
        // swimmer cannot lunge at another.
        if (other == nullptr || Character::BodyParts::TeamOf(*other) == team || !Healthy(*other) ||
            Character::AimDriver::IsIgnored(other)) {
            continue;
        }
        const Engine::Transform* breast = other->Body.Breast.trans.Get();
        if (breast == nullptr) {
            continue;
        }
        const float sqr = (breast->position() - from).SqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = other;
        }
    }
    if (best == nullptr) {
        return;
    }
    action_ = Action::Lunge;
    lungeTarget_ = best;
    currentAction->Start(Attack(Engine::Ref<Character::Hero>(best)));
    // Blocks further lunges while this one runs; Attack() replaces it with the real interval when
    // it finishes or gives up. A lunge stopped midway leaves this longer hold standing.
    nextAttackTime = Engine::Time::time() + LungeHold;
}

// Returning 0 without a pelvis lets the routines' waiting loops end instead of spinning forever.
float GroundSwim::PelvisLagSqr() {
    Character::Hero* owner = Hero();
    const Engine::Transform* pelvis = owner != nullptr ? owner->Body.Pelvis.trans.Get() : nullptr;
    return pelvis != nullptr ? (pelvis->position() - targetPosition).SqrMagnitude() : 0.0f;
}

Vector3 GroundSwim::MoveDirection() {
    Character::Hero* owner = Hero();
    const Character::ControlState* control = owner != nullptr ? owner->Movement.control : nullptr;
    return control != nullptr ? control->direction : lastPolarizingDirection;
}

// Flies the target and pelvis from a fixed start to the victim's moving head, then applies push,
// damage and dizziness, and settles before returning to the swim. The victim is held by Ref and
// looked up again after each wait, as it may be gone by then.
Engine::Routine GroundSwim::Attack(Engine::Ref<Character::Hero> target) {
    const Engine::Transform* head = target != nullptr ? target->Body.Head.trans.Get() : nullptr;
    if (head == nullptr) {
        nextAttackTime = Engine::Time::time() + Props.minAttackInterval;
        co_return;
    }
    const Vector3 start = targetPosition;
    const Vector3 aimed = head->position();
    // Taken once at the start, so the push follows the line of the original aim even if the victim
    // moves.
    const Vector3 along = Vector3::Normalize(aimed - start);
    const float speed = Props.swimmingSpeed * attackSpeedMultiplier;
    const float startTime = Engine::Time::time();
    // Fixed from the first distance: at swimmingSpeed 10 and multiplier 3, a head 4.5 m away is
    // reached in 0.15 s, however it moves meanwhile.
    const float duration = speed > 0.0f ? Vector3::Distance(aimed, start) / speed : 0.0f;
    physicsDelayUntil = startTime + duration + ActionPhysicsMargin;
    float t = 0.0f;
    do {
        head = target != nullptr ? target->Body.Head.trans.Get() : nullptr;
        Character::Hero* owner = Hero();
        Engine::Transform* pelvis = owner != nullptr ? owner->Body.Pelvis.trans.Get() : nullptr;
        if (head == nullptr || pelvis == nullptr) {
            nextAttackTime = Engine::Time::time() + Props.minAttackInterval;
            co_return;
        }
        const float progress =
            duration > 0.0f ? Engine::Mathf::Clamp01((Engine::Time::time() - startTime) / duration) : 1.0f;
        // Squaring makes the lunge start slowly and hit fast: at half the time, a quarter of the
        // way is covered.
        t = progress * progress;
        const Vector3 end = head->position();
        // Clamped, so a curve that overshoots cannot carry the height past the victim's head.
        const float climb = Engine::Mathf::Clamp01(attackCurve.Evaluate(t));
        Vector3 next = Vector3::LerpUnclamped(start, end, t);
        next.y = start.y + (end.y - start.y) * climb;
        // Must compare before targetPosition is overwritten. Moves under 0.1 m keep the old
        // rotation, as their direction is unreliable or zero.
        if ((next - targetPosition).SqrMagnitude() > TurnMoveSqr) {
            targetRotation = Quaternion::LookRotation(next - targetPosition);
        }
        targetPosition = next;
        // Written directly because MoveToTarget's cap of 1.3 times swimming speed could not keep
        // up with a lunge at the default multiplier of 3.
        pelvis->SetPositionAndRotation(targetPosition, targetRotation);
        co_await Engine::NextFrame{};
    } while (t < 1.0f);

    if (Character::Hero* victim = target.Get()) {
        if (Engine::Rigidbody* body = victim->Body.Head.rigid.Get()) {
            // The vertical part is dropped without rescaling, so a steep lunge pushes less than a
            // level one.
            body->AddForce({along.x * LungeImpulse, 0.0f, along.z * LungeImpulse},
                           Engine::ForceMode::Impulse);
        }
        if (victim->Movement.ragdoll != nullptr) {
            victim->Movement.ragdoll->appliedForce = 0.0f;
        }
        Character::Hero* owner = Hero();
        Networking::NetworkCharacter* own = owner != nullptr ? owner->Character() : nullptr;
        const auto* record = own != nullptr ? dynamic_cast<PlayerData*>(own->Data()) : nullptr;
        // Damage needs the owner's player record; without it the victim is still pushed and may
        // still turn dizzy.
        if (record != nullptr && victim->Status() != nullptr) {
            victim->Status()->AddDamage(Character::DamageInfo(owner, Character::DamageType::Magic,
                                                              Character::DamageFlags::None,
                                                              record->AttackValue * Props.attackMultiplier));
        }
        const float now = Engine::Time::time();
        // For a victim disabled until 10.0, a hit at 10.8 adds no dizziness and one at 11.2 does.
        // A victim still disabled is never extended.
        if (now > victim->Movement.disableUntil + DizzyGrace) {
            victim->Movement.disableUntil = now + victim->Config().dizzinessDuration;
        }
    }
    while (PelvisLagSqr() > ArrivedSqr) {
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds(LungeSettle);
    // The interval counts from here, after impact and settling, and not from the press.
    nextAttackTime = Engine::Time::time() + Props.minAttackInterval;
    // Multiplied on the right, so the tilt is about the body's own right axis whatever way it
    // faces.
    targetRotation = targetRotation * Quaternion::AngleAxis(LungeNoseDown, Vector3::right);
    while (PelvisLagSqr() > ArrivedSqr) {
        co_await Engine::NextFrame{};
    }
    SwimPhysicsUpdate();
    // Set after the swim step, because the step writes targetRotation itself.
    targetRotation = LookAlong(MoveDirection(), targetRotation);
}

// Picks a landing point once, then moves only the target along the arc. Input during the flight
// does not bend it.
Engine::Routine GroundSwim::Jump() {
    const Vector3 start = targetPosition;
    Vector3 end = start + MoveDirection() * jumpDistance;
    Engine::NavMeshHit mesh;
    // Pulls the landing to the nearest mesh point within 10 m; if there is none, the leap goes to
    // the plain forward point.
    if (Engine::NavMesh::SamplePosition(end, mesh, LeapSampleRadius, Engine::NavMesh::AllAreas)) {
        end = mesh.position;
    }
    Engine::RaycastHit ground;
    // Starts 1 m above the landing point, so ground lying slightly higher than the mesh is still
    // hit.
    if (Engine::Physics::Raycast(end + Vector3::up * LeapRayLift, Vector3::down, ground, GroundRayLength,
                                 Character::Constants::Layers::EnvironmentShifted())) {
        end.y = ground.point.y;
    }
    const float speed = Props.swimmingSpeed * jumpSpeedMultiplier;
    const float startTime = Engine::Time::time();
    const float duration = speed > 0.0f ? Vector3::Distance(end, start) / speed : 0.0f;
    physicsDelayUntil = startTime + duration + ActionPhysicsMargin;
    float t = 0.0f;
    do {
        t = duration > 0.0f ? Engine::Mathf::Clamp01((Engine::Time::time() - startTime) / duration) : 1.0f;
        Vector3 next = Vector3::LerpUnclamped(start, end, t);
        // The landing height is a floor: from 0 up to 1, a curve value of 0.5 still gives 1. For a
        // lower landing, a curve ending at 0 leaves the target at its start height, and the swim
        // step takes over the drop.
        next.y = std::max(end.y, start.y + jumpCurve.Evaluate(t));
        if ((next - targetPosition).SqrMagnitude() > TurnMoveSqr) {
            targetRotation = Quaternion::LookRotation(next - targetPosition);
        }
        targetPosition = next;
        co_await Engine::NextFrame{};
    } while (t < LeapEnd);
    // The pelvis trails the target during a leap; the routine stays alive until it has caught up,
    // which keeps Update's swim step off.
    while (PelvisLagSqr() > ArrivedSqr) {
        co_await Engine::NextFrame{};
    }
    targetRotation = LookAlong(MoveDirection(), targetRotation);
    SwimPhysicsUpdate();
}

// Puts the hero back on its feet. The root must be off before the pelvis and rig are posed, and on
// again only once velocities are cleared.
void GroundSwim::SwimPhysicsStop() {
    currentAction->Stop();
    swimSpeed = 0.0f;
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    Character::AimDriver::RemoveFromIgnored(owner);
    Engine::Transform* root = owner->Body.PhysicsParent.Get();
    if (root != nullptr) {
        root->gameObject()->SetActive(false);
    }
    // Posed while the root is off: what is written now is where the rebuilt ragdoll starts.
    if (Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get()) {
        pelvis->SetPosition(pelvis->position() + Vector3::up * StandLift);
    }
    if (rigPreset_ != nullptr) {
        rigPreset_->Apply(owner->Body);
    }
    ZeroVelocities(owner->Body);
    if (root != nullptr) {
        root->gameObject()->SetActive(true);
    }
    // Read by the next SwimPhysicsStart to charge for a quick re-entry.
    deactivateTimestamp = Engine::Time::time();
}

} // namespace Vorn::Gameplay::Super
