#include "netcode/NetworkSettings.h"

#include "engine/core/Log.h"

#include <string>

namespace Netcode {

void NetworkSettings::Validate() {
    if (maxConnections < 0) {
        maxConnections = 0;
    }
    if (defaultNetworkAddress.empty()) {
        Engine::Debug::LogError("NetworkSettings: defaultNetworkAddress is empty");
    }
    // A player asset is named by its id (or resolved); one without a path cannot be loaded.
    const bool hasPlayerAsset = !playerAsset.assetId.empty() || playerAsset.resolved != nullptr;
    if (hasPlayerAsset && playerAsset.path.empty()) {
        Engine::Debug::LogError("NetworkSettings: playerAsset has no path");
        return;
    }
    for (std::size_t i = 0; i < spawnable.size(); ++i) {
        const std::string entry = "NetworkSettings: spawnable[" + std::to_string(i) + "]";
        if (spawnable[i].assetId.empty()) {
            Engine::Debug::LogError(entry + " has no assetId");
        } else if (spawnable[i].path.empty()) {
            Engine::Debug::LogError(entry + " has no path");
        }
    }
}

} // namespace Netcode
