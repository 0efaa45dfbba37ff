/*
 * Converts wheel angles in degrees to slots and brings them into a wanted range, treating angles a
 * whole turn apart as the same; it keeps no state.
 */
#include "progression/wheelspin/WheelspinAngles.h"

#include <cmath>

namespace Vorn::Game::Menu::WheelspinAngles {

using Lumio::Shared::Models::MinMaxFloat;

std::vector<MinMaxFloat> SlotBounds(int slotCount, float width) {
    std::vector<MinMaxFloat> bounds;
    for (int i = 0; i < slotCount; ++i) {
        const float middle = width * static_cast<float>(i);
        bounds.emplace_back(middle - width / 2.0f, middle + width / 2.0f);
    }
    return bounds;
}

int SlotAt(float angle, const std::vector<MinMaxFloat>& bounds) {
    // An infinite angle would keep the loops below running forever.
    if (bounds.empty() || !std::isfinite(angle)) {
        return -1;
    }
    while (angle > bounds.back().max) {
        angle -= 360.0f;
    }
    while (angle < bounds.front().min) {
        angle += 360.0f;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i].InRange(angle)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Repeat360(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative remainder can round to exactly 360, which has to read as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// With to = 1000 and stop = 30, a is 110 and the result 1110, three turns and 30.
float LandOn(float to, float stop) {
    const float a = Repeat360(stop - to);
    return a > 180.0f ? to + a - 360.0f : to + a;
}

float DeltaAngle(float a, float b) {
    float d = a - b;
    if (d < -180.0f) {
        d += 360.0f;
    } else if (d > 180.0f) {
        d -= 360.0f;
    }
    return d;
}

} // namespace Vorn::Game::Menu::WheelspinAngles
