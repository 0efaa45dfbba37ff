#pragma once

#include "models/CountryCode.h"

#include <string_view>

namespace Lumio::Shared::Models {

// The English name of every country code.
class CountryName {
public:
    CountryName() = delete;

    // "Unknown" for Unknown; empty for a value outside the enumeration.
    static std::string_view Get(CountryCode code);
};

} // namespace Lumio::Shared::Models
