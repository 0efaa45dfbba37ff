#include "engine/camera/ImpulseManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
struct ImpulseState {
    std::vector<ImpulseEvent> events;
    float lastTime = 0.0f;
};

ImpulseState& State() {
    static ImpulseState state;
    return state;
}

/// The live impulses at the current time; those ended, or from a clock that has since been reset, go.
std::vector<ImpulseEvent>& Live() {
    auto& state = State();
    const float now = Time::time();
    if (now < state.lastTime) {
        state.events.clear();
    }
    state.lastTime = now;
    std::erase_if(state.events, [now](const ImpulseEvent& e) {
        return now - e.startTime > e.definition.TimeEnvelope.Duration();
    });
    return state.events;
}
} // namespace

float ImpulseEnvelope::Value(float t) const {
    if (t < 0.0f || t > Duration()) {
        return 0.0f;
    }
    if (t < AttackTime) {
        return Mathf::SmoothStep(0.0f, 1.0f, t / AttackTime);
    }
    t -= AttackTime;
    if (t <= SustainTime) {
        return 1.0f;
    }
    t -= SustainTime;
    return DecayTime > 0.0f ? Mathf::SmoothStep(1.0f, 0.0f, t / DecayTime) : 0.0f;
}

void ImpulseManager::Emit(const ImpulseEvent& impulse) {
    Live().push_back(impulse);
}

std::vector<ImpulseEvent> ImpulseManager::ActiveImpulses() {
    return Live();
}

Vector3 ImpulseManager::GetImpulseAt(const Vector3& position, std::int32_t channelMask) {
    Vector3 sum;
    const float now = Time::time();
    for (const auto& e : Live()) {
        const auto& d = e.definition;
        if ((d.ImpulseChannel & channelMask) == 0 ||
            Vector3::Distance(position, e.position) > d.ImpactRadius) {
            continue;
        }
        const float t = now - e.startTime;
        // A plain oscillation along the velocity: deterministic, so replays shake alike.
        const float wave = std::cos(2.0f * Mathf::PI * d.FrequencyGain * t);
        sum += e.velocity * (d.AmplitudeGain * d.TimeEnvelope.Value(t) * wave);
    }
    return sum;
}

void ImpulseManager::Clear() {
    State() = ImpulseState{};
}

} // namespace Engine
