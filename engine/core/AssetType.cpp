#include "engine/core/AssetType.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::deque<AssetType> types; // stable addresses
    std::unordered_map<std::string, const AssetType*> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

const AssetType& AssetType::Register(AssetType type) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto& stored = registry.types.emplace_back(std::move(type));
    registry.byName.emplace(stored.fullName, &stored);
    registry.byName.emplace(stored.shortName, &stored);
    return stored;
}

const AssetType* AssetType::Find(const std::string& name) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

} // namespace Engine
