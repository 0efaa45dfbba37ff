/*
 * Applies the title's advert settings and keeps both adverts loaded and their availability
 * current. Start copies the intervals, OnReady makes the first loads, and Update does nothing
 * until then. Start should come first: with the default preload interval of 0, any idle advert may
 * load at once.
 */
#include "telemetry/ads/AdServiceBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/containers/Title.h"

#include <cmath>

namespace Vorn::SDK {

void AdServiceBase::Start() {
    const auto& ads = Networking::Title::Settings::Ads().Value;
    auto& rewarded = RewardedAd();
    auto& interstitial = InterstitialAd();
    rewarded.Verbose = Verbose;
    interstitial.Verbose = Verbose;
    // The sign of the setting is dropped, so -30 and 30 both mean 30 s ahead.
    rewarded.preloadInterval = static_cast<float>(std::abs(ads.rewardedAndroid.preloadAdInterval));
    rewarded.minInterval = static_cast<float>(ads.rewardedAndroid.minInterval);
    interstitial.preloadInterval = static_cast<float>(std::abs(ads.interstitialAndroid.preloadAdInterval));
    interstitial.minInterval = static_cast<float>(ads.interstitialAndroid.minInterval);
    if (Verbose) {
        Engine::Debug::Log("Ad Service: Start");
    }
}

void AdServiceBase::OnReady() {
    IsReady = true;
    for (Ad* ad : {static_cast<Ad*>(&RewardedAd()), static_cast<Ad*>(&InterstitialAd())}) {
        if (ad->ShouldLoad()) {
            ad->Load();
        }
    }
    if (Verbose) {
        Engine::Debug::Log("Ad Service: Ready");
    }
}

void AdServiceBase::Update() {
    // AdManager calls this on multiples of 60 frames, which also pass the test for multiples of
    // 10.
    if (!IsReady || Engine::Time::frameCount() % 10 != 0) {
        return;
    }
    RewardedAd().CheckIsAvalable();
    InterstitialAd().CheckIsAvalable();
    // Availability is refreshed before this check, so only the loads are held to one round every
    // 10 s.
    if (Engine::Time::realtimeSinceStartup() <= nextLoadedCheckTime) {
        return;
    }
    if (RewardedAd().ShouldLoad()) {
        if (Verbose) {
            Engine::Debug::Log("Ad Service: Rewarded should be loaded");
        }
        RewardedAd().Load();
    }
    if (InterstitialAd().ShouldLoad()) {
        if (Verbose) {
            Engine::Debug::Log("Ad Service: Interstitial should be loaded");
        }
        InterstitialAd().Load();
    }
    nextLoadedCheckTime = Engine::Time::realtimeSinceStartup() + 10;
}

void AdServiceBase::OpenDebugTool() {
    if (Verbose) {
        Engine::Debug::Log("Ad Service: Opening the debug tool");
    }
}

} // namespace Vorn::SDK
