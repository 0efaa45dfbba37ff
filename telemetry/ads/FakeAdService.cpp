/*
 * Derives advert readiness from the clock alone and reports the service ready straight from Start,
 * as there is no platform to wait for.
 */
#include "telemetry/ads/FakeAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::SDK {

namespace {
// Seconds after the pause ends before a fake advert counts as loaded.
constexpr float FakeLoadSeconds = 3;

// The comparison is strict: with a next show time of 100, the advert is still Loading at 103 and
// Ready at 103.5.
AdStatus FakeStatus(const Ad& ad) {
    return Engine::Time::realtimeSinceStartup() - ad.NextShowTime() > FakeLoadSeconds ? AdStatus::Ready
                                                                                      : AdStatus::Loading;
}
} // namespace

AdStatus FakeRewardedAd::Status() const {
    return FakeStatus(*this);
}

bool FakeRewardedAd::Show(Engine::Action<> onAdRewarded, const std::string& placement) {
    // The callback is passed on as a copy, so it is still intact for the call below.
    Rewarded::Show(onAdRewarded, placement);
    OnShow();
    if (!simulateRewardedAdCompletedEvent) {
        Engine::Debug::Log("Fake Rewarded AD is not completed");
        return false;
    }
    SharedUtility::Tools::SafeInvoke(onAdRewarded);
    return true;
}

AdStatus FakeInterstitialAd::Status() const {
    return FakeStatus(*this);
}

bool FakeInterstitialAd::Show(const std::string& placement) {
    Interstitial::Show(placement);
    OnShow();
    return true;
}

void FakeAdService::OnInitialize() {
    AdServiceBase::OnInitialize();
    // Copied once here; changing the service's flag later does not reach the advert.
    m_RewardedAd.simulateRewardedAdCompletedEvent = SimulateRewardedAdCompletedEvent;
}

void FakeAdService::Start() {
    AdServiceBase::Start();
    OnReady();
}

} // namespace Vorn::SDK
