#pragma once
// The values the voice-chat service and the game share: login and connection states, account and channel
// names, and the completion of an operation begun on the service. Main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace Services::Voice {

enum class LoginState : std::int32_t { LoggedOut = 0, LoggedIn = 1, LoggingIn = 2, LoggingOut = 3 };
enum class ConnectionState : std::int32_t {
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
    Disconnecting = 3
};

const char* ToString(LoginState state);
const char* ToString(ConnectionState state);

/// A voice account: the game logs in with the player id as both name and display name.
struct AccountId {
    std::string issuer;
    std::string name;
    std::string domain;
    std::string displayName;

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const AccountId& other) const {
        return issuer == other.issuer && name == other.name && domain == other.domain;
    }
};

struct ChannelId {
    std::string issuer;
    std::string name;
    std::string domain;
    bool positional = false;

    bool operator==(const ChannelId& other) const {
        return issuer == other.issuer && name == other.name && domain == other.domain;
    }
};

/// Where the service is and whose tokens it takes; no signing key: that stays with the issuer.
struct Credentials {
    std::string serverUri;
    std::string domain;
    std::string tokenIssuer;
};

/// Runs once when an operation ends: an empty text is success, otherwise the failure's message.
using Completion = std::function<void(const std::string& error)>;

} // namespace Services::Voice
