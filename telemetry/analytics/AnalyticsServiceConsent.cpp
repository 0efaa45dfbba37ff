/*
 * Both enabling and a consent change end in Apply, which asks the gate afresh, so the status
 * carried by the event is ignored.
 */
#include "telemetry/analytics/AnalyticsServiceConsent.h"

#include "online/RemoteActionsManager.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::Analytics {

void AnalyticsServiceConsent::Apply() {
    if (Services::Analytics* service = Networking::RemoteActionsManager::Analytics()) {
        service->SetAnalyticsCollectionEnabled(SDK::ConsentGate::Allowed());
    }
}

void AnalyticsServiceConsent::OnEnable() {
    SDK::PrivacyConsent::OnChanged().Add(
        Engine::Action<SDK::Consent>::Bind<&AnalyticsServiceConsent::OnConsentChanged>(this));
    // The event reports later changes only, so the answer already stored is applied once here.
    Apply();
}

void AnalyticsServiceConsent::OnDisable() {
    SDK::PrivacyConsent::OnChanged().Remove(
        Engine::Action<SDK::Consent>::Bind<&AnalyticsServiceConsent::OnConsentChanged>(this));
}

void AnalyticsServiceConsent::OnConsentChanged(SDK::Consent) {
    Apply();
}

} // namespace Vorn::Analytics
