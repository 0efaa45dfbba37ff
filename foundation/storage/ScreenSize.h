#pragma once
// A screen size in pixels as the settings store it: {"x": width, "y": height}.

#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Vorn::Game {

struct ScreenSize {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const ScreenSize&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("x", self.x);
        visit("y", self.y);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Game
