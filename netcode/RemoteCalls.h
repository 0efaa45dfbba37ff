#pragma once
// The table of remote calls: per class and name, who may call, and the invoker that reads the arguments.
//
// Calls are addressed on the wire by the stable hash of their names and the behaviour's index on the
// object. An invoker runs only on an instance of its class (base-class calls serve subclasses). The
// guards log "Command <name> called on client.", "RPC <name> called on server." and
// "TargetRPC <name> called on server." when a call is invoked on the wrong side. Clear() empties the
// table (between tests).

#include "netcode/NetworkReader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Netcode {

class NetworkBehaviour;
class NetworkConnectionToClient;

enum class RemoteCallType { Command, ClientRpc, TargetRpc };

class RemoteCalls {
public:
    using Invoker = std::function<void(NetworkBehaviour&, NetworkReader&, NetworkConnectionToClient*)>;

    struct Entry {
        RemoteCallType type;
        std::string name;
        bool requiresAuthority = true;
        std::function<bool(const NetworkBehaviour&)> accepts;
        Invoker invoke;
    };

    template <class T>
    static void RegisterCommand(std::string_view name,
                                void (T::*method)(NetworkReader&, NetworkConnectionToClient*),
                                bool requiresAuthority = true) {
        Register(Entry{RemoteCallType::Command, std::string(name), requiresAuthority, Accepts<T>(),
                       [method](NetworkBehaviour& b, NetworkReader& r, NetworkConnectionToClient* sender) {
                           (static_cast<T&>(b).*method)(r, sender);
                       }});
    }
    template <class T>
    static void RegisterRpc(std::string_view name, void (T::*method)(NetworkReader&)) {
        Register(Entry{RemoteCallType::ClientRpc, std::string(name), false, Accepts<T>(),
                       [method](NetworkBehaviour& b, NetworkReader& r, NetworkConnectionToClient*) {
                           (static_cast<T&>(b).*method)(r);
                       }});
    }
    template <class T>
    static void RegisterTargetRpc(std::string_view name, void (T::*method)(NetworkReader&)) {
        Register(Entry{RemoteCallType::TargetRpc, std::string(name), false, Accepts<T>(),
                       [method](NetworkBehaviour& b, NetworkReader& r, NetworkConnectionToClient*) {
                           (static_cast<T&>(b).*method)(r);
                       }});
    }

    static std::int32_t Hash(std::string_view name);
    /// The entry of this kind for the behaviour and hash, or null.
    static const Entry* Find(RemoteCallType type, const NetworkBehaviour& behaviour, std::int32_t hash);
    /// Runs a call with its side guard; false when no such call exists.
    static bool Invoke(RemoteCallType type, NetworkBehaviour& behaviour, std::int32_t hash,
                       NetworkReader& reader, NetworkConnectionToClient* sender);
    static void Clear();

private:
    template <class T>
    static std::function<bool(const NetworkBehaviour&)> Accepts() {
        return [](const NetworkBehaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; };
    }
    static void Register(Entry entry);
};

} // namespace Netcode
