#pragma once
// How designer files write a float or integer range: {"min": a, "max": b}. One description for every reader.

#include "engine/core/FieldTable.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"

namespace Lumio::Shared::Models {

const Engine::ValueType& DescribeValue(const MinMaxFloat*);
const Engine::ValueType& DescribeValue(const MinMaxInt*);

} // namespace Lumio::Shared::Models
