#pragma once

// The fixed country table behind CountryName and ModelExtensions: one row per CountryCode from AD (1) to
// ZW (249), in code order. Coordinates are approximate centres in degrees.

#include "models/CountryCode.h"

#include <optional>
#include <span>
#include <string_view>

namespace Lumio::Shared::Models {

struct CountryRow {
    std::string_view code;
    double latitude;
    double longitude;
    std::string_view name;
    // The older short name where it differs from `name`, else empty.
    std::string_view shortName;
};

std::span<const CountryRow> CountryRows();

// The row of a code from AD to ZW; none for Unknown and values outside the codes.
std::optional<CountryRow> FindCountryRow(CountryCode code);

} // namespace Lumio::Shared::Models
