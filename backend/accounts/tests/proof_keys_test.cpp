/*
 * Checks the two helpers that judge the time inside a proof key: ProofKeyTime reads it from the
 * text, and TooFarAhead compares it with the clock.
 */
#include "backend/accounts/ProofKeys.h"

#include <gtest/gtest.h>
#include <limits>

namespace Lumio::Backend::Accounts {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(ProofKeys, TheKeyTimeIsTheWholeTextBeforeTheFirstColon) {
    struct Case {
        const char* key;
        std::optional<std::int64_t> time;
    };
    // Later colons belong to the rest of the key, so "1:a:b" gives 1. A number one above kMax
    // gives no time rather than a wrapped one.
    const Case cases[] = {
        {"1700000000000:AbCdEfGh1234", 1700000000000},
        {"1:a:b", 1},
        {"-5:abc", -5},
        {"9223372036854775807:x", kMax},
        {"9223372036854775808:x", std::nullopt},
        {"12a:x", std::nullopt},
        {" 12:x", std::nullopt},
        {":x", std::nullopt},
        {"1700000000000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProofKeyTime(c.key), c.time) << c.key;
    }
}

TEST(ProofKeys, TheFutureBoundHoldsAtTheEndsOfTheRange) {
    struct Case {
        std::int64_t time;
        std::int64_t now;
        bool tooFar;
    };
    const std::int64_t day = 86'400'000;
    // The bound itself is still allowed: 1000 + day passes at 1000, 1001 + day does not. kMax -
    // kMin does not fit 64 bits, so a plain subtraction would overflow there.
    const Case cases[] = {
        {1000 + day, 1000, false}, {1001 + day, 1000, true}, {0, 1000, false},          {kMax, -1, true},
        {kMax, kMin, true},        {kMin, kMax, false},      {kMax, kMax - day, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TooFarAhead(c.time, c.now, day), c.tooFar) << c.time << " at " << c.now;
    }
}

} // namespace
} // namespace Lumio::Backend::Accounts
