/*
 * Runs a held fire breath as a per-frame loop around isActive. In Update the authority first
 * decides through UpdateActivation whether the breath is on, then any machine with isActive set
 * runs DealFireDamage, and last the tracker compares the value. DealFireDamage raises the world
 * fire event on each tick and goes on to damage only where the owner is simulated, using InCone to
 * choose targets. StartUp must finish before any of this, since Update waits for IsReady.
 * OnFreezeEvent works from outside the loop by draining the energy that the consumer spends.
 */
#include "supers/held/FireBreathing.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"
#include "supers/WorldEvents.h"
#include "supers/held/FireBreathingConsumer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// The first tick waits this long after the breath starts.
constexpr float FireFirstTickDelay = 0.2f;

bool FireHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

} // namespace

const Netcode::SyncClass& FireBreathing::Fields() {
    static const auto table =
        Netcode::SyncClass(&Superpower::Fields()).Field(&FireBreathing::isActive, IsActiveBit);
    return table;
}

const Engine::FieldTable& FireBreathing::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("maxAttackAngle", &FireBreathing::maxAttackAngle)
                                  .Field("maxAttackDistance", &FireBreathing::maxAttackDistance);
    return table;
}

// Copies the tuning and the active flag. The tick time, the freeze subscription flag and the bone
// cache stay with each instance; copying listeningFreeze_ would make the copy skip its own
// subscription.
FireBreathing& FireBreathing::operator=(const FireBreathing& other) {
    SuperpowerBase::operator=(other);
    maxAttackAngle = other.maxAttackAngle;
    maxAttackDistance = other.maxAttackDistance;
    Props = other.Props;
    isActive = other.isActive;
    return *this;
}

Engine::Routine FireBreathing::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<FireBreathingProperties>();
    // The consumer and Props are in place before OnReady, because Update starts using both as soon
    // as IsReady holds.
    SetEnergyConsumer(std::make_unique<FireBreathingConsumer>(*this));
    const Character::Hero* owner = Hero();
    if (!listeningFreeze_ && owner != nullptr && owner->IsActive()) {
        listeningFreeze_ = true;
        WorldEvents::OnFreezeEvent.Add(
            Engine::Action<Engine::Vector3, float>::Bind<&FireBreathing::OnFreezeEvent>(this));
    }
    OnReady();
}

void FireBreathing::OnDestroy() {
    Superpower::OnDestroy();
    // The flag pairs this removal with the Add in StartUp, which is skipped where the owner is
    // missing or not simulated.
    if (listeningFreeze_) {
        listeningFreeze_ = false;
        WorldEvents::OnFreezeEvent.Remove(
            Engine::Action<Engine::Vector3, float>::Bind<&FireBreathing::OnFreezeEvent>(this));
    }
}

void FireBreathing::Update() {
    if (!IsReady()) {
        return;
    }
    if (CanDecide()) {
        UpdateActivation();
    }
    if (isActive) {
        DealFireDamage();
    }
    // Checked after the activation step, so on the authority a switch is noticed in the same
    // frame.
    trackIsActive.Check(isActive);
}

void FireBreathing::UpdateActivation() {
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    const bool usable = owner != nullptr && consumer != nullptr && owner->Input().Super.State() &&
                        consumer->CanConsume() && FireHealthy(*owner) && CanBeUsed();
    // Energy is consumed from the frame after activation: the first usable frame only switches the
    // breath on, and later ones pay. As soon as one condition fails, the last branch switches it
    // off and lets the hero collect energy again.
    if (usable && isActive) {
        consumer->Consume();
    } else if (usable) {
        SetActive(true);
        // With a start at 10.0 s the first tick falls at 10.2 s. Without the delay it could come
        // in this very frame, since Update calls DealFireDamage right after this method.
        nextDealDamageTime = Engine::Time::time() + FireFirstTickDelay;
        if (Props.disableEnergyCollectionWhenActive) {
            owner->Status()->collectEnergy = false;
        }
    } else if (isActive) {
        SetActive(false);
        if (owner != nullptr) {
            owner->Status()->collectEnergy = true;
        }
    }
}

void FireBreathing::SetActive(bool value) {
    // Marks the field dirty only on a real change, so holding the button does not resend it each
    // frame.
    if (isActive != value) {
        isActive = value;
        SetDirtyBit(IsActiveBit);
    }
}

bool FireBreathing::InCone(const Engine::Vector3& head, const Engine::Vector3& forward,
                           const Engine::Vector3& target) const {
    const Engine::Vector3 toTarget = target - head;
    // Compares squares to avoid a root: with a reach of 2.3 the limit is 5.29, so a target 2.5
    // away (6.25) is out.
    if (toTarget.SqrMagnitude() > maxAttackDistance * maxAttackDistance) {
        return false;
    }
    // In double: a target placed at exactly the half-angle must not fall out by float rounding.
    const double lengths =
        static_cast<double>(forward.Magnitude()) * static_cast<double>(toTarget.Magnitude());
    double angle = 0.0;
    // A target at the head itself has no direction to measure; the angle stays 0 and it counts as
    // inside.
    if (lengths >= 1e-15) {
        const double dot = static_cast<double>(forward.x) * toTarget.x +
                           static_cast<double>(forward.y) * toTarget.y +
                           static_cast<double>(forward.z) * toTarget.z;
        // Rounding can push the cosine slightly past 1, where acos gives NaN and the comparison
        // below would reject a target straight ahead; the clamp prevents that.
        angle = std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * (180.0 / 3.14159265358979323846);
    }
    return angle <= static_cast<double>(maxAttackAngle);
}

void FireBreathing::DealFireDamage() {
    const float now = Engine::Time::time();
    if (now < nextDealDamageTime) {
        return;
    }
    // Set before the early returns, so a tick with missing bones or no owner is spent, not retried
    // on the next frame.
    nextDealDamageTime = now + Props.attackInterval;
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    const auto bones = bones_.Get(*owner);
    if (!bones || (*bones)[Character::HeroRenderBones::Head] == nullptr) {
        return;
    }
    const Engine::Transform* head = (*bones)[Character::HeroRenderBones::Head];
    const Engine::Vector3 origin = head->position();
    const Engine::Vector3 forward = head->forward();
    // The event is centred halfway along the reach: 1.15 m ahead of the head for a reach of 2.3 m,
    // with the full 2.3 m as its radius.
    WorldEvents::RaiseFire(origin + forward * (maxAttackDistance * 0.5f), maxAttackDistance);
    if (!owner->IsActive()) {
        return;
    }
    Networking::NetworkCharacter* own = owner->Character();
    auto* record = own != nullptr ? dynamic_cast<PlayerData*>(own->Data()) : nullptr;
    if (own == nullptr || record == nullptr) {
        return;
    }
    const std::uint8_t team = own->TeamID();
    const float damage = record->AttackValue * Props.attackMultiplier;
    // Loops over a copy, so a hero added to or removed from Spawned while damage is dealt cannot
    // invalidate the iteration. The team test also excludes the owner.
    for (Character::Hero* other : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        Networking::NetworkCharacter* character = other != nullptr ? other->Character() : nullptr;
        if (character == nullptr || character->TeamID() == team) {
            continue;
        }
        const auto breast = other->BreastPosition();
        Character::StatusHandler* status = other->Status();
        if (!breast || status == nullptr || !InCone(origin, forward, *breast)) {
            continue;
        }
        status->AddDamage(
            Character::DamageInfo(owner, Character::DamageType::Fire, Character::DamageFlags::None, damage));
    }
}

void FireBreathing::OnFreezeEvent(Engine::Vector3 center, float radius) {
    Character::Hero* owner = Hero();
    if (owner == nullptr || !owner->Input().Super.State() || !FireHealthy(*owner)) {
        return;
    }
    const auto bones = bones_.Get(*owner);
    const Engine::Transform* breast = bones ? (*bones)[Character::HeroRenderBones::Breast] : nullptr;
    // The edge is exclusive: with a radius of 3, a breast exactly 3 away (9 >= 9) is not reached.
    if (breast == nullptr || (breast->position() - center).SqrMagnitude() >= radius * radius) {
        return;
    }
    Character::StatusHandler* status = owner->Status();
    if (status != nullptr) {
        // Subtracts the current amount, so 40 energy is changed by -40.
        status->ModifyEnergy(-status->Energy());
    }
}

} // namespace Vorn::Gameplay::Super
