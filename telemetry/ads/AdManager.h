#pragma once
// The scene singleton that starts the advertising service once the main menu is ready and drives it from
// the frame loop. While it lives, its adverts are the game's rewarded advert and interstitial, unless
// another was installed before it woke.

#include "engine/core/FieldTable.h"
#include "foundation/core/MonoSingleton.h"
#include "services/AdPlatform.h"
#include "telemetry/ads/AdServiceBase.h"

#include <memory>

namespace Services {
class RewardedAdvert;
class Interstitial;
} // namespace Services

namespace Vorn::SDK {

class AdManager final : public SharedUtility::MonoSingleton<AdManager> {
    ENGINE_TYPE("Vorn.SDK.AdManager")
public:
    bool verbose = false;

    AdManager();
    ~AdManager() override;
    AdManager& operator=(const AdManager& other);

    AdServiceBase& Service() { return *service_; }

    /// The ad platform managers made from now on use; without one they use a stand-in where every unit
    /// fills. Null restores that.
    static void InstallPlatform(std::shared_ptr<Services::AdPlatform> platform);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMenuReady(const bool& ready);
    void Unsubscribe();

    std::unique_ptr<AdServiceBase> service_;
    std::unique_ptr<Services::RewardedAdvert> rewardedSeam_;
    std::unique_ptr<Services::Interstitial> interstitialSeam_;
    bool subscribed_ = false;
};

} // namespace Vorn::SDK
