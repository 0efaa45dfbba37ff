/*
 * Filters the networking layer's log lines by one shared level and passes that level on to the
 * networking library. SetLevel reaches the manager, server and client that exist when it is
 * called; one created later is not touched by that call.
 */
#include "netplay/Log.h"

#include "netcode/NetworkClient.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Networking {

void Log::SetLevel(LogLevel level) {
    level_ = level;
    // Any of the three can be absent, so each is looked up and set on its own.
    if (Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton()) {
        manager->settings.logLevel = level;
    }
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Settings().logLevel = level;
    }
    if (Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
        client->Settings().logLevel = level;
    }
}

void Log::Error(std::string_view text) {
    Engine::Debug::LogError(text);
}

void Log::Warning(std::string_view text) {
    if (HasWarning()) {
        Engine::Debug::LogWarning(text);
    }
}

void Log::Debug(std::string_view text) {
    if (HasDebug()) {
        Engine::Debug::Log(text);
    }
}

bool LogExtension::Has(LogLevel level, Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Exception:
        return level != LogLevel::None;
    case Engine::LogType::Warning:
        // The second argument's type selects the overload that compares two levels, which relies
        // on Debug ranking above Warning in the enum.
        return Has(level, LogLevel::Warning);
    case Engine::LogType::Log:
        return Has(level, LogLevel::Debug);
    default:
        return false;
    }
}

} // namespace Vorn::Networking
