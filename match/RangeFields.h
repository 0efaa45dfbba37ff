#pragma once
// How designer files write float ranges: {"min": a, "max": b} and {"from": a, "to": b}. One description
// for every reader.

#include "engine/core/FieldTable.h"
#include "models/FloatRange.h"
#include "models/MinMaxFloat.h"

namespace Lumio::Shared::Models {

const Engine::ValueType& DescribeValue(const MinMaxFloat*);
const Engine::ValueType& DescribeValue(const FloatRange*);

} // namespace Lumio::Shared::Models
