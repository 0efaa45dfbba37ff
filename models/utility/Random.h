#pragma once

// A seeded pseudo-random generator whose sequence is the same on every machine, so that a seed sent to
// another peer replays the same draws. Algorithm: xoshiro128** (Blackman and Vigna, 2018) on 32-bit
// words; its four state words are the two 64-bit outputs of SplitMix64 started at the seed's 32-bit
// pattern. Ranges are mapped by hand (no standard-library distributions):
//   Next(n)       Lemire's multiply-and-shift with rejection, exactly uniform on [0, n)
//   NextDouble()  53 bits of two outputs (27 + 26) times 2^-53, on [0, 1)
// Not safe for concurrent use; each thread draws from its own (RandomGenerator::Local).

#include <cstdint>

namespace Lumio::Utility {

class Random {
public:
    explicit Random(std::int32_t seed);
    virtual ~Random() = default;
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    // The next raw 32-bit output.
    std::uint32_t NextUInt32();
    // A non-negative 31-bit integer, 0 to 2147483647.
    std::int32_t Next();
    // Uniform on [0, maxExclusive); 0 when maxExclusive is 0 or less.
    std::int32_t Next(std::int32_t maxExclusive);
    // Uniform on [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform on [0, 1). Virtual so that a test can stand in a fixed sequence.
    virtual double NextDouble();

private:
    // Uniform on [0, range) for a range of 1 to 2^32 - 1.
    std::uint32_t Below(std::uint32_t range);

    std::uint32_t state_[4];
};

} // namespace Lumio::Utility
