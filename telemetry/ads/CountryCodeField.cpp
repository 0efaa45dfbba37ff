/*
 * Builds the name-to-value table for country codes once, on first use, from the enum's own name
 * entries, so new entries there appear here without edits.
 */
#include "telemetry/ads/CountryCodeField.h"

#include <string>

namespace Lumio::Shared::Models {

const Engine::EnumTable& DescribeEnum(CountryCode) {
    static const Engine::EnumTable table = [] {
        Engine::EnumTable built;
        for (const auto& entry : Lumio::Utility::EnumNames<CountryCode>::Entries()) {
            built.values.emplace_back(std::string(entry.name), static_cast<std::int64_t>(entry.value));
        }
        return built;
    }();
    return table;
}

} // namespace Lumio::Shared::Models
