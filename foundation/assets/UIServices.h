#pragma once
// What the networked images and video players need of the UI framework, which sits above this folder:
// its aspect modes and two operations that it installs here at start. Until installed, a fit keeps the
// initial size and every rectangle counts as fully on screen (one error line says the hook is missing).

#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
}

namespace EasyUI {

/// How a UI element's size follows a picture's aspect ratio.
enum class AspectMode : std::int32_t {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitIn = 3,
    ExpandOut = 4,
};

inline const Engine::EnumTable& DescribeEnum(AspectMode) {
    static const Engine::EnumTable table{
        {{"None", 0}, {"WidthControlsHeight", 1}, {"HeightControlsWidth", 2}, {"FitIn", 3}, {"ExpandOut", 4}},
        false};
    return table;
}

} // namespace EasyUI

namespace SharedUtility {

class UIServices {
public:
    UIServices() = delete;

    /// Fits (initial width, initial height) to the ratio (width / height) by the mode, applies the result
    /// to the rectangle with its current anchors and returns it.
    using AdjustRectSizeFunction =
        std::function<Engine::Vector2(Engine::UI::RectTransform&, EasyUI::AspectMode, float, float, float)>;
    /// How many of the rectangle's four world corners the camera projects onto the screen (0 to 4).
    using CountCornersFunction =
        std::function<std::int32_t(const Engine::UI::RectTransform&, const Engine::Camera&)>;

    /// The hooks themselves: the UI framework assigns them at start (tests install their own).
    static AdjustRectSizeFunction& AdjustRectSizeHook();
    static CountCornersFunction& CountCornersVisibleFromHook();

    static Engine::Vector2 AdjustRectSize(Engine::UI::RectTransform& rect, EasyUI::AspectMode mode,
                                          float width, float height, float ratio);
    static std::int32_t CountCornersVisibleFrom(const Engine::UI::RectTransform& rect,
                                                const Engine::Camera& camera);
};

} // namespace SharedUtility
