#pragma once
// The two adverts on the ad platform: each walks its waterfall, keeps one loaded advert, shows it and
// raises its paid impressions. Platform callbacks arrive on the platform's threads and are handed to the
// main thread before they touch the advert.

#include "services/AdPlatform.h"
#include "telemetry/ads/Ad.h"
#include "telemetry/ads/AdImpression.h"
#include "telemetry/ads/MainThreadQueue.h"
#include "telemetry/ads/WaterfallWalker.h"

#include <atomic>
#include <memory>

namespace Vorn::SDK {

/// The platform's paid value as an impression; raised to the unit's floor when the value is below it.
Analytics::AdImpression CreateAdImpression(const Ad& ad, const Services::AdValue& value,
                                           const Lumio::Shared::Models::AdUnit* unit);

/// The request for one advert: "npa" = "1" (non-personalised) unless the consent gate allows.
Services::AdRequest CreateAdRequest();

/// What the two mediation adverts share.
class MediationAdCore {
public:
    MediationAdCore(Ad& ad, Services::AdFormat format, Services::AdPlatform& platform,
                    std::shared_ptr<MainThreadQueue> queue)
        : ad_(ad), format_(format), platform_(platform), queue_(std::move(queue)) {}

    void SetWaterfallWalker(const Lumio::Shared::Models::MediationSettings& settings,
                            const std::string& prefsKey);
    bool HasShowableAd() const { return loaded_ && loaded_->CanShow(); }
    bool IsLoading() const { return walker_ && walker_->IsLoading(); }
    void Load();
    void Unload();
    void ShowLoaded(std::function<void()> onRewardEarned) { loaded_->Show(std::move(onRewardEarned)); }
    WaterfallWalker* Walker() { return walker_.get(); }

    std::function<void()> onClosed;

private:
    void Request(const std::string& unitId);
    void OnLoadResult(std::shared_ptr<Services::LoadedAd> advert, std::optional<Services::AdError> error);
    /// Runs `action` on the main thread's next update while this advert still exists.
    void Later(std::function<void()> action);
    void Fail();
    void OnPaid(const Services::AdValue& value);
    bool IsRewarded() const { return format_ == Services::AdFormat::Rewarded; }

    Ad& ad_;
    Services::AdFormat format_;
    Services::AdPlatform& platform_;
    std::shared_ptr<MainThreadQueue> queue_;
    Lumio::Shared::Models::MediationSettings settings_;
    std::unique_ptr<WaterfallWalker> walker_;
    std::shared_ptr<Services::LoadedAd> loaded_;
    // Results of a waterfall begun before the service went are dropped.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

public:
    ~MediationAdCore() { *alive_ = false; }
    MediationAdCore(const MediationAdCore&) = delete;
    MediationAdCore& operator=(const MediationAdCore&) = delete;
};

class MediationRewarded : public Rewarded {
public:
    MediationRewarded(Services::AdPlatform& platform, std::shared_ptr<MainThreadQueue> queue);
    AdStatus Status() const override;
    void Load() override { core.Load(); }
    void Unload() override { core.Unload(); }
    bool Show(Engine::Action<> onAdRewarded, const std::string& placement) override;

    MediationAdCore core;

protected:
    const char* Name() const override { return "MediationRewarded"; }

private:
    std::shared_ptr<std::atomic<bool>> isShowing_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<MainThreadQueue> queue_;
};

class MediationInterstitial : public Interstitial {
public:
    MediationInterstitial(Services::AdPlatform& platform, std::shared_ptr<MainThreadQueue> queue);
    AdStatus Status() const override;
    void Load() override { core.Load(); }
    void Unload() override { core.Unload(); }
    bool Show(const std::string& placement) override;

    MediationAdCore core;

protected:
    const char* Name() const override { return "MediationInterstitial"; }
};

} // namespace Vorn::SDK
