#pragma once
// The diagnostic streams' handlers and developer channel, as the server log and telemetry need them.

namespace Netcode {
class NetworkClient;
class NetworkServer;
} // namespace Netcode

namespace Vorn::Networking {

class DiagnosticChannels {
public:
    /// Installs the handlers of the log, telemetry and developer messages on the server and the client
    /// (a developer connection may receive either stream, so each side handles all three), and opens the
    /// developer channel as the settings say.
    static void Listen(Netcode::NetworkServer* server, Netcode::NetworkClient* client);
    /// The same for the process's active server and client.
    static void Listen();
};

} // namespace Vorn::Networking
