#pragma once
// Picks the ad unit of a mediation waterfall to request next: the pre-waterfall once each, then the units
// from an offset of the last filled one (kept across restarts), and the back-off after a waterfall that
// filled nothing. The caller ends a waterfall: a failure on the last unit, or no unit to ask at all.
// Main thread.

#include "foundation/storage/PersistentInt.h"
#include "models/MediationSettings.h"

#include <optional>
#include <string>

namespace Vorn::SDK {

class WaterfallWalker {
public:
    using MediationSettings = Lumio::Shared::Models::MediationSettings;
    using AdUnit = Lumio::Shared::Models::AdUnit;

    /// `settings` is not copied and must outlive the walker; the stored index is "ll_" + prefsKey + "_idx".
    WaterfallWalker(const MediationSettings& settings, const std::string& prefsKey);

    bool IsLoading() const { return loadingIndex >= 0 || preWaterfallIndex >= 0; }
    /// The full id of the next unit to request; none when the waterfall has no unit left to offer (an
    /// empty `units` list once the pre-waterfall is done), which the caller treats as a failed waterfall.
    std::optional<std::string> GetNextUnitId();
    const AdUnit* GetLoadingUnit() const;
    std::optional<std::string> GetLoadingUnitId() const { return GetUnitId(GetLoadingUnit()); }
    std::optional<std::string> GetUnitId(const AdUnit* unit) const;
    /// True when the unit being tried is the last entry of `units`.
    bool IsOnLastUnit() const;
    void OnLoaded();
    void OnFailedToLoad();
    /// Seconds to wait before the next waterfall: 0 after a fill, else 2^min(failures, 7).
    int GetMinRetryInterval() const;

    const MediationSettings& Settings;
    SharedUtility::PersistentInt LastLoadedIndex;
    int FailCount = 0;
    std::optional<AdUnit> LastLoadedUnit;

private:
    int preWaterfallIndex = -1;
    int loadingIndex = -1;
    bool isInitial = true;
};

} // namespace Vorn::SDK
