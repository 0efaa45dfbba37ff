#include "engine/core/AssetType.h"

#include "engine/core/TypeNameRegistry.h"

namespace Engine {

const AssetType& AssetType::Register(AssetType type) {
    return TypeNameRegistry<AssetType>::Register(std::move(type));
}

const AssetType* AssetType::Find(const std::string& name) {
    return TypeNameRegistry<AssetType>::Find(name);
}

} // namespace Engine
