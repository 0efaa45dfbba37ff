#pragma once
// What the turbine plant's wind looks and sounds like: the wind particles grow with the strength, and
// an attack, loop and decay sound follow it rising, holding and falling.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/FloatRange.h"

#include <cstdint>

namespace Engine {
class AudioSource;
class ParticleSystem;
} // namespace Engine

namespace Vorn::Gameplay {

class TurbinePlantWind;

class TurbinePlantFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.TurbinePlantFX")
public:
    using FloatRange = Lumio::Shared::Models::FloatRange;
    enum class WindState : std::int32_t { Idle = 0, Attack = 1, Loop = 2, Decay = 3 };

    /// The loop sound fades in this long before the attack sound ends, and out this long into the decay.
    static constexpr float LoopOverlap = 0.25f;

    Engine::Ref<TurbinePlantWind> wind;
    Engine::Ref<Engine::ParticleSystem> windFX;
    Engine::Ref<Engine::AudioSource> attackSfx;
    Engine::Ref<Engine::AudioSource> loopSfx;
    Engine::Ref<Engine::AudioSource> decaySfx;
    FloatRange particleLifetime{1.0f, 0.2f};
    FloatRange particleSpeed{1.0f, 40.0f};
    FloatRange particleSize{0.1f, 3.0f};
    WindState state = WindState::Idle;
    float prevStrength = 0.0f;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(WindState next);
    float TargetLoopVolume() const;
    void MoveLoopVolume(float target);
};

} // namespace Vorn::Gameplay
