#include "models/utility/RandomGenerator.h"

#include "models/utility/DefaultRangeSource.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Lumio::Utility {

namespace {

std::int32_t TimeDependentSeed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

struct GlobalState {
    std::mutex lock;
    Random global{TimeDependentSeed()};
    // Bumped by Reset; a thread whose generator is older re-seeds it.
    std::atomic<std::uint64_t> generation{1};
    std::shared_ptr<IRangeSource> rangeSource = std::make_shared<DefaultRangeSource>(TimeDependentSeed());
};

GlobalState& Shared() {
    static GlobalState state;
    return state;
}

std::shared_ptr<IRangeSource> CurrentRangeSource() {
    GlobalState& state = Shared();
    const std::lock_guard<std::mutex> lock(state.lock);
    return state.rangeSource;
}

struct LocalSlot {
    std::optional<Random> random;
    std::uint64_t generation = 0;
};

thread_local LocalSlot t_local;

} // namespace

Random& RandomGenerator::Local() {
    GlobalState& state = Shared();
    const std::uint64_t generation = state.generation.load(std::memory_order_acquire);
    if (!t_local.random || t_local.generation != generation) {
        std::int32_t seed = 0;
        {
            const std::lock_guard<std::mutex> lock(state.lock);
            seed = state.global.Next();
        }
        // Assigned in place so that references handed out before stay valid.
        if (t_local.random) {
            *t_local.random = Random(seed);
        } else {
            t_local.random.emplace(seed);
        }
        t_local.generation = generation;
    }
    return *t_local.random;
}

int RandomGenerator::Range(int min, int max) {
    return CurrentRangeSource()->Range(min, max);
}

float RandomGenerator::Range(float min, float max) {
    return CurrentRangeSource()->Range(min, max);
}

Result<std::string> RandomGenerator::RandomString(int length, std::string_view chars) {
    if (length < 0) {
        return Error{ErrorKind::ArgumentOutOfRange, "length", "length must not be negative"};
    }
    if (length > 0 && chars.empty()) {
        return Error{ErrorKind::ArgumentOutOfRange, "chars", "no characters to choose from"};
    }
    const std::shared_ptr<IRangeSource> source = CurrentRangeSource();
    const int count = static_cast<int>(chars.size());
    std::string text(static_cast<std::size_t>(length), '\0');
    for (char& c : text) {
        const int index = source->Range(0, count);
        // A source that strays outside the range must not read past the characters.
        c = chars[static_cast<std::size_t>(index >= 0 && index < count ? index : 0)];
    }
    return text;
}

void RandomGenerator::SetRangeSource(std::shared_ptr<IRangeSource> source) {
    if (!source) {
        source = std::make_shared<DefaultRangeSource>(TimeDependentSeed());
    }
    GlobalState& state = Shared();
    const std::lock_guard<std::mutex> lock(state.lock);
    state.rangeSource = std::move(source);
}

void RandomGenerator::Reset(std::optional<std::int32_t> globalSeed) {
    GlobalState& state = Shared();
    const std::int32_t seed = globalSeed ? *globalSeed : TimeDependentSeed();
    auto source = std::make_shared<DefaultRangeSource>(globalSeed ? *globalSeed : TimeDependentSeed());
    const std::lock_guard<std::mutex> lock(state.lock);
    state.global = Random(seed);
    state.rangeSource = std::move(source);
    state.generation.fetch_add(1, std::memory_order_release);
}

} // namespace Lumio::Utility
