#pragma once

#include <cstdint>

namespace Vorn::Networking {

// Whether a listener being added is called at once with the current value.
enum class ShouldRaise : std::int32_t {
    False = 0,
    IfNonDefaultValue = 1,
    IfUpdated = 2,
    True = 3,
};

} // namespace Vorn::Networking
