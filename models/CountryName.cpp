#include "models/CountryName.h"

#include "models/CountryData.h"

namespace Lumio::Shared::Models {

std::string_view CountryName::Get(CountryCode code) {
    if (code == CountryCode::Unknown) {
        return "Unknown";
    }
    const auto row = FindCountryRow(code);
    return row ? row->name : std::string_view{};
}

} // namespace Lumio::Shared::Models
