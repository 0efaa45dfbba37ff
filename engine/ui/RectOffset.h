#pragma once
// Padding on the four sides of a rectangle, in canvas units.

namespace Engine::UI {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
};

} // namespace Engine::UI
