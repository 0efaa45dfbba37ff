/*
 * Turns an attribution setting into one query of the referrer service and one report.
 * OnAttributionSettingsUpdated decides whether to ask; Query then gives one Answer to both the
 * service's callback and a worker task, and Report sends what that Answer holds once the wait
 * ends. pending_ links an update stopped by the consent gate to OnConsentChanged, which runs the
 * decision again. From Query on, no step touches the component: the state sits in the shared
 * Answer and under the stored key.
 */
#include "telemetry/analytics/LumioAttribution.h"

#include "engine/storage/WorkerTasks.h"
#include "foundation/storage/PersistentBool.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/PrivacyConsent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace Vorn::Analytics {

using Lumio::Shared::Models::AttributionSettings;

namespace {

// A service that never answers must not hold a worker (and the engine's shutdown) for ever.
constexpr std::chrono::seconds AnswerLimit{10};

// A new accessor for each call: the check before a query and the acknowledgement callback meet at
// the stored key, not at a shared object.
SharedUtility::PersistentBool ReportedFlag() {
    return SharedUtility::PersistentBool(LumioAttribution::ReportedKey);
}

// Returned by reference so that callers can replace the pointer. No lock guards it, so installing
// and querying belong on one thread.
std::shared_ptr<Services::InstallReferrer>& Installed() {
    static std::shared_ptr<Services::InstallReferrer> service;
    return service;
}

std::shared_ptr<Services::InstallReferrer> ReferrerService() {
    auto& service = Installed();
    if (!service) {
        auto standIn = std::make_shared<Services::ScriptedInstallReferrer>();
        standIn->ScriptError("The install referrer service is not available");
        service = std::move(standIn);
    }
    return service;
}

// The answer, written on the service's thread and read on a worker, then on the main thread.
struct Answer {
    std::mutex lock;
    std::condition_variable arrived;
    std::optional<Services::InstallReferrerData> data;

    // May run after Wait has given up; the callback's shared pointer keeps the Answer alive, and a
    // value that still beats Take is used.
    void Set(Services::InstallReferrerData value) {
        {
            std::lock_guard guard(lock);
            data = std::move(value);
        }
        arrived.notify_all();
    }
    void Wait() {
        std::unique_lock guard(lock);
        // The predicate handles an answer that came before the wait began, and spurious wake-ups.
        // The result is ignored because Take tells a timeout by the empty data.
        arrived.wait_for(guard, AnswerLimit, [this] { return data.has_value(); });
    }
    Services::InstallReferrerData Take() {
        std::lock_guard guard(lock);
        if (!data) {
            Services::InstallReferrerData none;
            none.error = "The install referrer service did not answer";
            return none;
        }
        return *data;
    }
};

// Empty text becomes an absent field: a failed query with no referrer sends its error and leaves
// the referrer out.
std::optional<std::string> TextOrNone(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Main thread.
void Report(const Services::InstallReferrerData& data) {
    // Asked again because consent may change while the worker waits, up to ten seconds. The
    // dropped answer leaves the flag unset, so a later Enabled update asks anew.
    if (!SDK::ConsentGate::Allowed()) {
        return;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Lumio::Shared::Queries::ReportGooglePlayInstallReferrerRequest request;
    request.referrer = TextOrNone(data.referrer);
    request.version = TextOrNone(data.version);
    request.googlePlayInstant = data.googlePlayInstant;
    request.installBeginTimestampSeconds = data.installBeginTimestampSeconds;
    request.installBeginTimestampServerSeconds = data.installBeginTimestampServerSeconds;
    request.referrerClickTimestampSeconds = data.referrerClickTimestampSeconds;
    request.referrerClickTimestampServerSeconds = data.referrerClickTimestampServerSeconds;
    request.error = TextOrNone(data.error);
    manager->Client.Attribution.ReportGooglePlayInstallReferrer.Execute(
        std::move(request), [](const Lumio::Shared::Queries::OkResponse&) { ReportedFlag().SetValue(true); });
}

} // namespace

bool LumioAttribution::GooglePlayInstallReferrerReported() {
    return ReportedFlag().Value();
}

void LumioAttribution::InstallService(std::shared_ptr<Services::InstallReferrer> service) {
    Installed() = std::move(service);
}

void LumioAttribution::Awake() {
    SDK::PrivacyConsent::OnChanged().Add(
        Engine::Action<SDK::Consent>::Bind<&LumioAttribution::OnConsentChanged>(this));
    auto& container = Networking::Title::Settings::Attribution();
    // Added without raising, so a value held before the title data was fetched is not acted on;
    // the IsFetched check below makes the first call instead.
    container.AddListener(
        Engine::Action<const AttributionSettings&>::Bind<&LumioAttribution::OnAttributionSettingsUpdated>(
            this),
        Networking::ShouldRaise::False);
    if (Networking::Title::IsFetched) {
        OnAttributionSettingsUpdated(container.Value);
    }
}

// Both events hold a raw pointer to this component, so each binding made in Awake has to be
// removed before it dies.
void LumioAttribution::OnDestroy() {
    Networking::Title::Settings::Attribution().RemoveListener(
        Engine::Action<const AttributionSettings&>::Bind<&LumioAttribution::OnAttributionSettingsUpdated>(
            this));
    SDK::PrivacyConsent::OnChanged().Remove(
        Engine::Action<SDK::Consent>::Bind<&LumioAttribution::OnConsentChanged>(this));
}

void LumioAttribution::OnAttributionSettingsUpdated(const AttributionSettings& settings) {
    switch (settings.reportGooglePlayInstallReferrer) {
    case AttributionSettings::State::ForceReport:
        break;
    case AttributionSettings::State::Enabled:
        if (GooglePlayInstallReferrerReported()) {
            return;
        }
        break;
    // Unknown states count as Disabled. pending_ may stay true here; a later consent change then
    // reads the settings again and returns here.
    case AttributionSettings::State::Disabled:
    default:
        return;
    }
    if (!SDK::ConsentGate::Allowed()) {
        pending_ = true;
        return;
    }
    // Cleared before the query, or each further consent change would start another one.
    pending_ = false;
    Query();
}

void LumioAttribution::OnConsentChanged(SDK::Consent) {
    if (pending_ && SDK::ConsentGate::Allowed()) {
        // Takes the current settings, not those that were held back: Enabled followed by Disabled
        // during the wait asks nothing.
        OnAttributionSettingsUpdated(Networking::Title::Settings::Attribution().Value);
    }
}

void LumioAttribution::Query() {
    auto answer = std::make_shared<Answer>();
    ReferrerService()->GetReferrer(
        [answer](Services::InstallReferrerData data) { answer->Set(std::move(data)); });
    // The blocking wait runs on a worker so that no frame stalls; the second function runs on the
    // main thread, where Report belongs.
    Engine::WorkerTasks::Run([answer] { answer->Wait(); }, [answer] { Report(answer->Take()); });
}

} // namespace Vorn::Analytics
