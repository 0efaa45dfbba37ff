#pragma once
// The advertising platform with mediation as the game uses it: request configuration, initialisation with
// each adapter's state, loading rewarded and interstitial adverts by unit id, showing them, their closed and
// paid events, the inspector, and the consent setters of the three networks that take consent through their
// own adapters. Callbacks may come on any thread; the caller brings them to the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

enum class AdFormat { Rewarded, Interstitial };

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// A paid impression: millionths of the currency unit, the platform's precision 0..3.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
    std::int32_t precision = 0;
};

enum class AdapterState { NotReady, Initialized };

struct AdapterStatus {
    std::string name;
    AdapterState state = AdapterState::NotReady;
};

struct RequestConfiguration {
    std::optional<std::string> maxContentRating;
    bool childDirected = false;
    std::optional<bool> underAgeOfConsent;
    std::vector<std::string> testDeviceIds;
};

/// One loaded advert. Its events are set before it is shown and may be raised on any thread.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;
    virtual AdFormat Format() const = 0;
    virtual bool CanShow() const = 0;
    /// Name of the ad source of the first adapter response; none when unknown.
    virtual std::optional<std::string> AdSourceName() const = 0;
    /// Shows the advert; `onRewardEarned` (rewarded only) is called once the player earned the reward.
    virtual void Show(std::function<void()> onRewardEarned) = 0;
    virtual void Destroy() = 0;

    std::function<void()> onClosed;
    std::function<void(const AdValue&)> onPaid;
};

using AdLoadCallback = std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)>;

class AdPlatform {
public:
    virtual ~AdPlatform() = default;

    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      AdLoadCallback callback) = 0;
    /// The inspector screen; the callback gets an error when it closes with one.
    virtual void OpenInspector(std::function<void(const std::optional<AdError>&)> onClosed) = 0;

    /// The three networks that take consent through their own adapters.
    virtual void SetFirstNetworkHasUserConsent(bool consent) = 0;
    virtual void InitializeFirstNetwork() = 0;
    virtual void SetSecondNetworkConsent(bool consent) = 0;
    virtual void SetThirdNetworkMetadata(const std::string& key, bool value) = 0;
};

} // namespace Services
