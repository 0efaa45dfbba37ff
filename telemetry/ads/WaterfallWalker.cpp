/*
 * Tracks a waterfall with two indexes, one per list, both -1 when idle. GetNextUnitId moves them
 * forward, and OnLoaded or OnFailedToLoad must end each round by resetting them and storing where
 * the next one starts from.
 */
#include "telemetry/ads/WaterfallWalker.h"

#include <algorithm>

namespace Vorn::SDK {

WaterfallWalker::WaterfallWalker(const MediationSettings& settings, const std::string& prefsKey)
    : Settings(settings), LastLoadedIndex("ll_" + prefsKey + "_idx", -1) {}

std::optional<std::string> WaterfallWalker::GetNextUnitId() {
    const auto& pre = Settings.preWaterfall;
    // With two entries the index goes from -1 to 0 and 1; after that the units take over.
    if (!pre.empty() && preWaterfallIndex < static_cast<int>(pre.size()) - 1) {
        ++preWaterfallIndex;
        return GetUnitId(&pre[static_cast<std::size_t>(preWaterfallIndex)]);
    }
    const int count = static_cast<int>(Settings.units.size());
    if (count == 0) {
        // Nothing to ask: the waterfall ends here and the caller records it as failed.
        return std::nullopt;
    }
    int index = 0;
    if (loadingIndex < 0) {
        // The first round uses its own delta. With five units, a stored index of 4 and a delta of
        // -2 start at 2; a stored -1 with delta 0 is clamped to 0.
        const int delta = isInitial ? Settings.initialReloadDeltaIndex : Settings.reloadDeltaIndex;
        isInitial = false;
        // Widened so that a large stored index and delta cannot overflow.
        const long long start = static_cast<long long>(LastLoadedIndex.Value()) + delta;
        index = static_cast<int>(std::clamp<long long>(start, 0, count - 1));
    } else {
        index = std::min(loadingIndex + 1, count - 1);
    }
    loadingIndex = index;
    return GetUnitId(&Settings.units[static_cast<std::size_t>(index)]);
}

const WaterfallWalker::AdUnit* WaterfallWalker::GetLoadingUnit() const {
    // Units are tested first because preWaterfallIndex stays on its last entry while they are
    // walked.
    if (loadingIndex >= 0 && loadingIndex < static_cast<int>(Settings.units.size())) {
        return &Settings.units[static_cast<std::size_t>(loadingIndex)];
    }
    if (preWaterfallIndex >= 0 && preWaterfallIndex < static_cast<int>(Settings.preWaterfall.size())) {
        return &Settings.preWaterfall[static_cast<std::size_t>(preWaterfallIndex)];
    }
    return nullptr;
}

std::optional<std::string> WaterfallWalker::GetUnitId(const AdUnit* unit) const {
    if (!unit) {
        return std::nullopt;
    }
    return Settings.unitPrefix + unit->id;
}

bool WaterfallWalker::IsOnLastUnit() const {
    return loadingIndex >= 0 && loadingIndex == static_cast<int>(Settings.units.size()) - 1;
}

void WaterfallWalker::OnLoaded() {
    FailCount = 0;
    // After a pre-waterfall fill this stores -1, as no entry of `units` was reached. The unit is
    // copied next, before the indexes that find it are reset.
    LastLoadedIndex.SetValue(loadingIndex);
    if (const AdUnit* unit = GetLoadingUnit()) {
        LastLoadedUnit = *unit;
    }
    loadingIndex = -1;
    preWaterfallIndex = -1;
}

void WaterfallWalker::OnFailedToLoad() {
    loadingIndex = -1;
    preWaterfallIndex = -1;
    ++FailCount;
    // The next round then starts from the end of the list, shifted by the reload delta.
    LastLoadedIndex.SetValue(static_cast<int>(Settings.units.size()) - 1);
}

int WaterfallWalker::GetMinRetryInterval() const {
    if (FailCount < 1) {
        return 0;
    }
    // One failure gives 2 seconds, three give 8, and seven or more stay at 128.
    return 1 << std::min(FailCount, 7);
}

} // namespace Vorn::SDK
