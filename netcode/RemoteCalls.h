#pragma once
// The table of remote calls: per class and name, who may call, and the invoker that reads the arguments.
//
// A call's body is a member function taking its arguments (a command's first takes the sender); the
// invoker reads and checks every argument before the body runs, and a call whose arguments do not read
// runs nothing. Calls are addressed on the wire by the stable hash of their names and the behaviour's index
// on the object. An invoker runs only on an instance of its class (base-class calls serve subclasses). The
// guards log "Command <name> called on client.", "RPC <name> called on server." and
// "TargetRPC <name> called on server." when a call is invoked on the wrong side. Clear() empties the
// table (between tests).

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/SyncValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Netcode {

class NetworkBehaviour;
class NetworkConnectionToClient;

enum class RemoteCallType { Command, ClientRpc, TargetRpc };

/// How one call argument travels: integers of 32 bits and more packed (zig-zag when signed), everything
/// else in its plain stream encoding; byte blocks with their presence and length.
template <class V>
struct CallArgument {
    static constexpr SyncEncoding Encoding =
        std::is_integral_v<V> && !std::is_same_v<V, bool> && sizeof(V) >= 4 ? SyncEncoding::Packed
                                                                            : SyncEncoding::Plain;
    static void Write(NetworkWriter& w, const V& v) { SyncValue<V>::Write(w, v, Encoding); }
    static V Read(NetworkReader& r) { return SyncValue<V>::Read(r, Encoding); }
};

template <>
struct CallArgument<std::vector<std::uint8_t>> {
    static void Write(NetworkWriter& w, const std::vector<std::uint8_t>& v) { w.WriteBytesAndSize(v); }
    static std::vector<std::uint8_t> Read(NetworkReader& r) {
        std::vector<std::uint8_t> bytes;
        r.ReadBytesAndSize(bytes);
        return bytes;
    }
};

/// What running a received call came to.
enum class CallResult {
    Ran,
    /// No call of that kind and hash on the behaviour.
    Unknown,
    /// Invoked on the wrong side; the guard logged it.
    WrongSide,
    /// The arguments could not be read (short, malformed, or bytes left over); nothing ran.
    BadArguments,
};

class RemoteCalls {
public:
    /// Reads every argument, then, only when all of them read, runs the body; false when they did not.
    using Invoker = std::function<bool(NetworkBehaviour&, NetworkReader&, NetworkConnectionToClient*)>;

    struct Entry {
        RemoteCallType type;
        std::string name;
        bool requiresAuthority = true;
        std::function<bool(const NetworkBehaviour&)> accepts;
        Invoker invoke;
    };

    /// A command's body takes the sender, then its arguments.
    template <class T, class... Args>
    static void RegisterCommand(std::string_view name, void (T::*method)(NetworkConnectionToClient*, Args...),
                                bool requiresAuthority = true) {
        Register(Entry{RemoteCallType::Command, std::string(name), requiresAuthority, Accepts<T>(),
                       [method](NetworkBehaviour& b, NetworkReader& r, NetworkConnectionToClient* sender) {
                           return ReadThenRun<Args...>(r, [&](auto&&... args) {
                               (static_cast<T&>(b).*method)(sender, std::forward<decltype(args)>(args)...);
                           });
                       }});
    }
    template <class T, class... Args>
    static void RegisterRpc(std::string_view name, void (T::*method)(Args...)) {
        Register(
            Entry{RemoteCallType::ClientRpc, std::string(name), false, Accepts<T>(), ClientInvoker(method)});
    }
    template <class T, class... Args>
    static void RegisterTargetRpc(std::string_view name, void (T::*method)(Args...)) {
        Register(
            Entry{RemoteCallType::TargetRpc, std::string(name), false, Accepts<T>(), ClientInvoker(method)});
    }

    /// Writes call arguments in the encoding the invokers read them with.
    template <class... Args>
    static void WriteArguments(NetworkWriter& writer, const Args&... args) {
        (CallArgument<Args>::Write(writer, args), ...);
    }

    static std::int32_t Hash(std::string_view name);
    /// The entry of this kind for the behaviour and hash, or null.
    static const Entry* Find(RemoteCallType type, const NetworkBehaviour& behaviour, std::int32_t hash);
    /// Runs a call with its side guard.
    static CallResult Invoke(RemoteCallType type, NetworkBehaviour& behaviour, std::int32_t hash,
                             NetworkReader& reader, NetworkConnectionToClient* sender);
    static void Clear();

private:
    template <class T>
    static std::function<bool(const NetworkBehaviour&)> Accepts() {
        return [](const NetworkBehaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; };
    }
    template <class T, class... Args>
    static Invoker ClientInvoker(void (T::*method)(Args...)) {
        return [method](NetworkBehaviour& b, NetworkReader& r, NetworkConnectionToClient*) {
            return ReadThenRun<Args...>(r, [&](auto&&... args) {
                (static_cast<T&>(b).*method)(std::forward<decltype(args)>(args)...);
            });
        };
    }
    template <class... Args, class Body>
    static bool ReadThenRun(NetworkReader& reader, Body&& body) {
        // A braced list reads left to right: the arguments in their wire order.
        std::tuple<std::decay_t<Args>...> values{CallArgument<std::decay_t<Args>>::Read(reader)...};
        if (reader.Failed() || reader.Remaining() != 0) {
            return false;
        }
        std::apply([&](auto&... v) { body(std::move(v)...); }, values);
        return true;
    }
    static void Register(Entry entry);
};

} // namespace Netcode
