#pragma once
// How a bar's value is read against its range: as is, counted down from the top, or up from the bottom.

#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::UI {

enum class MathOperation : std::int32_t { None = 0, MaxMinusValue = 1, MinPlusValue = 2 };

inline const Engine::EnumTable& DescribeEnum(MathOperation) {
    static const Engine::EnumTable table{{{"None", 0}, {"MaxMinusValue", 1}, {"MinPlusValue", 2}}};
    return table;
}

} // namespace Vorn::UI
