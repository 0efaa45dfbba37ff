#pragma once
// One paid advert impression as the advertising layer hands it to analytics.

#include "models/EnumNames.h"

#include <cstdint>
#include <span>
#include <string>

namespace Vorn::Analytics {

/// How exact an impression's value is; Floor marks a value raised to the ad unit's floor price.
enum class PrecisionType : std::int32_t {
    Floor = -1,
    Unknown = 0,
    Estimated = 1,
    PublisherProvided = 2,
    Precise = 3
};

struct AdImpression {
    std::string source;
    std::string placement;
    PrecisionType precision = PrecisionType::Unknown;
    /// Millionths of the currency unit.
    std::int64_t value = 0;
    std::string currencyCode;
};

} // namespace Vorn::Analytics

template <>
struct Lumio::Utility::EnumNames<Vorn::Analytics::PrecisionType> {
    using E = Vorn::Analytics::PrecisionType;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::Floor, "Floor"},
                                                  {E::Unknown, "Unknown"},
                                                  {E::Estimated, "Estimated"},
                                                  {E::PublisherProvided, "PublisherProvided"},
                                                  {E::Precise, "Precise"}};
        return entries;
    }
};
