/*
 * Shows a number as the fill of an image and raises callbacks at the limits. SetValue transforms
 * its input once, the limit setters pass the stored value through again, and all three end in
 * Store, which bounds it and updates the image.
 */
#include "ui/UIFilledImage.h"

#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/EnumExtensions.h"

#include <algorithm>

namespace Vorn::UI {

const Engine::FieldTable& UIFilledImage::DesignerFields() {
    static const auto table = Engine::FieldTable(&UINumericalTextTweener::DesignerFields())
                                  .Field("m_MinValue", &UIFilledImage::m_MinValue)
                                  .Field("m_MaxValue", &UIFilledImage::m_MaxValue)
                                  .Field("mathOperation", &UIFilledImage::mathOperation)
                                  .Field("m_Image", &UIFilledImage::m_Image);
    return table;
}

void UIFilledImage::SetValue(float value) {
    Store(EnumExtensions::Execute(mathOperation, value, m_MinValue, m_MaxValue));
}

void UIFilledImage::SetMinValue(float value) {
    // The minimum stops at the maximum: on a range of 0 to 10, setting 15 stores 10. Store then
    // sees an empty range, sets the fill to 0 and raises both callbacks.
    m_MinValue = std::min(value, m_MaxValue);
    // The stored value is already transformed: applying the operation again would move it.
    Store(Value());
}

void UIFilledImage::SetMaxValue(float value) {
    m_MaxValue = std::max(value, m_MinValue);
    // Pulls the value into the new range: 8 becomes 5 when the maximum drops from 10 to 5.
    Store(Value());
}

void UIFilledImage::Store(float value) {
    // Not std::clamp: a designer file may hold a reversed range.
    UINumericalTextTweener::SetValue(std::min(std::max(value, m_MinValue), m_MaxValue));
    const float current = Value();
    if (Engine::UI::Image* image = m_Image.Get()) {
        const float range = m_MaxValue - m_MinValue;
        // With limits 20 and 60, a value of 30 gives 10 / 40 = 0.25.
        image->SetFillAmount(range == 0.0f ? 0.0f : std::clamp((current - m_MinValue) / range, 0.0f, 1.0f));
    }
    // Raised at each store that ends on a limit, not just on arrival there.
    if (Engine::Mathf::Approximately(current, m_MaxValue)) {
        SharedUtility::Tools::SafeInvoke(onMaxValueReached);
    }
    if (Engine::Mathf::Approximately(current, m_MinValue)) {
        SharedUtility::Tools::SafeInvoke(onMinValueReached);
    }
}

} // namespace Vorn::UI
