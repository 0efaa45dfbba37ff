/*
 * Flies the saucer, poses its rider and pulls what sits in the lift volume. On the authority
 * Update decides each frame whether the ride goes on; a change goes through SetIsActive to
 * ActivityChanged, which runs FlightStart or FlightStop, and while the flag is up FlightStep
 * steers and calls Lift. Elsewhere the sync hooks feed the same setters, so start and stop run
 * there too, but not FlightStep. Landings and damage share one brake, disableUntilTime, which
 * Update reads before each decision.
 */
#include "supers/saucer/UFO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/PhysX.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/AimDriver.h"
#include "hero/BodyParts.h"
#include "hero/ChickenObject.h"
#include "hero/ControlState.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "hero/RigPreset.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkTransform.h"
#include "supers/EnergyConsumers.h"
#include "supers/saucer/UFODamageListener.h"
#include "supers/saucer/UFORenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::Vector3;

// Hits of these kinds (headbutt, punches, kicks) leave the rider in its saucer.
constexpr std::uint8_t SaucerFirstMeleeType = 2;
constexpr std::uint8_t SaucerLastMeleeType = 6;
constexpr Vector3 SaucerLiftOffset{0.0f, -1.5f, 0.0f};
constexpr Vector3 SaucerPelvisOffset{0.0f, -0.4f, 0.0f};
constexpr float SaucerLandingLift = 1.2f;
// A probe every 0.15 units of travel (squared).
constexpr float SaucerProbeSpacingSqr = 0.0225f;
// The ray starts this far above the saucer, so ground level with it or slightly higher is still
// found; of the 30 units of ray, 25 reach below it.
constexpr float SaucerProbeHeight = 5.0f;

/// The pull of a lift: a velocity heading for the lift point within a few steps.
Vector3 SaucerPull(const Vector3& velocity, const Vector3& from, const Vector3& to) {
    // Half the old velocity stays and half is replaced by one that covers 30% of the gap in a
    // physics step. With a step of 0.02 s, a body at rest 1 unit away heads for 15 units/s and
    // gets 7.5 on the first call.
    return velocity + ((to - from) / Engine::Time::fixedDeltaTime() * 0.3f - velocity) * 0.5f;
}

void SaucerStopParts(Character::BodyParts& body) {
    for (Character::BodyPart* part : body.All) {
        if (part != nullptr && part->rigid != nullptr) {
            part->rigid->SetVelocity(Vector3::zero);
            part->rigid->SetAngularVelocity(Vector3::zero);
        }
    }
}

void SaucerSetPhysicsActive(Character::BodyParts& body, bool active) {
    if (body.PhysicsParent != nullptr) {
        body.PhysicsParent->gameObject()->SetActive(active);
    }
}

void SaucerResetGrab(Character::Hero& hero) {
    if (hero.Movement.grabbing != nullptr) {
        hero.Movement.grabbing->Reset();
    }
}

PlayerData* SaucerRecordOf(const Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

} // namespace

const Netcode::SyncClass& UFO::Fields() {
    // Extends the Superpower table, so the two bits must differ from those used there. Naming the
    // hook with each field is what brings a received flag to OnIsActiveSync or OnIsLiftingSync.
    static const auto table = Netcode::SyncClass(&Superpower::Fields())
                                  .Field(&UFO::m_isActive, IsActiveBit, &UFO::OnIsActiveSync)
                                  .Field(&UFO::m_isLifting, IsLiftingBit, &UFO::OnIsLiftingSync);
    return table;
}

const Engine::FieldTable& UFO::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("rendererPrefab", &UFO::rendererPrefab).Field("volume", &UFO::volume);
    return table;
}

// Copies settings and flags only. Component references, listeningDamage_ and the flight state stay
// the copy's own: a copied listeningDamage_ would make StartUp skip its subscription.
UFO& UFO::operator=(const UFO& other) {
    SuperpowerBase::operator=(other);
    rendererPrefab = other.rendererPrefab;
    volume = other.volume;
    Props = other.Props;
    m_isActive = other.m_isActive;
    m_isLifting = other.m_isLifting;
    return *this;
}

void UFO::Awake() {
    Superpower::Awake();
    trans = transform();
    damageListener = GetComponent<UFODamageListener>();
    rigid = GetComponent<Engine::Rigidbody>();
    netTrans = GetComponent<Networking::NetworkTransform>();
    if (Networking::NetworkTransform* pose = netTrans.Get(); pose != nullptr && pose->targets.empty()) {
        // A template cannot name its own transform as a target: the saucer's pose is the one replicated.
        pose->targets.emplace_back(transform(), Networking::TransformSpace::Global,
                                   Networking::TransformSpace::Global);
        pose->Initialize();
    }
    // Comes after the lookups, because Park moves the body through rigid.
    Park();
}

Engine::Routine UFO::StartUp() {
    // Everything below waits for the base start-up; until the consumer is set, Update finds none
    // and keeps the ride off.
    co_await BaseStartUp();
    Props = ReadProperties<UFOProperties>();
    SetEnergyConsumer(std::make_unique<OverrideBodyEnergyConsumer>(*this));
    Character::Hero* owner = Hero();
    if (owner != nullptr && owner->IsActive()) {
        rigPreset = &Character::RigPreset::Get(owner->HeroId());
        // The flag pairs one Add with one Remove in OnDestroy, however often this runs.
        if (!listeningDamage_) {
            listeningDamage_ = true;
            ModeEventsBase::OnPlayerTookDamage.Add(
                Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                               std::uint8_t>::Bind<&UFO::OnPlayerTookDamage>(this));
        }
    }
    if (!IsHeadless && rendererPrefab != nullptr && owner != nullptr) {
        // Placed beside the saucer under the same parent, not below it, so the model can trail,
        // sway and tilt without inheriting the saucer's motion.
        rend = Engine::Instantiate(rendererPrefab.Get(), transform()->parent(), false);
        if (UFORenderer* renderer = rend.Get()) {
            renderer->SetUp(this);
        }
    }
    OnReady();
}

void UFO::OnDestroy() {
    Superpower::OnDestroy();
    if (listeningDamage_) {
        listeningDamage_ = false;
        ModeEventsBase::OnPlayerTookDamage.Remove(
            Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                           std::uint8_t>::Bind<&UFO::OnPlayerTookDamage>(this));
    }
}

void UFO::Update() {
    if (!CanDecide()) {
        return;
    }
    // The comparison is strict and is made before CanBeUsed is asked. After a landing at 10 s the
    // lock stands at 12 s, and the first frame later than that can start a ride.
    SetCanBeUsed(Engine::Time::time() > disableUntilTime);
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    const bool active =
        owner->Input().Super.State() && consumer != nullptr && consumer->CanConsume() && CanBeUsed();
    SetIsActive(active);
    // After the setter m_isActive equals active, which was true only with a consumer, so no
    // further null check is needed. The frame that starts a ride already pays and flies.
    if (m_isActive) {
        consumer->Consume();
        FlightStep();
    }
}

void UFO::SetIsActive(bool value) {
    if (m_isActive == value) {
        return;
    }
    m_isActive = value;
    SetDirtyBit(IsActiveBit);
    ActivityChanged();
}

void UFO::SetIsLifting(bool value) {
    if (m_isLifting == value) {
        return;
    }
    m_isLifting = value;
    SetDirtyBit(IsLiftingBit);
    SharedUtility::Tools::SafeInvoke(OnLiftingChanged);
}

// The server has already run its own setter. On a client the setter compares with the field, so
// the change takes effect only if m_isActive still holds the old value when this hook is called.
void UFO::OnIsActiveSync(bool value) {
    if (Netcode::NetworkServer::active()) {
        return;
    }
    SetIsActive(value);
}

void UFO::OnIsLiftingSync(bool value) {
    if (Netcode::NetworkServer::active()) {
        return;
    }
    SetIsLifting(value);
}

void UFO::ActivityChanged() {
    Character::Hero* owner = Hero();
    if (owner != nullptr && owner->IsActive()) {
        Character::StatusHandler* status = owner->Status();
        if (m_isActive) {
            if (status != nullptr) {
                status->collectEnergy = !Props.disableEnergyCollectionWhenActive;
            }
            FlightStart();
        } else {
            if (status != nullptr) {
                status->collectEnergy = true;
            }
            FlightStop();
        }
        if (Networking::NetworkTransform* pose = netTrans.Get(); pose != nullptr && pose->IsSender()) {
            // Sent after the flight change, because FlightStart and FlightStop move the saucer in
            // one jump and the pose should be the one after it.
            pose->SendInitial();
        }
    }
    UpdateSteeringAssist();
    // Raised last, so listeners find the saucer already moved to the rider or parked.
    SharedUtility::Tools::SafeInvoke(OnActiveChanged);
}

void UFO::UpdateSteeringAssist() {
    PlayerData* record = SaucerRecordOf(Hero());
    Networking::NetworkPlayer* player = record != nullptr ? record->GetNetPlayer() : nullptr;
    Networking::NetworkInput* input = player != nullptr ? player->Input() : nullptr;
    if (input != nullptr) {
        input->SetSteeringAssist(m_isActive ? false : input->enableSteeringAssist);
    }
}

void UFO::Park() {
    if (Engine::Rigidbody* body = rigid.Get()) {
        // Kinematic, so gravity does not carry the waiting saucer away.
        body->SetIsKinematic(true);
    }
    transform()->SetPosition(ParkingPosition);
    if (Engine::Rigidbody* body = rigid.Get()) {
        body->SetPosition(ParkingPosition);
    }
}

bool UFO::GroundRaycast(const Vector3& position, Engine::RaycastHit& hit) {
    static const std::int32_t environment = Engine::LayerMask::GetMask({"Environment"});
    return Engine::Physics::Raycast(position, Vector3::down, hit, GroundRayLength, environment);
}

bool UFO::Inside(const Vector3& position) const {
    // Tested in local space, so the cylinder moves and tilts with the saucer.
    return volume.IsInside(transform()->InverseTransformPoint(position));
}

void UFO::FlightStart() {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    if (Engine::Rigidbody* body = rigid.Get()) {
        // A kinematic body ignores velocity, which is how FlightStep moves the saucer.
        body->SetIsKinematic(false);
    }
    SaucerSetPhysicsActive(owner->Body, false);
    SaucerResetGrab(*owner);
    owner->Movement.DisableUntil(Engine::Time::time() + 0.3f);
    if (Character::AimDriver* aim = owner->Targeting.Get()) {
        aim->SetTarget(nullptr);
    }
    Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get();
    if (pelvis != nullptr) {
        targetPosition = pelvis->position();
        transform()->SetPosition(targetPosition);
        if (Engine::Rigidbody* body = rigid.Get()) {
            body->SetPosition(targetPosition);
        }
        pelvis->SetRotation(Engine::Quaternion::identity);
        if (rigPreset != nullptr) {
            rigPreset->Apply(owner->Body);
        }
    }
    // Anyone holding the rider has to let go: a grab target whose groupId is the instance ID of
    // the rider's transform counts as part of this hero.
    const int group = owner->transform()->GetInstanceID();
    // A copy of the list, so that a reset which changes Spawned cannot upset the loop.
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        const Character::GrabAction* grab = other != nullptr ? other->Movement.grabbing : nullptr;
        if (grab != nullptr && grab->grabTarget != nullptr && grab->grabTarget->groupId == group) {
            SaucerResetGrab(*other);
        }
    }
    SaucerStopParts(owner->Body);
}

void UFO::FlightStep() {
    Character::Hero* owner = Hero();
    Engine::Rigidbody* body = rigid.Get();
    if (owner == nullptr || body == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    owner->Movement.DisableUntil(now + 0.1f);
    if (owner->Movement.grabbing != nullptr) {
        owner->Movement.grabbing->delayUntil = owner->Movement.disableUntil;
    }
    // Each call closes a fifth of the gap: with xzSpeed 8 a start from 0 gives 1.6, 2.88, then
    // 3.9.
    moveSpeed += (Props.xzSpeed - moveSpeed) * 0.2f;
    auto& input = owner->Input();
    // Jump wins when Jump and Dive are both held; with neither, the climb speed halves on each
    // call until the saucer hovers.
    const float goal = input.Jump.State() ? Props.ySpeed : input.Dive.State() ? -Props.ySpeed : 0.0f;
    altitudeSpeed += (goal - altitudeSpeed) * 0.5f;
    const Vector3 position = transform()->position();
    const Vector3 raw =
        owner->Movement.control != nullptr ? owner->Movement.control->rawDirection : Vector3::zero;
    targetPosition = position + raw * (moveSpeed * dt) + Vector3{0.0f, altitudeSpeed * dt, 0.0f};

    // lastRaycastPos moves on even when the ray misses, so a saucer hanging over a gap does not
    // probe again until it has travelled another 0.15 units.
    if ((lastRaycastPos - position).SqrMagnitude() > SaucerProbeSpacingSqr) {
        lastRaycastPos = position;
        Engine::RaycastHit hit;
        if (GroundRaycast(position + Vector3{0.0f, SaucerProbeHeight, 0.0f}, hit)) {
            // A miss keeps the old point. That is what makes the border: past the edge of the
            // ground the limits below stop moving along.
            lastHit = hit;
        }
    }
    // Until ground was ever found the last point is the origin, so the saucer stays around it.
    targetPosition.x =
        std::clamp(targetPosition.x, lastHit.point.x - BorderReach, lastHit.point.x + BorderReach);
    // With the last ground at z = 40 the target stays between 35 and 45. Height has no such limit.
    targetPosition.z =
        std::clamp(targetPosition.z, lastHit.point.z - BorderReach, lastHit.point.z + BorderReach);

    const bool held = input.Lift.State();
    SetIsLifting(held);
    // JustUp gives Lift one more pass after the button is released, in which it drops what it
    // held.
    Lift(held, input.Lift.JustUp());

    const Vector3 velocity = body->velocity();
    // Aims three quarters of the way and takes 35% of the change in velocity needed to get there
    // in one physics step. A target 0.16 ahead with a step of 0.02 s asks for 6 units/s, so a
    // saucer at rest gets 2.1.
    const Vector3 aim = position + (targetPosition - position) * 0.75f;
    body->SetVelocity(velocity +
                      ((aim - body->position()) / Engine::Time::fixedDeltaTime() - velocity) * 0.35f);
    Vector3 turn = PhysicsUtility::PhysX::GetRotateTowardsVector(transform()->up(), Vector3::up, 0.5f);
    turn.y = 0.0f;
    // Set outright, so spin from collisions does not build up; without the y part the saucer
    // rights itself but is given no turn about the vertical axis.
    body->SetAngularVelocity(turn);

    if (Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get()) {
        pelvis->SetPosition(position + SaucerPelvisOffset);
    }
}

void UFO::Lift(bool held, bool released) {
    Character::Hero* owner = Hero();
    if (owner == nullptr || (!held && !released)) {
        return;
    }
    const Vector3 liftPoint = transform()->position() + SaucerLiftOffset;
    const std::uint8_t team = Character::BodyParts::TeamOf(*owner);
    using Character::HandSide;
    const HandSide bothHands = HandSide::Left | HandSide::Right;
    if (held) {
        for (PhysicsUtility::InteractableObject* object : std::vector<PhysicsUtility::InteractableObject*>(
                 PhysicsUtility::InteractableObject::SpawnedObjectsOnly.ItemsList)) {
            // The saucer's own damage listener is an InteractableObject too; without this test the
            // saucer could pull itself down.
            if (object == nullptr ||
                object == static_cast<PhysicsUtility::InteractableObject*>(damageListener.Get())) {
                continue;
            }
            Engine::Rigidbody* body = object->rigid.Get();
            if (body == nullptr || !Inside(object->transform()->position())) {
                continue;
            }
            body->SetVelocity(SaucerPull(body->velocity(), body->position(), liftPoint));
        }
    }
    for (ChickenObject* chicken : std::vector<ChickenObject*>(ChickenObject::Container.ItemsList)) {
        const Engine::Transform* chickenBody = chicken != nullptr ? chicken->Body() : nullptr;
        if (chickenBody == nullptr || !Inside(chickenBody->position())) {
            continue;
        }
        if (held) {
            chicken->LiftedBy.SetPickedUpBy(owner, bothHands);
        } else {
            chicken->LiftedBy.SetDroppedBy(owner, bothHands);
        }
    }
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        if (other == nullptr || other == owner) {
            continue;
        }
        const Engine::Transform* pelvis = other->Body.Pelvis.trans.Get();
        Character::StatusHandler* status = other->Status();
        if (pelvis == nullptr || status == nullptr || !Inside(pelvis->position())) {
            continue;
        }
        const bool mate = Character::BodyParts::TeamOf(*other) == team;
        if (!held) {
            // Dropping credits only enemies, whatever the pick-up rule for team mates says.
            if (!mate) {
                status->IndirectlyAttackedBy.SetAggressor(owner);
            }
            continue;
        }
        const Character::HealthState state = status->GetHealthState();
        // Dead heroes are never lifted. With the default tuning that leaves enemies who are
        // healthy or knocked out, and no team mates.
        if ((mate && !Props.pickUpTeammates) || state == Character::HealthState::Dead ||
            (state == Character::HealthState::Healthy && !Props.pickUpHealthyPlayers)) {
            continue;
        }
        status->IndirectlyAttackedBy.SetAggressor(owner);
        for (Character::BodyPart* part : other->Body.All) {
            Engine::Rigidbody* body = part != nullptr ? part->rigid.Get() : nullptr;
            if (body != nullptr) {
                // Each part is pulled from its own position, so the body gathers around the lift
                // point instead of hanging from one limb.
                body->SetVelocity(SaucerPull(body->velocity(), body->position(), liftPoint));
            }
        }
    }
}

void UFO::FlightStop() {
    Park();
    Character::Hero* owner = Hero();
    if (owner != nullptr) {
        // Written while the body is switched off, so the rebuilt pose is what the physics starts from.
        SaucerSetPhysicsActive(owner->Body, false);
        if (Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get()) {
            pelvis->SetPosition(pelvis->position() + Vector3{0.0f, SaucerLandingLift, 0.0f});
            const Vector3 direction =
                owner->Movement.control != nullptr ? owner->Movement.control->direction : Vector3::forward;
            // Heading about the vertical axis only: direction (1, 0, 0) gives 90 degrees, (0, 0,
            // 1) gives 0, and so does a zero direction.
            const float yaw = std::atan2(direction.x, direction.z) * PhysicsUtility::PhysX::Rad2Deg;
            pelvis->SetRotation(Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
            if (rigPreset != nullptr) {
                rigPreset->Apply(owner->Body);
            }
        }
        SaucerStopParts(owner->Body);
        SaucerSetPhysicsActive(owner->Body, true);
    }
    disableUntilTime = Engine::Time::time() + LandingLock;
}

void UFO::OnPlayerTookDamage(PlayerData* /*aggressor*/, PlayerData* victim, std::uint16_t /*damage*/,
                             std::uint8_t type, std::uint8_t /*flags*/) {
    if (victim == nullptr || victim != SaucerRecordOf(Hero())) {
        return;
    }
    if (type < SaucerFirstMeleeType || type > SaucerLastMeleeType) {
        // Only the lock is set; the next Update finds the Super blocked and lands through
        // SetIsActive. FlightStop then renews the lock, so the 2 s count from the landing.
        disableUntilTime = Engine::Time::time() + LandingLock;
    }
}

} // namespace Vorn::Gameplay::Super
