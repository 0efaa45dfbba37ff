#include "engine/core/ComponentType.h"

#include "engine/core/TypeNameRegistry.h"

namespace Engine {

const ComponentType& ComponentType::Register(ComponentType type) {
    return TypeNameRegistry<ComponentType>::Register(std::move(type));
}

const ComponentType* ComponentType::Find(const std::string& name) {
    return TypeNameRegistry<ComponentType>::Find(name);
}

void ComponentType::AttachFields(const ComponentType& type, const FieldTable& fields) {
    TypeNameRegistry<ComponentType>::Update(type, [&](ComponentType& stored) { stored.fields = &fields; });
}

} // namespace Engine
