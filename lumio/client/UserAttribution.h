#pragma once

// Reports how the game was installed: the Apple attribution token (given at least 25 seconds) and the
// Play store's install referrer.

#include "lumio/client/CloudRequest.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserAttribution : public Utility::Module<LumioClient> {
public:
    // The least time the Apple report is given, seconds.
    static constexpr double AppleReportTimeout = 25.0;

    explicit UserAttribution(LumioClient& manager);

    // Waits the larger of RequestTimeout and AppleReportTimeout.
    CloudRequest<Shared::Queries::ReportAppleAdServicesAttributionTokenRequest, Shared::Queries::OkResponse>
        ReportAppleAdServicesAttributionToken;
    CloudRequest<Shared::Queries::ReportGooglePlayInstallReferrerRequest, Shared::Queries::OkResponse>
        ReportGooglePlayInstallReferrer;
};

} // namespace Lumio::Client::Modules
