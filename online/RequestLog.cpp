/*
 * Finds a request's writer by type id to get its JSON text, and masks chosen members at any depth.
 */
#include "online/RequestLog.h"

#include <exception>

namespace Vorn::Networking {

std::map<std::uint16_t, RequestLog::Writer>& RequestLog::Writers() {
    // Built on first use, so registration works even during static initialisation.
    static std::map<std::uint16_t, Writer> writers;
    return writers;
}

std::optional<std::string> RequestLog::ToJson(const Lumio::Messaging::Request& request) {
    const auto found = Writers().find(request.GetId());
    if (found == Writers().end()) {
        return std::nullopt;
    }
    try {
        return found->second(request);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RequestLog::Redact(Lumio::Utility::Json& json, const std::function<bool(std::string_view)>& redacted) {
    if (json.is_object()) {
        for (auto& [name, value] : json.items()) {
            if (redacted(name)) {
                // Replaces the whole value, nested objects and arrays included, so nothing beneath
                // a matched name remains.
                value = "<redacted>";
            } else {
                Redact(value, redacted);
            }
        }
    } else if (json.is_array()) {
        for (auto& element : json) {
            Redact(element, redacted);
        }
    }
}

} // namespace Vorn::Networking
