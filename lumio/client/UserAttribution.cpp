#include "lumio/client/UserAttribution.h"

#include "lumio/client/LumioClient.h"

#include <algorithm>

namespace Lumio::Client::Modules {

UserAttribution::UserAttribution(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager),
      ReportAppleAdServicesAttributionToken(
          manager.MakeWrapper<decltype(ReportAppleAdServicesAttributionToken)>(
              std::max(manager.RequestTimeout, AppleReportTimeout))),
      ReportGooglePlayInstallReferrer(manager.MakeWrapper<decltype(ReportGooglePlayInstallReferrer)>()) {}

} // namespace Lumio::Client::Modules
