#include "netplay/DiagnosticChannels.h"

#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/LogMessage.h"
#include "netplay/TelemtryMessage.h"

namespace Vorn::Networking {

void DiagnosticChannels::Listen(Netcode::NetworkServer* server, Netcode::NetworkClient* client) {
    CommunicationChannel<LogMessage>::ServerListen(server);
    CommunicationChannel<TelemtryMessage>::ServerListen(server);
    CommunicationChannel<DeveloperMessage>::ServerListen(server);
    CommunicationChannel<LogMessage>::ClientListen(client);
    CommunicationChannel<TelemtryMessage>::ClientListen(client);
    CommunicationChannel<DeveloperMessage>::ClientListen(client);
    if (server != nullptr) {
        DeveloperChannel::Open();
    }
}

void DiagnosticChannels::Listen() {
    Listen(Netcode::NetworkServer::Active(), Netcode::NetworkClient::Active());
}

} // namespace Vorn::Networking
