#pragma once
// A timer text that also fills an image from empty to full over its run. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/UITimerText.h"

namespace Engine::UI {
class Image;
}

namespace Vorn::Gameplay::Hud {

class UITimerTextWithFilledImage : public UI::UITimerText {
    ENGINE_TYPE("Vorn.Gameplay.Hud.UITimerTextWithFilledImage")
public:
    Engine::Ref<Engine::UI::Image> filledImage;

    UITimerTextWithFilledImage() = default;
    UITimerTextWithFilledImage& operator=(const UITimerTextWithFilledImage& other);

    /// The timer text's tick, then the fill: the share of the run's duration gone by, 0 for no duration.
    void Tick() override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay::Hud
