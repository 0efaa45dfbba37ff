/*
 * Runs a strike on one hero as a timeline: a beam that reaches the target, a stun, then idle.
 * Strike stores the properties and fixes the time stamps, and FixedUpdate compares the clock with
 * them to choose the state. Changes of state go through OnStateChanged, which starts or ends the
 * one-off effects, while BeamStep and StunStep do the repeated work. InfectionCheck looks for a
 * teammate to pass the strike to and reports it to the manager; Infect carries the pass out by
 * calling Strike on the other controller. SetUp has to come first, since FixedUpdate does nothing
 * without a hero.
 */
#include "supers/targeted/ElectricStrikeTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/core/TaskMaster.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/IMatchForHero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/targeted/ElectricStrike.h"
#include "supers/targeted/ElectricStrikeSkeletonEffect.h"
#include "supers/targeted/TargetedUse.h"
#include "ui/sound/SoundTypes.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Vorn::Gameplay::Super {
namespace {

/// Delay before the buzzing starts, so the zap is heard first.
constexpr float StrikeBuzzDelay = 0.33f;

// Null when the hero has no syncher, no render rig or no such part; GetNearestOrgan skips those.
Engine::Transform* StrikeRenderPart(const Character::Hero& hero, PhysicsUtility::BodyOrgan organ) {
    const Character::HeroTransformSyncher* syncher = hero.Syncher();
    return syncher != nullptr && syncher->RenderRig ? syncher->RenderRig->GetBodyPart(organ) : nullptr;
}

// Falls back to the hero's root position when the breast position is unknown, so callers need no
// empty case.
Engine::Vector3 StrikeRenderBreast(const Character::Hero& hero) {
    return hero.BreastPosition().value_or(hero.transform()->position());
}

// InfectionCheck asks this of the hero that would pass the strike on; a hero without a character
// counts as not healthy.
bool IsStrikeCandidateHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

// Cubic ease-out, fast at first and slow on arrival: 0 gives 0, 0.5 gives -0.125 + 1 = 0.875, and
// 1 gives 1.
float BeamEaseOut(float t) {
    const float f = t - 1.0f;
    return f * f * f + 1.0f;
}

} // namespace

ElectricStrikeTargetController&
ElectricStrikeTargetController::operator=(const ElectricStrikeTargetController& other) {
    // The fields below are the ones DesignerFields lists; a new designer field has to go into both
    // places.
    MonoSpawnable::operator=(other);
    electricBeam = other.electricBeam;
    electricStrikeContinuous = other.electricStrikeContinuous;
    skeletonEffectPrefab = other.skeletonEffectPrefab;
    electricStrikeShort = other.electricStrikeShort;
    return *this;
}

const Engine::FieldTable& ElectricStrikeTargetController::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("electricBeam", &ElectricStrikeTargetController::electricBeam)
            .Field("electricStrikeContinuous", &ElectricStrikeTargetController::electricStrikeContinuous)
            .Field("skeletonEffectPrefab", &ElectricStrikeTargetController::skeletonEffectPrefab)
            .Field("electricStrikeShort", &ElectricStrikeTargetController::electricStrikeShort);
    return table;
}

void ElectricStrikeTargetController::Awake() {
    MonoSpawnable::Awake();
    if (Character::Superpower::IsHeadless && ISuperPresentation::Get().OptimiseForServer(*gameObject())) {
        return;
    }
    if (Engine::AudioSource* buzz = electricStrikeContinuous.Get()) {
        // Strike overwrites the source's own volume, so the designer's value is kept here. Scaling
        // from it keeps repeated strikes from compounding: 0.8 scaled by 0.5 gives 0.4 each time.
        defaultContineousVolume = buzz->volume();
    }
}

void ElectricStrikeTargetController::OnDestroy() {
    MonoSpawnable::OnDestroy();
    Stop();
}

void ElectricStrikeTargetController::SetUp(Character::Hero& target) {
    Hero = &target;
    transform()->SetParent(target.transform(), false);
    if (!Character::Superpower::IsHeadless) {
        if (Engine::LineRenderer* beam = electricBeam.Get()) {
            beam->SetEnabled(false);
        }
    }
    if (!Character::Superpower::IsHeadless && skeletonEffectPrefab) {
        // Each controller gets a skeleton copy of its own, hidden before Init so that it does not
        // show ahead of the first stun.
        Engine::GameObject* copy = Engine::Instantiate(skeletonEffectPrefab->gameObject(), transform());
        copy->SetName(skeletonEffectPrefab->gameObject()->name());
        skeletonEffect = copy->GetComponent<ElectricStrikeSkeletonEffect>();
        if (skeletonEffect) {
            skeletonEffect->SetActive(false);
            skeletonEffect->Init(*this);
        }
    }
    SetEnabled(false);
    Initialize();
}

bool ElectricStrikeTargetController::TargetSimulated() const {
    const Character::Hero* target = Hero.Get();
    return target != nullptr && target->IsActive();
}

// Two live origins give their midpoint, so hands at x = 1 and x = 3 give x = 2; otherwise the
// first live one is used. Origins that are gone are dropped: with one hand left the beam starts
// there, with none it starts at the attacker's breast, or at this object when there is no
// attacker.
Engine::Vector3 ElectricStrikeTargetController::OriginPoint() const {
    std::vector<Engine::Vector3> points;
    for (const auto& origin : originTransforms) {
        if (origin) {
            points.push_back(origin->position());
        }
    }
    if (points.empty()) {
        const Character::Hero* attacker = Manager ? Manager->Hero() : nullptr;
        return attacker != nullptr ? StrikeRenderBreast(*attacker) : transform()->position();
    }
    return points.size() == 2 ? (points[0] + points[1]) * 0.5f : points[0];
}

// Compares squared distances, which sort like real ones without a square root. A tie keeps the
// part listed first. The result is null without a target or a usable part, and BeamStep and
// InfectionCheck then use the breast position.
Engine::Transform* ElectricStrikeTargetController::GetNearestOrgan(const Engine::Vector3& worldPos) const {
    const Character::Hero* target = Hero.Get();
    if (target == nullptr) {
        return nullptr;
    }
    Engine::Transform* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (PhysicsUtility::BodyOrgan organ : possibleStrikeOrgans) {
        Engine::Transform* part = StrikeRenderPart(*target, organ);
        if (part == nullptr) {
            continue;
        }
        const float sqr = (part->position() - worldPos).SqrMagnitude();
        if (sqr < nearestSqr) {
            nearest = part;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

// Restarts the timeline whatever the controller was doing. Cast at 10 with a stun of 2 seconds,
// the beam lands at 10.2 and the stun ends at 12.2.
void ElectricStrikeTargetController::Strike(ElectricStrike& superpower, int maxInfectionCount,
                                            const std::vector<Engine::Ref<Engine::Transform>>& originTrans) {
    ++strikes_;
    const float now = Engine::Time::time();
    Manager = &superpower;
    props = superpower.Props;
    originTransforms = originTrans;
    projectileCastTime = now;
    startTime = now + BeamDuration;
    endTime = now + BeamDuration + props.stuntDuration;
    maxInfections = maxInfectionCount;
    infectionRadius = props.infectionRadius;
    SetEnabled(true);

    Character::Hero* target = Hero.Get();
    if (target != nullptr && target->IsActive()) {
        // Holds the hero from the cast on, here until 12; entering the stun at 10.2 extends it to
        // 12.2.
        target->Movement.disableUntil = now + props.stuntDuration;
    }
    const Engine::Vector3 origin = OriginPoint();
    // Chosen once, from where the strike begins, so the beam's end does not jump between parts as
    // the target moves.
    strikeOrgan = GetNearestOrgan(origin);
    beamPositions = {origin, origin};

    if (Character::Superpower::IsHeadless || target == nullptr) {
        return;
    }
    if (ElectricStrikeSkeletonEffect* effect = skeletonEffect.Get()) {
        effect->frequency = props.flickerFrequency;
        // Used as a duration, despite the name flickerTransitionSpeed.
        effect->transitionDuration = props.flickerTransitionSpeed;
    }
    const Character::Hero* attacker = superpower.Hero();
    // A strike from the hands is heard at the cast; an infection's zap waits for the stun, in
    // OnStateChanged.
    if (FromHands()) {
        PlayZap(Targeted::LocalVolume(attacker, target, 0.275f));
    }
    if (Engine::AudioSource* buzz = electricStrikeContinuous.Get()) {
        buzz->SetVolume(defaultContineousVolume * Targeted::LocalVolume(attacker, target, 0.55f));
    }
}

void ElectricStrikeTargetController::PlayZap(float volumeMultiplier) {
    if (electricStrikeShort.IsEmpty() || Hero == nullptr) {
        return;
    }
    auto& sounds = electricStrikeShort.sounds;
    // An empty array has returned already; the draw must leave out its upper bound for the index
    // to stay valid.
    const int index = Engine::Random::Range(0, static_cast<std::int32_t>(sounds.size()));
    sounds[static_cast<std::size_t>(index)].PlayWithMultipliedVolume(volumeMultiplier, UI::kOwnPitch,
                                                                     std::nullopt, StrikeRenderBreast(*Hero));
}

// The strike moves on as a chain, not a tree: with 3 infections left the target receives 2 and
// this hero drops to 0, which ends its own checks. Without a usable organ the origin list stays
// empty, and OriginPoint then starts the beam at the attacker.
void ElectricStrikeTargetController::Infect(ElectricStrikeTargetController& target) {
    ElectricStrike* manager = Manager.Get();
    if (manager == nullptr || target.Hero == nullptr) {
        return;
    }
    std::vector<Engine::Ref<Engine::Transform>> origin;
    if (Engine::Transform* organ = GetNearestOrgan(StrikeRenderBreast(*target.Hero))) {
        origin.emplace_back(organ);
    }
    target.Strike(*manager, maxInfections - 1, origin);
    maxInfections = 0;
}

// While idle it changes nothing, so endTime keeps the end of the last stun. Otherwise endTime
// becomes the present, and the infection cooldown counts from there.
void ElectricStrikeTargetController::Stop() {
    if (state == ElectricState::None) {
        return;
    }
    SetState(ElectricState::None);
    projectileCastTime = 0.0f;
    startTime = 0.0f;
    endTime = Engine::Time::time();
}

// The upper bounds are exclusive: with stamps 10, 10.2 and 12.2, time 10.1 is casting, 10.2 is
// already the stun and 12.2 is the end.
void ElectricStrikeTargetController::FixedUpdate() {
    if (Hero == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    if (now >= projectileCastTime && now < startTime) {
        SetState(ElectricState::ProjectileCasting);
        BeamStep(now);
    } else if (now >= projectileCastTime && now < endTime) {
        SetState(ElectricState::Stunt);
        StunStep(now);
    } else {
        SetState(ElectricState::None);
    }
}

void ElectricStrikeTargetController::SetState(ElectricState next) {
    // FixedUpdate asks for a state on each step, so this test is what makes OnStateChanged run
    // once per change.
    if (next == state) {
        return;
    }
    const ElectricState previous = state;
    state = next;
    OnStateChanged(previous);
}

void ElectricStrikeTargetController::BeamStep(float now) {
    Character::Hero* target = Hero.Get();
    Character::Hero* attacker = Manager ? Manager->Hero() : nullptr;
    if (FromHands() && attacker != nullptr && attacker->IsActive() && now < projectileCastTime + 0.15f) {
        Targeted::ThrowGesture(*attacker, *target, Targeted::ThrowHands::Both);
    }
    if (Character::Superpower::IsHeadless) {
        return;
    }
    const float e = BeamEaseOut(Engine::Mathf::InverseLerp(projectileCastTime, startTime, now));
    // The start is read again on each step, as is the organ below, so the beam follows both heroes
    // as they move.
    beamPositions[0] = OriginPoint();
    const Engine::Vector3 organ = strikeOrgan ? strikeOrgan->position() : StrikeRenderBreast(*target);
    beamPositions[1] = Engine::Vector3::Lerp(beamPositions[0], organ, Engine::Mathf::Clamp01(e));
    if (Engine::LineRenderer* beam = electricBeam.Get()) {
        beam->SetPositionCount(2);
        beam->SetPosition(0, beamPositions[0]);
        beam->SetPosition(1, beamPositions[1]);
    }
}

void ElectricStrikeTargetController::StunStep(float now) {
    Character::Hero* target = Hero.Get();
    if (target->IsActive()) {
        for (Character::BodyPart* part : target->Body.All) {
            if (Engine::Rigidbody* body = part != nullptr ? part->rigid.Get() : nullptr) {
                // Cleared on each step, because gravity and contacts would build the speeds up
                // again.
                body->SetVelocity({});
                body->SetAngularVelocity({});
            }
        }
        // The search walks the spawned controllers, so it runs only on frames divisible by 10;
        // entering the stun makes one extra check at once.
        if (maxInfections > 0 && Engine::Time::frameCount() % 10 == 0) {
            InfectionCheck();
        }
    }
    if (Character::Superpower::IsHeadless || !FromHands()) {
        return;
    }
    // The beam withdraws into the target.
    const float t = Engine::Mathf::InverseLerp(startTime + 0.2f, startTime + 0.4f, now);
    // Only the start moves, toward the end stored by the last BeamStep. With the stun starting at
    // 10.2, the withdrawal runs from 10.4 to 10.6. An infection has returned above, so its beam
    // stays drawn until the stun is over.
    if (Engine::LineRenderer* beam = electricBeam.Get()) {
        beam->SetPosition(0, Engine::Vector3::Lerp(beamPositions[0], beamPositions[1], t));
    }
}

// Gameplay comes before the headless return, so a server that simulates the target still holds it,
// spreads the strike and schedules the damage; what follows that return is presentation.
void ElectricStrikeTargetController::OnStateChanged(ElectricState previous) {
    if (IsBeingDestroyed()) {
        return;
    }
    Character::Hero* target = Hero.Get();
    const bool enteringStun = state == ElectricState::Stunt;
    if (enteringStun && target != nullptr && target->IsActive()) {
        const float now = Engine::Time::time();
        // The maximum keeps a longer hold that is already set.
        target->Movement.disableUntil = std::max(target->Movement.disableUntil, now + props.stuntDuration);
        if (maxInfections > 0) {
            InfectionCheck();
        }
        ScheduleDamage();
    }
    if (state == ElectricState::None) {
        SetEnabled(false);
    }
    if (Character::Superpower::IsHeadless) {
        return;
    }
    if (Engine::LineRenderer* beam = electricBeam.Get()) {
        beam->SetEnabled(state != ElectricState::None);
    }
    // Also taken when a new strike sends a stunned hero back to casting.
    if (previous == ElectricState::Stunt) {
        if (ElectricStrikeSkeletonEffect* effect = skeletonEffect.Get()) {
            effect->SetActive(false);
        }
        if (Engine::AudioSource* buzz = electricStrikeContinuous.Get()) {
            buzz->Stop();
        }
    }
    if (!enteringStun || target == nullptr) {
        return;
    }
    if (ElectricStrikeSkeletonEffect* effect = skeletonEffect.Get()) {
        effect->SetActive(true);
    }
    if (!FromHands()) {
        PlayZap(Targeted::LocalVolume(Manager ? Manager->Hero() : nullptr, target, 0.275f));
    }
    Engine::AudioSource* buzz = electricStrikeContinuous.Get();
    // The buzz begins 0.33 seconds in, so a stun of 0.5 seconds or less goes without it. The
    // delayed call tests its Ref, as the source may be gone by then.
    if (buzz != nullptr && props.stuntDuration > 0.5f) {
        buzz->transform()->SetPosition(StrikeRenderBreast(*target));
        buzz->SetPitch(Engine::Random::Range(0.8f, 1.2f));
        Engine::Ref<Engine::AudioSource> source(buzz);
        SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([source] {
                                                  if (source) {
                                                      source->Play();
                                                  }
                                              }),
                                              StrikeBuzzDelay);
    }
}

// Only the time is divided, not the damage: 2 seconds and 4 slices give hits at 0, 0.5, 1 and 1.5,
// each of the attack value times strikeDamage. A count of zero or less returns before the
// division. The attack value is read once, so later changes do not alter slices already scheduled.
void ElectricStrikeTargetController::ScheduleDamage() {
    Character::Hero* attacker = Manager ? Manager->Hero() : nullptr;
    Networking::NetworkCharacter* character = attacker != nullptr ? attacker->Character() : nullptr;
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    if (record == nullptr || props.strikeDamageCount <= 0) {
        return;
    }
    Character::DamageInfo damage;
    damage.aggressor = attacker;
    damage.damageType = Character::DamageType::Magic;
    damage.damageFlags = Character::DamageFlags::None;
    damage.value = Character::IMatchForHero::Get().AttackValue(*record) * props.strikeDamage;
    const float interval = props.stuntDuration / static_cast<float>(props.strikeDamageCount);
    const Engine::Ref<ElectricStrikeTargetController> self(this);
    const Engine::Ref<ElectricStrike> manager = Manager;
    for (int i = 0; i < props.strikeDamageCount; ++i) {
        // A slice for a hero or an electric strike gone by then is dropped.
        SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, manager, damage] {
                                                  Character::Hero* target = self ? self->Hero.Get() : nullptr;
                                                  if (target == nullptr || !manager) {
                                                      return;
                                                  }
                                                  if (Character::StatusHandler* status = target->Status()) {
                                                      status->AddDamage(damage);
                                                  }
                                              }),
                                              interval * static_cast<float>(i));
    }
}

void ElectricStrikeTargetController::InfectionCheck() {
    Character::Hero* self = Hero.Get();
    ElectricStrike* manager = Manager.Get();
    if (self == nullptr || manager == nullptr || !IsStrikeCandidateHealthy(*self)) {
        return;
    }
    const float now = Engine::Time::time();
    const std::uint8_t team = Targeted::TeamOf(*self);
    const Engine::Vector3 from = strikeOrgan ? strikeOrgan->position() : StrikeRenderBreast(*self);
    ElectricStrikeTargetController* best = nullptr;
    // The radius is the first distance to beat: with a radius of 5, teammates at 6 and 5 are
    // ignored, and one at 3 replaces one at 4.
    float bestDistance = infectionRadius;
    for (ElectricStrikeTargetController* candidate : Spawned) {
        const Character::Hero* other = candidate->Hero.Get();
        // A candidate still being struck has an endTime ahead of now, so the difference is
        // negative and the cooldown test skips it too. One whose stun ended at 12.2 becomes
        // available at 12.7.
        if (candidate == this || other == nullptr || Targeted::TeamOf(*other) != team ||
            now - candidate->endTime < InfectionCooldown) {
            continue;
        }
        const float distance = Engine::Vector3::Distance(StrikeRenderBreast(*other), from);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    if (best != nullptr) {
        manager->SendInfect(*this, *best);
    }
}

} // namespace Vorn::Gameplay::Super
