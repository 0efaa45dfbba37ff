#pragma once
// Typed reads of the per-player remote settings: each value is a JSON text under its key.

#include "engine/core/Log.h"
#include "models/JsonReader.h"
#include "models/RemoteSettings.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vorn::Networking::Extensions {

// `defaultValue` for missing settings or key; a text that does not parse is logged and gives it too.
template <class T>
T Get(const Lumio::Shared::Models::RemoteSettings* remoteSettings, std::string_view key, T defaultValue) {
    if (remoteSettings == nullptr) {
        return defaultValue;
    }
    const auto found = remoteSettings->settings.find(std::string(key));
    if (found == remoteSettings->settings.end()) {
        return defaultValue;
    }
    T parsed{};
    const auto result = Lumio::Utility::JsonReader::ParseInto(found->second, parsed);
    if (!result) {
        Engine::Debug::LogError("Remote setting " + std::string(key) + ": " + result.GetError().message);
        return defaultValue;
    }
    return parsed;
}

template <class T>
T Get(const std::shared_ptr<Lumio::Shared::Models::RemoteSettings>& remoteSettings, std::string_view key,
      T defaultValue) {
    return Get<T>(remoteSettings.get(), key, std::move(defaultValue));
}

} // namespace Vorn::Networking::Extensions
