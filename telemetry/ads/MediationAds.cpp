/*
 * Runs one waterfall per advert: Load takes a unit id from the walker and Request sends it, then
 * OnLoadResult either keeps the advert or sends the next unit, until the last one fails and Fail
 * lengthens the retry interval. Load does nothing until SetWaterfallWalker has been called. The
 * rewarded and interstitial classes add Status and Show to this shared core and load again from
 * its onClosed hook. The load, close and paid lambdas given to the platform only post to the
 * queue; the posted step tests alive_ before it uses the advert object.
 */
#include "telemetry/ads/MediationAds.h"

#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "telemetry/ads/ConsentGate.h"

#include <algorithm>
#include <cctype>

namespace Vorn::SDK {

namespace {

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    // The casts matter for messages with non-ASCII bytes: std::tolower is undefined for a negative
    // char.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// Tells an expected empty answer from a real fault by wording alone, so a message phrased
// differently is logged as an error. "Error: No Fill" matches "no fill" because case is ignored.
bool IsNoFill(const std::string& message) {
    for (const char* common : {"No ads meet eCPM floor", "no fill", "No ad to show"}) {
        if (ContainsIgnoringCase(message, common)) {
            return true;
        }
    }
    return false;
}

std::string ImpressionJson(const Analytics::AdImpression& impression) {
    return "{\"source\":\"" + impression.source + "\",\"placement\":\"" + impression.placement +
           "\",\"precision\":" + std::to_string(static_cast<int>(impression.precision)) +
           ",\"value\":" + std::to_string(impression.value) + ",\"currencyCode\":\"" +
           impression.currencyCode + "\"}";
}

} // namespace

// A floor of 4.0 becomes 4000 micros: a paid value of 1500 is then reported as 4000 with precision
// Floor, while 4000 or more keeps the platform's own value and precision. Without a unit there is
// no floor to compare, and the platform's value is used.
Analytics::AdImpression CreateAdImpression(const Ad& ad, const Services::AdValue& value,
                                           const Lumio::Shared::Models::AdUnit* unit) {
    Analytics::AdImpression impression;
    impression.source = ad.Source.value_or("");
    impression.placement = ad.Placement;
    impression.currencyCode = value.currencyCode;
    // Floors are per thousand impressions in currency units; values are millionths of a unit.
    const double floorMicros = unit ? static_cast<double>(unit->floor) * 1000.0 : 0.0;
    if (unit && floorMicros > static_cast<double>(value.micros)) {
        impression.precision = Analytics::PrecisionType::Floor;
        impression.value = static_cast<std::int64_t>(floorMicros);
    } else {
        impression.precision = static_cast<Analytics::PrecisionType>(value.precision);
        impression.value = value.micros;
    }
    return impression;
}

Services::AdRequest CreateAdRequest() {
    Services::AdRequest request;
    // Consent is read for each request, so a changed answer affects the next unit asked for, not
    // an advert already loaded.
    if (!ConsentGate::Allowed()) {
        request.extras["npa"] = "1";
    }
    return request;
}

void MediationAdCore::SetWaterfallWalker(const Lumio::Shared::Models::MediationSettings& settings,
                                         const std::string& prefsKey) {
    // A copy: title data may be replaced while a waterfall runs.
    settings_ = settings;
    // The walker keeps a reference to its settings, so it must be built from the member and not
    // from the argument. A new walker also starts with no failures counted and no unit in
    // progress.
    walker_ = std::make_unique<WaterfallWalker>(settings_, prefsKey);
}

void MediationAdCore::Later(std::function<void()> action) {
    // The flag is captured as a shared pointer so that it can still be read after the destructor
    // has set it to false.
    queue_->Post([alive = alive_, action = std::move(action)] {
        if (*alive) {
            action();
        }
    });
}

void MediationAdCore::Load() {
    if (!walker_ || !ad_.ShouldLoad()) {
        return;
    }
    if (ad_.Verbose) {
        Engine::Debug::Log(IsRewarded() ? "Rewarded ad loading" : "Interstitial ad loading");
    }
    Unload();
    const auto id = walker_->GetNextUnitId();
    // No request goes out in this case, so no result will come back to end the waterfall; it has
    // to be failed here.
    if (!id) {
        Fail();
        return;
    }
    Request(*id);
}

void MediationAdCore::Unload() {
    if (!loaded_) {
        return;
    }
    loaded_->Destroy();
    loaded_.reset();
    // Deferred because Load calls Unload midway: by the time the check runs, Load has moved on to
    // the next unit or failed.
    Later([this] { ad_.CheckIsAvalable(); });
}

void MediationAdCore::Request(const std::string& unitId) {
    platform_.Load(format_, unitId, CreateAdRequest(),
                   [this, queue = queue_, alive = alive_](std::shared_ptr<Services::LoadedAd> advert,
                                                          std::optional<Services::AdError> error) {
                       // On the platform's thread `this` is only carried along, never
                       // dereferenced. The queue is captured separately because reaching it
                       // through the member would touch an object that may be gone.
                       queue->Post([this, alive, advert, error] {
                           if (*alive) {
                               OnLoadResult(advert, error);
                           }
                       });
                   });
}

void MediationAdCore::OnLoadResult(std::shared_ptr<Services::LoadedAd> advert,
                                   std::optional<Services::AdError> error) {
    if (IsRewarded() && error) {
        // Built before the walker moves on, so that the line names the unit that failed.
        const std::string line = "Rewarded AD failed to load: " + walker_->GetLoadingUnitId().value_or("") +
                                 " " + std::to_string(error->code) + " " + error->message;
        if (!IsNoFill(error->message)) {
            Engine::Debug::LogError(line);
        } else if (ad_.Verbose) {
            Engine::Debug::Log(line);
        }
    }
    if (advert && advert->CanShow()) {
        if (ad_.Verbose) {
            Engine::Debug::Log(IsRewarded() ? "Rewarded ad loaded" : "Interstitial ad loaded");
        }
        walker_->OnLoaded();
        loaded_ = advert;
        ad_.Source = advert->AdSourceName();
        advert->onClosed = [this, queue = queue_, alive = alive_] {
            queue->Post([this, alive] {
                if (*alive && onClosed) {
                    onClosed();
                }
            });
        };
        advert->onPaid = [this, queue = queue_, alive = alive_](const Services::AdValue& value) {
            queue->Post([this, alive, value] {
                if (*alive) {
                    OnPaid(value);
                }
            });
        };
        // Comes after the walker has left its loading state and loaded_ is set, so that Status
        // already answers Ready for the new advert.
        ad_.CheckIsAvalable();
        return;
    }
    // An advert that arrived but cannot be shown counts as a failed unit: it is released and the
    // waterfall goes on.
    if (advert) {
        advert->Destroy();
    }
    // Needed to end the waterfall: on the last unit GetNextUnitId returns that same unit again,
    // not none, so without this test it would be requested over and over.
    if (walker_->IsOnLastUnit()) {
        Fail();
        return;
    }
    const auto id = walker_->GetNextUnitId();
    if (!id) {
        Fail();
        return;
    }
    Request(*id);
}

void MediationAdCore::Fail() {
    if (ad_.Verbose) {
        Engine::Debug::Log(IsRewarded() ? "Rewarded waterfall finished with no ads"
                                        : "Interstitial waterfall finished with no ads");
    }
    // Must precede the interval, which is computed from the failure count this call raises: the
    // first failure in a row adds 2 seconds, the second 4.
    walker_->OnFailedToLoad();
    ad_.AddInterval(static_cast<float>(walker_->GetMinRetryInterval()));
}

void MediationAdCore::OnPaid(const Services::AdValue& value) {
    // The conditional yields a temporary copy of the optional, kept alive by the reference until
    // the end of the method, so the pointer passed below stays valid.
    const auto& unit = walker_ ? walker_->LastLoadedUnit : std::nullopt;
    const auto impression = CreateAdImpression(ad_, value, unit ? &*unit : nullptr);
    SharedUtility::Tools::SafeInvoke(IsRewarded() ? Game::GameEvents::OnRewardedAdImpression
                                                  : Game::GameEvents::OnInterstitialAdImpression,
                                     impression);
    if (ad_.Verbose) {
        Engine::Debug::Log(std::string(IsRewarded() ? "On Rewarded Ad Paid: " : "On Interstitial Ad Paid: ") +
                           ImpressionJson(impression));
    }
}

// core is declared before queue_ and so is initialised first: it gets a copy, and only then is the
// parameter moved from.
MediationRewarded::MediationRewarded(Services::AdPlatform& platform, std::shared_ptr<MainThreadQueue> queue)
    : core(*this, Services::AdFormat::Rewarded, platform, queue), queue_(std::move(queue)) {
    core.onClosed = [this] {
        // Closed without the reward: no longer showing before the next advert is asked for.
        *isShowing_ = false;
        Load();
    };
}

// An advert on screen still counts as Ready, which is why Show has to test isShowing_ as well.
AdStatus MediationRewarded::Status() const {
    if (*isShowing_ || core.HasShowableAd()) {
        return AdStatus::Ready;
    }
    return core.IsLoading() ? AdStatus::Loading : AdStatus::Idle;
}

bool MediationRewarded::Show(Engine::Action<> onAdRewarded, const std::string& placement) {
    Rewarded::Show(onAdRewarded, placement);
    if (Status() != AdStatus::Ready || *isShowing_) {
        Engine::Debug::LogError("Ad is not Ready");
        return false;
    }
    OnShow();
    *isShowing_ = true;
    // Captures shared pointers instead of `this`, so the reward does not depend on the advert
    // object still existing. The flag is atomic and is cleared at once on the calling thread; the
    // player's callback waits for the queue.
    core.ShowLoaded([showing = isShowing_, queue = queue_, onAdRewarded] {
        *showing = false;
        queue->Post([onAdRewarded] { SharedUtility::Tools::SafeInvoke(onAdRewarded); });
    });
    return true;
}

MediationInterstitial::MediationInterstitial(Services::AdPlatform& platform,
                                             std::shared_ptr<MainThreadQueue> queue)
    : core(*this, Services::AdFormat::Interstitial, platform, std::move(queue)) {
    core.onClosed = [this] { Load(); };
}

AdStatus MediationInterstitial::Status() const {
    if (core.HasShowableAd()) {
        return AdStatus::Ready;
    }
    return core.IsLoading() ? AdStatus::Loading : AdStatus::Idle;
}

bool MediationInterstitial::Show(const std::string& placement) {
    Interstitial::Show(placement);
    // ShowLoaded dereferences loaded_ without a test, so nothing may reach it unless Status is
    // Ready.
    if (Status() != AdStatus::Ready) {
        Engine::Debug::LogError("Ad is not Ready");
        return false;
    }
    OnShow();
    // An interstitial earns nothing, so the reward callback is empty.
    core.ShowLoaded({});
    return true;
}

} // namespace Vorn::SDK
