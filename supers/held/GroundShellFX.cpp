/*
 * Shows the shell model in place of the hero's body and animates it from the render pelvis,
 * without touching the simulation. OnActiveChanged swaps body and model and records the starting
 * pose; LateUpdate then runs the Starting phase, a timed roll onto the pelvis, followed by the
 * Moving phase, which follows the pelvis, drives the loop's volume and pitch from measured speed
 * and lays the ground pivot on the terrain. Separately, damage dealt by the owner while shelled is
 * answered with a hit effect. StartUp subscribes to damage and opens LateUpdate's gate once the
 * Super is ready.
 */
#include "supers/held/GroundShellFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "match/IMatchPresentation.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/RangeFields.h"
#include "match/Teams.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/held/GroundShell.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// The shell model starts a metre above the pelvis, tipped back, and rolls forward onto it.
constexpr float StartLift = 1.0f;
// From -90 to 60 degrees about the pelvis's right axis, the model rolls through 150 degrees while
// it drops.
constexpr float StartPitch = -90.0f;
constexpr float EndPitch = 60.0f;
// Share of the remaining turn made per frame, which smooths the model's rotation behind the
// pelvis.
constexpr float MovingTurn = 0.4f;
// The ray starts this far above the model's origin, so that it begins over the ground even when
// the origin lies on or slightly in it.
constexpr float ShellRayLift = 0.35f;
constexpr float GroundOffset = 0.06f;
constexpr float MinPitch = 0.5f;
constexpr float MaxPitch = 1.0f;

void SetShown(Engine::Transform* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

PlayerData* RecordOf(const Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

// Searches the spawned heroes for the one whose character carries this record; null when that
// player has no hero in the list.
Character::Hero* HeroOf(const PlayerData* record) {
    for (Character::Hero* hero : Character::Hero::Spawned) {
        if (hero != nullptr && RecordOf(hero) == record) {
            return hero;
        }
    }
    return nullptr;
}

} // namespace

// Copies designer fields only; subscriptions and animation state stay with each instance.
GroundShellFX& GroundShellFX::operator=(const GroundShellFX& other) {
    Behaviour::operator=(other);
    movePivot = other.movePivot;
    groundPivot = other.groundPivot;
    audioSource = other.audioSource;
    slideLoopVolume = other.slideLoopVolume;
    return *this;
}

const Engine::FieldTable& GroundShellFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("movePivot", &GroundShellFX::movePivot)
                                  .Field("groundPivot", &GroundShellFX::groundPivot)
                                  .Field("audioSource", &GroundShellFX::audioSource)
                                  .Field("slideLoopVolume", &GroundShellFX::slideLoopVolume);
    return table;
}

void GroundShellFX::Awake() {
    if (Character::Superpower::IsHeadless) {
        // The pivots are purely visual, so a headless server drops their objects together with
        // this component.
        for (Engine::Transform* pivot : {movePivot.Get(), groundPivot.Get()}) {
            if (pivot != nullptr) {
                Engine::Object::Destroy(pivot->gameObject());
            }
        }
        Engine::Object::Destroy(this);
        return;
    }
    Super = GetComponent<GroundShell>();
    if (GroundShell* shell = Super.Get()) {
        // The flag records that the handler was really added, so OnDestroy removes just what was
        // bound.
        listeningActive_ = true;
        shell->trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&GroundShellFX::OnActiveChanged>(this));
    }
    SetShown(movePivot.Get(), false);
}

void GroundShellFX::Start() {
    // Tested again, so that no coroutine begins even if Start still runs on a component Awake has
    // asked to destroy.
    if (!Character::Superpower::IsHeadless) {
        StartCoroutine(StartUp());
    }
}

Engine::Routine GroundShellFX::StartUp() {
    // A Super that has vanished also ends the wait; the test below then leaves without
    // subscribing.
    const auto ready = [this] { return Super.Get() == nullptr || Super->IsReady(); };
    co_await Engine::WaitUntil(ready);
    if (Super.Get() == nullptr) {
        co_return;
    }
    listeningDamage_ = true;
    ModeEventsBase::OnPlayerTookDamage.Add(
        Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                       std::uint8_t>::Bind<&GroundShellFX::OnPlayerTookDamage>(this));
    started_ = true;
    // Applies the current state once, for a shell already active by now, and otherwise hides the
    // ground pivot, which Awake leaves alone. It stands last because the inactive branch stops all
    // coroutines, this one included.
    OnActiveChanged(Super->IsActive());
}

void GroundShellFX::OnDestroy() {
    if (listeningActive_) {
        listeningActive_ = false;
        if (GroundShell* shell = Super.Get()) {
            shell->trackIsActive.OnChanged.Remove(
                Engine::Action<bool>::Bind<&GroundShellFX::OnActiveChanged>(this));
        }
    }
    if (listeningDamage_) {
        listeningDamage_ = false;
        ModeEventsBase::OnPlayerTookDamage.Remove(
            Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                           std::uint8_t>::Bind<&GroundShellFX::OnPlayerTookDamage>(this));
    }
}

// Looked up on each call rather than cached; null while the Super, its hero or the hero's render
// bones are missing, which callers must test.
Engine::Transform* GroundShellFX::RenderPelvis() const {
    GroundShell* shell = Super.Get();
    const Character::Hero* owner = shell != nullptr ? shell->Hero() : nullptr;
    const auto bones = owner != nullptr ? Character::HeroRenderBones::Of(*owner) : std::nullopt;
    return bones ? (*bones)[Character::HeroRenderBones::Pelvis] : nullptr;
}

void GroundShellFX::OnActiveChanged(bool active) {
    GroundShell* shell = Super.Get();
    Character::Hero* owner = shell != nullptr ? shell->Hero() : nullptr;
    if (owner != nullptr) {
        ISuperPresentation::Get().ShowHeroBody(*owner, !active);
    }
    SetShown(movePivot.Get(), active);
    SetShown(groundPivot.Get(), active);
    Engine::Transform* pelvis = RenderPelvis();
    if (pelvis != nullptr) {
        // Reset at each switch, so speed is not measured from where an earlier slide ended.
        prevPosition = pelvis->position();
    }
    Engine::AudioSource* loop = audioSource.Get();
    if (active) {
        if (loop != nullptr) {
            loop->Play();
        }
        state = MoveState::Starting;
        startTime_ = Engine::Time::time();
        if (pelvis != nullptr) {
            // The start and end poses are fixed here, while UpdateStarting aims the position at
            // the pelvis as it moves.
            startPosition_ = pelvis->position() + Engine::Vector3::up * StartLift;
            startRotation_ =
                pelvis->rotation() * Engine::Quaternion::AngleAxis(StartPitch, Engine::Vector3::right);
            endRotation_ =
                pelvis->rotation() * Engine::Quaternion::AngleAxis(EndPitch, Engine::Vector3::right);
        }
    } else {
        StopAllCoroutines();
        state = MoveState::None;
        if (loop != nullptr) {
            loop->Stop();
        }
    }
}

void GroundShellFX::LateUpdate() {
    GroundShell* shell = Super.Get();
    Engine::Transform* pelvis = RenderPelvis();
    // Besides the null tests this holds back animation until StartUp has finished and drops it as
    // soon as the shell is off.
    if (!started_ || shell == nullptr || !shell->IsReady() || !shell->IsActive() || pelvis == nullptr) {
        return;
    }
    if (state == MoveState::Starting) {
        UpdateStarting(*pelvis);
    } else if (state == MoveState::Moving) {
        UpdateMoving(*pelvis);
    }
}

void GroundShellFX::UpdateStarting(const Engine::Transform& pelvis) {
    // Fraction of the start phase that has passed: halfway through, the model is midway between
    // its raised start and the pelvis's present position.
    const float t = Engine::Mathf::InverseLerp(startTime_, startTime_ + StartDuration, Engine::Time::time());
    if (Engine::Transform* model = movePivot.Get()) {
        model->SetPositionAndRotation(Engine::Vector3::Lerp(startPosition_, pelvis.position(), t),
                                      Engine::Quaternion::Lerp(startRotation_, endRotation_, t));
    }
    if (Engine::Time::time() > startTime_ + StartDuration) {
        state = MoveState::Moving;
    }
}

void GroundShellFX::UpdateMoving(const Engine::Transform& pelvis) {
    GroundShell& shell = *Super.Get();
    Engine::Transform* model = movePivot.Get();
    if (model != nullptr) {
        model->SetPositionAndRotation(
            pelvis.position(), Engine::Quaternion::Lerp(model->rotation(), pelvis.rotation(), MovingTurn));
    }
    const float dt = Engine::Time::deltaTime();
    // A frame of zero length, as when time stands still, would divide by zero, so the last speed
    // is kept.
    if (dt > 0.0f) {
        const float measured = Engine::Vector3::Distance(pelvis.position(), prevPosition) / dt;
        // Averages the new measurement with the old value to calm jitter: from 4, a measured 6
        // gives 5.
        moveSpeed += (measured - moveSpeed) * 0.5f;
    }
    prevPosition = pelvis.position();
    // Share of full sliding speed, held within 0 and 1; a property of zero yields 0 and avoids the
    // division. At speed 3 of 6 it is 0.5, which gives a pitch of 0.75.
    const float a =
        shell.Props.moveSpeed > 0.0f ? std::clamp(moveSpeed / shell.Props.moveSpeed, 0.0f, 1.0f) : 0.0f;
    if (Engine::AudioSource* loop = audioSource.Get()) {
        loop->SetVolume(slideLoopVolume.Lerp(a));
        loop->SetPitch(MinPitch + (MaxPitch - MinPitch) * a);
    }
    if (model == nullptr) {
        return;
    }
    // When the ray finds no ground, as in a fall, the pivot keeps its last pose. On a hit it is
    // tilted from up to the surface normal and raised slightly clear of the surface.
    if (GroundShell::GroundRaycast(model->position() + Engine::Vector3::up * ShellRayLift, groundHit)) {
        if (Engine::Transform* ground = groundPivot.Get()) {
            ground->SetPositionAndRotation(
                groundHit.point + Engine::Vector3::up * GroundOffset,
                Engine::Quaternion::FromToRotation(Engine::Vector3::up, groundHit.normal));
        }
    }
}

void GroundShellFX::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t value,
                                       std::uint8_t /*type*/, std::uint8_t /*flags*/) {
    GroundShell* shell = Super.Get();
    Character::Hero* owner = shell != nullptr ? shell->Hero() : nullptr;
    // The event reports damage between any players, so all but that dealt by this shell's owner is
    // dropped. Type and flags are not consulted.
    if (owner == nullptr || !shell->IsActive() || aggressor == nullptr || aggressor != RecordOf(owner)) {
        return;
    }
    ISuperPresentation::Get().PresentCriticalPunch(aggressor, victim, value);
    const Character::Hero* hurt = HeroOf(victim);
    const auto ownBones = Character::HeroRenderBones::Of(*owner);
    const auto hurtBones = hurt != nullptr ? Character::HeroRenderBones::Of(*hurt) : std::nullopt;
    // The number has been presented by now; only the particle needs both skeletons, as it is
    // placed midway between the owner's pelvis and the victim's head.
    if (!ownBones || !hurtBones) {
        return;
    }
    const Engine::Vector3 at = ((*ownBones)[Character::HeroRenderBones::Pelvis]->position() +
                                (*hurtBones)[Character::HeroRenderBones::Head]->position()) *
                               0.5f;
    // Colour is relative to the viewer: blue when the aggressor is on the local team, red
    // otherwise.
    const bool blue = aggressor->TeamID() == Teams::LocalTeam();
    IMatchPresentation::Get().PlayParticle(blue ? "blueHit" : "redHit", at);
}

} // namespace Vorn::Gameplay::Super
