#pragma once
// The jetpack's look and sound, drawn on every machine with graphics from the Super's two synchronised
// fields: the flames, secondary particles and flame lines burn while ignited and grow with the thrust,
// the dust under the hero follows the height above the ground, the loop sound rises and falls with the
// thrust and fades out after the flight, and the model pops in and out with a scale animation. The local
// player's own hero shakes the camera on ignition. Headless, the Super removes it at start (with its
// sound, dust and flames). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"

#include <vector>

namespace Engine {
class AudioSource;
class LineRenderer;
class ParticleSystem;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class SkinElement;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class Jetpack;

class JetpackFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.JetpackFX")
public:
    using Range = Lumio::Shared::Models::MinMaxFloat;
    /// Seconds of the show and of the hide animation.
    static constexpr float ScaleDuration = 0.3f;
    /// Seconds and strength of the camera shake on ignition.
    static constexpr float ShakeDuration = 0.3f;
    static constexpr float ShakeStrength = 1.5f;

    JetpackFX() = default;
    JetpackFX& operator=(const JetpackFX& other);

    static const Engine::FieldTable& DesignerFields();

    /// Binds to the Super and its hero once the Super is ready (never headless).
    void OnSuperpowerReady(Jetpack& super, Character::Hero& hero);
    /// A change of `ignited`: the shake, the sound start, the show or hide, and the visibility.
    void OnIgnitionChanged(bool value);
    /// Particles play and flame lines show exactly while ignited; the skin follows.
    void RefreshVisibility();
    /// The per-frame effect step.
    void UpdateFX();
    /// Headless: destroys the sound's, the dust's and every flame system's object, then itself.
    void RemoveForServer();
    /// The model's scale factor now (0 hidden, 1 the designer's scale).
    float ScaleFactor() const { return scale_; }

    Engine::Ref<Engine::AudioSource> sound;
    Engine::Ref<Engine::ParticleSystem> groundDustFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> flamesFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> secondaryFX;
    std::vector<Engine::Ref<Engine::LineRenderer>> flameLines;
    Engine::Ref<Character::SkinElement> skinElement;

    float flameLineNoiseSpeed = 25.0f;
    float flameLineNoiseLength = 0.8f;
    Range flameLineLength{1.0f, 4.0f};
    Range flameFXRate{20.0f, 80.0f};
    Range flameFXSpeed{3.0f, 8.0f};
    Range soundVolume{0.2f, 0.35f};
    /// Its minimum is also the start and rest pitch.
    Range soundPitch{0.75f, 1.4f};
    Range groundDustFXSpeedMin{0.7f, 2.1f};
    Range groundDustFXSpeedMax{1.2f, 3.6f};
    Range groundDustFXRate{50.0f, 70.0f};
    Range groundDustFXRadius{0.5f, 2.5f};
    /// Per-frame smoothing of the sound volume; much smaller for a hero not controlled here.
    float sfxVolume = 0.4f;

protected:
    void OnDestroy() override;

private:
    enum class Animation { None, Show, Hide };
    void Animate();
    void UpdateDust();
    void SetScale(float factor);

    Engine::Ref<Jetpack> super_;
    Engine::Ref<Character::Hero> hero_;
    Engine::Vector3 designScale_ = Engine::Vector3::one;
    Animation animation_ = Animation::None;
    float animationStart_ = 0.0f;
    float scale_ = 1.0f;
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Super
