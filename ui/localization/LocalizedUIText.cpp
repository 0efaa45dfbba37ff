/*
 * Drives a plain label through the shared base, asking Draw not to load a pack. The nine points
 * are the label's own anchor type, so alignment passes through without a code table.
 */
#include "ui/localization/LocalizedUIText.h"

namespace Vorn::UI {

LocalizedUIText& LocalizedUIText::operator=(const LocalizedUIText& other) {
    LocalizedText::operator=(other);
    text = other.text;
    return *this;
}

void LocalizedUIText::OnLanguageChanged(LanguagePreset* language) {
    Draw(language, false);
}

TextAlignment LocalizedUIText::Alignment() const {
    const Engine::UI::Label* label = text.Get();
    return label != nullptr ? static_cast<TextAlignment>(label->anchor()) : TextAlignment::MiddleCenter;
}

void LocalizedUIText::SetAlignment(TextAlignment alignment) {
    const auto index = static_cast<std::int32_t>(alignment);
    Engine::UI::Label* label = text.Get();
    // Valid indices run from 0 to LowerRight; -1 or 9 leaves the anchor untouched.
    if (label != nullptr && index >= 0 && index <= static_cast<std::int32_t>(TextAlignment::LowerRight)) {
        label->SetAnchor(static_cast<Engine::UI::TextAnchor>(index));
    }
}

const Engine::FieldTable& LocalizedUIText::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&LocalizedText::DesignerFields()).Field("text", &LocalizedUIText::text);
    return table;
}

} // namespace Vorn::UI
