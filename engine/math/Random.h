#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

// The engine's one global pseudo-random generator. Seeded picks and shots are replayed on the server
// and on every phone, so the algorithm, the seeding, the range mapping and the number and order of
// draws of every call below are fixed and bit-exact on every machine and build (integer arithmetic,
// and float operations IEEE 754 rounds exactly; no library engines or distributions).
//
// Algorithm: Marsaglia's xorshift128 (2003). One step:
//     t = s0 ^ (s0 << 11); s0 = s1; s1 = s2; s2 = s3; s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8);
// and the new s3 is the raw 32-bit output.
// Seeding: s0 = uint32(seed), then s(i+1) = s(i) * 1812433253 + 1 (mod 2^32). The process starts as
// if InitState(0) had been called; InitState(0) is also how tests reset it.
//
// Main thread only: the state is shared and unguarded. Worker threads use generators of their own.
class Random {
public:
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int32_t seed);
    static State GetState();
    // The all-zero state would make every later draw zero; it is taken as InitState(0) instead.
    static void SetState(const State& state);

    // One raw draw.
    static uint32_t NextUInt();

    // One draw, also when the bounds are equal. In [minInclusive, maxExclusive); minInclusive when
    // both are equal; in (maxExclusive, minInclusive] when the bounds are reversed. The offset from
    // minInclusive is (raw * span) >> 32 with span the 64-bit width of the interval, so every value
    // is equally likely to within one part in 2^32 / span.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // One draw. u = (raw >> 9) / 8388607 takes 2^23 evenly spaced values from exactly 0 to exactly 1,
    // and the result a * (1 - u) + b * u, kept within the bounds, reaches both ends exactly.
    static float Range(float minInclusive, float maxInclusive);
    // One draw: Range(0, 1).
    static float Value();

    // Rejection: per attempt two draws, x then y, each Range(-1, 1); kept when x^2 + y^2 <= 1
    // (on average 2.55 draws).
    static Vector2 InsideUnitCircle();
    // Rejection: per attempt three draws, x, y, z, each Range(-1, 1); kept when x^2 + y^2 + z^2 <= 1
    // (on average 5.73 draws).
    static Vector3 InsideUnitSphere();
    // Marsaglia (1972): per attempt two draws, u then v, each Range(-1, 1), until s = u^2 + v^2 < 1;
    // then (2u sqrt(1 - s), 2v sqrt(1 - s), 1 - 2s). No trigonometry, so no libm differences.
    static Vector3 OnUnitSphere();
    // Uniform over all rotations (Marsaglia's 4D method): a pair (x, y) drawn as in OnUnitSphere
    // until s1 = x^2 + y^2 < 1, then a pair (z, w) until 0 < s2 = z^2 + w^2 < 1; the rotation is
    // (x, y, z * k, w * k) with k = sqrt((1 - s1) / s2).
    static Quaternion RotationUniform();

private:
    static State state_;
};

} // namespace Engine
