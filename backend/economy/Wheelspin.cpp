#include "backend/economy/Wheelspin.h"

#include "backend/economy/Drops.h"
#include "backend/economy/TitleSettingsReader.h"
#include "models/GD.h"
#include "models/WheelspinPreset.h"

#include <algorithm>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;

namespace {

constexpr std::int64_t DayMs = 86'400'000;

// Today's wheel: one prize per place of the preset and the spins drawn in advance (as many as there are
// prices and places), valid to the end of the UTC day.
Models::WheelspinDrop NewWheel(const Models::WheelspinPreset& preset, const PlayerRecord& player, std::int64_t nowMs,
                               std::mt19937& random) {
    Models::WheelspinDrop wheel;
    std::vector<double> weights;
    for (const auto& place : preset.slots) {
        std::vector<Models::TheoreticalItem> prize;
        if (place.slot) {
            prize = RollBuckets({*place.slot}, player, nowMs, random);
        }
        if (prize.empty() && preset.fallback && preset.fallback->slot) {
            prize = RollBuckets({*preset.fallback->slot}, player, nowMs, random);
        }
        if (!prize.empty()) {
            wheel.slots.push_back(prize.front());
            weights.push_back(std::max(0.0, static_cast<double>(place.spinWeight)));
        }
    }
    // Each spin lands on a slot not yet won: the client empties the won slots for the rest of the day.
    const std::size_t spins = std::min({preset.requiredGems.size(), preset.requiredAds.size(),
                                        static_cast<std::size_t>(std::count_if(weights.begin(), weights.end(),
                                                                               [](double w) { return w > 0; }))});
    if (spins == 0) {
        return wheel;
    }
    for (std::size_t i = 0; i < spins; ++i) {
        std::discrete_distribution<std::int32_t> pick(weights.begin(), weights.end());
        const std::int32_t slot = pick(random);
        weights[static_cast<std::size_t>(slot)] = 0;
        wheel.results.push_back({slot, preset.requiredGems[i], preset.requiredAds[i]});
    }
    wheel.enabled = true;
    wheel.resultIndex = 0;
    wheel.utcValidUntil = (nowMs / DayMs + 1) * DayMs;
    return wheel;
}

} // namespace

bool EnsureTodaysWheel(PlayerRecord& player, const Content& content, std::int64_t nowMs, std::mt19937& random) {
    auto& wheel = player.data.wheelspin;
    if (wheel.enabled && wheel.utcValidUntil > nowMs) {
        return false;
    }
    wheel = NewWheel(ReadTitleData<Models::WheelspinPreset>(content, Models::GD::TitleDataKey::WHEELSPIN), player,
                     nowMs, random);
    return true;
}

} // namespace Lumio::Backend::Economy
