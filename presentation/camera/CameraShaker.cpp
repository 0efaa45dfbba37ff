/*
 * Shakes the camera by sending impulses to its sources when the local player's hero lands a hit,
 * jumps, lands or makes a headbutt, and when another system asks for a continuous shake. Punches
 * and headbutts share a trauma level: each impulse is scaled by it, each hit raises it, and Update
 * lets it decay. Handlers are attached in OnAwake and detached in OnDestroy, so events reach the
 * shaker only between the two.
 */
#include "presentation/camera/CameraShaker.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroRenderBones.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/RangeFields.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/PlayerParticles.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using JumpHandler = Engine::Action<Other::PlayerParticles*>;

/// Only damage types up to this code shake (the body blows and thrown objects).
constexpr std::uint8_t LastShakingType = static_cast<std::uint8_t>(Character::DamageType::ThrownObject);
// Waited twice by Headbutt: once before the first head sample and again before the second.
constexpr float HeadbuttSampleDelay = 0.1f;

// Near-zero vectors give zero, so two points that coincide cause no division by a tiny length.
Engine::Vector3 DirectionOrZero(const Engine::Vector3& v) {
    const float length = v.Magnitude();
    return length > 0.00001f ? v / length : Engine::Vector3{};
}

// The phone's player's own hero, while the phone drives it: one handed to a bot (nobody holds the phone)
// shakes nothing, as a bot's or a remote player's does not.
bool IsLocal(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->IsControlledLocally() && !character->IgnoreNetworkInput;
}

// A null record, or one without a character, gives null, so handlers can pass event arguments
// straight in.
Character::Hero* HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

} // namespace

// Copies the designer fields and leaves the running state alone. Copying subscribed_ would make
// the target believe its handlers are attached when they are not. A new designer field has to be
// added here as well as in DesignerFields.
CameraShaker& CameraShaker::operator=(const CameraShaker& other) {
    MonoSingleton::operator=(other);
    punchSources = other.punchSources;
    headbuttSource = other.headbuttSource;
    jumpStartSource = other.jumpStartSource;
    jumpEndSource = other.jumpEndSource;
    contentiousSource = other.contentiousSource;
    traumaRange = other.traumaRange;
    traumaDecayPerSecond = other.traumaDecayPerSecond;
    addTraumaPerHit = other.addTraumaPerHit;
    punchDisabled = other.punchDisabled;
    punchUseLocalSpace = other.punchUseLocalSpace;
    punchUsePredefinedImpulse = other.punchUsePredefinedImpulse;
    punchPrefefinedImpulse = other.punchPrefefinedImpulse;
    punchImpulseMagnitude = other.punchImpulseMagnitude;
    heabuttMagnitude = other.heabuttMagnitude;
    jumpUseLocalSpace = other.jumpUseLocalSpace;
    jumpStartImpulse = other.jumpStartImpulse;
    jumpEndImpulse = other.jumpEndImpulse;
    contentiousUseLocalSpace = other.contentiousUseLocalSpace;
    contentiousdefaultSustain = other.contentiousdefaultSustain;
    return *this;
}

const Engine::FieldTable& CameraShaker::DesignerFields() {
    using S = CameraShaker;
    static const auto table = Engine::FieldTable()
                                  .Field("punchSources", &S::punchSources)
                                  .Field("headbuttSource", &S::headbuttSource)
                                  .Field("jumpStartSource", &S::jumpStartSource)
                                  .Field("jumpEndSource", &S::jumpEndSource)
                                  .Field("contentiousSource", &S::contentiousSource)
                                  .Field("traumaRange", &S::traumaRange)
                                  .Field("traumaDecayPerSecond", &S::traumaDecayPerSecond)
                                  .Field("addTraumaPerHit", &S::addTraumaPerHit)
                                  .Field("punchDisabled", &S::punchDisabled)
                                  .Field("punchUseLocalSpace", &S::punchUseLocalSpace)
                                  .Field("punchUsePredefinedImpulse", &S::punchUsePredefinedImpulse)
                                  .Field("punchPrefefinedImpulse", &S::punchPrefefinedImpulse)
                                  .Field("punchImpulseMagnitude", &S::punchImpulseMagnitude)
                                  .Field("heabuttMagnitude", &S::heabuttMagnitude)
                                  .Field("jumpUseLocalSpace", &S::jumpUseLocalSpace)
                                  .Field("jumpStartImpulse", &S::jumpStartImpulse)
                                  .Field("jumpEndImpulse", &S::jumpEndImpulse)
                                  .Field("contentiousUseLocalSpace", &S::contentiousUseLocalSpace)
                                  .Field("contentiousdefaultSustain", &S::contentiousdefaultSustain);
    return table;
}

void CameraShaker::OnAwake() {
    // Guards against attaching the handlers twice, which would double every shake.
    if (!subscribed_) {
        subscribed_ = true;
        // If punches are disabled at this point the handler is never attached, so clearing the
        // flag later does not bring them back. Setting it later does work, because the handler
        // checks it again.
        if (!punchDisabled) {
            ModeEventsBase::OnPlayerTookDamage.Add(
                DamageHandler::Bind<&CameraShaker::OnPlayerTookDamage>(this));
        }
        Other::PlayerParticles::OnJumpedStart.Add(JumpHandler::Bind<&CameraShaker::OnJumpStart>(this));
        Other::PlayerParticles::OnJumpEnd.Add(JumpHandler::Bind<&CameraShaker::OnJumpEnd>(this));
        // This is a single slot, unlike the events above, and it captures this; OnDestroy has to
        // empty it before the shaker goes away.
        Character::SuperCoolEffect::playContinuousShake =
            [this](const Engine::Vector3& impulse, float duration) { PlayContinuous(impulse, duration); };
    }
    trauma = traumaRange.min;
}

void CameraShaker::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (subscribed_) {
        subscribed_ = false;
        // Remove gets a newly bound handler, so it relies on handlers with the same method and
        // object comparing equal.
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&CameraShaker::OnPlayerTookDamage>(this));
        Other::PlayerParticles::OnJumpedStart.Remove(JumpHandler::Bind<&CameraShaker::OnJumpStart>(this));
        Other::PlayerParticles::OnJumpEnd.Remove(JumpHandler::Bind<&CameraShaker::OnJumpEnd>(this));
        Character::SuperCoolEffect::playContinuousShake = nullptr;
    }
}

void CameraShaker::AddTrauma(float value) {
    // Trauma stays inside traumaRange: with a range of 1 to 3, adding 0.5 to 2.8 gives 3.
    trauma = traumaRange.Clamp(trauma + value);
}

void CameraShaker::Update() {
    // The decay is per second and independent of frame rate, and it stops at the range's minimum,
    // which is therefore the scale of a hit after a long rest.
    trauma = traumaRange.Clamp(trauma - traumaDecayPerSecond * Engine::Time::deltaTime());
    const float now = Engine::Time::time();
    if (Engine::VirtualInput::GetButtonDown("dive")) {
        headbutDownTime = now;
    } else if (Engine::VirtualInput::GetButtonUp("dive") && now < headbutDownTime + HeadbuttTapTime) {
        HeadbuttImpulse();
    }
}

// Starts the headbutt shake for the local hero unless an enemy is close. Without a local hero or a
// chest position there is nothing to measure from, so it gives up.
void CameraShaker::HeadbuttImpulse() {
    Character::Hero* local = nullptr;
    for (Character::Hero* hero : Character::Hero::Spawned) {
        if (IsLocal(*hero)) {
            local = hero;
            break;
        }
    }
    if (local == nullptr) {
        return;
    }
    const auto chest = local->BreastPosition();
    if (!chest) {
        return;
    }
    const std::uint8_t team = local->Character()->TeamID();
    for (Character::Hero* other : Character::Hero::Spawned) {
        Networking::NetworkCharacter* character = other->Character();
        // The hero itself, its teammates and heroes without a character do not count as enemies.
        if (other == local || character == nullptr || character->TeamID() == team) {
            continue;
        }
        const auto otherChest = other->BreastPosition();
        // Compares squared lengths, which spares a square root for each hero. One enemy in range
        // is enough to cancel the shake.
        if (otherChest &&
            (*otherChest - *chest).SqrMagnitude() < HeadbuttEnemyDistance * HeadbuttEnemyDistance) {
            return;
        }
    }
    // The coroutine outlives this call by two waits, so it gets a Ref that can report the hero
    // gone, not a raw pointer.
    StartCoroutine(Headbutt(Engine::Ref<Character::Hero>(local)));
}

// Samples the head's position twice, one delay apart, and shakes along the direction it moved in
// between. It ends without an impulse or added trauma if the hero, its syncher or its bones are
// missing after either wait.
Engine::Routine CameraShaker::Headbutt(Engine::Ref<Character::Hero> hero) {
    co_await Engine::WaitForSeconds(HeadbuttSampleDelay);
    auto bones = hero ? Character::HeroRenderBones::Of(*hero) : std::nullopt;
    if (!hero || hero->Syncher() == nullptr || !bones) {
        co_return;
    }
    const Engine::Vector3 first = (*bones)[Character::HeroRenderBones::Head]->position();
    co_await Engine::WaitForSeconds(HeadbuttSampleDelay);
    // The bones are looked up again because the hero may have been destroyed or changed during the
    // wait; the earlier result must not be reused.
    bones = hero ? Character::HeroRenderBones::Of(*hero) : std::nullopt;
    if (!hero || hero->Syncher() == nullptr || !bones) {
        co_return;
    }
    Engine::Vector3 moved = (*bones)[Character::HeroRenderBones::Head]->position() - first;
    // Dropping the height keeps the shake horizontal. A head that moved (0.3, 0.2, 0.4) becomes
    // (0.3, 0, 0.4), of length 0.5, and so the direction (0.6, 0, 0.8). Only the direction counts,
    // not how far the head went.
    moved.y = 0.0f;
    if (headbuttSource) {
        headbuttSource->GenerateImpulseWithVelocity(DirectionOrZero(moved) * heabuttMagnitude * trauma);
    }
    // Raised after the impulse, so this headbutt is scaled by the trauma left from earlier hits
    // and only later ones feel its own share.
    AddTrauma(addTraumaPerHit);
}

// A local impulse is turned from the shaker's axes into world space; otherwise it is taken as a
// world vector already.
Engine::Vector3 CameraShaker::InShakerSpace(const Engine::Vector3& impulse, bool localSpace) const {
    return localSpace ? transform()->TransformDirection(impulse) : impulse;
}

void CameraShaker::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t /*damage*/,
                                      std::uint8_t type, std::uint8_t /*flags*/) {
    Character::Hero* dealer = HeroOf(aggressor);
    // Only hits dealt by the local hero shake; damage it takes from others does not.
    if (punchDisabled || type > LastShakingType || dealer == nullptr || !IsLocal(*dealer)) {
        return;
    }
    Engine::Vector3 impulse = punchPrefefinedImpulse;
    if (!punchUsePredefinedImpulse) {
        Character::Hero* target = HeroOf(victim);
        const auto from = dealer->BreastPosition();
        const auto to = target != nullptr ? target->BreastPosition() : std::nullopt;
        // Scales each axis on its own: a direction of (0.6, 0, 0.8) with magnitude (2, 1, 0.5)
        // gives (1.2, 0, 0.4). If either chest position is unknown the impulse is zero, but the
        // hit still adds trauma.
        impulse = from && to ? Engine::Vector3::Scale(DirectionOrZero(*to - *from), punchImpulseMagnitude)
                             : Engine::Vector3{};
    }
    impulse = InShakerSpace(impulse, punchUseLocalSpace);
    for (const auto& source : punchSources) {
        if (source) {
            // Every assigned source gets the same impulse, and the trauma rises once per hit
            // however many sources there are.
            source->GenerateImpulseWithVelocity(impulse * trauma);
        }
    }
    AddTrauma(addTraumaPerHit);
}

bool CameraShaker::IsLocalHero(const Other::PlayerParticles* particles) {
    const Character::Hero* hero = particles != nullptr ? particles->Hero() : nullptr;
    return hero != nullptr && IsLocal(*hero);
}

// Jump impulses, here and in OnJumpEnd, neither scale with trauma nor add to it, so they are
// equally strong however many hits came before.
void CameraShaker::OnJumpStart(Other::PlayerParticles* particles) {
    if (IsLocalHero(particles) && jumpStartSource) {
        jumpStartSource->GenerateImpulseWithVelocity(InShakerSpace(jumpStartImpulse, jumpUseLocalSpace));
    }
}

void CameraShaker::OnJumpEnd(Other::PlayerParticles* particles) {
    if (IsLocalHero(particles) && jumpEndSource) {
        jumpEndSource->GenerateImpulseWithVelocity(InShakerSpace(jumpEndImpulse, jumpUseLocalSpace));
    }
}

void CameraShaker::PlayContinuous(const Engine::Vector3& impulse, float duration) {
    if (!contentiousSource) {
        return;
    }
    // A negative duration asks for the designer's default; zero is taken as given.
    if (duration < 0.0f) {
        duration = contentiousdefaultSustain;
    }
    Engine::ImpulseEnvelope& envelope = contentiousSource->ImpulseDefinition.TimeEnvelope;
    // The duration covers the whole envelope, so the sustain is what attack and decay leave: 1 s
    // with 0.2 s of attack and 0.3 s of decay sustains for 0.5 s. It is written to the source's
    // own definition, so it must be set before the impulse is generated.
    envelope.SustainTime = duration - envelope.AttackTime - envelope.DecayTime;
    contentiousSource->GenerateImpulseWithVelocity(InShakerSpace(impulse, contentiousUseLocalSpace));
}

} // namespace Vorn::Gameplay
