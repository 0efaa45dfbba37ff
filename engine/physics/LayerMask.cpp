#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsSettings.h"

namespace Engine {

std::int32_t LayerMask::NameToLayer(std::string_view name) {
    return PhysicsSettings::LayerByName(name);
}

std::string LayerMask::LayerToName(std::int32_t layer) {
    return PhysicsSettings::LayerName(layer);
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = PhysicsSettings::LayerByName(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<std::int32_t>(mask);
}

const ValueType& DescribeValue(const LayerMask*) {
    static const ValueType type = [] {
        ValueType t;
        t.kind = ValueKind::LayerMask;
        t.name = "layer mask";
        t.assign = [](void* slot, const void* value) {
            static_cast<LayerMask*>(slot)->value = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(*static_cast<const std::int64_t*>(value)));
        };
        return t;
    }();
    return type;
}

} // namespace Engine
