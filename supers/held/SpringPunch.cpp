/*
 * Runs the super along two paths that meet in `isActive` and `aimTarget`. The physics step arms or
 * disarms the hero and picks the aim, while a callback on the hero's punch state turns a punch
 * into a hit. That callback is subscribed in StartUp and taken off in OnDestroy. OnPunch only
 * checks the shot, spends the energy and queues OnPunchHit for the end of the flight; the
 * animation goes out separately through RpcPunch. Changes to the synchronised fields pass through
 * the two setters, which mark the dirty bits, except in the copy assignment.
 */
#include "supers/held/SpringPunch.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/core/TaskMaster.h"
#include "hero/AimDriver.h"
#include "hero/Constants.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/IMatchForHero.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// The punch call goes on the unreliable channel: a lost glove animation changes nothing of the match.
constexpr int PunchChannel = 1;

// A hero without a character counts as not healthy, so it neither aims nor can be aimed at, and an
// armed one is not disarmed.
bool PunchHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

// Empty when the part has no transform; OnPunch then gives up the shot, and OnPunchHit skips the
// push but still goes on to the damage.
std::optional<Engine::Vector3> PartPosition(const Character::BodyPart& part) {
    if (part.trans == nullptr) {
        return std::nullopt;
    }
    return part.trans->position();
}

} // namespace

// Built once, on the first call, on top of the base class's table. The bits here must stay the
// ones the setters pass to SetDirtyBit.
const Netcode::SyncClass& SpringPunch::Fields() {
    static const auto table = Netcode::SyncClass(&Superpower::Fields())
                                  .Field(&SpringPunch::isActive, IsActiveBit)
                                  .Field(&SpringPunch::targetControllerId, TargetControllerIdBit);
    return table;
}

// `followedPunch_` stays out: it records a subscription bound to this very object, and a copied
// value would make StartUp skip subscribing.
SpringPunch& SpringPunch::operator=(const SpringPunch& other) {
    SuperpowerBase::operator=(other);
    Props = other.Props;
    isActive = other.isActive;
    targetControllerId = other.targetControllerId;
    return *this;
}

void SpringPunch::Awake() {
    // The string must equal the name OnPunch passes to SendRpc.
    Netcode::RemoteCalls::RegisterRpc<SpringPunch>("RpcPunch", &SpringPunch::RpcPunch);
    SuperpowerBase::Awake();
}

Engine::Routine SpringPunch::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<SpringpunchProperties>();
    SetEnergyConsumer(std::make_unique<SpringpunchEnergyConsumer>(*this));
    Character::Hero* owner = Hero();
    // The null check on `followedPunch_` keeps a repeated start from subscribing twice, which
    // would fire two gloves per punch.
    if (followedPunch_ == nullptr && owner != nullptr && owner->IsActive() &&
        owner->Movement.punching != nullptr) {
        followedPunch_ = owner->Movement.punching;
        owner->Movement.punching->IsPunching.OnUpdated.Add(
            Engine::Action<bool>::Bind<&SpringPunch::OnPunch>(this));
    }
    // Comes last, so that the tuning, the consumer and the punch callback are in place by the time
    // the super is announced as ready.
    OnReady();
}

void SpringPunch::OnDestroy() {
    SuperpowerBase::OnDestroy();
    Character::Hero* owner = hero.Get();
    // The stored pointer is only compared with the hero's present module, and the removal goes
    // through the hero. Had the hero got another module, nothing would be removed from it.
    if (followedPunch_ != nullptr && owner != nullptr && owner->Movement.punching == followedPunch_) {
        owner->Movement.punching->IsPunching.OnUpdated.Remove(
            Engine::Action<bool>::Bind<&SpringPunch::OnPunch>(this));
    }
    followedPunch_ = nullptr;
}

void SpringPunch::FixedUpdate() {
    if (!IsReady()) {
        return;
    }
    if (CanDecide()) {
        UpdateArming();
        // Counts rendered frames, not physics steps: a hero armed on frame 41 is first aimed on
        // frame 60, if a physics step runs in that frame.
        if (isActive && Engine::Time::frameCount() % AimFrameInterval == 0) {
            UpdateAim();
        }
    }
    // Stands outside the authority branch, so machines that receive `isActive` over the network
    // notice the change too, and after UpdateArming, so the authority sees it in the same step.
    trackIsActive.Check(isActive);
}

void SpringPunch::UpdateArming() {
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    if (owner == nullptr || consumer == nullptr) {
        return;
    }
    Character::StatusHandler* status = owner->Status();
    // Evaluated on each step, so letting go of the button or running short of energy leads to the
    // branch below.
    if (owner->Input().Super.State() && consumer->CanConsume() && CanBeUsed()) {
        SetActive(true);
        if (status != nullptr) {
            status->collectEnergy = Props.collectEnergyWhenActive;
        }
    } else if (isActive && PunchHealthy(*owner)) {
        // A knocked-out hero keeps its gloves on until it is up again.
        SetActive(false);
        // Collection is switched on whatever it was before arming.
        if (status != nullptr) {
            status->collectEnergy = true;
        }
    }
}

void SpringPunch::UpdateAim() {
    // Cleared first, so that each path that finds nobody leaves no aim behind.
    aimTarget = nullptr;
    SetTargetControllerId(0);
    Character::Hero* owner = Hero();
    if (owner == nullptr || !PunchHealthy(*owner)) {
        return;
    }
    const std::optional<Engine::Vector3> breast = owner->BreastPosition();
    Networking::NetworkCharacter* own = owner->Character();
    if (breast && own != nullptr) {
        const std::uint8_t team = own->TeamID();
        // Distances are compared squared: a radius of 5 gives 25, and enemies at 4 and 3 metres
        // lower it to 16 and then 9. The comparison is strict, so an enemy at exactly 5 metres is
        // not taken.
        float nearest = Props.aimRadius * Props.aimRadius;
        Character::Hero* found = nullptr;
        // Walks a copy, so a change to the spawned list during the loop cannot invalidate the
        // iteration.
        for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
            Networking::NetworkCharacter* character = other != nullptr ? other->Character() : nullptr;
            // The team check also rules out the owner itself.
            if (character == nullptr || character->TeamID() == team || !PunchHealthy(*other) ||
                Character::AimDriver::IsIgnored(other)) {
                continue;
            }
            const std::optional<Engine::Vector3> at = other->BreastPosition();
            // A hero without a breast position gets the current best distance, which fails the
            // strict comparison below.
            const float distance = at ? (*at - *breast).SqrMagnitude() : nearest;
            if (distance < nearest) {
                nearest = distance;
                found = other;
            }
        }
        if (found != nullptr) {
            aimTarget = found;
            SetTargetControllerId(found->Character()->ControllerID());
        }
    }
    // Applies even when no enemy was found. At 60 frames per second the aim returns about every
    // third of a second, so the one-second block is renewed before it runs out.
    if (auto* kick = owner->Movement.GetAction<Character::JumpKickAction>()) {
        kick->DelayUntil(Engine::Time::time() + JumpKickBlock);
    }
}

void SpringPunch::OnPunch(bool isPunching) {
    Character::Hero* owner = Hero();
    if (owner == nullptr || !owner->IsActive()) {
        return;
    }
    Character::Hero* target = aimTarget.Get();
    const Character::PunchAction* punch = owner->Movement.punching;
    // The callback reports the end of a punch as well as its start; only the start may fire.
    if (!isActive || !isPunching || target == nullptr || punch == nullptr) {
        return;
    }
    useRightHand = punch->side == Character::Side::Right;
    const std::optional<Engine::Vector3> origin =
        PartPosition(useRightHand ? owner->Body.RightHand : owner->Body.LeftHand);
    const std::optional<Engine::Vector3> head = PartPosition(target->Body.Head);
    if (!origin || !head) {
        return;
    }
    const Engine::Vector3 line = *head - *origin;
    const float length = line.Magnitude();
    // The length test avoids dividing by zero when hand and head coincide. An obstructed line
    // returns before Consume, so a blocked punch costs no energy.
    if (length > 1e-5f && Engine::Physics::Raycast(*origin, line / length, length,
                                                   Character::Constants::Layers::DynamicShifted() |
                                                       Character::Constants::Layers::EnvironmentShifted())) {
        return;
    }
    if (Character::EnergyConsumer* consumer = GetEnergyConsumer()) {
        consumer->Consume();
    }
    // Bound to the hero fired at: a later change of aim does not move the hit.
    const Engine::Ref<SpringPunch> self(this);
    const Engine::Ref<Character::Hero> firedAt(target);
    // A head 3 metres away at 15 metres per second is hit after 0.2 seconds. Both references are
    // checked again on arrival, as either object may be gone by then.
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, firedAt] {
                                              if (self) {
                                                  self->OnPunchHit(firedAt.Get());
                                              }
                                          }),
                                          length / Props.gloveSpeed);
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, useRightHand);
    SendRpc("RpcPunch", *writer, PunchChannel);
    // RpcPunch refuses to run without an active client, so here the event is raised directly.
    // Doing so beside an active client could raise it twice.
    if (!Netcode::NetworkClient::active()) {
        Punch(useRightHand);
    }
}

// Arming is not checked again: a glove already in flight still lands after the hero has disarmed.
void SpringPunch::OnPunchHit(Character::Hero* targetHero) {
    Character::Hero* owner = Hero();
    if (targetHero == nullptr || owner == nullptr || !owner->IsActive()) {
        return;
    }
    const std::optional<Engine::Vector3> breast = owner->BreastPosition();
    const std::optional<Engine::Vector3> head = PartPosition(targetHero->Body.Head);
    if (breast && head) {
        // Measured at the moment of landing, from the owner's breast, so the push follows where
        // both heroes are now and not where they were when the punch began.
        const Engine::Vector3 toward = *head - *breast;
        const Engine::Vector3 direction =
            toward.Magnitude() < 1e-5f ? Engine::Vector3::zero : toward.Normalized();
        if (Engine::Rigidbody* body = targetHero->Body.Head.rigid.Get()) {
            body->AddForce(direction * Props.punchImpulseForce, Engine::ForceMode::Impulse);
        }
    }
    if (Character::RagdollState* ragdoll = targetHero->Movement.ragdoll) {
        ragdoll->appliedForce = 0.0f;
    }
    Networking::NetworkCharacter* character = owner->Character();
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    Character::StatusHandler* status = targetHero->Status();
    // The push has already been applied here; only the damage needs the player record and the
    // status.
    if (record == nullptr || status == nullptr) {
        return;
    }
    status->AddDamage(
        Character::DamageInfo(owner, Character::DamageType::Projectile, Character::DamageFlags::None,
                              Character::IMatchForHero::Get().AttackValue(*record) * Props.attackMultiplier));
}

void SpringPunch::Punch(bool rightHand) {
    // Tests the synchronised id because `aimTarget` is set only on the authority.
    if (targetControllerId != 0) {
        onPunch.Invoke(rightHand);
    }
}

void SpringPunch::RpcPunch(bool rightHand) {
    if (!Netcode::NetworkClient::active()) {
        Engine::Debug::LogError("RPC RpcPunch called on server.");
        return;
    }
    Punch(rightHand);
}

void SpringPunch::SetActive(bool value) {
    // UpdateArming repeats its call on each step while the button is held; without this test each
    // would mark the field for sending.
    if (isActive != value) {
        isActive = value;
        SetDirtyBit(IsActiveBit);
    }
}

void SpringPunch::SetTargetControllerId(std::uint8_t value) {
    if (targetControllerId != value) {
        targetControllerId = value;
        SetDirtyBit(TargetControllerIdBit);
    }
}

} // namespace Vorn::Gameplay::Super
