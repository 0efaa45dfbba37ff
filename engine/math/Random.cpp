#include "engine/math/Random.h"

#include <cmath>

namespace Engine {

namespace {

constexpr uint32_t kSeedMultiplier = 1812433253u;

constexpr Random::State Seeded(int32_t seed) {
    Random::State state;
    state.s0 = static_cast<uint32_t>(seed);
    state.s1 = state.s0 * kSeedMultiplier + 1u;
    state.s2 = state.s1 * kSeedMultiplier + 1u;
    state.s3 = state.s2 * kSeedMultiplier + 1u;
    return state;
}

// A pair in the open unit disc drawn by rejection, with its squared length.
struct DiscPoint {
    float a;
    float b;
    float s;
};

DiscPoint DrawInsideDisc() {
    for (;;) {
        const float a = Random::Range(-1.0f, 1.0f);
        const float b = Random::Range(-1.0f, 1.0f);
        const float s = a * a + b * b;
        if (s < 1.0f) {
            return {a, b, s};
        }
    }
}

} // namespace

constinit Random::State Random::state_ = Seeded(0);

void Random::InitState(int32_t seed) {
    state_ = Seeded(seed);
}

Random::State Random::GetState() {
    return state_;
}

void Random::SetState(const State& state) {
    state_ = state == State{} ? Seeded(0) : state;
}

uint32_t Random::NextUInt() {
    const uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // Drawn even when the bounds are equal, so the number of draws never depends on the bounds.
    const uint32_t raw = NextUInt();
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    const int64_t low = minInclusive;
    const int64_t high = maxExclusive;
    const uint64_t span = static_cast<uint64_t>(high > low ? high - low : low - high);
    const int64_t offset = static_cast<int64_t>((static_cast<uint64_t>(raw) * span) >> 32);
    return static_cast<int32_t>(high > low ? low + offset : low - offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float u = static_cast<float>(NextUInt() >> 9) / 8388607.0f;
    const float value = minInclusive * (1.0f - u) + maxInclusive * u;
    // Rounding of the two products may step an ulp past an end (or off a == b); stay inside.
    const float low = Mathf::Min(minInclusive, maxInclusive);
    const float high = Mathf::Max(minInclusive, maxInclusive);
    return Mathf::Clamp(value, low, high);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) {
            return {x, y, z};
        }
    }
}

Vector3 Random::OnUnitSphere() {
    const DiscPoint p = DrawInsideDisc();
    const float k = 2.0f * std::sqrt(1.0f - p.s);
    return {p.a * k, p.b * k, 1.0f - 2.0f * p.s};
}

Quaternion Random::RotationUniform() {
    const DiscPoint first = DrawInsideDisc();
    DiscPoint second = DrawInsideDisc();
    while (second.s == 0.0f) {
        second = DrawInsideDisc();
    }
    const float k = std::sqrt((1.0f - first.s) / second.s);
    return {first.a, first.b, second.a * k, second.b * k};
}

} // namespace Engine
