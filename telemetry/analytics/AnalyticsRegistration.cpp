/*
 * Asks for the component type of each analytics component in one call.
 */
#include "telemetry/analytics/AnalyticsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"
#include "telemetry/analytics/AnalyticsServiceManager.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/CrashReportManager.h"
#include "telemetry/analytics/LumioAnalytics.h"
#include "telemetry/analytics/LumioAnalyticsEngineLog.h"
#include "telemetry/analytics/LumioAttribution.h"

namespace Vorn::Analytics {

// The returned types are dropped, as the calls are made for their effect alone. A component added
// to this folder is covered here only once it has a line of its own, whatever the order.
void RegisterAnalyticsTypes() {
    Engine::ComponentType::Of<LumioAnalytics>();
    Engine::ComponentType::Of<AnalyticsServiceConsent>();
    Engine::ComponentType::Of<AnalyticsTracker>();
    Engine::ComponentType::Of<LumioAnalyticsEngineLog>();
    Engine::ComponentType::Of<LumioAttribution>();
    Engine::ComponentType::Of<AnalyticsServiceManager>();
    Engine::ComponentType::Of<CrashReportManager>();
}

} // namespace Vorn::Analytics
