#pragma once
// Readers of the connection-settings document. In their own namespace: the backend framework has an
// Extensions of its own.

#include "engine/core/Log.h"
#include "models/JsonReader.h"
#include "online/LumioConnectionSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn::Networking::Extensions {

/// Not null, at least one endpoint, and the first endpoint not blank (later ones are not checked).
bool IsValid(const std::shared_ptr<LumioConnectionSettings>& settings);

/// The key is present, whatever its value.
bool HasParameter(const std::shared_ptr<LumioConnectionSettings>& settings, const std::string& key);

/// The parameter's text parsed as JSON into T; the default of T and false when it is missing, empty or
/// does not parse (logged).
template <class T>
bool TryGetParameter(const std::shared_ptr<LumioConnectionSettings>& settings, const std::string& key,
                     T& value) {
    value = T{};
    if (!settings) {
        return false;
    }
    const auto found = settings->parameters.find(key);
    if (found == settings->parameters.end() || found->second.empty()) {
        return false;
    }
    T parsed{};
    if (auto read = Lumio::Utility::JsonReader::ParseInto(found->second, parsed); !read) {
        Engine::Debug::LogError("Connection settings parameter \"" + key + "\": " + read.GetError().message);
        return false;
    }
    value = std::move(parsed);
    return true;
}

/// Reads the maintenance window; true only strictly between its start and end on the device's UTC clock.
bool IsInMaintenance(const std::shared_ptr<LumioConnectionSettings>& settings,
                     std::optional<MaintenanceState>& state);

} // namespace Vorn::Networking::Extensions
