#pragma once
// A number label with a filled image that shows where the value stands in [MinValue, MaxValue], and
// callbacks when the value reaches either end. The written value goes through the math operation and is
// clamped into the range; the stored (transformed) value is what reads back.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/MathOperation.h"
#include "ui/UINumericalTextTweener.h"

namespace Vorn::UI {

class UIFilledImage : public UINumericalTextTweener {
    ENGINE_TYPE("Vorn.UI.UIFilledImage")
public:
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    MathOperation mathOperation = MathOperation::None;
    Engine::Ref<Engine::UI::Image> m_Image;
    /// After each value update that lands on that end (bound in code).
    Engine::Event<> onMinValueReached;
    Engine::Event<> onMaxValueReached;

    UIFilledImage() = default;

    using UINumericalTextTweener::SetValue;
    void SetValue(float value) override;

    float MinValue() const { return m_MinValue; }
    /// Keeps the range ordered (at most MaxValue) and brings the stored value into it.
    void SetMinValue(float value);
    float MaxValue() const { return m_MaxValue; }
    /// Keeps the range ordered (at least MinValue) and brings the stored value into it.
    void SetMaxValue(float value);

    static const Engine::FieldTable& DesignerFields();

private:
    /// Stores an already transformed value, clamped, then fills the image and reports reached ends.
    void Store(float value);
};

} // namespace Vorn::UI
