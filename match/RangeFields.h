#pragma once
// How designer files write a float range: {"min": a, "max": b}. One description for every reader.

#include "engine/core/FieldTable.h"
#include "models/MinMaxFloat.h"

namespace Lumio::Shared::Models {

const Engine::ValueType& DescribeValue(const MinMaxFloat*);

} // namespace Lumio::Shared::Models
