#pragma once
// Random choice over the engine's one global generator (Engine::Random): uniform picks, Sattolo's
// shuffle, percentage chances, and the stack of saved generator states behind seeded picks. A seeded
// pick chooses the same element on every machine and leaves the game's ongoing random sequence exactly
// where it was. Main thread only, like the generator.
//
// Windowed picks: a seed of 0 draws from the generator as it stands; any other seed makes the pick
// repeatable. A negative start index or count is an ArgumentError.

#include "engine/math/Random.h"
#include "foundation/tools/ToolsScratch.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

namespace SharedUtility::Tools {

namespace Detail {

template <class R>
concept IndexedRange = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

inline std::int32_t ToCount(std::size_t size) {
    return size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(size);
}

/// The index a windowed pick takes, or -1 for "no element" (nothing drawn, nothing seeded).
std::int32_t WindowedIndex(std::size_t length, std::int32_t startIndex, std::int32_t count,
                           std::int32_t seed);

} // namespace Detail

/// Saves the generator's state and re-seeds it; a seed of 0 is replaced by a draw in
/// [-2147483648, 2147483647) made after the state was saved. Match with exactly one EndRandomSeed.
void BeginRandomSeed(std::int32_t newSeed = 0);
/// Restores the state saved by the matching BeginRandomSeed; without one, an InvalidOperationError.
void EndRandomSeed();
/// The saved states, innermost last.
const std::vector<Engine::Random::State>& RandomSeedStates();
/// Forgets every saved state (tests).
void ResetRandomSeedStates();

/// True when an integer draw in [0, 100) is below the percentage.
bool RandomChance(int chance);
/// True when a float draw in [0, 100] is below the percentage.
bool RandomChance(float chance);

/// A uniformly chosen element; the default value for an empty input (nothing drawn).
template <Detail::IndexedRange R>
std::ranges::range_value_t<R> RandomElement(const R& list) {
    const auto size = std::ranges::size(list);
    if (size == 0) {
        return std::ranges::range_value_t<R>{};
    }
    return std::ranges::begin(list)[Engine::Random::Range(0, Detail::ToCount(size))];
}

template <Detail::IndexedRange R>
std::ranges::range_value_t<R> RandomElement(const R* list) {
    return list != nullptr ? RandomElement(*list) : std::ranges::range_value_t<R>{};
}

/// A uniformly chosen element among those the predicate accepts. The predicate runs once per element,
/// in order, before the draw; the default value when none matches.
template <Detail::IndexedRange R, class Pred>
requires std::predicate < Pred&, const std::ranges::range_value_t<R>
& > std::ranges::range_value_t<R> RandomElement(const R& list, Pred&& predicate) {
    const auto size = std::ranges::size(list);
    if (size == 0) {
        return std::ranges::range_value_t<R>{};
    }
    Detail::ScratchList<std::size_t> matches;
    const auto first = std::ranges::begin(list);
    for (std::size_t i = 0; i < size; ++i) {
        if (predicate(first[i])) {
            matches->push_back(i);
        }
    }
    if (matches->empty()) {
        return std::ranges::range_value_t<R>{};
    }
    return first[(*matches)[Engine::Random::Range(0, Detail::ToCount(matches->size()))]];
}

template <Detail::IndexedRange R, class Pred>
requires std::predicate < Pred&, const std::ranges::range_value_t<R>
& > std::ranges::range_value_t<R> RandomElement(const R* list, Pred&& predicate) {
    return list != nullptr ? RandomElement(*list, std::forward<Pred>(predicate))
                           : std::ranges::range_value_t<R>{};
}

/// A uniformly chosen element of the window [startIndex, min(startIndex + count, length)); the default
/// value when the input is empty or startIndex is not below its length.
template <Detail::IndexedRange R>
std::ranges::range_value_t<R> RandomElement(const R& list, std::int32_t startIndex, std::int32_t count,
                                            std::int32_t seed = 0) {
    const std::int32_t index = Detail::WindowedIndex(std::ranges::size(list), startIndex, count, seed);
    return index < 0 ? std::ranges::range_value_t<R>{} : std::ranges::begin(list)[index];
}

template <Detail::IndexedRange R>
std::ranges::range_value_t<R> RandomElement(const R* list, std::int32_t startIndex, std::int32_t count,
                                            std::int32_t seed = 0) {
    return list != nullptr ? RandomElement(*list, startIndex, count, seed) : std::ranges::range_value_t<R>{};
}

/// The plain pick over any sequence, enumerated once into a scratch list first.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(const R& sequence) {
    Detail::ScratchList<std::ranges::range_value_t<R>> copy;
    for (const auto& element : sequence) {
        copy->push_back(element);
    }
    return RandomElement(*copy);
}

template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(const R* sequence) {
    return sequence != nullptr ? GetRandomElement(*sequence) : std::ranges::range_value_t<R>{};
}

/// The windowed pick over any sequence, enumerated once into a scratch list first.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(const R& sequence, std::int32_t startIndex, std::int32_t count,
                                               std::int32_t seed = 0) {
    Detail::ScratchList<std::ranges::range_value_t<R>> copy;
    for (const auto& element : sequence) {
        copy->push_back(element);
    }
    return RandomElement(*copy, startIndex, count, seed);
}

template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomElement(const R* sequence, std::int32_t startIndex, std::int32_t count,
                                               std::int32_t seed = 0) {
    return sequence != nullptr ? GetRandomElement(*sequence, startIndex, count, seed)
                               : std::ranges::range_value_t<R>{};
}

/// Sattolo's shuffle: for i from n - 1 down to 1, swap element i with one drawn from [0, i). The result
/// is a single cycle, so for two or more elements none stays where it was.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R>
void Shuffle(R&& array) {
    const auto size = Detail::ToCount(std::ranges::size(array));
    const auto first = std::ranges::begin(array);
    for (std::int32_t i = size - 1; i >= 1; --i) {
        const std::int32_t j = Engine::Random::Range(0, i);
        std::ranges::iter_swap(first + i, first + j);
    }
}

} // namespace SharedUtility::Tools
