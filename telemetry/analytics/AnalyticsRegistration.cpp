#include "telemetry/analytics/AnalyticsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/LumioAnalytics.h"

namespace Vorn::Analytics {

void RegisterAnalyticsTypes() {
    Engine::ComponentType::Of<LumioAnalytics>();
    Engine::ComponentType::Of<AnalyticsServiceConsent>();
    Engine::ComponentType::Of<AnalyticsTracker>();
}

} // namespace Vorn::Analytics
