#include "engine/core/ComponentType.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::deque<ComponentType> types; // stable addresses
    std::unordered_map<std::string, const ComponentType*> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

const ComponentType& ComponentType::Register(ComponentType type) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto& stored = registry.types.emplace_back(std::move(type));
    registry.byName.emplace(stored.fullName, &stored);
    registry.byName.emplace(stored.shortName, &stored);
    return stored;
}

const ComponentType* ComponentType::Find(const std::string& name) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

void ComponentType::AttachFields(const ComponentType& type, const FieldTable& fields) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (auto& stored : registry.types) {
        if (&stored == &type) {
            stored.fields = &fields;
        }
    }
}

} // namespace Engine
