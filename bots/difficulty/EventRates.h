#pragma once
// The ratios the adaptive difficulty steers by, over the newest entries of a history: the share of
// fights or matches the player won against the share they lost, with the missing entries counted as
// one for each side so that a short history stays near 1. Also the trimming that keeps a history's
// list bounded. Pure functions; any thread.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::EventRates {

/// Smallest and largest rate answered.
inline constexpr float MinRate = 0.01f;
inline constexpr float MaxRate = 100.0f;

/// One counted entry of a walk: whether it counts for the player's side, for the other side, or both.
struct Outcome {
    bool playerSide = false;
    bool otherSide = false;
};

/// (rest + player) ÷ (rest + other) in single precision, clamped to [MinRate, MaxRate]; a zero divisor
/// with a positive dividend answers MaxRate.
float Rate(float rest, float playerWins, float otherWins);

/// Walks `outcomes` from the newest (last) to the oldest, skipping the entries `counts` rejects, until
/// `eventCount` counted entries were seen; answers the rate with what is left of `eventCount` as the rest.
template <class T, class Counts, class Score>
float RateOfNewest(const std::vector<T>& list, std::int32_t eventCount, Counts&& counts, Score&& score) {
    float playerWins = 0.0f;
    float otherWins = 0.0f;
    for (std::size_t i = list.size(); i-- > 0 && eventCount >= 1;) {
        if (!counts(list[i])) {
            continue;
        }
        --eventCount;
        const Outcome outcome = score(list[i]);
        playerWins += outcome.playerSide ? 1.0f : 0.0f;
        otherWins += outcome.otherSide ? 1.0f : 0.0f;
    }
    return Rate(static_cast<float>(eventCount), playerWins, otherWins);
}

/// Before an append: a list longer than `maxHistory` plus a tenth of it loses its oldest tenth, so it
/// never holds more than that bound plus one.
template <class T>
void TrimBeforeAppend(std::vector<T>& list, std::int32_t maxHistory) {
    const std::size_t tenth = static_cast<std::size_t>(maxHistory / 10);
    if (list.size() > static_cast<std::size_t>(maxHistory) + tenth) {
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(tenth));
    }
}

} // namespace Vorn::Gameplay::EventRates
