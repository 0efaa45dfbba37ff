#include "engine/core/ComponentType.h"

#include "engine/core/TypeNameRegistry.h"

#include <atomic>

namespace Engine {

const ComponentType& ComponentType::Register(ComponentType type) {
    static std::atomic<std::uint32_t> registered{0};
    type.index = registered.fetch_add(1, std::memory_order_relaxed);
    return TypeNameRegistry<ComponentType>::Register(std::move(type));
}

const ComponentType* ComponentType::Find(const std::string& name) {
    return TypeNameRegistry<ComponentType>::Find(name);
}

void ComponentType::AttachFields(const ComponentType& type, const FieldTable& fields) {
    TypeNameRegistry<ComponentType>::Update(type, [&](ComponentType& stored) { stored.fields = &fields; });
}

} // namespace Engine
