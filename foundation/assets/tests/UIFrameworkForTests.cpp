#include "UIFrameworkForTests.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace SharedUtility::Testing {

namespace {

using EasyUI::AspectMode;

Engine::Vector2 AdjustRectSize(Engine::UI::RectTransform& rect, AspectMode mode, float width, float height,
                               float ratio) {
    switch (mode) {
    case AspectMode::WidthControlsHeight:
        height = width / ratio;
        break;
    case AspectMode::HeightControlsWidth:
        width = height * ratio;
        break;
    case AspectMode::FitIn:
        if (ratio < width / height) {
            width = height * ratio;
        } else {
            height = width / ratio;
        }
        break;
    case AspectMode::ExpandOut:
        if (width / height < ratio) {
            width = height * ratio;
        } else {
            height = width / ratio;
        }
        break;
    default:
        break;
    }
    rect.SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
    rect.SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
    return {width, height};
}

std::int32_t CountCornersVisibleFrom(const Engine::UI::RectTransform& rect, const Engine::Camera& camera) {
    std::int32_t count = 0;
    for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
        const Engine::Vector3 point = camera.WorldToScreenPoint(corner);
        if (point.x >= 0.0f && point.x < static_cast<float>(Engine::Screen::width()) && point.y >= 0.0f &&
            point.y < static_cast<float>(Engine::Screen::height())) {
            ++count;
        }
    }
    return count;
}

} // namespace

UIFrameworkForTests::UIFrameworkForTests() {
    UIServices::AdjustRectSizeHook() = AdjustRectSize;
    UIServices::CountCornersVisibleFromHook() = CountCornersVisibleFrom;
}

UIFrameworkForTests::~UIFrameworkForTests() {
    UIServices::AdjustRectSizeHook() = nullptr;
    UIServices::CountCornersVisibleFromHook() = nullptr;
}

} // namespace SharedUtility::Testing
