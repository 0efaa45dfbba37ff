/*
 * Names the three volume shapes and pairs each name with its number in a table built on first use.
 */
#pragma once

#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::Gameplay {

enum class VolumeType : std::int32_t { Box = 0, Cylinder = 1, Sphere = 2 };

inline const Engine::EnumTable& DescribeEnum(VolumeType) {
    static const Engine::EnumTable table{{{"Box", 0}, {"Cylinder", 1}, {"Sphere", 2}}, false};
    return table;
}

} // namespace Vorn::Gameplay
