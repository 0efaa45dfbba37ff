#pragma once
// The advertising service on the ad platform: waits for the privacy answer (at most 60 s), hands each
// mediated network its consent, initialises the platform and keeps both adverts loaded.

#include "services/AdPlatform.h"
#include "telemetry/ads/AdServiceBase.h"
#include "telemetry/ads/GDPROption.h"
#include "telemetry/ads/MediationAds.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::SDK {

class MediationAdService : public AdServiceBase {
public:
    /// The networks that take consent through their own adapters, each with its per-network opt-out.
    static constexpr GDPROption FirstNetworkOption = GDPROption::AppLovin;
    static constexpr GDPROption SecondNetworkOption = GDPROption::ironSource;
    static constexpr GDPROption ThirdNetworkOption = GDPROption::Unity_Ads;

    explicit MediationAdService(std::shared_ptr<Services::AdPlatform> platform);

    Rewarded& RewardedAd() override { return m_RewardedAd; }
    Interstitial& InterstitialAd() override { return m_InterstitialAd; }
    void Start() override;
    void OpenDebugTool() override;
    void Tick() override;
    void InitSDK();

    /// Whether a network may get consent: the gate allows and the player did not opt it out.
    static bool NetworkConsent(GDPROption option);

    std::vector<std::string> TestDeviceIds;
    bool inited = false;
    bool waitAndInit = false;

private:
    std::shared_ptr<Services::AdPlatform> platform_;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    float waitDeadline_ = 0;
    float nextLook_ = 0;

public:
    MediationRewarded m_RewardedAd;
    MediationInterstitial m_InterstitialAd;
    ~MediationAdService() override { *alive_ = false; }
};

} // namespace Vorn::SDK
