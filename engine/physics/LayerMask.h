#pragma once
// Layer numbers by name and masks of layers, from the project's layer table.

#include "engine/core/FieldTable.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t mask) : value(mask) {}
    constexpr operator std::int32_t() const { return value; }

    /// The layer's number, or -1 for an unknown name.
    static std::int32_t NameToLayer(std::string_view name);
    /// The layer's name, or empty for an unnamed layer.
    static std::string LayerToName(std::int32_t layer);
    /// The mask of the named layers; unknown names add nothing.
    static std::int32_t GetMask(std::initializer_list<std::string_view> names);
};

/// Designer files give a layer mask as a list of layer names or as a number.
const ValueType& DescribeValue(const LayerMask*);

} // namespace Engine
