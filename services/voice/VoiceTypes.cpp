/*
 * Gives the names of the login and connection states and maps a channel name to the group whose
 * members may join it.
 */
#include "services/voice/VoiceTypes.h"

#include "services/voice/VoiceTokenIssuer.h"

namespace Services::Voice {

const char* ToString(LoginState state) {
    switch (state) {
    case LoginState::LoggedIn:
        return "LoggedIn";
    case LoginState::LoggingIn:
        return "LoggingIn";
    case LoginState::LoggingOut:
        return "LoggingOut";
    default:
        return "LoggedOut";
    }
}

const char* ToString(ConnectionState state) {
    switch (state) {
    case ConnectionState::Connecting:
        return "Connecting";
    case ConnectionState::Connected:
        return "Connected";
    case ConnectionState::Disconnecting:
        return "Disconnecting";
    default:
        return "Disconnected";
    }
}

// Three characters are the least that leave something after the prefix, so "T_" has no group. Only
// the first underscore becomes a colon: "T_a_b" gives "T:a_b".
std::optional<std::string> GroupIdOfChannel(const std::string& channelName) {
    if (channelName.size() < 3 || (channelName[0] != 'T' && channelName[0] != 'R') || channelName[1] != '_') {
        return std::nullopt;
    }
    return channelName.substr(0, 1) + ":" + channelName.substr(2);
}

} // namespace Services::Voice
