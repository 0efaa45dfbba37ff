/*
 * Derives this process's role from the two active flags and raises the event only when the result
 * differs from the stored one.
 */
#include "netplay/NetworkPeer.h"

#include "foundation/tools/ToolsInvoke.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Networking {

void NetworkPeer::UpdateValue() {
    const bool server = Netcode::NetworkServer::active();
    const bool client = Netcode::NetworkClient::active();
    const Type value = server ? (client ? Type::Host : Type::Server) : (client ? Type::Client : Type::None);
    if (value == Value) {
        return;
    }
    // Stored before the event is raised, so a subscriber that reads Value sees the new role.
    Value = value;
    SharedUtility::Tools::SafeInvoke(OnValueChanged);
}

void NetworkPeer::Reset() {
    Value = Type::None;
    OnValueChanged.Clear();
}

} // namespace Vorn::Networking
