/*
 * Swaps the hero's body for a swimming model while the Super is active, and drives that model's
 * motion, sound, dust and wave. The Super's trackIsActive event, or a catch-up in LateUpdate,
 * leads to OnActiveChanged, which shows the parts and starts Rise. Rise owns the model's pivot
 * until state turns to Swimming; from then on Follow moves it in each LateUpdate. Follow also
 * turns the pelvis's movement into one speed share from 0 to 1, which feeds animation, volume,
 * pitch and wave. That share depends on prevPosition, so OnActiveChanged resets it at a switch.
 */
#include "supers/held/GroundSwimFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/Superpower.h"
#include "match/RangeFields.h"
#include "netplay/NetworkCharacter.h"
#include "supers/held/GroundSwim.h"

#include <cmath>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The ground ray starts this far above the model; the ground piece sits this far above the hit.
constexpr float RayLift = 0.35f;
constexpr float GroundLift = 0.06f;
constexpr float SmokeDistance = 1.5f;
// Both marks are measured from the raised ray start, so with a ray straight down 1.0 puts the
// model about 0.65 above the ground. The gap between them prevents flicker: at 0.8 the model keeps
// whichever state it had.
constexpr float AirOn = 1.0f;
constexpr float AirOff = 0.6f;
constexpr float SwimThreshold = 0.1f;
// Share of the remaining turn made per frame: of a 90 degree gap about 54 degrees are left after
// one frame and about 32 after two.
constexpr float FollowShare = 0.4f;
constexpr float LowPitch = 0.6f;
constexpr float RiseHeight = 1.0f;
constexpr float RiseFromAngle = -90.0f;
constexpr float RiseToAngle = 60.0f;

void Show(Engine::Transform* part, bool visible) {
    if (part != nullptr) {
        part->gameObject()->SetActive(visible);
    }
}

} // namespace

// Copies the designer's settings only. State, the listening flags and the wave's progress stay the
// target's own, because the flags must tell whether this very object is subscribed.
GroundSwimFX& GroundSwimFX::operator=(const GroundSwimFX& other) {
    Behaviour::operator=(other);
    animator = other.animator;
    movePivot = other.movePivot;
    groundPivot = other.groundPivot;
    smokeParticles = other.smokeParticles;
    swimSource = other.swimSource;
    swimWaveEffect = other.swimWaveEffect;
    jumpSfx = other.jumpSfx;
    attackSfx = other.attackSfx;
    swimLoopVolume = other.swimLoopVolume;
    swimAnimationSpeed = other.swimAnimationSpeed;
    waveAnimationSpeed = other.waveAnimationSpeed;
    return *this;
}

const Engine::FieldTable& GroundSwimFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("animator", &GroundSwimFX::animator)
                                  .Field("movePivot", &GroundSwimFX::movePivot)
                                  .Field("groundPivot", &GroundSwimFX::groundPivot)
                                  .Field("smokeParticles", &GroundSwimFX::smokeParticles)
                                  .Field("swimSource", &GroundSwimFX::swimSource)
                                  .Field("swimWaveEffect", &GroundSwimFX::swimWaveEffect)
                                  .Field("jumpSfx", &GroundSwimFX::jumpSfx)
                                  .Field("attackSfx", &GroundSwimFX::attackSfx)
                                  .Field("swimLoopVolume", &GroundSwimFX::swimLoopVolume)
                                  .Field("swimAnimationSpeed", &GroundSwimFX::swimAnimationSpeed)
                                  .Field("waveAnimationSpeed", &GroundSwimFX::waveAnimationSpeed);
    return table;
}

// On a headless server the visual objects go along with this component, before anything is
// subscribed. Elsewhere both parts stay hidden until OnActiveChanged shows them.
void GroundSwimFX::Awake() {
    if (Character::Superpower::IsHeadless) {
        if (movePivot != nullptr) {
            Engine::Object::Destroy(movePivot->gameObject());
        }
        if (groundPivot != nullptr) {
            Engine::Object::Destroy(groundPivot->gameObject());
        }
        Engine::Object::Destroy(this);
        return;
    }
    Bind();
    Show(movePivot.Get(), false);
    Show(groundPivot.Get(), false);
}

// Runs from Awake and again from Start, so a Super that Awake could not find gets a second chance.
// The flag keeps the second call from adding the listener twice, which would run every switch
// twice.
void GroundSwimFX::Bind() {
    if (Super == nullptr) {
        Super = GetComponent<GroundSwim>();
    }
    if (Super != nullptr && !listeningActive_) {
        listeningActive_ = true;
        Super->trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&GroundSwimFX::OnActiveChanged>(this));
    }
}

void GroundSwimFX::Start() {
    Bind();
    if (!listeningAir_) {
        listeningAir_ = true;
        InAir.OnUpdated.Add(Engine::Action<bool>::Bind<&GroundSwimFX::OnInAirChanged>(this));
    }
}

// Removal binds the same method and object as the matching Add. If the Super is already gone there
// is no event left to detach from, and only the flag is cleared.
void GroundSwimFX::OnDestroy() {
    if (listeningActive_ && Super != nullptr) {
        Super->trackIsActive.OnChanged.Remove(
            Engine::Action<bool>::Bind<&GroundSwimFX::OnActiveChanged>(this));
    }
    listeningActive_ = false;
    if (listeningAir_) {
        listeningAir_ = false;
        InAir.OnUpdated.Remove(Engine::Action<bool>::Bind<&GroundSwimFX::OnInAirChanged>(this));
    }
}

// Gives null when the Super, the hero or its render bones are missing. Callers ask again each time
// they need it instead of keeping the pointer.
Engine::Transform* GroundSwimFX::RenderPelvis() const {
    Character::Hero* hero = Super != nullptr ? Super->Hero() : nullptr;
    const auto bones = hero != nullptr ? Character::HeroRenderBones::Of(*hero) : std::nullopt;
    return bones ? (*bones)[Character::HeroRenderBones::Pelvis] : nullptr;
}

void GroundSwimFX::PlayAtPelvis(UI::SoundIdentityReferenceArray& sounds) {
    if (sounds.IsEmpty()) {
        return;
    }
    if (const Engine::Transform* pelvis = RenderPelvis()) {
        sounds.PlayRandom(pelvis->position());
    } else {
        sounds.PlayRandom();
    }
}

// Reached from the Super's event and from the catch-up in LateUpdate. Hero, bones and designer
// parts are each optional here, so a missing one only drops its own share of the effect.
void GroundSwimFX::OnActiveChanged(bool active) {
    Character::Hero* hero = Super != nullptr ? Super->Hero() : nullptr;
    if (hero != nullptr) {
        if (Engine::SkinnedMeshRenderer* body = hero->Refs.skinnedMeshRenderer.Get()) {
            body->SetEnabled(!active);
        }
        if (snapshotPlayer_ == nullptr) {
            snapshotPlayer_ = hero->GetComponentInChildren<Character::HeroSnapshotPlayer>(true);
        }
        if (Character::HeroSnapshotPlayer* afterimages = snapshotPlayer_.Get()) {
            afterimages->SetEnabled(!active);
        }
    }
    Show(movePivot.Get(), active);
    Show(groundPivot.Get(), active);
    // Starts the speed measurement afresh. Otherwise the first Follow would count the whole way
    // since the last swim as one frame's movement and show full speed.
    if (const Engine::Transform* pelvis = RenderPelvis()) {
        prevPosition = pelvis->position();
    }
    if (active) {
        if (animator != nullptr) {
            animator->Play("idle");
        }
        if (swimSource != nullptr) {
            swimSource->Play();
        }
        // The smoke waits for this: a headless server never plays it.
        if (smokeParticles != nullptr && !smokeParticles->isPlaying()) {
            smokeParticles->Play();
        }
        // Must come before Rise is started: without a pelvis or pivot Rise sets Swimming without
        // ever waiting, and a later write of Starting would keep Follow from moving the pivot.
        state = SwimState::Starting;
        StartCoroutine(Rise());
        return;
    }
    if (animator != nullptr) {
        animator->StopPlayback();
        animator->StopAllCoroutines();
    }
    // Ends a Rise that is still running, which would otherwise set Swimming after the swim is
    // over.
    StopAllCoroutines();
    state = SwimState::None;
    PlayAtPelvis(jumpSfx);
    if (swimSource != nullptr) {
        swimSource->Stop();
    }
}

Engine::Routine GroundSwimFX::Rise() {
    const Engine::Transform* pelvis = RenderPelvis();
    if (pelvis == nullptr || movePivot == nullptr) {
        state = SwimState::Swimming;
        co_return;
    }
    // The start pose is fixed once, while the end position below is read anew each frame, so the
    // model still lands on a hero that moves during the rise.
    const Vector3 from = pelvis->position() + Vector3::up * RiseHeight;
    const Quaternion fromRotation = pelvis->rotation() * Quaternion::AngleAxis(RiseFromAngle, Vector3::right);
    const Quaternion toRotation = pelvis->rotation() * Quaternion::AngleAxis(RiseToAngle, Vector3::right);
    const float startTime = Engine::Time::time();
    while (true) {
        // The hero or the pivot may have gone during the wait, so both are checked again on each
        // pass.
        pelvis = RenderPelvis();
        if (pelvis == nullptr || movePivot == nullptr) {
            break;
        }
        // Halfway, at 0.1 s of 0.2 s, t is 0.5: the model is tilted -15 degrees, midway between
        // -90 and 60, and half a metre above a pelvis that stood still.
        const float t = Engine::Mathf::Clamp01((Engine::Time::time() - startTime) / StartDuration);
        movePivot->SetPositionAndRotation(Vector3::Lerp(from, pelvis->position(), t),
                                          Quaternion::Lerp(fromRotation, toRotation, t));
        // Tested after the placement, so the last pass has already put the model at t = 1.
        if (Engine::Time::time() > startTime + StartDuration) {
            break;
        }
        co_await Engine::NextFrame{};
    }
    state = SwimState::Swimming;
}

void GroundSwimFX::LateUpdate() {
    if (!started_ && Super != nullptr && Super->IsReady()) {
        // Set up late (the Super became ready after this started): show what it is doing now.
        started_ = true;
        // A state other than None means the event has already started the effect; a second start
        // would run another Rise beside the first.
        if (Super->IsActive() && state == SwimState::None) {
            OnActiveChanged(true);
        }
    }
    // Follow uses Super without a check of its own and relies on this one.
    if (Super == nullptr || !Super->IsReady() || !Super->IsActive()) {
        return;
    }
    Follow();
}

void GroundSwimFX::Follow() {
    Engine::Transform* pelvis = RenderPelvis();
    if (pelvis == nullptr) {
        return;
    }
    // During Starting the pivot belongs to Rise; writing it here as well would overwrite the rise
    // pose. The position is taken over at once, only the rotation is eased.
    if (state == SwimState::Swimming && movePivot != nullptr) {
        movePivot->SetPositionAndRotation(
            pelvis->position(), Quaternion::Lerp(movePivot->rotation(), pelvis->rotation(), FollowShare));
    }
    const float dt = Engine::Time::deltaTime();
    const float speed = Super->Props.swimmingSpeed;
    const float moved = Vector3::Distance(pelvis->position(), prevPosition);
    prevPosition = pelvis->position();
    // Speed as a share of swimmingSpeed: at 9 m/s, 0.075 m in 1/60 s is 4.5 m/s and gives 0.5. A
    // zero speed or a zero time step gives 0 instead of a division by zero.
    const float a = speed > 0.0f && dt > 0.0f ? Engine::Mathf::Clamp01(moved / dt / speed) : 0.0f;
    waveAnimationSinValue += waveAnimationSpeed.Lerp(a * dt);
    if (animator != nullptr) {
        animator->SetBool("swim", a > SwimThreshold);
        animator->SetFloat("speed", swimAnimationSpeed.Lerp(a));
    }
    if (swimSource != nullptr) {
        swimSource->SetVolume(swimLoopVolume.Lerp(a));
        // Pitch runs from 0.6 at rest to 1 at full speed; a share of 0.5 gives 0.8.
        swimSource->SetPitch(LowPitch + (1.0f - LowPitch) * a);
    }
    const Vector3 from = (animator != nullptr ? animator->transform()->position() : pelvis->position()) +
                         Vector3::up * RayLift;
    Engine::RaycastHit hit;
    if (GroundSwim::GroundRaycast(from, hit)) {
        if (groundPivot != nullptr) {
            // Turns the piece's up axis onto the surface normal, so it lies flat on slopes.
            groundPivot->SetPositionAndRotation(hit.point + Vector3::up * GroundLift,
                                                Quaternion::FromToRotation(Vector3::up, hit.normal));
        }
        if (smokeParticles != nullptr) {
            smokeParticles->emission().enabled = hit.distance < SmokeDistance;
        }
        if (hit.distance > AirOn) {
            InAir.SetValue(true);
        } else if (hit.distance < AirOff) {
            InAir.SetValue(false);
        }
    } else {
        InAir.SetValue(false);
    }
    // A lunge out of the air is the local player's own press on the on-screen button.
    Character::Hero* hero = Super->Hero();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // InAir was brought up to date just above, so a press on the very frame the model leaves the
    // ground already counts.
    if (InAir.Value() && character != nullptr && character->IsControlledLocally() &&
        Engine::VirtualInput::GetButtonDown("hit")) {
        PlayAtPelvis(attackSfx);
    }
    if (swimWaveEffect != nullptr) {
        const bool wave = !InAir.Value() && a > SwimThreshold;
        swimWaveEffect->gameObject()->SetActive(wave);
        if (wave) {
            // Maps the sine from -1..1 to the blend shape's 0..100: a sine of 0 gives 50. While
            // the wave is hidden the weight keeps its last value.
            waveWeight_ = (std::sin(waveAnimationSinValue) + 1.0f) * 50.0f;
            swimWaveEffect->SetBlendShapeWeight(0, waveWeight_);
        }
    }
}

// Leaving and touching the ground share one sound, so the new value is not needed.
void GroundSwimFX::OnInAirChanged(bool) {
    PlayAtPelvis(jumpSfx);
}

} // namespace Vorn::Gameplay::Super
