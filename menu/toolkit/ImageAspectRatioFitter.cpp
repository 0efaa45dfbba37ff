/*
 * Resizes the object's rectangle to match its sprite's width-to-height ratio. Rebuild runs Init
 * first, which finds the components and records the starting box once, then computes a size by
 * mode and applies it to the rectangle and any layout element.
 */
#include "menu/toolkit/ImageAspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Vorn::Game::Menu {

using Engine::UI::RectTransform;

const Engine::FieldTable& ImageAspectRatioFitter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("rebuildOnStart", &ImageAspectRatioFitter::rebuildOnStart)
                                  .Field("aspectMode", &ImageAspectRatioFitter::aspectMode);
    return table;
}

void ImageAspectRatioFitter::Start() {
    if (rebuildOnStart) {
        Rebuild();
    }
}

Engine::Vector2 ImageAspectRatioFitter::BoundsSize() const {
    const RectTransform* own = rectTransform.Get();
    if (own == nullptr) {
        return {};
    }
    const auto bounds = Engine::UI::RectTransformUtility::CalculateRelativeRectTransformBounds(*own, *own);
    return {bounds.width, bounds.height};
}

void ImageAspectRatioFitter::Init() {
    if (inited) {
        return;
    }
    // Set before measuring and not cleared here, so later rebuilds cannot replace the starting box
    // with a size they produced.
    inited = true;
    image = GetComponent<Engine::UI::Image>();
    rectTransform = GetComponent<RectTransform>();
    layoutElement = GetComponent<Engine::UI::LayoutElement>();
    // Needs rectTransform from above; without one the box is zero.
    initialDeltaSize = BoundsSize();
}

void ImageAspectRatioFitter::Rebuild() {
    Init();
    const Engine::UI::Image* target = image.Get();
    RectTransform* own = rectTransform.Get();
    if (target == nullptr || own == nullptr || !target->sprite() || aspectMode == EasyUI::AspectMode::None) {
        return;
    }
    const auto& spriteRect = target->sprite()->rect();
    const float ratio = spriteRect.width / spriteRect.height;
    Engine::Vector2 size = BoundsSize();
    switch (aspectMode) {
    // With ratio 2 and a width of 100, the height becomes 50.
    case EasyUI::AspectMode::WidthControlsHeight:
        size.y = size.x / ratio;
        break;
    case EasyUI::AspectMode::HeightControlsWidth:
        size.x = ratio * size.y;
        break;
    case EasyUI::AspectMode::FitIn:
        // Starts from the recorded box, so repeated rebuilds do not shrink it. In a 200 by 100 box
        // a square sprite has ratio 1 < 2, giving 100 by 100.
        size = initialDeltaSize;
        if (ratio < size.x / size.y) {
            size.x = ratio * size.y;
        } else {
            size.y = size.x / ratio;
        }
        break;
    case EasyUI::AspectMode::ExpandOut:
        size = initialDeltaSize;
        // The opposite comparison covers the box: the same square sprite gives 200 by 200.
        if (ratio > size.x / size.y) {
            size.x = ratio * size.y;
        } else {
            size.y = size.x / ratio;
        }
        break;
    case EasyUI::AspectMode::None:
        break;
    }
    // Keeps a surrounding layout group asking for the same size as the one set below.
    if (Engine::UI::LayoutElement* element = layoutElement.Get()) {
        element->SetPreferredWidth(size.x);
        element->SetPreferredHeight(size.y);
    }
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

} // namespace Vorn::Game::Menu
