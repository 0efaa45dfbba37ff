#pragma once
// The connection-settings document ("lumio.json" on the mirrors, kept under "lumio_connection"): the
// backend endpoints and a parameter map, with an optional maintenance window; and where to fetch it.

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Networking {

class LumioConnectionSettings {
public:
    std::vector<std::string> endpoints;
    std::map<std::string, std::string> parameters;

    /// Where the document is fetched from, and how. Loaded once from MirrorsPath; tests may replace it.
    struct Mirrors {
        std::vector<std::string> uris;
        /// Whole seconds per mirror request: three dead mirrors must end before the next reconnect attempt.
        std::int32_t requestTimeoutSeconds = 2;
        /// Bodies above this are refused.
        std::int32_t maxResponseBytes = 64 * 1024;
        /// A PEM file of the authorities to trust; empty for the system's.
        std::string caFile;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("uris", self.uris);
            visit("requestTimeoutSeconds", self.requestTimeoutSeconds);
            visit("maxResponseBytes", self.maxResponseBytes);
            visit("caFile", self.caFile);
        }
        LUMIO_VISIT_FIELDS
    };

    static constexpr const char* MirrorsPath = "assets/Settings/lumio_mirrors.json";

    /// The mirror addresses, in the order of trial. Addresses that are not https:// are refused (logged
    /// and left out) when the list is loaded or set.
    static const Mirrors& URIs();
    static void SetURIs(Mirrors mirrors);
    /// The next read loads MirrorsPath again.
    static void ReloadURIs();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("endpoints", self.endpoints);
        visit("parameters", self.parameters);
    }
    LUMIO_VISIT_FIELDS
};

/// The record carried as JSON text in the "maintenance" parameter.
class MaintenanceState {
public:
    static constexpr const char* MAINTENANCE = "maintenance";

    std::int64_t startUtc = 0;
    std::int64_t endUtc = 0;
    std::string message;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("startUtc", self.startUtc);
        visit("endUtc", self.endUtc);
        visit("message", self.message);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Networking
