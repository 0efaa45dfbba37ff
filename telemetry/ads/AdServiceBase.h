#pragma once
// The advertising service the manager drives: one rewarded and one interstitial advert, pacing from title
// data, and the periodic availability and load check. Main thread.

#include "foundation/core/ModuleBase.h"
#include "telemetry/ads/Ad.h"

namespace Vorn::SDK {

class AdManager;

class AdServiceBase : public SharedUtility::ModuleBase<AdManager> {
public:
    virtual Rewarded& RewardedAd() = 0;
    virtual Interstitial& InterstitialAd() = 0;
    /// The menu is ready: applies the pacing settings.
    virtual void Start();
    /// The platform has initialised: loads both adverts where they should be.
    virtual void OnReady();
    /// Every 60th frame: availability, and at most one load attempt per advert every 10 s.
    virtual void Update();
    virtual void OpenDebugTool();
    /// Every frame, for work the service must do between checks (callbacks, waits).
    virtual void Tick() {}

    bool IsReady = false;
    float nextLoadedCheckTime = 0;
    bool Verbose = false;
};

} // namespace Vorn::SDK
