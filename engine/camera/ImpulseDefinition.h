#pragma once
// What an impulse source emits: a shake whose strength follows an envelope (attack, sustain, decay) and
// whose direction and size are the velocity given at emission.

#include <cstdint>

namespace Engine {

struct ImpulseEnvelope {
    /// Seconds from 0 to full strength.
    float AttackTime = 0.0f;
    /// Seconds at full strength.
    float SustainTime = 0.2f;
    /// Seconds from full strength back to 0.
    float DecayTime = 0.7f;

    float Duration() const { return AttackTime + SustainTime + DecayTime; }
    /// Strength 0..1 at `t` seconds after emission.
    float Value(float t) const;
};

struct ImpulseDefinition {
    std::int32_t ImpulseChannel = 1;
    float AmplitudeGain = 1.0f;
    /// Shakes per second.
    float FrequencyGain = 1.0f;
    /// Beyond this distance from the emission point a listener feels nothing.
    float ImpactRadius = 100.0f;
    ImpulseEnvelope TimeEnvelope;
};

} // namespace Engine
