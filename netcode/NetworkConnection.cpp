#include "netcode/NetworkConnection.h"

#include "netcode/NetworkIdentity.h"

namespace Netcode {

NetworkIdentity* NetworkConnection::identity() const {
    return identity_.Get();
}

void NetworkConnection::SetIdentity(NetworkIdentity* identity) {
    identity_ = identity;
}

} // namespace Netcode
