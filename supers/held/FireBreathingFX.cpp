/*
 * Builds the breath's presentation once the hero is ready, then drives it from changes of the
 * breath's active flag. StartUp waits for the hero, hangs the flames on the render head, prepares
 * two volume tweens for the loop and binds OnActiveChanged last, so the handler finds the tweens
 * in place. A start plays sounds and flames at once, while an end merely begins the fade-out and
 * leaves the stopping to OnFadeOutSFXComplete. Unbind undoes the binding and kills the tweens when
 * the component goes away.
 */
#include "supers/held/FireBreathingFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "netplay/NetworkCharacter.h"
#include "supers/held/FireBreathing.h"

namespace Vorn::Gameplay::Super {
namespace {

// Where the flames sit in front of the render head.
const Engine::Vector3 FlamesOffset{0.0f, 0.0f, 0.6f};

} // namespace

// Copies the four designer fields alone; the tweens, the loop volume and the binding belong to the
// instance whose StartUp made them.
FireBreathingFX& FireBreathingFX::operator=(const FireBreathingFX& other) {
    Behaviour::operator=(other);
    fireLoopSFX = other.fireLoopSFX;
    particles = other.particles;
    onStartSFX = other.onStartSFX;
    onEndSFX = other.onEndSFX;
    return *this;
}

const Engine::FieldTable& FireBreathingFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("fireLoopSFX", &FireBreathingFX::fireLoopSFX)
                                  .Field("particles", &FireBreathingFX::particles)
                                  .Field("onStartSFX", &FireBreathingFX::onStartSFX)
                                  .Field("onEndSFX", &FireBreathingFX::onEndSFX);
    return table;
}

void FireBreathingFX::Awake() {
    // On a headless server `super` stays null, which also keeps Start from launching the
    // coroutine.
    if (Character::Superpower::IsHeadless) {
        Destroy(this);
        return;
    }
    super = GetComponent<FireBreathing>();
}

void FireBreathingFX::Start() {
    if (super != nullptr) {
        StartCoroutine(StartUp());
    }
}

Engine::Routine FireBreathingFX::StartUp() {
    auto heroReady = [this] {
        // Evaluated anew at each poll, so a breath or hero that is not there yet just prolongs the
        // wait; once it passes, `super` and its hero are non-null for the lines below.
        const Character::Hero* hero = super != nullptr ? super->Hero() : nullptr;
        return hero != nullptr && hero->IsReady();
    };
    co_await Engine::WaitUntil(heroReady);
    Character::Hero* hero = super->Hero();
    if (!particles.empty() && particles.front() != nullptr) {
        if (const auto bones = Character::HeroRenderBones::Of(*hero);
            bones && (*bones)[Character::HeroRenderBones::Head]) {
            // The first system's parent is moved rather than the system, so sibling systems under
            // that parent come along; a system without a parent is moved itself.
            Engine::Transform* flames = particles.front()->transform()->parent();
            flames = flames != nullptr ? flames : particles.front()->transform();
            flames->SetParent((*bones)[Character::HeroRenderBones::Head], false);
            flames->SetLocalPosition(FlamesOffset);
            flames->SetLocalRotation(Engine::Quaternion::identity);
        }
    }
    // A source found among the children takes precedence over the designer's reference, which
    // remains the fallback.
    if (auto* loop = gameObject()->GetComponentInChildren<Engine::AudioSource>(true)) {
        fireLoopSFX = loop;
    }
    if (Engine::AudioSource* loop = fireLoopSFX.Get()) {
        Networking::NetworkCharacter* character = hero->Character();
        const bool own = character != nullptr && character->IsControlledLocally();
        // The source's authored volume is the peak. At 0.8 one's own breath fades up to 0.8,
        // another player's to 0.8 * 0.275 = 0.22. It has to be read before the volume is zeroed
        // below.
        loopVolume_ = loop->volume() * (own ? 1.0f : OthersVolume);
        const auto setVolume = Engine::Action<float>([this](float value) {
            if (Engine::AudioSource* source = fireLoopSFX.Get()) {
                source->SetVolume(value);
            }
        });
        // Both fades are built once and restarted for every breath, so they must outlive their
        // completion (no auto-kill) and wait for OnActiveChanged (no auto-play).
        fadeIn_ = Engine::Tweens::Float(0.0f, loopVolume_, FadeSeconds, setVolume)
                      .SetEase(Engine::Ease::Linear)
                      .SetAutoKill(false)
                      .SetAutoPlay(false)
                      .SetTarget(this);
        fadeOut_ = Engine::Tweens::Float(loopVolume_, 0.0f, FadeSeconds, setVolume)
                       .SetEase(Engine::Ease::Linear)
                       .SetAutoKill(false)
                       .SetAutoPlay(false)
                       .SetTarget(this)
                       .OnComplete(Engine::Action<>::Bind<&FireBreathingFX::OnFadeOutSFXComplete>(this));
        loop->SetVolume(0.0f);
    }
    super->trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&FireBreathingFX::OnActiveChanged>(this));
    bound_ = true;
}

void FireBreathingFX::OnActiveChanged(bool isActive) {
    if (isActive) {
        fadeIn_.Restart();
        // A breath resumed during the fade-out must pause that tween, or both would write the
        // volume and its completion could come during the new breath.
        fadeOut_.Pause();
        if (Engine::AudioSource* loop = fireLoopSFX.Get()) {
            loop->Play();
        }
        onStartSFX.PlayRandom();
        for (const auto& system : particles) {
            if (Engine::ParticleSystem* each = system.Get()) {
                each->Play();
            }
        }
        return;
    }
    fadeIn_.Pause();
    // The loop and the flames keep running under the fade; they are stopped at its completion.
    fadeOut_.Restart();
    onEndSFX.PlayRandom();
}

void FireBreathingFX::OnFadeOutSFXComplete() {
    // The breath may be on again by the time the fade ends, and its flames and loop must then
    // survive.
    if (super != nullptr && super->IsActive()) {
        return;
    }
    for (const auto& system : particles) {
        if (Engine::ParticleSystem* each = system.Get()) {
            each->Stop();
        }
    }
    if (Engine::AudioSource* loop = fireLoopSFX.Get()) {
        loop->Stop();
    }
}

void FireBreathingFX::OnDestroy() {
    Unbind();
}

void FireBreathingFX::Unbind() {
    if (bound_ && super != nullptr) {
        // The action is rebuilt from the same method and object as in StartUp, which is what
        // identifies the handler to remove.
        super->trackIsActive.OnChanged.Remove(
            Engine::Action<bool>::Bind<&FireBreathingFX::OnActiveChanged>(this));
    }
    bound_ = false;
    // The tweens' callbacks hold a raw `this`, so they must not outlive the component.
    fadeIn_.Kill();
    fadeOut_.Kill();
}

} // namespace Vorn::Gameplay::Super
