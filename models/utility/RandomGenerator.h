#pragma once

// The random sources of the backend framework.
// - `Global`, one Random with a time-dependent seed, touched only under its lock and only to seed the
//   per-thread generators.
// - `Local()`, the calling thread's own Random, seeded with Global's next non-negative 31-bit draw on the
//   thread's first use; no locking afterwards.
// - `Range` and `RandomString` draw from the game-wide range source (IRangeSource): the engine's global
//   generator once the engine has plugged it in, a DefaultRangeSource until then.
// `Reset` puts all three back for a test; a thread's generator is re-seeded on its next `Local()` after it.
//
// RandomString fails (Result error of kind ArgumentOutOfRange) for a negative length, or a positive one
// with no characters to choose from.

#include "models/utility/IRangeSource.h"
#include "models/utility/Random.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Utility {

class RandomGenerator {
public:
    static constexpr std::string_view AlphaNumeric =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::string_view UpperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    RandomGenerator() = delete;

    // The calling thread's generator; the reference stays valid for the thread's life.
    static Random& Local();

    static int Range(int min, int max);
    static float Range(float min, float max);

    // `length` characters, each drawn independently with Range(0, chars.size()).
    static Result<std::string> RandomString(int length, std::string_view chars = AlphaNumeric);

    // A null source restores the default one.
    static void SetRangeSource(std::shared_ptr<IRangeSource> source);

    // Re-seeds Global (with `globalSeed`, else a time-dependent seed), makes every thread's generator
    // start afresh from it, and restores a default range source (seeded with `globalSeed` too when given).
    static void Reset(std::optional<std::int32_t> globalSeed = std::nullopt);
};

} // namespace Lumio::Utility
