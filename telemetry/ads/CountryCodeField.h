#pragma once
// Account countries as designer-set values: scenes name them by their two-letter codes.

#include "engine/core/FieldTable.h"
#include "models/CountryCode.h"

namespace Lumio::Shared::Models {

const Engine::EnumTable& DescribeEnum(CountryCode);

} // namespace Lumio::Shared::Models
