/*
 * Adapts the service's adverts to the interfaces the game uses, passing each query and show to the
 * wrapped advert. The seams hold references, so an advert must outlive its seam.
 */
#pragma once
// The game's rewarded-advert and interstitial interfaces served by the advertising service's adverts.

#include "services/Interstitial.h"
#include "services/RewardedAdvert.h"
#include "telemetry/ads/Ad.h"

namespace Vorn::SDK {

class RewardedAdvertSeam final : public Services::RewardedAdvert {
public:
    explicit RewardedAdvertSeam(Rewarded& ad);
    ~RewardedAdvertSeam() override;
    RewardedAdvertSeam(const RewardedAdvertSeam&) = delete;
    RewardedAdvertSeam& operator=(const RewardedAdvertSeam&) = delete;

    bool IsAvailable() const override { return ad_.IsAvailable.Value(); }
    bool Show(Engine::Action<> onRewarded, const std::string& placement) override {
        return ad_.Show(std::move(onRewarded), placement);
    }

private:
    void Forward(bool available) { OnAvailabilityChanged.Invoke(available); }
    Rewarded& ad_;
    Engine::Action<bool> forward_;
};

class InterstitialSeam final : public Services::Interstitial {
public:
    explicit InterstitialSeam(SDK::Interstitial& ad) : ad_(ad) {}
    // Has the advert check itself before the flag is read, whereas IsAvailable only reads the flag
    // as it was last left.
    bool CheckIsAvailable() override {
        ad_.CheckIsAvalable();
        return ad_.IsAvailable.Value();
    }
    bool IsAvailable() const override { return ad_.IsAvailable.Value(); }
    // The advert's bool result is dropped, since the game's interface returns nothing.
    void Show(const std::string& placement) override { ad_.Show(placement); }

private:
    SDK::Interstitial& ad_;
};

} // namespace Vorn::SDK
