#pragma once
// An advertising service for runs without an ad platform: its adverts are ready a short while after their
// pause and load nothing; the rewarded one completes or not as set.

#include "telemetry/ads/AdServiceBase.h"

namespace Vorn::SDK {

class FakeRewardedAd : public Rewarded {
public:
    AdStatus Status() const override;
    void Load() override {}
    void Unload() override {}
    bool Show(Engine::Action<> onAdRewarded, const std::string& placement) override;

    bool simulateRewardedAdCompletedEvent = true;

protected:
    const char* Name() const override { return "FakeRewardedAd"; }
};

class FakeInterstitialAd : public Interstitial {
public:
    AdStatus Status() const override;
    void Load() override {}
    void Unload() override {}
    bool Show(const std::string& placement) override;

protected:
    const char* Name() const override { return "FakeInterstitialAd"; }
};

class FakeAdService : public AdServiceBase {
public:
    Rewarded& RewardedAd() override { return m_RewardedAd; }
    Interstitial& InterstitialAd() override { return m_InterstitialAd; }
    void Start() override;

    bool SimulateRewardedAdCompletedEvent = true;
    FakeRewardedAd m_RewardedAd;
    FakeInterstitialAd m_InterstitialAd;

protected:
    void OnInitialize() override;
};

} // namespace Vorn::SDK
