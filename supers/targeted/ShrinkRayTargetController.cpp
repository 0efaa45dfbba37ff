/*
 * Takes one target hero through a strike by the clock: Strike writes the phase boundaries as
 * absolute times, and FixedUpdate asks NextState which phase they give for now. SetState passes
 * real changes on to OnStateChanged, which does the one-off work, while the cast, attack and decay
 * also have work in each step. The body swap and the damage factor are handled before the headless
 * exit; ray, sounds and part animation come after it. A strike enables the component, and a step
 * that finds None past the end time disables it again.
 */
#include "supers/targeted/ShrinkRayTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/TaskMaster.h"
#include "hero/Hero.h"
#include "hero/HeroPhysicsScaler.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/Superpower.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/targeted/ShrinkRay.h"
#include "supers/targeted/TargetedUse.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Super {
namespace {

constexpr const char* ShrinkBodyKey = "shrink_body";
/// Share of an attack (or decay) in which the parts pop; the rest is the whole body's resize.
constexpr float ShrinkPartsShare = 0.7f;

} // namespace

float ShrinkRayTargetController::Fraction(float value) {
    return value - std::floor(value);
}

// Looks in the syncher's render body, not in the physics body under hero->Body. Null when the
// hero, its syncher or the bone is absent, so callers have to test it.
Engine::Transform* ShrinkRayTargetController::RenderBone(Character::Hero* hero, Organ organ) {
    Character::HeroTransformSyncher* syncher = hero != nullptr ? hero->Syncher() : nullptr;
    return syncher != nullptr ? syncher->GetBodyPart(organ) : nullptr;
}

std::optional<Engine::Vector3> ShrinkRayTargetController::RenderBreast(Character::Hero* hero) {
    const Engine::Transform* breast = RenderBone(hero, Organ::Breast);
    return breast != nullptr ? std::optional(breast->position()) : std::nullopt;
}

ShrinkRayTargetController::ShrinkRayTargetController()
    : scaleAnimationOrgans{Organ::Head, Organ::LeftShoulder, Organ::RightShoulder, Organ::LeftFemur,
                           Organ::RightFemur} {}

// Copies the same fields that DesignerFields lists; a new designer field needs a line in both, or
// assignment leaves it behind.
ShrinkRayTargetController& ShrinkRayTargetController::operator=(const ShrinkRayTargetController& other) {
    MonoSpawnable::operator=(other);
    shrinkEffectCircles = other.shrinkEffectCircles;
    rayLineRenderer = other.rayLineRenderer;
    raySfx = other.raySfx;
    popSfx = other.popSfx;
    startCircleCurve = other.startCircleCurve;
    endCircleCurve = other.endCircleCurve;
    rayLineCurve = other.rayLineCurve;
    shrinkCircleSpeed = other.shrinkCircleSpeed;
    blueCircleColor = other.blueCircleColor;
    redCircleColor = other.redCircleColor;
    return *this;
}

const Engine::FieldTable& ShrinkRayTargetController::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("shrinkEffectCircles", &ShrinkRayTargetController::shrinkEffectCircles)
            .Field("rayLineRenderer", &ShrinkRayTargetController::rayLineRenderer)
            .Field("raySfx", &ShrinkRayTargetController::raySfx)
            .Field("popSfx", &ShrinkRayTargetController::popSfx)
            .Field("startCircleCurve", &ShrinkRayTargetController::startCircleCurve)
            .Field("endCircleCurve", &ShrinkRayTargetController::endCircleCurve)
            .Field("rayLineCurve", &ShrinkRayTargetController::rayLineCurve)
            .Field("shrinkCircleSpeed", &ShrinkRayTargetController::shrinkCircleSpeed)
            .Field("blueCircleColor", &ShrinkRayTargetController::blueCircleColor)
            .Field("redCircleColor", &ShrinkRayTargetController::redCircleColor);
    return table;
}

void ShrinkRayTargetController::Awake() {
    MonoSpawnable::Awake();
    if (Engine::LineRenderer* line = rayLineRenderer.Get()) {
        // One point per position the line was designed with. RayStep overwrites them in place;
        // without a line the list stays empty and RayStep skips the wave.
        rayLinePositions.assign(static_cast<std::size_t>(line->positionCount()), Engine::Vector3::zero);
    }
    if (Character::Superpower::IsHeadless && ISuperPresentation::Get().OptimiseForServer(*gameObject())) {
        return;
    }
    ShowRay(false);
}

void ShrinkRayTargetController::OnDestroy() {
    MonoSpawnable::OnDestroy();
    // Has to come before Stop, which clears the state tested here. The factor is set directly
    // because OnStateChanged returns early on a controller that is being destroyed.
    if (state != ShrinkState::None) {
        // The record outlives the hero: a hero gone while small must not leave its player weaker.
        SetAttackMultiplier(1.0f);
    }
    Stop();
    if (followsSlowMotion_) {
        followsSlowMotion_ = false;
        if (Character::Hero* target = Hero.Get()) {
            ISuperPresentation::Get().ForgetSlowMotionEnd(*target, this);
        }
    }
}

void ShrinkRayTargetController::SetUp(Character::Hero& target) {
    Hero = &target;
    transform()->SetParent(target.transform(), false);
    SetEnabled(false);
    Initialize();
    if (Character::Superpower::IsHeadless) {
        return;
    }
    // Red when the hero to be struck is on the local team, blue otherwise. Chosen here and not in
    // Strike, so it reflects the teams at SetUp.
    const bool ownTeam = Teams::LocalTeam() == Targeted::TeamOf(target);
    const Engine::Color color = ownTeam ? redCircleColor : blueCircleColor;
    for (const auto& circle : shrinkEffectCircles) {
        if (Engine::MeshRenderer* renderer = circle.Get()) {
            if (const auto material = renderer->material()) {
                material->SetColor(color);
            }
        }
    }
    if (Engine::LineRenderer* line = rayLineRenderer.Get()) {
        line->SetEndColor(color);
    }
    // The callback holds a Ref and not `this`, so a slow motion that ends after the controller is
    // gone finds null and does nothing.
    Engine::Ref<ShrinkRayTargetController> self(this);
    followsSlowMotion_ = ISuperPresentation::Get().FollowSlowMotionEnd(target, this, [self] {
        if (ShrinkRayTargetController* controller = self.Get()) {
            controller->ResetParts();
        }
    });
    if (!followsSlowMotion_) {
        Engine::Debug::LogError("SlowMotionEffect is not found");
    }
}

// Each boundary builds on the one before. With the default tuning a strike at 100 s casts until
// 101.5, attacks until 103.5, sustains until 113.5 and decays until 115.5. The tuning is copied,
// so later changes to the shrink ray's Props do not touch a strike under way.
void ShrinkRayTargetController::Strike(ShrinkRay& superpower) {
    Manager = &superpower;
    props = superpower.Props;
    const float now = Engine::Time::time();
    projectileCastTime = now;
    attackTime = now + PROJECTILE_CAST_DURATION;
    sustainTime = attackTime + ATTACK_DURATION;
    decayTime = sustainTime + props.shrinkDuration;
    endTime = decayTime + DECAY_DURATION;
    SetEnabled(true);
    Character::Hero* target = Hero.Get();
    // The small body is made at the start of the cast, 3.5 s before Sustain swaps it in, and only
    // if the scaler has none at this scale yet.
    if (target != nullptr && target->IsActive()) {
        heroScaler = Character::HeroPhysicsScaler::Get(*target);
        if (heroScaler && !heroScaler->HasScaledBody(props.shrinkScale)) {
            heroScaler->CreateScaledBody(props.shrinkScale);
        }
    }
    // Busy from the strike on, not from the next physics step: a second use in between must not pick
    // this hero again.
    SetState(NextState(now));
}

// Does nothing when idle. Moving endTime to now makes EndTime report the moment of the stop, and
// the next physics step, finding None past it, disables the component.
void ShrinkRayTargetController::Stop() {
    if (state == ShrinkState::None) {
        return;
    }
    SetState(ShrinkState::None);
    projectileCastTime = 0.0f;
    attackTime = 0.0f;
    sustainTime = 0.0f;
    decayTime = 0.0f;
    endTime = Engine::Time::time();
}

bool ShrinkRayTargetController::TargetSimulated() const {
    const Character::Hero* target = Hero.Get();
    return target != nullptr && target->IsActive();
}

void ShrinkRayTargetController::FixedUpdate() {
    if (Hero.Get() == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    // The state is brought up to date first, so the switch acts on the phase this step belongs to:
    // on entry to Attack the parts are already shuffled when AnimateParts moves them.
    SetState(NextState(now));
    switch (state) {
    case ShrinkState::ProjectileCasting:
        CastStep(now);
        break;
    case ShrinkState::Attack:
        if (!Character::Superpower::IsHeadless) {
            AnimateParts(Engine::Mathf::InverseLerp(attackTime, sustainTime, now), 1.0f, props.shrinkScale);
        }
        break;
    case ShrinkState::Decay:
        if (!Character::Superpower::IsHeadless) {
            AnimateParts(Engine::Mathf::InverseLerp(decayTime, endTime, now), props.shrinkScale, 1.0f);
        }
        break;
    case ShrinkState::None:
        if (now >= endTime) {
            // The strike is over: nothing to do until the next one.
            SetEnabled(false);
        }
        break;
    case ShrinkState::Sustain:
        break;
    }
}

// Tests the boundaries from earliest to latest, so the first one still ahead names the phase: in a
// strike at 100 s, 102 is past 101.5 but before 103.5, hence Attack. A phase owns its start but
// not its end. Past endTime this is more than a query, as it may itself swap the physics body back
// to full size.
ShrinkState ShrinkRayTargetController::NextState(float now) {
    if (now < projectileCastTime) {
        return ShrinkState::None;
    }
    if (now < attackTime) {
        return ShrinkState::ProjectileCasting;
    }
    if (now < sustainTime) {
        return ShrinkState::Attack;
    }
    if (now < decayTime) {
        return ShrinkState::Sustain;
    }
    if (now < endTime) {
        return ShrinkState::Decay;
    }
    Character::Hero* target = Hero.Get();
    // Where the hero is not simulated there is no physics body to wait for, so the strike ends by
    // the clock alone, possibly sooner than on the simulating machine.
    if (!TargetSimulated()) {
        return ShrinkState::None;
    }
    if (Engine::Mathf::Approximately(target->Body.scale, 1.0f)) {
        return ShrinkState::None;
    }
    Engine::Vector3 pelvis;
    if (heroScaler && heroScaler->IsItSafeToScale(1.0f, pelvis)) {
        heroScaler->ScaleBody(1.0f, pelvis);
        return ShrinkState::None;
    }
    // No room to grow yet: stay small and look again next step.
    return state;
}

// Drops repeats: NextState names the same phase step after step, and without this test its sounds,
// flashes and shuffles would start again each time. The member is written first because
// OnStateChanged reads it.
void ShrinkRayTargetController::SetState(ShrinkState next) {
    if (next == state) {
        return;
    }
    state = next;
    OnStateChanged();
}

void ShrinkRayTargetController::OnStateChanged() {
    if (IsBeingDestroyed()) {
        return;
    }
    Character::Hero* target = Hero.Get();
    Character::HeroTransformSyncher* syncher = target != nullptr ? target->Syncher() : nullptr;
    const float now = Engine::Time::time();
    if (state == ShrinkState::None && syncher != nullptr) {
        syncher->SetScale(1.0f);
    }
    if (state == ShrinkState::Sustain) {
        // The physics swap belongs to the machine that simulates the hero, with movement held for
        // 0.05 s around it; the render scale below is set wherever there is a syncher.
        if (TargetSimulated()) {
            target->Movement.disableUntil = now + 0.05f;
            const Engine::Transform* pelvis = target->Body.Pelvis.trans.Get();
            const float scale = Character::HeroPhysicsScaler::RoundScale(props.shrinkScale);
            // A scale of 1 keeps the hero's own body: there is nothing to swap.
            if (heroScaler && pelvis != nullptr && !Engine::Mathf::Approximately(target->Body.scale, scale)) {
                heroScaler->ScaleBody(scale, pelvis->position());
            }
        }
        if (syncher != nullptr) {
            syncher->SetScale(props.shrinkScale);
        }
    }
    // Decay counts as small because the physics body still is, even while it waits past endTime
    // for room. The damage factor therefore returns to 1 with the change to None, not when the
    // render body has grown.
    const bool small = state == ShrinkState::Sustain || state == ShrinkState::Decay;
    SetAttackMultiplier(small ? props.shrinkedDamageMultiplier : 1.0f);

    if (Character::Superpower::IsHeadless || target == nullptr) {
        return;
    }
    ShrinkRay* manager = Manager.Get();
    const float volume = Targeted::LocalVolume(manager != nullptr ? manager->Hero() : nullptr, target);
    switch (state) {
    case ShrinkState::ProjectileCasting: {
        const auto attackerBreast = RenderBreast(manager != nullptr ? manager->Hero() : nullptr);
        raySfx.PlayWithMultipliedVolume(volume, 1.0f, std::nullopt, attackerBreast);
        // Timed from the cast's start, which the first physics step may enter a little later.
        for (int i = 0; i < 3; ++i) {
            FlashLater(projectileCastTime + 0.4995f + 0.3f * static_cast<float>(i) - now);
        }
        ShowRay(true);
        break;
    }
    case ShrinkState::Attack: {
        ShuffleParts();
        ShowRay(false);
        // Five organs give two pops, since 5 / 2 drops the remainder: one at 0 s and one at 0.7 /
        // 5 * 4 = 0.56 s. Entry to Sustain adds another.
        const float n = static_cast<float>(scaleAnimationOrgans.size());
        for (std::size_t i = 0; i < scaleAnimationOrgans.size() / 2; ++i) {
            PopLater(ShrinkPartsShare / n * static_cast<float>(i) * 4.0f);
        }
        break;
    }
    case ShrinkState::Sustain:
        // The last attack step may fall short of sustainTime and leave bones off their normal
        // scale, so they are put back exactly here.
        ResetParts();
        PlayPop();
        break;
    case ShrinkState::Decay:
        ShuffleParts();
        break;
    case ShrinkState::None:
        ShowRay(false);
        ResetParts();
        PlayPop();
        break;
    }
}

// `target` goes untested because FixedUpdate has already returned for a missing hero. The gesture
// moves physics bodies, so it needs an active attacker; the ray is drawn without one too.
void ShrinkRayTargetController::CastStep(float now) {
    Character::Hero* target = Hero.Get();
    ShrinkRay* manager = Manager.Get();
    Character::Hero* attacker = manager != nullptr ? manager->Hero() : nullptr;
    if (attacker == nullptr) {
        return;
    }
    if (attacker->IsActive()) {
        Targeted::ThrowGesture(*attacker, *target, Targeted::ThrowHands::Both);
    }
    if (!Character::Superpower::IsHeadless) {
        RayStep(now);
    }
}

// Draws one step of the ray from the cast's progress c. Hands and breast are read anew each step,
// so the ray follows both heroes; if one is missing, the last drawing stays.
void ShrinkRayTargetController::RayStep(float now) {
    Character::Hero* attacker = Manager ? Manager->Hero() : nullptr;
    const Engine::Transform* leftHand = RenderBone(attacker, Organ::LeftHand);
    const Engine::Transform* rightHand = RenderBone(attacker, Organ::RightHand);
    const auto breast = RenderBreast(Hero.Get());
    if (leftHand == nullptr || rightHand == nullptr || !breast) {
        return;
    }
    const float c = Engine::Mathf::InverseLerp(projectileCastTime, attackTime, now);
    const Engine::Vector3 start = (leftHand->position() + rightHand->position()) * 0.5f;
    const Engine::Vector3 target = *breast;
    Engine::Vector3 end = target;
    // The ray ends 0.2 units in front of the breast. Any closer and that point would lie behind
    // the hands, so the breast itself is used.
    if (Engine::Vector3::Distance(target, start) > 0.2f) {
        end = target + (start - target).Normalized() * 0.2f;
    }
    // The ray reaches the target in the first third of the cast.
    const Engine::Vector3 tip = Engine::Vector3::Lerp(start, end, Engine::Mathf::Clamp01(3.0f * c));

    const std::size_t count = shrinkEffectCircles.size();
    // Circle k covers only its own share of the ray; when phase wraps, it jumps back to where
    // circle k - 1 has just arrived, which looks like an unbroken stream. With speed 15, four
    // circles and c = 0.5, phase is Fraction(7.5) = 0.5 and circle 1 stands at 0.25 + 0.5 / 4 =
    // 0.375 of the way to the tip.
    const float phase = Fraction(c * shrinkCircleSpeed);
    for (std::size_t k = 0; k < count; ++k) {
        Engine::MeshRenderer* circle = shrinkEffectCircles[k].Get();
        if (circle == nullptr) {
            continue;
        }
        const float n = static_cast<float>(count);
        const float from = static_cast<float>(k) / n;
        const float to = static_cast<float>(k + 1) / n;
        const Engine::Vector3 position = Engine::Vector3::Lerp(Engine::Vector3::Lerp(start, tip, from),
                                                               Engine::Vector3::Lerp(start, tip, to), phase);
        Engine::Transform* trans = circle->transform();
        trans->SetPosition(position);
        const Engine::Vector3 facing = target - position;
        if (facing.Magnitude() > 0.00001f) {
            trans->SetRotation(Engine::Quaternion::LookRotation(facing));
        }
        const float x = from + phase / n;
        const float scale = Engine::Mathf::Lerp(startCircleCurve.Evaluate(x), endCircleCurve.Evaluate(x), c);
        trans->SetLocalScale({scale, scale, scale});
    }

    Engine::LineRenderer* line = rayLineRenderer.Get();
    if (line == nullptr || rayLinePositions.empty()) {
        return;
    }
    Engine::Vector3 head = tip;
    if (Engine::Vector3::Distance(start, tip) > 5.0f) {
        head = start + (tip - start).Normalized() * 5.0f;
    }
    const float m = static_cast<float>(rayLinePositions.size());
    const float wave = 5.0f * Fraction(now);
    for (std::size_t i = 0; i < rayLinePositions.size(); ++i) {
        const float along = static_cast<float>(i) / m;
        Engine::Vector3 point = Engine::Vector3::Lerp(start, head, along);
        const float distance = Engine::Vector3::Distance(point, start);
        // The sine takes the distance minus a value that grows by 5 each second, so crests run
        // outwards from the hands; the curve shapes their height along the line.
        point.y += 0.2f * rayLineCurve.Evaluate(along) * std::sin(10.0f * (distance - wave));
        rayLinePositions[i] = point;
    }
    line->SetPositions(rayLinePositions);
}

void ShrinkRayTargetController::AnimateParts(float t, float from, float to) {
    Character::Hero* target = Hero.Get();
    Character::HeroTransformSyncher* syncher = target != nullptr ? target->Syncher() : nullptr;
    if (syncher == nullptr || from <= 0.0f) {
        return;
    }
    // Rises from 0 to 1 over the first 70% of the phase and falls back over the rest; each pair
    // follows it from its own threshold. Five parts start at 0, 0.28 and 0.56, the last one alone,
    // and take 0.1 each. Shrinking from 1 to 0.5 at t = 0.85, the envelope is 0.5: the last part
    // is back at 1, both pairs are at 0.5 and the body is at 0.75.
    const float envelope = t < ShrinkPartsShare
                               ? Engine::Mathf::Clamp01(t / ShrinkPartsShare)
                               : 1.0f - Engine::Mathf::Clamp01((t - ShrinkPartsShare) / 0.3f);
    const float n = static_cast<float>(scaleAnimationOrgans.size());
    const float window = std::min(ShrinkPartsShare / n, 0.1f);
    for (std::size_t i = 0; i < scaleAnimationOrgans.size(); ++i) {
        Engine::Transform* bone = syncher->GetBodyPart(scaleAnimationOrgans[i]);
        if (bone == nullptr) {
            continue;
        }
        const float begin = ShrinkPartsShare / n * 2.0f * static_cast<float>(i / 2);
        // A part scales on top of the body, which holds `from` while the parts pop, hence the
        // ratio: growing from 0.5 to 1 takes a part to 2.
        const float scale = 1.0f + (to / from - 1.0f) * Engine::Mathf::Clamp01((envelope - begin) / window);
        bone->SetLocalScale({scale, scale, scale});
    }
    if (t > ShrinkPartsShare) {
        syncher->SetScale(from + (to - from) * Engine::Mathf::Clamp01(1.0f - envelope));
    }
}

void ShrinkRayTargetController::ResetParts() {
    for (const Organ organ : scaleAnimationOrgans) {
        if (Engine::Transform* bone = RenderBone(Hero.Get(), organ)) {
            bone->SetLocalScale(Engine::Vector3::one);
        }
    }
}

// A Fisher-Yates shuffle that relies on Range leaving out its upper bound, so j stays below i. It
// runs on entry to a phase and not in each step, because AnimateParts forms its pairs from this
// order.
void ShrinkRayTargetController::ShuffleParts() {
    for (std::size_t i = scaleAnimationOrgans.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(i)));
        std::swap(scaleAnimationOrgans[i - 1], scaleAnimationOrgans[j]);
    }
}

void ShrinkRayTargetController::ShowRay(bool shown) {
    if (Engine::LineRenderer* line = rayLineRenderer.Get()) {
        line->gameObject()->SetActive(shown);
    }
    for (const auto& circle : shrinkEffectCircles) {
        if (Engine::MeshRenderer* renderer = circle.Get()) {
            renderer->gameObject()->SetActive(shown);
        }
    }
}

void ShrinkRayTargetController::SetAttackMultiplier(float value) {
    Character::Hero* target = Hero.Get();
    Networking::NetworkCharacter* character = target != nullptr ? target->Character() : nullptr;
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    if (record != nullptr) {
        record->AttackMultipliers.Set(ShrinkBodyKey, value);
    }
}

void ShrinkRayTargetController::PlayPop() {
    if (popSfx.IsEmpty()) {
        return;
    }
    const auto breast = RenderBreast(Hero.Get());
    ShrinkRay* manager = Manager.Get();
    const float volume = Targeted::LocalVolume(manager != nullptr ? manager->Hero() : nullptr, Hero.Get());
    const auto index = Engine::Random::Range(0, static_cast<std::int32_t>(popSfx.sounds.size()));
    popSfx.sounds[static_cast<std::size_t>(index)].PlayWithMultipliedVolume(volume, 1.0f, std::nullopt,
                                                                            breast);
}

// The task may run after either object is gone, so it holds Refs to both instead of pointers.
void ShrinkRayTargetController::FlashLater(float delay) {
    Engine::Ref<Character::Hero> target = Hero;
    Engine::Ref<ShrinkRayTargetController> self(this);
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([target, self] {
                                              if (target && self) {
                                                  ISuperPresentation::Get().FlashDamage(*target);
                                              }
                                          }),
                                          delay);
}

void ShrinkRayTargetController::PopLater(float delay) {
    Engine::Ref<ShrinkRayTargetController> self(this);
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self] {
                                              if (ShrinkRayTargetController* controller = self.Get()) {
                                                  controller->PlayPop();
                                              }
                                          }),
                                          delay);
}

} // namespace Vorn::Gameplay::Super
