#pragma once
// Screen tests for rectangles. Installed at start as the foundation's corner-count hook.

#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vorn::UI {

class UIUtility {
public:
    UIUtility() = delete;

    /// How many of the rectangle's four world corners the camera projects to a screen point with
    /// 0 <= x < screen width and 0 <= y < screen height (0 to 4).
    static std::int32_t CountCornersVisibleFrom(const Engine::UI::RectTransform& rectTransform,
                                                const Engine::Camera& camera);

private:
    /// Scratch for corner computations (main thread).
    static inline std::array<Engine::Vector3, 4> corners;
};

} // namespace Vorn::UI
