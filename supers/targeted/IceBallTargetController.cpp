/*
 * Carries one hero through a freeze: the aim and the sphere's flight, the encasing, the full
 * freeze and the thaw. Freeze lays the phase ends out in advance, FixedUpdate picks the phase by
 * comparing the clock with them, and damage or fire moves only the last one, through
 * ModifySustainTime. SetFreezeValue brakes and colours the target, while crystals, sphere and
 * sounds are left out on headless machines. Unfreeze ends the freeze and restores gravity and
 * colour. SetUp must come before Freeze, since it binds the hero and builds the crystals.
 */
#include "supers/targeted/IceBallTargetController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Ease.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroPhysicsScaler.h"
#include "hero/HeroPresentation.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/RangeFields.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/WorldEvents.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/TargetedUse.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

using Character::HeroRenderBones;

// The emission colour at freeze value 0, and the one BreakIce puts back.
constexpr Engine::Color Unfrozen{0.0f, 0.0f, 0.0f, 1.0f};
/// The ice sphere's spin over its whole flight, in degrees.
constexpr float SphereSpin = 540.0f;
/// No pitch or loop override.
constexpr float OwnPitch = -10.0f;

// Empty without a hero or a known breast position; each caller picks its own fallback.
std::optional<Engine::Vector3> RenderBreast(const Character::Hero* hero) {
    return hero != nullptr ? hero->BreastPosition() : std::nullopt;
}

/// Every body part's rigid body of one body.
template <class F>
void ForEachBody(Character::HumanoidBodyParts& body, F&& act) {
    for (Character::BodyPart* part : body.All) {
        if (Engine::Rigidbody* rigid = part != nullptr ? part->rigid.Get() : nullptr) {
            act(*rigid);
        }
    }
}

} // namespace

IceBallTargetController& IceBallTargetController::operator=(const IceBallTargetController& other) {
    // The fields below are the ones DesignerFields lists; a new designer field has to go into both
    // places. The target, the crystals and the freeze in progress are not copied.
    MonoSpawnable::operator=(other);
    iceSphere = other.iceSphere;
    iceSphereMesh = other.iceSphereMesh;
    splashParticles = other.splashParticles;
    iceBrakeParticles = other.iceBrakeParticles;
    iceParticlePrefabs = other.iceParticlePrefabs;
    iceBallCast = other.iceBallCast;
    iceBallImpact = other.iceBallImpact;
    iceBallCrashAnticipation = other.iceBallCrashAnticipation;
    iceBallCrash = other.iceBallCrash;
    frozenColor = other.frozenColor;
    iceParticleCount = other.iceParticleCount;
    iceParticleScaleRange = other.iceParticleScaleRange;
    return *this;
}

const Engine::FieldTable& IceBallTargetController::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("iceSphere", &IceBallTargetController::iceSphere)
            .Field("iceSphereMesh", &IceBallTargetController::iceSphereMesh)
            .Field("splashParticles", &IceBallTargetController::splashParticles)
            .Field("iceBrakeParticles", &IceBallTargetController::iceBrakeParticles)
            .Field("iceParticlePrefabs", &IceBallTargetController::iceParticlePrefabs)
            .Field("iceBallCast", &IceBallTargetController::iceBallCast)
            .Field("iceBallImpact", &IceBallTargetController::iceBallImpact)
            .Field("iceBallCrashAnticipation", &IceBallTargetController::iceBallCrashAnticipation)
            .Field("iceBallCrash", &IceBallTargetController::iceBallCrash)
            .Field("frozenColor", &IceBallTargetController::frozenColor)
            .Field("iceParticleCount", &IceBallTargetController::iceParticleCount)
            .Field("iceParticleScaleRange", &IceBallTargetController::iceParticleScaleRange);
    return table;
}

void IceBallTargetController::SetUp(Character::Hero& target) {
    Hero = &target;
    transform()->SetParent(target.transform(), false);
    if (!Character::Superpower::IsHeadless) {
        cachedMesh_ = std::make_shared<Engine::Mesh>();
        particles_.clear();
        const auto prefabCount = static_cast<std::int32_t>(iceParticlePrefabs.size());
        // With no prefabs the loop does not run, so no index is drawn from an empty list. An empty
        // slot in the list is skipped, which leaves fewer crystals than iceParticleCount.
        for (std::int32_t i = 0; i < iceParticleCount && prefabCount > 0; ++i) {
            const Engine::Transform* prefab = iceParticlePrefabs[Engine::Random::Range(0, prefabCount)].Get();
            if (prefab == nullptr) {
                continue;
            }
            Engine::GameObject* crystal = Engine::Instantiate(prefab->gameObject(), transform());
            crystal->SetName("ice_particle_" + std::to_string(i));
            crystal->SetActive(false);
            Character::SuperCoolEffect::DefineStates(*crystal->transform());
            ClingedParticle particle;
            particle.trans = crystal->transform();
            // Gives each crystal its own offset in the shake of SustainStep, so that they do not
            // move in step.
            particle.random01 = Engine::Random::InsideUnitSphere();
            particles_.push_back(particle);
        }
        if (auto bones = targetBones_.Get(target); bones && splashParticles) {
            // The splash hangs on the head bone, where the sphere lands, and so no longer sits
            // under this object; OnDestroy has to remove it separately.
            splashParticles->transform()->SetParent((*bones)[HeroRenderBones::Head], false);
            splashParticles->transform()->SetLocalPosition(Engine::Vector3::zero);
        }
        // They play only when a freeze asks, whatever their templates start with.
        for (Engine::ParticleSystem* system : {splashParticles.Get(), iceBrakeParticles.Get()}) {
            if (system != nullptr) {
                system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            }
        }
        // PlaceCrystals activates the crystals it places, so hiding them has to come after it.
        PlaceCrystals();
        ShowCrystals(false);
        if (iceSphere) {
            iceSphere->gameObject()->SetActive(false);
        }
    }
    SetEnabled(false);
}

// Sets out the whole timeline from now. With breasts 6 metres apart and a speed of 12 the flight
// takes 0.5 seconds; if the throw leaves at 10, an attackDuration of 0.5 and a sustainDuration of
// 4.5 put the impact at 10.5, the full freeze at 11 and the thaw at 15.5. An unknown position
// counts as distance 0, and MinFlight then sets the flight time.
void IceBallTargetController::Freeze(IceBall& superpower) {
    manager_ = &superpower;
    props_ = superpower.Props;
    // Set at the throw, not at the impact, so the hero already counts as frozen while the sphere
    // is in the air.
    isFrozen_ = true;
    const float now = Engine::Time::time();
    projectileCastTime_ = now + HAND_AIM_DURATION;
    const Character::Hero* attacker = superpower.Hero();
    const auto from = RenderBreast(attacker);
    const auto to = RenderBreast(Hero.Get());
    const float distance = from && to ? Engine::Vector3::Distance(*from, *to) : 0.0f;
    const float flight = std::max(distance / props_.projectileSpeed, MinFlight);
    freezeTime_ = projectileCastTime_ + flight;
    attackTime_ = freezeTime_ + props_.attackDuration;
    sustainTime_ = attackTime_ + props_.sustainDuration;
    particleShakeTrauma_ = 0.0f;
    SetEnabled(true);
    Subscribe();
    if (!Character::Superpower::IsHeadless && from) {
        iceBallCast.Play(LocalVolume(), OwnPitch, std::nullopt, *from);
    }
}

void IceBallTargetController::FixedUpdate() {
    if (!isFrozen_ || Hero == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    // Runs ahead of the choice of phase and on each step, because the sphere is put away only
    // after its flight, when the phase has already moved on.
    ProjectileStep(now);
    FreezeState next = FreezeState::None;
    if (now < freezeTime_) {
        next = FreezeState::Anticipating;
    } else if (now < attackTime_) {
        next = FreezeState::Attack;
    } else if (now < sustainTime_) {
        next = FreezeState::Sustain;
    }
    // EnterState runs once per change; the steps below run each time.
    if (next != state_) {
        state_ = next;
        EnterState(next);
    }
    switch (state_) {
    case FreezeState::Attack:
        AttackStep(now);
        break;
    case FreezeState::Sustain:
        SustainStep(now);
        break;
    case FreezeState::None:
        // The clock has passed sustainTime_, either on schedule or because ModifySustainTime
        // pulled it in.
        Unfreeze();
        break;
    case FreezeState::Anticipating:
        break;
    }
}

void IceBallTargetController::ProjectileStep(float now) {
    Character::Hero* target = Hero.Get();
    Character::Hero* attacker = Attacker();
    // The gesture covers the aim and the first MinFlight seconds of the flight, and only where the
    // attacker is active.
    if (attacker != nullptr && attacker->IsActive() && now < projectileCastTime_ + MinFlight) {
        Targeted::ThrowGesture(*attacker, *target, Targeted::ThrowHands::Both);
    }
    if (Character::Superpower::IsHeadless) {
        return;
    }
    if (now >= projectileCastTime_ && now < freezeTime_) {
        const auto head = TargetHead();
        // The launch is set up once per flight: iceBallCasting_ fixes the starting point, so the
        // path does not shift with the attacker's hands afterwards. BreakIce clears the flag.
        if (!iceBallCasting_ && manager_ != nullptr && head) {
            if (iceSphere) {
                iceSphere->gameObject()->SetActive(true);
            }
            if (iceSphereMesh) {
                iceSphereMesh->SetEnabled(true);
            }
            iceBallCasting_ = true;
            if (const auto bones = attacker != nullptr ? HeroRenderBones::Of(*attacker) : std::nullopt) {
                const Engine::Vector3 hands = ((*bones)[HeroRenderBones::LeftHand]->position() +
                                               (*bones)[HeroRenderBones::RightHand]->position()) *
                                              0.5f;
                const Engine::Vector3 aim =
                    (*head - (*bones)[HeroRenderBones::Head]->position()).Normalized();
                // Starts between the hands, 0.15 toward the target's head and 0.2 up. Without the
                // attacker's bones it starts at the attacker's breast, and failing that at the
                // target's head, which leaves a path of no length.
                iceBallCastPosition_ = hands + aim * 0.15f + Engine::Vector3(0.0f, 0.2f, 0.0f);
            } else {
                iceBallCastPosition_ = RenderBreast(attacker).value_or(*head);
            }
            if (iceSphere) {
                iceSphere->SetPosition(iceBallCastPosition_);
                iceSphere->LookAt(*head);
            }
        }
        if (iceBallCasting_ && iceSphere && head) {
            const float t = Engine::Mathf::InverseLerp(projectileCastTime_, freezeTime_, now);
            // InCubic starts slowly and lands fast: halfway through the flight e is 0.125, an
            // eighth of the way. The head is read again on each step, so the sphere still meets a
            // target that moves.
            const float e = Engine::Evaluate(Engine::Ease::InCubic, t);
            iceSphere->SetPosition(Engine::Vector3::Lerp(iceBallCastPosition_, *head, e));
            const Engine::Vector3 axis =
                Engine::Vector3::Cross(Engine::Vector3::up, *head - iceSphere->position());
            iceSphere->Rotate(axis.Normalized(), e * SphereSpin, Engine::Space::Self);
        }
    } else if (now >= freezeTime_ && iceSphereMesh && iceSphereMesh->enabled()) {
        iceSphereMesh->SetEnabled(false);
        if (splashParticles) {
            splashParticles->Play();
        }
    }
}

void IceBallTargetController::EnterState(FreezeState state) {
    // Only the impact has one-off effects; the other phases do their work in the step methods.
    if (state != FreezeState::Attack || manager_ == nullptr) {
        return;
    }
    Character::Hero* target = Hero.Get();
    // The impact damage is dealt only where the target is active, while the freeze event below is
    // raised on each machine that runs this.
    if (target->IsActive() && props_.freezeDamage > 0.01f) {
        DealDamage(props_.freezeDamage);
    }
    const Engine::Vector3 breast = RenderBreast(target).value_or(target->transform()->position());
    WorldEvents::RaiseFreeze(breast, FreezeEventRadius);
    if (!Character::Superpower::IsHeadless) {
        iceBallImpact.Play(LocalVolume(), OwnPitch, std::nullopt, breast);
        // Placed again at each impact, so the crystals sit on the pose the hero has at that moment
        // and not on the one from SetUp.
        PlaceCrystals();
    }
}

void IceBallTargetController::AttackStep(float now) {
    const float t = Engine::Mathf::InverseLerp(freezeTime_, attackTime_, now);
    SetFreezeValue(t);
    if (Character::Superpower::IsHeadless) {
        return;
    }
    // OutBack overshoots 1 before it settles; the clamp cuts that off, so the crystals reach full
    // size early and then hold it.
    const float grown = Engine::Mathf::Clamp01(Engine::Evaluate(Engine::Ease::OutBack, t));
    for (const ClingedParticle& particle : particles_) {
        if (Engine::Transform* crystal = particle.trans.Get()) {
            crystal->SetLocalScale(Engine::Vector3::Lerp(Engine::Vector3::zero, particle.scale, grown));
        }
    }
}

void IceBallTargetController::SustainStep(float now) {
    SetFreezeValue(1.0f);
    SetGravity(false);
    if (Netcode::NetworkServer::active() && now > nextIterativeDamageTime_) {
        // The interval is a fraction of the sustain phase as it stands: 4.5 seconds and 0.25 give
        // 1.125 seconds between hits. A freeze shortened by damage also shortens the interval.
        nextIterativeDamageTime_ = now + (sustainTime_ - attackTime_) * props_.iterativeDamageInterval;
        if (props_.iterativeDamage > 0.01f && Attacker() != nullptr) {
            DealDamage(props_.iterativeDamage);
        }
    }
    if (Character::Superpower::IsHeadless) {
        return;
    }
    const Engine::Vector3 breast = RenderBreast(Hero.Get()).value_or(transform()->position());
    if (now > sustainTime_ - 0.1f && isCrashAnticipationPlaying_) {
        iceBallCrashAnticipation.Stop();
        isCrashAnticipationPlaying_ = false;
        iceBallCrash.PlayWithMultipliedVolume(LocalVolume(), OwnPitch, std::nullopt, breast);
    } else if (now > sustainTime_ - 1.0f && !isCrashAnticipationPlaying_) {
        isCrashAnticipationPlaying_ = true;
        iceBallCrashAnticipation.PlayWithMultipliedVolume(LocalVolume(), OwnPitch, std::nullopt, breast);
    }
    // The shake builds up over the last 1.5 seconds: with 0.75 seconds left the input is 0.5 and
    // InQuad gives 0.25.
    const float q = Engine::Evaluate(Engine::Ease::InQuad,
                                     Engine::Mathf::InverseLerp(sustainTime_ - 1.5f, sustainTime_, now));
    // The stronger of the two wins, so a hit's jolt, set to 1 by ModifySustainTime, is not cut
    // down by a weaker build-up.
    const float trauma = std::max(q, particleShakeTrauma_);
    if (trauma > 0.0f) {
        // Fades by one per second, so a full jolt lasts about a second. When it reaches 0 the
        // amplitude is 0 too, and that last pass puts the crystals back in place.
        particleShakeTrauma_ = Engine::Mathf::Clamp01(trauma - Engine::Time::fixedDeltaTime());
        const float amplitude = particleShakeTrauma_ * 0.04f;
        const float speed = particleShakeTrauma_ * 2.0f;
        for (const ClingedParticle& particle : particles_) {
            if (Engine::Transform* crystal = particle.trans.Get()) {
                const Engine::Vector3& r = particle.random01;
                // Offset from the stored position and not from the current one, so the shake does
                // not make the crystals drift.
                crystal->SetLocalPosition(particle.localPosition +
                                          Engine::Vector3(amplitude * std::sin((now + r.x) * speed),
                                                          amplitude * std::sin((now + r.y) * speed),
                                                          amplitude * std::sin((now + r.z) * speed)));
            }
        }
    }
}

// Applies a freeze strength from 0 to 1. The colour part runs on machines that are not headless,
// the hold and the brake only where the target is active.
void IceBallTargetController::SetFreezeValue(float value) {
    Character::Hero* target = Hero.Get();
    if (target == nullptr) {
        return;
    }
    if (!Character::Superpower::IsHeadless) {
        ISuperPresentation& presentation = ISuperPresentation::Get();
        if (const auto current = presentation.EmissionColor(*target)) {
            const Engine::Color goal = Engine::Color::Lerp(Unfrozen, frozenColor, value);
            // Covers a fifth of the remaining difference per call, so the colour trails behind the
            // goal; after five steps toward a fixed goal about two thirds of the change is done.
            presentation.SetEmissionColor(*target, Engine::Color::Lerp(*current, goal, 0.2f));
        }
    }
    if (!target->IsActive()) {
        return;
    }
    const float now = Engine::Time::time();
    // The hold grows with the strength: 0.5 reaches 0.3 seconds ahead and 1 reaches 0.8, renewed
    // on each step. At 0 the time already lies in the past, so Unfreeze adds no new hold.
    target->Movement.DisableUntil(now + value - 0.2f);
    // The most speed a body can lose per call: 0.1 at half strength, 0.2 at full. Bodies are
    // slowed to a stop over several steps, and at 0 their speeds stay as they are.
    const float brake = value * 0.2f;
    ForEachBody(target->Body, [brake](Engine::Rigidbody& rigid) {
        rigid.SetAngularVelocity(
            Engine::Vector3::MoveTowards(rigid.angularVelocity(), Engine::Vector3::zero, brake));
        rigid.SetVelocity(Engine::Vector3::MoveTowards(rigid.velocity(), Engine::Vector3::zero, brake));
    });
}

void IceBallTargetController::SetGravity(bool on) {
    Character::Hero* target = Hero.Get();
    if (target == nullptr || !target->IsActive()) {
        return;
    }
    auto set = [on](Engine::Rigidbody& rigid) { rigid.SetUseGravity(on); };
    // A scaler may keep several bodies for the same hero. All of them are switched, so none is
    // left with the other gravity setting; the hero's own Body is used only when no scaler has
    // any.
    for (Character::HeroPhysicsScaler* scaler : Character::HeroPhysicsScaler::Spawned) {
        if (scaler->Hero() == target && !scaler->ScaledBodies.empty()) {
            for (const auto& [scale, body] : scaler->ScaledBodies) {
                if (body != nullptr) {
                    ForEachBody(*body, set);
                }
            }
            return;
        }
    }
    ForEachBody(target->Body, set);
}

// Spreads the crystals over the skin in its current pose: it bakes the mesh, gives each crystal a
// random vertex and hangs it on the bone nearest to that point, so it moves with the limb. Without
// a skin, bones, a cached mesh or vertices the crystals stay where they were.
void IceBallTargetController::PlaceCrystals() {
    Character::Hero* target = Hero.Get();
    Engine::SkinnedMeshRenderer* skin = target != nullptr ? target->Refs.skinnedMeshRenderer.Get() : nullptr;
    const auto bones = target != nullptr ? targetBones_.Get(*target) : std::nullopt;
    if (skin == nullptr || !bones || cachedMesh_ == nullptr) {
        return;
    }
    skin->BakeMesh(*cachedMesh_);
    const auto& vertices = cachedMesh_->vertices();
    if (vertices.empty()) {
        return;
    }
    // Vertices are divided by the body scale before TransformPoint, so at a scale of 2 a height of
    // 3 becomes 1.5. A scale of 0 counts as 1, which avoids dividing by zero.
    const float bodyScale = target->Body.scale != 0.0f ? target->Body.scale : 1.0f;
    for (ClingedParticle& particle : particles_) {
        Engine::Transform* crystal = particle.trans.Get();
        if (crystal == nullptr) {
            continue;
        }
        const Engine::Vector3 vertex = vertices[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<std::int32_t>(vertices.size())))];
        const Engine::Vector3 point = skin->transform()->TransformPoint(vertex / bodyScale);
        Engine::Transform* nearest = nullptr;
        float nearestSqr = std::numeric_limits<float>::infinity();
        for (Engine::Transform* bone : bones->All) {
            const float sqr = (bone->position() - point).SqrMagnitude();
            if (sqr < nearestSqr) {
                nearest = bone;
                nearestSqr = sqr;
            }
        }
        crystal->SetParent(transform(), false);
        // Starts at no size; AttackStep grows the crystal toward particle.scale.
        crystal->SetLocalScale(Engine::Vector3::zero);
        const float size = iceParticleScaleRange.Random();
        particle.scale = Engine::Vector3(size, size, size);
        crystal->SetParent(nearest, true);
        crystal->SetPositionAndRotation(point, Engine::Random::RotationUniform());
        // Read after the crystal has its bone and its place, because it is relative to that bone;
        // the shake works from it.
        particle.localPosition = crystal->localPosition();
        crystal->gameObject()->SetActive(true);
    }
}

void IceBallTargetController::ShowCrystals(bool shown) {
    for (const ClingedParticle& particle : particles_) {
        if (Engine::Transform* crystal = particle.trans.Get()) {
            crystal->gameObject()->SetActive(shown);
        }
    }
}

// Ends the freeze once; a second call returns at the flag. OnDestroy comes here too, so gravity is
// restored for a hero whose controller goes away in the middle of a freeze.
void IceBallTargetController::Unfreeze() {
    if (!isFrozen_) {
        return;
    }
    isFrozen_ = false;
    state_ = FreezeState::None;
    SetFreezeValue(0.0f);
    SetGravity(true);
    if (!Character::Superpower::IsHeadless) {
        BreakIce();
    }
    SetEnabled(false);
    // Cleared only after BreakIce, whose crash sound needs the attacker for its volume.
    manager_ = nullptr;
    Unsubscribe();
}

void IceBallTargetController::BreakIce() {
    Character::Hero* target = Hero.Get();
    if (target != nullptr) {
        // Set outright, since the easing in SetFreezeValue would cover only a fifth of the way in
        // its single call from Unfreeze.
        ISuperPresentation::Get().SetEmissionColor(*target, Unfrozen);
    }
    ShowCrystals(false);
    if (iceBallCasting_) {
        if (iceSphere) {
            iceSphere->gameObject()->SetActive(false);
        }
        iceBallCasting_ = false;
    }
    Engine::SkinnedMeshRenderer* skin = target != nullptr ? target->Refs.skinnedMeshRenderer.Get() : nullptr;
    if (iceBrakeParticles) {
        if (skin != nullptr) {
            iceBrakeParticles->transform()->SetParent(skin->transform(), true);
        }
        const Engine::Vector3 breast = RenderBreast(target).value_or(transform()->position());
        for (const ClingedParticle& particle : particles_) {
            const Engine::Transform* crystal = particle.trans.Get();
            if (crystal == nullptr) {
                continue;
            }
            Engine::EmitParams shard;
            // Each crystal is replaced by one shard of the same place and size, thrown away from
            // the breast at a speed between 3 and 6. The crystals are hidden by now, but their
            // transforms still hold the positions.
            shard.position = crystal->position();
            shard.startSize = particle.scale.x;
            shard.velocity = (crystal->position() - breast).Normalized() * Engine::Random::Range(3.0f, 6.0f);
            shard.angularVelocity3D = Engine::Random::InsideUnitSphere() * 360.0f;
            iceBrakeParticles->Emit(shard, 1);
        }
    }
    if (isCrashAnticipationPlaying_) {
        isCrashAnticipationPlaying_ = false;
        // A break can also come from OnDestroy, when the sound manager may no longer exist.
        if (UI::SoundManager::HasInstance()) {
            iceBallCrashAnticipation.Stop();
            iceBallCrash.Play(LocalVolume(), OwnPitch, std::nullopt,
                              RenderBreast(target).value_or(transform()->position()));
        }
    }
}

// The end does not move before attackTime_, so the encasing is completed even when the whole
// sustain phase is taken away. With the full freeze at 11 and the thaw at 15.5, a change of -1
// gives 14.5 and a change of -4.5 or more gives 11. Only a shortening during the sustain phase
// jolts the crystals.
void IceBallTargetController::ModifySustainTime(float seconds) {
    sustainTime_ = std::max(attackTime_, sustainTime_ + seconds);
    if (seconds < 0.0f && state_ == FreezeState::Sustain) {
        particleShakeTrauma_ = 1.0f;
    }
}

void IceBallTargetController::OnPlayerTookDamage(Networking::IPlayerData* /*aggressor*/,
                                                 Networking::IPlayerData* victim, std::uint16_t /*value*/,
                                                 std::uint8_t type, std::uint8_t /*flags*/) {
    Character::Hero* target = Hero.Get();
    Networking::NetworkCharacter* character = target != nullptr ? target->Character() : nullptr;
    // The event reports damage to players in general, so the victim is compared with this target's
    // own record first.
    if (character == nullptr || victim == nullptr || character->Data() != victim || !isFrozen_ ||
        manager_ == nullptr) {
        return;
    }
    const auto kind = static_cast<Character::DamageType>(type);
    // The freeze deals Magic damage itself; without this exception its own hits would shorten it.
    if (kind == Character::DamageType::Magic) {
        return;
    }
    // Fire takes off the full sustain time, which ends the freeze as soon as the encasing is done;
    // other kinds take off reduceDurationPerDamage for each hit, whatever its value.
    ModifySustainTime(kind == Character::DamageType::Fire ? -props_.sustainDuration
                                                          : -props_.reduceDurationPerDamage);
}

void IceBallTargetController::OnFire(const Engine::Vector3& position, float radius) {
    if (!isFrozen_ || manager_ == nullptr) {
        return;
    }
    const auto breast = RenderBreast(Hero.Get());
    // Compares squares to avoid a root: with a radius of 3, a breast 2 away gives 4 < 9 and thaws.
    // An unknown breast position leaves the freeze as it is.
    if (breast && (*breast - position).SqrMagnitude() < radius * radius) {
        ModifySustainTime(-props_.sustainDuration);
    }
}

// Does nothing unless the target has a status handler and the attacker a player record. The attack
// value is read at each hit, so a change during the freeze counts from the next one.
void IceBallTargetController::DealDamage(float factor) {
    Character::Hero* target = Hero.Get();
    Character::Hero* attacker = Attacker();
    Character::StatusHandler* status = target != nullptr ? target->Status() : nullptr;
    Networking::NetworkCharacter* character = attacker != nullptr ? attacker->Character() : nullptr;
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    if (status == nullptr || record == nullptr) {
        return;
    }
    const float attack = Character::IMatchForHero::Get().AttackValue(*record);
    status->AddDamage(Character::DamageInfo(attacker, Character::DamageType::Magic,
                                            Character::DamageFlags::None, attack * factor));
}

void IceBallTargetController::Subscribe() {
    // A hero can be frozen again while still frozen; dropping the old subscriptions first keeps
    // events from arriving twice.
    Unsubscribe();
    Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTookDamage);
    listening_ = true;
    if (Hero != nullptr && Hero->IsActive()) {
        WorldEvents::OnFireEvent.Add(
            Engine::Action<Engine::Vector3, float>::Bind<&IceBallTargetController::OnFire>(this));
        listeningFire_ = true;
    }
}

void IceBallTargetController::Unsubscribe() {
    if (listening_) {
        listening_ = false;
        Character::IMatchForHero::Get().Unsubscribe(*this);
    }
    // Goes by its own flag and not by IsActive, which may have changed since Subscribe.
    if (listeningFire_) {
        listeningFire_ = false;
        WorldEvents::OnFireEvent.Remove(
            Engine::Action<Engine::Vector3, float>::Bind<&IceBallTargetController::OnFire>(this));
    }
}

float IceBallTargetController::LocalVolume() const {
    return Targeted::LocalVolume(Attacker(), Hero.Get());
}

// Null after Unfreeze has cleared the manager, or once the Super is gone; callers have to allow
// for that.
Character::Hero* IceBallTargetController::Attacker() const {
    IceBall* manager = manager_.Get();
    return manager != nullptr ? manager->Hero() : nullptr;
}

std::optional<Engine::Vector3> IceBallTargetController::TargetHead() {
    Character::Hero* target = Hero.Get();
    const auto bones = target != nullptr ? targetBones_.Get(*target) : std::nullopt;
    if (!bones) {
        return std::nullopt;
    }
    return (*bones)[HeroRenderBones::Head]->position();
}

void IceBallTargetController::OnDestroy() {
    MonoSpawnable::OnDestroy();
    // Has to run while the crystals still exist, as BreakIce reads their positions for the shards.
    Unfreeze();
    Unsubscribe();
    for (const ClingedParticle& particle : particles_) {
        if (Engine::Transform* crystal = particle.trans.Get()) {
            // Placed crystals hang on the hero's bones, not under this object, so they would
            // outlive it if not destroyed here.
            Engine::Object::Destroy(crystal->gameObject());
        }
    }
    particles_.clear();
    if (splashParticles) {
        Engine::Object::Destroy(splashParticles->gameObject());
    }
}

} // namespace Vorn::Gameplay::Super
