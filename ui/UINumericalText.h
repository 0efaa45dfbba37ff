#pragma once
// A number on a localised label: each new value goes through the label's formatter and the reading
// order, and is shown as a literal text.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::UI {

class UINumericalText : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UINumericalText")
public:
    Engine::Ref<LocalizedText> text;
    FormattedNumber formatedValue;

    LocalizedText* Text() const { return text.Get(); }
    virtual float Value() const { return m_Value; }
    virtual void SetValue(float value) { UpdateText(value); }
    /// Stores the value and shows it when there is a label.
    virtual void UpdateText(float value);

    static const Engine::FieldTable& DesignerFields();

protected:
    float m_Value = 0.0f;
};

} // namespace Vorn::UI
