/*
 * Starts the mediation platform once the consent question is settled or has waited long enough,
 * then passes the platform's callbacks to the main thread. Start either initialises at once or
 * leaves Tick to look again at intervals. InitSDK sends the consents first, then the advert
 * settings, then initialises, and OnReady follows from a later queue drain.
 */
#include "telemetry/ads/MediationAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/containers/Title.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/GDPRConsentOptions.h"
#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::SDK {

// The platform must not be null, and platform_ and queue_ must be declared before the adverts:
// members are built in declaration order and both adverts use them.
MediationAdService::MediationAdService(std::shared_ptr<Services::AdPlatform> platform)
    : platform_(std::move(platform)), m_RewardedAd(*platform_, queue_), m_InterstitialAd(*platform_, queue_) {
}

// Needs both the overall answer and the network's own bit: with options 0xFFFFFFFB, AppLovin (4)
// is refused even when consent is Obtained.
bool MediationAdService::NetworkConsent(GDPROption option) {
    return ConsentGate::Allowed() &&
           (GDPRConsentOptions::Options() & static_cast<std::uint64_t>(option)) != 0;
}

void MediationAdService::Start() {
    AdServiceBase::Start();
    if (PrivacyConsent::Status() != Consent::Unknown) {
        InitSDK();
        return;
    }
    waitAndInit = true;
    waitDeadline_ = Engine::Time::time() + 60;
    nextLook_ = Engine::Time::time() + 1;
}

void MediationAdService::Tick() {
    // Drained before the early return, so platform callbacks still run after the wait is over.
    queue_->Drain();
    if (!waitAndInit || Engine::Time::time() < nextLook_) {
        return;
    }
    nextLook_ = Engine::Time::time() + 1;
    // Any answer but Unknown ends the wait. Started at time 10, it looks from 11 on and gives up
    // at 70; the networks are then told there is no consent, since Unknown allows nothing.
    if (Engine::Time::time() < waitDeadline_ && PrivacyConsent::Status() == Consent::Unknown) {
        return;
    }
    waitAndInit = false;
    InitSDK();
}

void MediationAdService::InitSDK() {
    if (inited) {
        return;
    }
    platform_->SetFirstNetworkHasUserConsent(NetworkConsent(FirstNetworkOption));
    platform_->SetSecondNetworkConsent(NetworkConsent(SecondNetworkOption));
    const bool third = NetworkConsent(ThirdNetworkOption);
    platform_->SetThirdNetworkMetadata("gdpr.consent", third);
    platform_->SetThirdNetworkMetadata("privacy.consent", third);
    platform_->InitializeFirstNetwork();

    const auto& ads = Networking::Title::Settings::Ads().Value;
    m_RewardedAd.core.SetWaterfallWalker(ads.rewardedAndroid, "reward");
    m_InterstitialAd.core.SetWaterfallWalker(ads.interstitialAndroid, "inter");

    Services::RequestConfiguration configuration;
    configuration.testDeviceIds = TestDeviceIds;
    platform_->SetRequestConfiguration(configuration);

    platform_->Initialize(
        [this, queue = queue_, alive = alive_](const std::vector<Services::AdapterStatus>& states) {
            // The callback only queues its work, so OnReady cannot run inside InitSDK. The states
            // are copied because the reference may not last until the drain.
            queue->Post([this, alive, states] {
                // The flag is captured separately so that it can be tested without going through
                // this, before any member is touched.
                if (!*alive) {
                    return;
                }
                if (Verbose) {
                    for (const auto& adapter : states) {
                        Engine::Debug::Log("Adapter: " + adapter.name +
                                           (adapter.state == Services::AdapterState::Initialized
                                                ? " is initialized."
                                                : " not ready."));
                    }
                }
                OnReady();
            });
        });
    inited = true;
}

void MediationAdService::OpenDebugTool() {
    AdServiceBase::OpenDebugTool();
    // Captures the queue alone, so the callback does not depend on this service still existing.
    platform_->OpenInspector([queue = queue_](const std::optional<Services::AdError>& error) {
        if (error) {
            queue->Post(
                [error] { Engine::Debug::LogError(std::to_string(error->code) + " " + error->message); });
        }
    });
}

} // namespace Vorn::SDK
