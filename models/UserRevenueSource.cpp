#include "models/UserRevenueSource.h"

#include <cmath>
#include <functional>
#include <limits>

namespace Lumio::Shared::Models {

bool UserRevenueSource::operator==(const UserRevenueSource& other) const {
    return count == other.count && std::fabs(ltv - other.ltv) < std::numeric_limits<double>::denorm_min();
}

std::size_t UserRevenueSource::GetHashCode() const {
    return std::hash<std::int32_t>{}(count) ^ std::hash<double>{}(ltv);
}

} // namespace Lumio::Shared::Models
