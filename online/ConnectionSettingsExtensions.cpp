/*
 * Checks a connection-settings document for a usable first endpoint, a named parameter and a
 * maintenance window in progress; a null document answers false to each of them.
 */
#include "online/ConnectionSettingsExtensions.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Networking::Extensions {

bool IsValid(const std::shared_ptr<LumioConnectionSettings>& settings) {
    if (!settings || settings->endpoints.empty()) {
        return false;
    }
    const std::string& first = settings->endpoints.front();
    return std::any_of(first.begin(), first.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) == 0; });
}

bool HasParameter(const std::shared_ptr<LumioConnectionSettings>& settings, const std::string& key) {
    return settings && settings->parameters.contains(key);
}

bool IsInMaintenance(const std::shared_ptr<LumioConnectionSettings>& settings,
                     std::optional<MaintenanceState>& state) {
    // The state is filled whenever the parameter parses, even if the result is false, so a caller
    // can still read a window that is yet to begin or already over.
    state.reset();
    MaintenanceState read;
    if (!TryGetParameter(settings, MaintenanceState::MAINTENANCE, read)) {
        return false;
    }
    state = read;
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    return read.startUtc < now && now < read.endUtc;
}

} // namespace Vorn::Networking::Extensions
