#include "telemetry/analytics/AnalyticsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"
#include "telemetry/analytics/LumioAnalytics.h"
#include "telemetry/analytics/LumioAnalyticsEngineLog.h"

namespace Vorn::Analytics {

void RegisterAnalyticsTypes() {
    Engine::ComponentType::Of<LumioAnalytics>();
    Engine::ComponentType::Of<AnalyticsServiceConsent>();
    Engine::ComponentType::Of<LumioAnalyticsEngineLog>();
}

} // namespace Vorn::Analytics
