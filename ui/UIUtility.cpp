/*
 * Counts the corners of a rectangle that a camera projects onto the screen.
 */
#include "ui/UIUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

std::int32_t UIUtility::CountCornersVisibleFrom(const Engine::UI::RectTransform& rectTransform,
                                                const Engine::Camera& camera) {
    // The shared array is overwritten by each call, so its content is of use only within this one.
    corners = rectTransform.GetWorldCorners();
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    std::int32_t visible = 0;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 point = camera.WorldToScreenPoint(corner);
        // The upper bounds are exclusive: on a screen 1920 wide, x = 1919.5 counts and x = 1920
        // does not.
        if (point.x >= 0.0f && point.x < width && point.y >= 0.0f && point.y < height) {
            ++visible;
        }
    }
    return visible;
}

} // namespace Vorn::UI
