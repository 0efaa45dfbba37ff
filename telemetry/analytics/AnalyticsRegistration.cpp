#include "telemetry/analytics/AnalyticsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"
#include "telemetry/analytics/LumioAnalytics.h"

namespace Vorn::Analytics {

void RegisterAnalyticsTypes() {
    Engine::ComponentType::Of<LumioAnalytics>();
    Engine::ComponentType::Of<AnalyticsServiceConsent>();
}

} // namespace Vorn::Analytics
