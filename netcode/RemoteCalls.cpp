#include "netcode/RemoteCalls.h"

#include "engine/core/Log.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/StringHash.h"

#include <unordered_map>
#include <vector>

namespace Netcode {

namespace {
std::unordered_map<std::int32_t, std::vector<RemoteCalls::Entry>>& Table() {
    static std::unordered_map<std::int32_t, std::vector<RemoteCalls::Entry>> table;
    return table;
}
} // namespace

std::int32_t RemoteCalls::Hash(std::string_view name) {
    return StringHash::GetStableHashCode(name);
}

void RemoteCalls::Register(Entry entry) {
    auto& entries = Table()[Hash(entry.name)];
    for (auto& existing : entries) {
        if (existing.type == entry.type && existing.name == entry.name && existing.accepts) {
            // Registering again (every Awake may) keeps the first entry of a class; a different class
            // with a call of the same name adds its own.
            if (existing.accepts.target_type() == entry.accepts.target_type()) {
                return;
            }
        }
    }
    entries.push_back(std::move(entry));
}

const RemoteCalls::Entry* RemoteCalls::Find(RemoteCallType type, const NetworkBehaviour& behaviour,
                                            std::int32_t hash) {
    const auto it = Table().find(hash);
    if (it == Table().end()) {
        return nullptr;
    }
    for (const auto& entry : it->second) {
        if (entry.type == type && entry.accepts(behaviour)) {
            return &entry;
        }
    }
    return nullptr;
}

CallResult RemoteCalls::Invoke(RemoteCallType type, NetworkBehaviour& behaviour, std::int32_t hash,
                               NetworkReader& reader, NetworkConnectionToClient* sender) {
    const Entry* entry = Find(type, behaviour, hash);
    if (entry == nullptr) {
        return CallResult::Unknown;
    }
    switch (type) {
    case RemoteCallType::Command:
        if (!behaviour.isServer()) {
            Engine::Debug::LogError("Command " + entry->name + " called on client.");
            return CallResult::WrongSide;
        }
        break;
    case RemoteCallType::ClientRpc:
        if (!behaviour.isClient()) {
            Engine::Debug::LogError("RPC " + entry->name + " called on server.");
            return CallResult::WrongSide;
        }
        break;
    case RemoteCallType::TargetRpc:
        if (!behaviour.isClient()) {
            Engine::Debug::LogError("TargetRPC " + entry->name + " called on server.");
            return CallResult::WrongSide;
        }
        break;
    }
    return entry->invoke(behaviour, reader, sender) ? CallResult::Ran : CallResult::BadArguments;
}

void RemoteCalls::Clear() {
    Table().clear();
}

} // namespace Netcode
