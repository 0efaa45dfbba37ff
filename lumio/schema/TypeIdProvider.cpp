#include "lumio/schema/TypeIdProvider.h"

#include "models/utility/Logger.h"

#include <map>
#include <shared_mutex>

namespace Lumio::Messaging {

namespace {

struct Registry {
    std::shared_mutex lock;
    std::map<std::uint16_t, std::string> names;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

std::mutex queryLock;
std::uint16_t lastQueryId = 0;

} // namespace

std::uint16_t TypeIdProvider::Record(std::string_view fullName, std::uint16_t id) {
    Registry& registry = Types();
    std::unique_lock guard(registry.lock);
    const auto [entry, inserted] = registry.names.try_emplace(id, fullName);
    if (!inserted && entry->second != fullName) {
        throw TypeIdClash("IDs are same for types : " + entry->second + " and " + std::string(fullName));
    }
    return id;
}

std::optional<std::string> TypeIdProvider::AssemblyFindType(std::uint16_t typeId) {
    Registry& registry = Types();
    std::shared_lock guard(registry.lock);
    const auto found = registry.names.find(typeId);
    if (found == registry.names.end()) {
        return std::nullopt;
    }
    return found->second;
}

void TypeIdProvider::LogTypeInfo(std::uint16_t typeId) {
    if (const auto name = AssemblyFindType(typeId)) {
        Utility::Logger::WriteLineFormat("Message with type ID {0} is : {1}", typeId, *name);
    } else {
        Utility::Logger::Error("Message is not defined in the assembly");
    }
}

std::uint16_t TypeIdProvider::GetNextQueryId() {
    std::lock_guard guard(queryLock);
    ++lastQueryId;
    if (lastQueryId == 0) {
        ++lastQueryId;
    }
    return lastQueryId;
}

void TypeIdProvider::ResetQueryIdsForTesting(std::uint16_t last) {
    std::lock_guard guard(queryLock);
    lastQueryId = last;
}

} // namespace Lumio::Messaging
