#pragma once
// Keeps the outside analytics service's collection in step with the consent gate: set when this component
// is enabled and again at once whenever the stored answer changes, so nothing is collected before consent
// or after it is withdrawn.

#include "engine/core/Behaviour.h"
#include "telemetry/ads/Consent.h"

namespace Vorn::Analytics {

class AnalyticsServiceConsent final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Analytics.AnalyticsServiceConsent")
public:
    AnalyticsServiceConsent() = default;
    AnalyticsServiceConsent& operator=(const AnalyticsServiceConsent& other) = default;

    /// Switches the installed service's collection to what the gate says now.
    static void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConsentChanged(SDK::Consent status);
};

} // namespace Vorn::Analytics
