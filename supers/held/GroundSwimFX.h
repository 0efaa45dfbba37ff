#pragma once
// The ground swim as clients and a host see it: while the hero swims its body is hidden and an animated
// model moves through the ground in its place, with a wave and dust on the ground above it and a swim
// loop that follows its speed; leaving and touching the ground play a splash. Never on a headless server.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/TrackableBool.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>

namespace Engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class HeroSnapshotPlayer;
}

namespace Vorn::Gameplay::Super {

class GroundSwim;

class GroundSwimFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.GroundSwimFX")
public:
    enum class SwimState : std::int32_t { None = 0, Starting = 1, Swimming = 2 };

    /// Seconds of the model's rise out of the ground at the start.
    static constexpr float StartDuration = 0.2f;

    GroundSwimFX() = default;
    GroundSwimFX& operator=(const GroundSwimFX& other);

    static const Engine::FieldTable& DesignerFields();

    SwimState State() const { return state; }
    /// The wave's blend-shape weight now (0..100), as last written.
    float WaveWeight() const { return waveWeight_; }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> movePivot;
    Engine::Ref<Engine::Transform> groundPivot;
    Engine::Ref<Engine::ParticleSystem> smokeParticles;
    Engine::Ref<Engine::AudioSource> swimSource;
    /// Its blend shape 0 raises the wave.
    Engine::Ref<Engine::SkinnedMeshRenderer> swimWaveEffect;
    UI::SoundIdentityReferenceArray jumpSfx;
    UI::SoundIdentityReferenceArray attackSfx;
    Lumio::Shared::Models::MinMaxFloat swimLoopVolume{0.0f, 0.3f};
    Lumio::Shared::Models::MinMaxFloat swimAnimationSpeed{1.0f, 4.0f};
    Lumio::Shared::Models::MinMaxFloat waveAnimationSpeed{1.0f, 3.0f};

    Engine::Ref<GroundSwim> Super;
    /// The model is clear of the ground (above 1 m on, below 0.6 m off).
    TrackableBool InAir;
    Engine::Vector3 prevPosition;
    float waveAnimationSinValue = 0.0f;
    SwimState state = SwimState::None;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Bind();
    void OnActiveChanged(bool active);
    void OnInAirChanged(bool inAir);
    Engine::Routine Rise();
    void Follow();
    /// The hero's render pelvis, when there is one.
    Engine::Transform* RenderPelvis() const;
    void PlayAtPelvis(UI::SoundIdentityReferenceArray& sounds);

    Engine::Ref<Character::HeroSnapshotPlayer> snapshotPlayer_;
    bool listeningActive_ = false;
    bool listeningAir_ = false;
    bool started_ = false;
    float waveWeight_ = 0.0f;
};

} // namespace Vorn::Gameplay::Super
