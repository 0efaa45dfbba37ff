/*
 * Extends the timer text's tick with an image fill derived from the run's start time and duration,
 * and chains its one designer field to the base class's table.
 */
#include "presentation/hud/UITimerTextWithFilledImage.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& UITimerTextWithFilledImage::DesignerFields() {
    static const auto table = Engine::FieldTable(&UITimerText::DesignerFields())
                                  .Field("filledImage", &UITimerTextWithFilledImage::filledImage);
    return table;
}

UITimerTextWithFilledImage& UITimerTextWithFilledImage::operator=(const UITimerTextWithFilledImage& other) {
    UITimerText::operator=(other);
    filledImage = other.filledImage;
    return *this;
}

void UITimerTextWithFilledImage::Tick() {
    UITimerText::Tick();
    if (filledImage.Get() == nullptr) {
        return;
    }
    const float runLength = Duration();
    // No duration is handled apart to avoid dividing by zero. A 20 s run started at 100 gives 0.25
    // at 105 and stays at 1 from 120 on.
    const float fill =
        runLength == 0.0f
            ? 0.0f
            : Engine::Mathf::Clamp((Engine::Time::time() - StartTimestamp()) / runLength, 0.0f, 1.0f);
    filledImage->SetFillAmount(fill);
}

} // namespace Vorn::Gameplay::Hud
