#pragma once

#include "models/utility/RecordFields.h"

#include <string>

namespace Lumio::Shared::Models {

// Title-data required app version ("settings_version").
struct VersionSettings {
    bool forceUpdate = false;
    std::string minRequiredVersion = "0.0.0";
    std::string androidDownloadLink;
    std::string iosDownloadLink;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("forceUpdate", self.forceUpdate);
        visit("minRequiredVersion", self.minRequiredVersion);
        visit("androidDownloadLink", self.androidDownloadLink);
        visit("iosDownloadLink", self.iosDownloadLink);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
