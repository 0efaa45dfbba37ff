/*
 * Forwards sign-ins, scene changes and logged errors to a crash-report service held in a static
 * pointer. Between OnAwake() and OnDestroy() the handlers are bound to the application's events,
 * and each tests the service and the consent gate anew before it sends. Nothing is queued while
 * either is absent, so OnConsentChanged() sends the id and scene again once the gate opens.
 */
#include "telemetry/analytics/CrashReportManager.h"

#include "engine/core/SceneManager.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::Analytics {
namespace {

constexpr const char* SceneKey = "scene";

using Listener = Engine::Debug::Listener;

} // namespace

// Installing a service sends nothing by itself. One installed after OnAwake() gets the player's id
// only at the next sign-in or consent change, and the scene at the next scene or consent change.
void CrashReportManager::SetService(std::shared_ptr<Services::CrashReports> service) {
    service_ = std::move(service);
}

Services::CrashReports* CrashReportManager::Service() {
    return service_.get();
}

void CrashReportManager::OnAwake() {
    subscribed_ = true;
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio != nullptr && lumio->Client.Auth.IsLoggedIn()) {
        SetUserId();
    }
    // Every later sign-in sets the id again (another account may have signed in).
    Game::GameEvents::OnBackendAuthenticated.Add(
        Engine::Action<>::Bind<&CrashReportManager::OnBackendAuthenticated>(this));
    Engine::SceneManager::activeSceneChanged().Add(
        Engine::Action<Engine::Scene, Engine::Scene>::Bind<&CrashReportManager::OnActiveSceneChanged>(this));
    Engine::Debug::AddMainThreadListener(Listener::Bind<&CrashReportManager::OnLogMessageReceived>(this));
    SDK::PrivacyConsent::OnChanged().Add(
        Engine::Action<SDK::Consent>::Bind<&CrashReportManager::OnConsentChanged>(this));
}

void CrashReportManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // An instance that never ran OnAwake() has added no listeners, so it has none to remove.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    Engine::SceneManager::activeSceneChanged().Remove(
        Engine::Action<Engine::Scene, Engine::Scene>::Bind<&CrashReportManager::OnActiveSceneChanged>(this));
    Game::GameEvents::OnBackendAuthenticated.Remove(
        Engine::Action<>::Bind<&CrashReportManager::OnBackendAuthenticated>(this));
    Engine::Debug::RemoveMainThreadListener(Listener::Bind<&CrashReportManager::OnLogMessageReceived>(this));
    SDK::PrivacyConsent::OnChanged().Remove(
        Engine::Action<SDK::Consent>::Bind<&CrashReportManager::OnConsentChanged>(this));
}

void CrashReportManager::SetUserId() {
    if (service_ && SDK::ConsentGate::Allowed()) {
        service_->SetUserId(Game::LocalData::PlayerID());
    }
}

void CrashReportManager::OnBackendAuthenticated() {
    SetUserId();
}

void CrashReportManager::OnActiveSceneChanged(Engine::Scene, Engine::Scene next) {
    if (service_ && SDK::ConsentGate::Allowed()) {
        service_->SetCustomKey(SceneKey, next.name());
    }
}

// Other log types leave before the service and the gate are even looked at. The text is built in a
// member so its reserved buffer can be reused between reports: message "Load failed" with trace
// "at Open" is sent as "Load failed", a line break, "at Open".
void CrashReportManager::OnLogMessageReceived(const Engine::LogEntry& entry) {
    if (entry.type != Engine::LogType::Error && entry.type != Engine::LogType::Exception) {
        return;
    }
    if (!service_ || !SDK::ConsentGate::Allowed()) {
        return;
    }
    builder_.clear();
    builder_.append(entry.message).append("\n").append(entry.stackTrace);
    service_->LogException(builder_);
    builder_.clear();
}

// The new status is not read; the gate's own answer decides.
void CrashReportManager::OnConsentChanged(SDK::Consent) {
    if (!service_) {
        return;
    }
    if (!SDK::ConsentGate::Allowed()) {
        // Calls the service directly, because SetUserId() does nothing once the gate is closed.
        service_->SetUserId("");
        return;
    }
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio != nullptr && lumio->Client.Auth.IsLoggedIn()) {
        SetUserId();
    }
    // Scene changes made while the gate was closed were dropped, so the current scene is read
    // afresh.
    service_->SetCustomKey(SceneKey, Engine::SceneManager::GetActiveScene().name());
}

} // namespace Vorn::Analytics
