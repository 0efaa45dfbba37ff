#include "foundation/tools/ToolsRandom.h"

#include "foundation/tools/ToolsErrors.h"

#include <algorithm>

namespace SharedUtility::Tools {

namespace {

std::vector<Engine::Random::State>& SeedStates() {
    static std::vector<Engine::Random::State> states;
    return states;
}

} // namespace

void BeginRandomSeed(std::int32_t newSeed) {
    SeedStates().push_back(Engine::Random::GetState());
    if (newSeed == 0) {
        newSeed = Engine::Random::Range(std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
    }
    Engine::Random::InitState(newSeed);
}

void EndRandomSeed() {
    auto& states = SeedStates();
    if (states.empty()) {
        throw InvalidOperationError("Stack empty.");
    }
    const Engine::Random::State state = states.back();
    states.pop_back();
    Engine::Random::SetState(state);
}

const std::vector<Engine::Random::State>& RandomSeedStates() {
    return SeedStates();
}

void ResetRandomSeedStates() {
    SeedStates().clear();
}

bool RandomChance(int chance) {
    return Engine::Random::Range(0, 100) < chance;
}

bool RandomChance(float chance) {
    return Engine::Random::Range(0.0f, 100.0f) < chance;
}

namespace Detail {

std::int32_t WindowedIndex(std::size_t length, std::int32_t startIndex, std::int32_t count,
                           std::int32_t seed) {
    if (length == 0 || (startIndex >= 0 && static_cast<std::size_t>(startIndex) >= length)) {
        return -1;
    }
    if (startIndex < 0) {
        throw ArgumentError("startIndex", "Index was out of range.");
    }
    if (count < 0) {
        throw ArgumentError("count", "Non-negative number required.");
    }
    const std::int64_t end = std::min<std::int64_t>(static_cast<std::int64_t>(startIndex) + count,
                                                    static_cast<std::int64_t>(ToCount(length)));
    if (seed != 0) {
        BeginRandomSeed(seed);
    }
    const std::int32_t index = Engine::Random::Range(startIndex, static_cast<std::int32_t>(end));
    if (seed != 0) {
        EndRandomSeed();
    }
    return index; // a count of 0 gives the start element, as a draw in [start, start) does
}

} // namespace Detail

} // namespace SharedUtility::Tools
