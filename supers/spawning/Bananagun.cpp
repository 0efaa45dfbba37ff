/*
 * Runs a superpower that aims by itself and fires from either hand. FixedUpdate draws the gun or
 * puts it away and turns the arms to the target, while Update picks the nearest healthy enemy and
 * fires at its head. Only the machine that may decide does this; the others follow the synced
 * active flag and target id. A shot splits in two: RpcShoot shows it through OnShoot, and
 * OnBulletHit deals the damage on the server after the time of flight. Both updates wait until
 * StartUp has finished.
 */
#include "supers/spawning/Bananagun.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/core/TaskMaster.h"
#include "hero/AimDriver.h"
#include "hero/Constants.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/spawning/BananagunEnergyConsumer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// While drawn, punching, grabbing and jump-kicking stay blocked this long past each aim refresh.
constexpr float BananaBlockTime = 0.33333334f + 0.2f;
// A hand nearer than the other by more than this fires; otherwise the hands alternate.
constexpr float BananaHandMargin = 0.5f;
// Straight up, whatever the direction of the shot.
constexpr Engine::Vector3 BananaRecoil{0.0f, 300.0f, 0.0f};
constexpr float BananaArmSpeed = 20.0f;
constexpr int BananaShootChannel = 1;

// A hero without a network character counts as not healthy.
bool BananaHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

// The result can be null, so callers test it before they read a position.
const Engine::Transform* PartFrame(const Character::BodyPart& part) {
    return part.trans.Get();
}

// A null hero would match an entry whose reference is empty; UpdateAiming has already ruled out
// null when it asks.
bool AimIgnored(const Character::Hero* hero) {
    return std::any_of(Character::AimDriver::IgnoredHeroes.begin(), Character::AimDriver::IgnoredHeroes.end(),
                       [hero](const Engine::Ref<Character::Hero>& ignored) { return ignored.Get() == hero; });
}

// Gives a unit vector, or zero for points too close together to divide by their distance. From
// (0,0,0) to (0,3,4) the length is 5 and the result (0, 0.6, 0.8).
Engine::Vector3 DirectionOrZero(const Engine::Vector3& from, const Engine::Vector3& to, float minLength) {
    const Engine::Vector3 delta = to - from;
    const float length = delta.Magnitude();
    return length < minLength ? Engine::Vector3::zero : delta / length;
}

} // namespace

const Netcode::SyncClass& Bananagun::Fields() {
    // Built on the first call and shared by all guns; it continues the table of Superpower, whose
    // fields stay synced too.
    static const auto table = Netcode::SyncClass(&Superpower::Fields())
                                  .Field(&Bananagun::isActive, IsActiveBit)
                                  .Field(&Bananagun::targetControllerId, TargetControllerIdBit);
    return table;
}

// Takes over the properties and the synced values only. The aim target, the shot timer and the
// choice of hand stay as they are, and no dirty bit is set.
Bananagun& Bananagun::operator=(const Bananagun& other) {
    SuperpowerBase::operator=(other);
    Props = other.Props;
    isActive = other.isActive;
    targetControllerId = other.targetControllerId;
    return *this;
}

// Null without a target. It is renewed only in UpdateAiming, so it can be some frames old.
Character::Hero* Bananagun::AimTarget() const {
    return aimTarget.Get();
}

void Bananagun::Awake() {
    // The name must stay the same as the one given to SendRpc in UpdateShooting.
    Netcode::RemoteCalls::RegisterRpc<Bananagun>("RpcShoot", &Bananagun::RpcShoot);
    SuperpowerBase::Awake();
}

// The base start comes first and OnReady last, when the properties and the energy consumer that
// the updates rely on are in place.
Engine::Routine Bananagun::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<BananagunProperties>();
    SetEnergyConsumer(std::make_unique<BananagunEnergyConsumer>(*this));
    OnReady();
}

void Bananagun::FixedUpdate() {
    if (!IsReady()) {
        return;
    }
    if (CanDecide()) {
        UpdateDrawing();
    }
    // Stands outside the CanDecide test, so machines that only receive the synced flag notice its
    // change as well. Update checks too, and whichever runs first reports it.
    trackIsActive.Check(isActive);
}

void Bananagun::Update() {
    if (!IsReady()) {
        return;
    }
    const Character::Hero* owner = Hero();
    if (CanDecide() && owner->Body.IsBuilt() && isActive) {
        UpdateAiming();
        if (aimTarget != nullptr) {
            UpdateShooting();
        }
    }
    trackIsActive.Check(isActive);
}

// Holding the button with energy left draws the gun. Otherwise a healthy hero puts it away, and in
// the remaining case nothing changes.
void Bananagun::UpdateDrawing() {
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    if (owner->Input().Super.State() && consumer != nullptr && consumer->CanConsume() && CanBeUsed()) {
        SetActive(true);
        owner->Status()->collectEnergy = Props.collectEnergyWhenActive;
    } else if (isActive && BananaHealthy(*owner)) {
        // A knocked-out hero keeps the gun drawn until it is healthy again.
        SetActive(false);
        owner->Status()->collectEnergy = true;
    }
    // Turning the arms acts on physics bodies, so it is done here in the fixed step and not in
    // Update.
    if (isActive && aimTarget != nullptr) {
        UpdateHandsPhysics();
    }
}

void Bananagun::UpdateAiming() {
    // Between refreshes the last target is kept.
    if (Engine::Time::frameCount() % AimUpdateInterval != 0) {
        return;
    }
    // Cleared before the search, so each early return below leaves the gun without a target. Id 0
    // stands for none. Finding the same enemy again still marks the id dirty, as it goes to 0 and
    // back.
    aimTarget = nullptr;
    SetTargetControllerId(0);
    Character::Hero* owner = Hero();
    if (!BananaHealthy(*owner)) {
        return;
    }
    Networking::NetworkCharacter* own = owner->Character();
    const Engine::Transform* chest = PartFrame(owner->Body.Breast);
    if (chest == nullptr) {
        return;
    }
    const std::uint8_t team = own->TeamID();
    const float radiusSqr = Props.aimRadius * Props.aimRadius;
    float best = std::numeric_limits<float>::max();
    // Works on a copy, so the loop stays valid if the list of spawned heroes changes meanwhile.
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        Networking::NetworkCharacter* character = other != nullptr ? other->Character() : nullptr;
        if (character == nullptr || character->TeamID() == team || !BananaHealthy(*other) ||
            AimIgnored(other)) {
            continue;
        }
        const Engine::Transform* otherChest = PartFrame(other->Body.Breast);
        if (otherChest == nullptr) {
            continue;
        }
        const float distanceSqr = (otherChest->position() - chest->position()).SqrMagnitude();
        // Squares are compared, which saves the roots. With a radius of 10, an enemy at 6 (36)
        // beats one at 7 (49), and one at exactly 10 is out of reach. On a tie the first one found
        // stays.
        if (distanceSqr < best && distanceSqr < radiusSqr) {
            aimTarget = other;
            SetTargetControllerId(character->ControllerID());
            best = distanceSqr;
        }
    }
    const float blockUntil = Engine::Time::time() + BananaBlockTime;
    Character::Movement& movement = owner->Movement;
    // Walking gives up the hands only when there is something to aim at, while the attacks below
    // are blocked as long as the gun is drawn. Taking the maximum keeps a longer delay set
    // elsewhere.
    if (aimTarget != nullptr && movement.walking != nullptr) {
        movement.walking->leftHandDelayUntil = std::max(movement.walking->leftHandDelayUntil, blockUntil);
        movement.walking->rightHandDelayUntil = std::max(movement.walking->rightHandDelayUntil, blockUntil);
    }
    if (movement.punching != nullptr) {
        movement.punching->DelayUntil(blockUntil);
    }
    if (movement.grabbing != nullptr) {
        movement.grabbing->DelayUntil(blockUntil);
    }
    if (auto* jumpKick = movement.GetAction<Character::JumpKickAction>()) {
        jumpKick->DelayUntil(blockUntil);
    }
}

void Bananagun::UpdateShooting() {
    Character::Hero* owner = Hero();
    const float now = Engine::Time::time();
    // A press is needed for each shot, and the time must be strictly past the end of the interval.
    if (!owner->Input().Hit.JustDown() || !(nextShootTime < now)) {
        return;
    }
    // Set before the body parts are checked, so a press that fails for a missing hand or head also
    // uses up the interval.
    nextShootTime = now + Props.shootingInterval;
    Character::Hero* target = aimTarget.Get();
    const Engine::Transform* head = target != nullptr ? PartFrame(target->Body.Head) : nullptr;
    const Engine::Transform* rightHand = PartFrame(owner->Body.RightHand);
    const Engine::Transform* leftHand = PartFrame(owner->Body.LeftHand);
    if (head == nullptr || rightHand == nullptr || leftHand == nullptr) {
        return;
    }
    const Engine::Vector3 aim = head->position();
    // Positive when the left hand is nearer. With the right at 5.0 and the left at 4.2 the margin
    // is 0.8 and the left fires; with the left at 4.8 it is 0.2 and the hands take turns.
    const float margin = Engine::Vector3::Distance(rightHand->position(), aim) -
                         Engine::Vector3::Distance(leftHand->position(), aim);
    if (margin > BananaHandMargin) {
        useRightHand = false;
    } else if (margin < -BananaHandMargin) {
        useRightHand = true;
    } else {
        useRightHand = !useRightHand;
    }

    Character::BodyPartExtended& hand = useRightHand ? owner->Body.RightHand : owner->Body.LeftHand;
    if (Engine::Rigidbody* body = hand.rigid.Get()) {
        body->AddForce(BananaRecoil, Engine::ForceMode::Impulse);
    }
    GetEnergyConsumer()->Consume();
    const Engine::Vector3 from = (useRightHand ? rightHand : leftHand)->position();
    const float distance = Engine::Vector3::Distance(from, aim);
    // A hand right at the aim point gives a zero direction instead of a division by almost
    // nothing.
    const Engine::Vector3 direction = distance <= 0.00001f ? Engine::Vector3::zero : (aim - from) / distance;
    const std::int32_t mask =
        Character::Constants::Layers::DynamicShifted() | Character::Constants::Layers::EnvironmentShifted();
    // A blocked shot is paid all the same and hits nobody.
    if (!Engine::Physics::Raycast(from, direction, distance, mask)) {
        // The hit comes later, when either the gun or the target may be gone, so both are held as
        // references. The gun is tested in the callback and the target in OnBulletHit. A shot over
        // 20 units at speed 40 lands after 0.5 s.
        const Engine::Ref<Bananagun> self(this);
        const Engine::Ref<Character::Hero> firedAt(target);
        SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, firedAt] {
                                                  if (self) {
                                                      self->OnBulletHit(firedAt.Get());
                                                  }
                                              }),
                                              distance / Props.projectileSpeed);
    }

    if (targetControllerId != 0) {
        auto writer = Netcode::NetworkWriterPool::Get();
        Netcode::RemoteCalls::WriteArguments(*writer, useRightHand);
        SendRpc("RpcShoot", *writer, BananaShootChannel);
        // Where a client runs, RpcShoot calls Shoot. A server without one would not get that call,
        // so it raises the event itself.
        if (!Netcode::NetworkClient::active()) {
            Shoot(useRightHand);
        }
    }
}

void Bananagun::UpdateHandsPhysics() {
    Character::Hero* owner = Hero();
    Character::Hero* target = aimTarget.Get();
    const Engine::Transform* head = target != nullptr ? PartFrame(target->Body.Head) : nullptr;
    if (head == nullptr) {
        return;
    }
    const Engine::Vector3 aim = head->position();
    for (auto [shoulder, arm] : {std::pair{&owner->Body.LeftShoulder, &owner->Body.LeftArm},
                                 std::pair{&owner->Body.RightShoulder, &owner->Body.RightArm}}) {
        const Engine::Transform* frame = PartFrame(*shoulder);
        if (frame == nullptr || arm->trans == nullptr) {
            continue;
        }
        // The arm uses the shoulder's direction as well, so both parts line up on the same point.
        // The factor sets the length of the vector, which is zero if the shoulder is at the
        // target.
        const Engine::Vector3 toward = DirectionOrZero(frame->position(), aim, 0.00001f) * 10.0f;
        shoulder->ATV10(shoulder->Up(), toward, BananaArmSpeed);
        arm->ATV10(arm->Up(), toward, BananaArmSpeed);
    }
}

void Bananagun::RpcShoot(bool isRightHand) {
    if (!Netcode::NetworkClient::active()) {
        Engine::Debug::LogError("RPC RpcShoot called on server.");
        return;
    }
    Shoot(isRightHand);
}

void Bananagun::Shoot(bool isRightHand) {
    // The id is synced apart from the call and may already be 0 when it arrives; the shot is then
    // not shown.
    if (targetControllerId != 0) {
        OnShoot.Invoke(isRightHand);
    }
}

// Runs after the flight time, so it looks up both heroes again and uses where their heads are now,
// not where they were at the shot.
void Bananagun::OnBulletHit(Character::Hero* targetHero) {
    if (Netcode::NetworkServer::Active() == nullptr) {
        Engine::Debug::LogWarning(
            "[Server] function 'Bananagun::OnBulletHit()' called when server was not active");
        return;
    }
    Character::Hero* owner = Hero();
    if (owner == nullptr || targetHero == nullptr) {
        return;
    }
    const Engine::Transform* ownHead = PartFrame(owner->Body.Head);
    const Engine::Transform* head = PartFrame(targetHero->Body.Head);
    if (ownHead != nullptr && head != nullptr) {
        if (Engine::Rigidbody* body = targetHero->Body.Head.rigid.Get()) {
            // The push runs from the shooter's head to the target's, not along the line from the
            // firing hand.
            const Engine::Vector3 direction =
                DirectionOrZero(ownHead->position(), head->position(), 0.00001f);
            body->AddForce(direction * Props.projectileHitImpulseForce, Engine::ForceMode::Impulse);
        }
    }
    if (Character::RagdollState* ragdoll = targetHero->Movement.ragdoll) {
        ragdoll->appliedForce = 0.0f;
    }
    Networking::NetworkCharacter* own = owner->Character();
    // Data of another type gives null here and the hit deals no damage, though the push has
    // already been applied.
    auto* record = own != nullptr ? dynamic_cast<PlayerData*>(own->Data()) : nullptr;
    Character::StatusHandler* status = targetHero->Status();
    if (record == nullptr || status == nullptr) {
        return;
    }
    // An attack value of 400 with a multiplier of 1.5 deals 600.
    status->AddDamage(Character::DamageInfo(owner, Character::DamageType::Projectile,
                                            Character::DamageFlags::None,
                                            record->AttackValue * Props.attackMultiplier));
}

// UpdateDrawing calls this in every fixed step while the button is held, so the flag is marked for
// sending only when it really changes.
void Bananagun::SetActive(bool value) {
    if (isActive != value) {
        isActive = value;
        SetDirtyBit(IsActiveBit);
    }
}

void Bananagun::SetTargetControllerId(std::uint8_t value) {
    if (targetControllerId != value) {
        targetControllerId = value;
        SetDirtyBit(TargetControllerIdBit);
    }
}

} // namespace Vorn::Gameplay::Super
