/*
 * Turns the jetpack's ignition state and thrust into flames, sound, dust and a scale animation.
 * OnSuperpowerReady has to run first: it stores the Super and the hero and subscribes to ignition
 * changes. From then on OnIgnitionChanged handles the one-off work of a switch, while UpdateFX
 * reads the thrust on each call and blends the running effects towards it. Both meet in the
 * animation state, which the ignition handler sets and Animate plays out. OnDestroy undoes the
 * subscriptions.
 */
#include "supers/held/JetpackFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/tools/Easing.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "hero/SkinElement.h"
#include "match/RangeFields.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/held/Jetpack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// A hero flown by another machine is heard much less.
constexpr float JetpackRemoteVolumeFactor = 0.0275f;
// Ground further than this below the breast counts as no ground, and the dust stops emitting.
constexpr float JetpackDustRayLength = 15.0f;
// Keeps the dust's origin a little above the surface that was hit.
constexpr float JetpackDustLift = 0.3f;
constexpr float JetpackPi = 3.14159265358979323846f;

// A hero without a network character counts as not controlled here, so it gets no camera shake and
// the slow volume blend.
bool JetpackLocallyControlled(Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->IsControlledLocally();
}

// Accepts null, so an effect slot the designer left empty needs no test at the call sites.
void JetpackPlay(Engine::ParticleSystem* system, bool on) {
    if (system == nullptr) {
        return;
    }
    on ? system->Play() : system->Stop();
}

} // namespace

// Copies the designer's values only. The binding, the stored design scale and the animation state
// stay this object's own: a copied `bound_` would make OnSuperpowerReady return early, and the
// copy would never subscribe.
JetpackFX& JetpackFX::operator=(const JetpackFX& other) {
    Behaviour::operator=(other);
    sound = other.sound;
    groundDustFX = other.groundDustFX;
    flamesFX = other.flamesFX;
    secondaryFX = other.secondaryFX;
    flameLines = other.flameLines;
    skinElement = other.skinElement;
    flameLineNoiseSpeed = other.flameLineNoiseSpeed;
    flameLineNoiseLength = other.flameLineNoiseLength;
    flameLineLength = other.flameLineLength;
    flameFXRate = other.flameFXRate;
    flameFXSpeed = other.flameFXSpeed;
    soundVolume = other.soundVolume;
    soundPitch = other.soundPitch;
    groundDustFXSpeedMin = other.groundDustFXSpeedMin;
    groundDustFXSpeedMax = other.groundDustFXSpeedMax;
    groundDustFXRate = other.groundDustFXRate;
    groundDustFXRadius = other.groundDustFXRadius;
    sfxVolume = other.sfxVolume;
    return *this;
}

const Engine::FieldTable& JetpackFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("sound", &JetpackFX::sound)
                                  .Field("groundDustFX", &JetpackFX::groundDustFX)
                                  .Field("flamesFX", &JetpackFX::flamesFX)
                                  .Field("secondaryFX", &JetpackFX::secondaryFX)
                                  .Field("flameLines", &JetpackFX::flameLines)
                                  .Field("skinElement", &JetpackFX::skinElement)
                                  .Field("flameLineNoiseSpeed", &JetpackFX::flameLineNoiseSpeed)
                                  .Field("flameLineNoiseLength", &JetpackFX::flameLineNoiseLength)
                                  .Field("flameLineLength", &JetpackFX::flameLineLength)
                                  .Field("flameFXRate", &JetpackFX::flameFXRate)
                                  .Field("flameFXSpeed", &JetpackFX::flameFXSpeed)
                                  .Field("soundVolume", &JetpackFX::soundVolume)
                                  .Field("soundPitch", &JetpackFX::soundPitch)
                                  .Field("groundDustFXSpeedMin", &JetpackFX::groundDustFXSpeedMin)
                                  .Field("groundDustFXSpeedMax", &JetpackFX::groundDustFXSpeedMax)
                                  .Field("groundDustFXRate", &JetpackFX::groundDustFXRate)
                                  .Field("groundDustFXRadius", &JetpackFX::groundDustFXRadius)
                                  .Field("sfxVolume", &JetpackFX::sfxVolume);
    return table;
}

void JetpackFX::OnSuperpowerReady(Jetpack& super, Character::Hero& hero) {
    // A second call must change nothing: it would subscribe again, take the current scale for the
    // designer's and shrink `sfxVolume` once more.
    if (bound_) {
        return;
    }
    bound_ = true;
    super_ = &super;
    hero_ = &hero;
    if (Character::SkinElement* element = skinElement.Get()) {
        const auto targets = hero.gameObject()->GetComponentsInChildren<Character::HeroSkinTarget>(true);
        if (!targets.empty()) {
            element->SetUp(*targets.front());
        }
    }
    super.trackIgnited.OnChanged.Add(Engine::Action<bool>::Bind<&JetpackFX::OnIgnitionChanged>(this));
    // Read the designer's scale before the first SetScale, because SetScale overwrites the local
    // scale with a multiple of it.
    designScale_ = transform()->localScale();
    SetScale(1.0f);
    if (Engine::AudioSource* loop = sound.Get()) {
        loop->SetLoop(true);
    }
    // A flame line runs from its nozzle (point 0) to its tip (point 1), which the thrust moves.
    for (const auto& line : flameLines) {
        if (Engine::LineRenderer* renderer = line.Get();
            renderer != nullptr && renderer->positionCount() < 2) {
            renderer->SetPositionCount(2);
        }
    }
    // `sfxVolume` is the share of the remaining gap closed on each update, not a loudness. With
    // the default, 0.4 * 0.0275 = 0.011, so a remote hero's loop covers only about half the way to
    // its goal volume in 60 updates.
    if (!JetpackLocallyControlled(hero)) {
        sfxVolume *= JetpackRemoteVolumeFactor;
    }
    // This event belongs to the class and not to one object, so the handler must come off again in
    // OnDestroy.
    Character::SuperCoolEffect::OnStop.Add(Engine::Action<>::Bind<&JetpackFX::RefreshVisibility>(this));
}

// The Super may be gone before its effects, so its event is released only if it still exists; the
// class-wide event is released in either case.
void JetpackFX::OnDestroy() {
    if (!bound_) {
        return;
    }
    bound_ = false;
    if (Jetpack* super = super_.Get()) {
        super->trackIgnited.OnChanged.Remove(Engine::Action<bool>::Bind<&JetpackFX::OnIgnitionChanged>(this));
    }
    Character::SuperCoolEffect::OnStop.Remove(Engine::Action<>::Bind<&JetpackFX::RefreshVisibility>(this));
}

void JetpackFX::OnIgnitionChanged(bool value) {
    Character::Hero* hero = hero_.Get();
    if (Character::Superpower::IsHeadless || hero == nullptr) {
        return;
    }
    if (value) {
        if (JetpackLocallyControlled(*hero)) {
            ISuperPresentation::Get().ShakeCamera(*hero, ShakeStrength, ShakeDuration);
        }
        // The loop starts silent and at its rest pitch, and UpdateFX raises both from there.
        // Switching off does not stop it here, since UpdateFX fades it out first.
        if (Engine::AudioSource* loop = sound.Get()) {
            loop->SetVolume(0.0f);
            loop->SetPitch(soundPitch.min);
            loop->Play();
        }
    }
    // Only the kind and start time are recorded; Animate, called from UpdateFX, does the scaling.
    animation_ = value ? Animation::Show : Animation::Hide;
    animationStart_ = Engine::Time::time();
    RefreshVisibility();
    for (Character::HeroSkinTarget* skin :
         hero->gameObject()->GetComponentsInChildren<Character::HeroSkinTarget>(true)) {
        skin->RefreshVisibility();
    }
}

// Reads the Super's present state instead of taking a parameter, so it can serve both events and
// be called at any time. If the Super is gone, everything is switched off.
void JetpackFX::RefreshVisibility() {
    const Jetpack* super = super_.Get();
    const bool on = super != nullptr && super->Ignited();
    JetpackPlay(groundDustFX.Get(), on);
    for (const auto& flame : flamesFX) {
        JetpackPlay(flame.Get(), on);
    }
    for (const auto& secondary : secondaryFX) {
        JetpackPlay(secondary.Get(), on);
    }
    for (const auto& line : flameLines) {
        if (Engine::LineRenderer* renderer = line.Get()) {
            renderer->SetEnabled(on);
        }
    }
}

void JetpackFX::UpdateFX() {
    const Jetpack* super = super_.Get();
    if (super == nullptr || Character::Superpower::IsHeadless) {
        return;
    }
    const float t = super->Thrust01();
    Engine::AudioSource* loop = sound.Get();
    if (super->Ignited()) {
        // The two sines run at rates 2 and pi, whose ratio is irrational, so the flicker has no
        // exact repeat. The thrust scales it: at t = 0 the length is a steady 1.0, and at t = 1 it
        // is 4.0 plus at most 0.8 * 2 either way, between 2.4 and 5.6 by default.
        const float k = flameLineNoiseSpeed * Engine::Time::time();
        const float length = flameLineLength.Lerp(t) +
                             t * flameLineNoiseLength * (std::sin(2.0f * k) + std::sin(JetpackPi * k));
        for (const auto& line : flameLines) {
            // Point 1 exists only on a line with two points, which OnSuperpowerReady arranges.
            if (Engine::LineRenderer* renderer = line.Get();
                renderer != nullptr && renderer->positionCount() > 1) {
                renderer->SetPosition(1, {0.0f, 0.0f, length});
            }
        }
        if (loop != nullptr) {
            // Blends from the current value, so a jump in thrust is heard as a glide. At full
            // thrust with the defaults, a local hero's volume goes 0, 0.14, 0.224 and on towards
            // 0.35.
            loop->SetVolume(Engine::Mathf::Lerp(loop->volume(), soundVolume.Lerp(t), sfxVolume));
            loop->SetPitch(Engine::Mathf::Lerp(loop->pitch(), soundPitch.Lerp(t), 0.5f));
        }
        // Only the main flames follow the thrust; the secondary systems are merely switched on and
        // off.
        for (const auto& flame : flamesFX) {
            if (Engine::ParticleSystem* system = flame.Get()) {
                system->main().startSpeed = Engine::MinMaxCurve(flameFXSpeed.Lerp(t));
                system->emission().rateOverTime = Engine::MinMaxCurve(flameFXRate.Lerp(t));
            }
        }
        // The dust needs a raycast, so it is refreshed on every third frame only.
        if (Engine::Time::frameCount() % 3 == 0) {
            UpdateDust();
        }
    } else if (loop != nullptr && loop->isPlaying()) {
        // Each update keeps 80% of the volume, which alone would never reach zero; hence the
        // cut-off below. From 0.35 it takes 16 updates to fall under 0.01 and stop the loop.
        loop->SetVolume(Engine::Mathf::Lerp(loop->volume(), 0.0f, 0.2f));
        loop->SetPitch(Engine::Mathf::Lerp(loop->pitch(), soundPitch.min, 0.1f));
        if (loop->volume() < 0.01f) {
            loop->Stop();
        }
    }
    // Runs in both states, because the hide animation plays after the ignition has ended.
    Animate();
}

void JetpackFX::UpdateDust() {
    Engine::ParticleSystem* dust = groundDustFX.Get();
    Character::Hero* hero = hero_.Get();
    const auto breast = hero != nullptr ? hero->BreastPosition() : std::nullopt;
    if (dust == nullptr || !breast) {
        return;
    }
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(*breast, Engine::Vector3::down, hit, JetpackDustRayLength,
                                  Character::Constants::Layers::WalkableShifted(),
                                  Engine::QueryTriggerInteraction::Ignore)) {
        // Only the emission is turned off, not the system, so dust already in the air lives on and
        // a later hit can simply turn it on again.
        dust->emission().enabled = false;
        return;
    }
    dust->emission().enabled = true;
    // Maps the distance below the breast to 0..1: 1 m or less gives 0, 3 m gives 0.5, 5 m or more
    // gives 1. At 3 m the defaults yield a rate of 60 and a radius of 1.5.
    const float h = Engine::Mathf::Clamp01((hit.distance - 1.0f) * 0.25f);
    dust->emission().rateOverTime = Engine::MinMaxCurve(groundDustFXRate.Lerp(h));
    // The speed uses 1 - h, the reverse of rate and radius: close to the ground the dust is fast
    // and narrow, higher up slow and wide. The two values bound the start speed.
    dust->main().startSpeed =
        Engine::MinMaxCurve(groundDustFXSpeedMin.Lerp(1.0f - h), groundDustFXSpeedMax.Lerp(1.0f - h));
    dust->shape().radius = groundDustFXRadius.Lerp(h);
    // Turns the system's forward axis along the surface normal, so the dust also fits a slope.
    dust->transform()->SetPositionAndRotation(hit.point + Engine::Vector3::up * JetpackDustLift,
                                              Engine::Quaternion::LookRotation(hit.normal));
}

void JetpackFX::Animate() {
    if (animation_ == Animation::None) {
        return;
    }
    using Ease = SharedUtility::EasingFunctions::Back;
    // Clamped so that a late frame still ends at exactly k = 1.
    const float k = std::clamp((Engine::Time::time() - animationStart_) / ScaleDuration, 0.0f, 1.0f);
    // A Back ease overshoots: the show swells past full size before settling at 1, and the hide
    // swells briefly before shrinking to 0.
    SetScale(animation_ == Animation::Show ? Ease::Out(k) : 1.0f - Ease::In(k));
    // Cleared only after the final scale has been applied.
    if (k >= 1.0f) {
        animation_ = Animation::None;
    }
}

// Multiplies the stored design scale, not the current one, so repeated calls do not add up.
void JetpackFX::SetScale(float factor) {
    scale_ = factor;
    transform()->SetLocalScale(designScale_ * factor);
}

// Gathers the distinct objects first, so one that carries several effects is destroyed once. This
// component's own object is left out, since other parts may live on it; there only the component
// goes, and last.
void JetpackFX::RemoveForServer() {
    std::vector<Engine::GameObject*> objects;
    const auto add = [&](Engine::Component* part) {
        if (part != nullptr && part->gameObject() != gameObject() &&
            std::find(objects.begin(), objects.end(), part->gameObject()) == objects.end()) {
            objects.push_back(part->gameObject());
        }
    };
    add(sound.Get());
    add(groundDustFX.Get());
    for (const auto& flame : flamesFX) {
        add(flame.Get());
    }
    for (const auto& secondary : secondaryFX) {
        add(secondary.Get());
    }
    for (const auto& line : flameLines) {
        add(line.Get());
    }
    for (Engine::GameObject* object : objects) {
        Engine::Object::Destroy(object);
    }
    Engine::Object::Destroy(this);
}

} // namespace Vorn::Gameplay::Super
