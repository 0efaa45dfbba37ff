/*
 * Ties the advertising service to the life of a scene object. The constructor picks the platform
 * and builds the service, and OnAwake sets it up, wraps its two adverts for the rest of the game
 * and waits for the menu. The first ready signal starts the service, Update then drives it, and
 * OnDestroy undoes these steps. The subscribed_ flag links waiting, starting and teardown, so the
 * service is started at most once per subscription.
 */
#include "telemetry/ads/AdManager.h"

#include "engine/core/Time.h"
#include "menu/MenuManager.h"
#include "services/StandInAdPlatform.h"
#include "telemetry/ads/AdvertSeams.h"
#include "telemetry/ads/MediationAdService.h"

#include <chrono>

namespace Vorn::SDK {

namespace {
std::shared_ptr<Services::AdPlatform>& InstalledPlatform() {
    static std::shared_ptr<Services::AdPlatform> platform;
    return platform;
}

std::shared_ptr<Services::AdPlatform> MakeDefaultPlatform() {
    // A steady clock never runs backwards, so changes to the system time do not disturb the
    // platform's timing.
    auto platform = std::make_shared<Services::StandInAdPlatform>([] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    });
    platform->unknownUnits = Services::StandInAdPlatform::Fill::Fills;
    return platform;
}
} // namespace

RewardedAdvertSeam::RewardedAdvertSeam(Rewarded& ad)
    : ad_(ad), forward_(Engine::Action<bool>::Bind<&RewardedAdvertSeam::Forward>(this)) {
    // The same delegate is kept for removal in the destructor, so the advert must outlive this
    // object.
    ad_.IsAvailable.OnUpdated.Add(forward_);
}

RewardedAdvertSeam::~RewardedAdvertSeam() {
    ad_.IsAvailable.OnUpdated.Remove(forward_);
}

void AdManager::InstallPlatform(std::shared_ptr<Services::AdPlatform> platform) {
    InstalledPlatform() = std::move(platform);
}

AdManager::AdManager() {
    // The installed platform is read only here, so installing another later does not affect this
    // manager.
    auto platform = InstalledPlatform() ? InstalledPlatform() : MakeDefaultPlatform();
    service_ = std::make_unique<MediationAdService>(std::move(platform));
}

AdManager::~AdManager() = default;

AdManager& AdManager::operator=(const AdManager& other) {
    MonoSingleton::operator=(other);
    // Only the setting is copied. The service, the wrapped adverts and the subscription stay with
    // their own manager.
    verbose = other.verbose;
    return *this;
}

const Engine::FieldTable& AdManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("verbose", &AdManager::verbose);
    return table;
}

void AdManager::OnAwake() {
    service_->Verbose = verbose;
    service_->SetUp(this);
    rewardedSeam_ = std::make_unique<RewardedAdvertSeam>(service_->RewardedAd());
    interstitialSeam_ = std::make_unique<InterstitialSeam>(service_->InterstitialAd());
    // An advert installed before the manager woke (a test's stand-in) is left in place.
    if (Services::RewardedAdvert::Installed() == nullptr) {
        Services::RewardedAdvert::Install(rewardedSeam_.get());
    }
    if (Services::Interstitial::Installed() == nullptr) {
        Services::Interstitial::Install(interstitialSeam_.get());
    }
    // Set before the listener is added, because OnMenuReady ignores calls while it is false; even
    // a call made from within AddListener is then acted on.
    subscribed_ = true;
    Game::Menu::MenuManager::IsReady().AddListener(
        Engine::Action<const bool&>::Bind<&AdManager::OnMenuReady>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
}

void AdManager::OnMenuReady(const bool& ready) {
    if (!ready || !subscribed_) {
        return;
    }
    Unsubscribe();
    service_->Start();
}

void AdManager::Unsubscribe() {
    if (subscribed_) {
        subscribed_ = false;
        Game::Menu::MenuManager::IsReady().RemoveListener(
            Engine::Action<const bool&>::Bind<&AdManager::OnMenuReady>(this));
    }
}

void AdManager::Update() {
    if (isBeingDestroyed) {
        return;
    }
    service_->Tick();
    if (Engine::Time::frameCount() % 60 == 0) {
        service_->Update();
    }
}

void AdManager::OnDestroy() {
    // Read before the base class runs, so the decision rests on the state at entry. A manager
    // already marked for destruction leaves the service and the installed adverts alone.
    const bool owner = !isBeingDestroyed;
    MonoSingleton::OnDestroy();
    if (!owner) {
        return;
    }
    service_->Destroy();
    Unsubscribe();
    // Clears the slot only if it still holds this manager's advert, so one installed by someone
    // else survives.
    if (Services::RewardedAdvert::Installed() == rewardedSeam_.get()) {
        Services::RewardedAdvert::Install(nullptr);
    }
    if (Services::Interstitial::Installed() == interstitialSeam_.get()) {
        Services::Interstitial::Install(nullptr);
    }
}

} // namespace Vorn::SDK
