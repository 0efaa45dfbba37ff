/*
 * Sends a number through the formatter, then the reading-order step, to the label, and keeps the
 * raw value.
 */
#include "ui/UINumericalText.h"

#include "ui/localization/LocalizationOrder.h"

namespace Vorn::UI {

void UINumericalText::UpdateText(float value) {
    // Stored before the label check, so Value() is current even without a label.
    m_Value = value;
    if (LocalizedText* label = text.Get()) {
        label->SetTextValue(LocalizationOrder::FixOrder(formatedValue.UpdateValue(value)));
    }
}

const Engine::FieldTable& UINumericalText::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("text", &UINumericalText::text)
                                  .Field("formatedValue", &UINumericalText::formatedValue);
    return table;
}

} // namespace Vorn::UI
