#pragma once
// The configuration record of the networking layer, with its defaults.

#include "netcode/LinkSimulation.h"
#include "netcode/ProcessOrder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Netcode {

enum class LogLevel : std::uint8_t { None = 0, Error = 1, Warning = 2, Debug = 3 };

/// A template that clients may instantiate, named by its asset id.
struct SpawnableAsset {
    std::string path;
    std::string assetId;
    const Engine::GameObject* resolved = nullptr;
};

struct NetworkSettings {
    /// Dirty object state is sent at most this many times per second.
    int serverTickRate = 30;
    bool dontDestroyOnLoad = true;
    bool runInBackground = true;
    bool startOnHeadless = false;
    std::string offlineScene;
    std::string onlineScene;
    std::string defaultNetworkAddress = "localhost";
    std::uint16_t defaultPort = 7777;
    /// Connections taken at once, the host's own included; 0: NetworkServer::DefaultMaxConnections.
    int maxConnections = 0;
    ProcessOrder ServerReceive = ProcessOrder::None;
    ProcessOrder ClientReceive = ProcessOrder::BeforeUpdate;
    LogLevel logLevel = LogLevel::Warning;
    bool autoCreatePlayer = true;
    SpawnableAsset playerAsset;
    std::vector<SpawnableAsset> spawnable;
    /// Largest message accepted or sent, bytes.
    std::size_t maxMessageSize = 64 * 1024;
    LinkSimulation simulation;

    /// The designer check run when the settings are loaded: a negative maxConnections becomes 0; an empty
    /// address, a player asset without a path (which ends the check) and each spawnable entry without an
    /// asset id, or else without a path, are logged as errors with nothing else changed.
    void Validate();
};

} // namespace Netcode
