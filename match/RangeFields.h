#pragma once
// How designer files write float and integer ranges: {"min": a, "max": b} and {"from": a, "to": b}.
// One description for every reader.

#include "engine/core/FieldTable.h"
#include "models/FloatRange.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"

namespace Lumio::Shared::Models {

const Engine::ValueType& DescribeValue(const MinMaxFloat*);
const Engine::ValueType& DescribeValue(const FloatRange*);
const Engine::ValueType& DescribeValue(const MinMaxInt*);

} // namespace Lumio::Shared::Models
