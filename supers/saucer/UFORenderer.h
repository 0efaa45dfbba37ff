#pragma once
// What every rendering machine shows of a flying saucer (never a headless one): the saucer scales in and
// out with the ride, a light beam shows while lifting, a smoothed, gently wobbling model follows the
// saucer's body and tilts toward its travel, the hover sound rises with speed, hits flash and shake it,
// the rider's own mesh hides while it flies, the beam takes the team's colour, and the local rider's
// camera follows a target on it. A module of its UFO, made by the saucer's start-up beside it under the
// rider and destroyed with the rider. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MonoModuleBase.h"
#include "netplay/PlayerEventListeners.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <memory>

namespace Engine {
class AudioSource;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class HeroSkinTarget;
}

namespace Vorn::Networking {
class NetworkPlayerEventTrigger;
}

namespace Vorn::Gameplay::Super {

class UFO;

class UFORenderer : public SharedUtility::MonoModuleBase<UFO>, public Networking::IHealthChangeListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.UFORenderer")
public:
    static constexpr float ScaleDuration = 0.25f;
    /// A saucer farther than this from the model makes it jump instead of gliding.
    static constexpr float SnapDistance = 1.0f;
    /// The travel tilt never passes this, degrees.
    static constexpr float MaxTilt = 20.0f;

    UFORenderer() = default;
    UFORenderer& operator=(const UFORenderer& other);

    /// Runs on every health change of the rider: a loss while flying flashes and shakes the saucer.
    void OnHealthChanged(std::uint16_t health, int delta) override;
    /// The model, beam and particles show exactly while the saucer flies; the rider's mesh the other way.
    void CheckVisibility();

    static const Engine::FieldTable& DesignerFields();
    static std::int32_t EmissionId();

    UI::SoundIdentityReference liftActivateSFX, liftDeactivateSFX, activateSFX, deactivateSFX;
    Engine::Ref<Engine::Renderer> shipRenderer;
    Engine::Ref<Engine::Renderer> lightRenderer;
    Engine::Ref<Engine::ParticleSystem> liftParticles;
    Engine::Ref<Engine::AudioSource> hoverSfx;
    Engine::Color blueLight{0.2f, 0.5f, 1.0f, 1.0f};
    Engine::Color redLight{1.0f, 0.2f, 0.2f, 1.0f};
    Engine::Vector3 cameraOffset{0.0f, -1.2f, 0.0f};
    float noiseFrequency = 0.5f;
    Engine::Vector3 posNoiseAmplitude{1.0f, 1.0f, 1.0f};
    Engine::Vector3 rotNoiseAmplitude{1.0f, 1.0f, 1.0f};

    Engine::Vector3 ufoPrevPosition;
    Engine::Tween onActivateTween, onDeactivateTween, damageTween, onLiftTween, onDropTween;
    Engine::Sequence damageEmissionTween;
    Engine::Ref<Character::HeroSkinTarget> skinTarget;
    Engine::Ref<Networking::NetworkPlayerEventTrigger> eventTrigger;
    /// Made only for the locally controlled rider.
    Engine::Ref<Engine::Transform> cameraTarget;
    /// False until initialisation ends, so the first replay of the state is silent.
    bool playSfx = false;
    /// The Euler goal of this frame's rotation step (degrees), before the step.
    Engine::Vector3 goalEulerAngles;

protected:
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnActiveChanged();
    void OnLiftingChanged();
    void BuildTweens();
    void BuildDamageTweens();
    void PlayAt(UI::SoundIdentityReference& sound, const Engine::Vector3& position);
    bool RiderIsLocal() const;

    std::shared_ptr<Engine::Material> emissionMaterial_;
    Engine::Vector3 liftScale_ = Engine::Vector3::one;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
