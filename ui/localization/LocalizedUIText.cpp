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

Engine::Color LocalizedUIText::TextColor() const {
    const Engine::UI::Label* label = text.Get();
    return label != nullptr ? label->color() : Engine::Color();
}

void LocalizedUIText::SetTextColor(const Engine::Color& color) {
    if (Engine::UI::Label* label = text.Get()) {
        label->SetColor(color);
    }
}

TextAlignment LocalizedUIText::Alignment() const {
    const Engine::UI::Label* label = text.Get();
    return label != nullptr ? static_cast<TextAlignment>(label->anchor()) : TextAlignment::MiddleCenter;
}

void LocalizedUIText::SetAlignment(TextAlignment alignment) {
    const auto index = static_cast<std::int32_t>(alignment);
    Engine::UI::Label* label = text.Get();
    if (label != nullptr && index >= 0 && index <= static_cast<std::int32_t>(TextAlignment::LowerRight)) {
        label->SetAnchor(static_cast<Engine::UI::TextAnchor>(index));
    }
}

std::string LocalizedUIText::GetTextValue() const {
    const Engine::UI::Label* label = text.Get();
    return label != nullptr ? label->text() : std::string();
}

void LocalizedUIText::PutText(const std::string& value) {
    if (Engine::UI::Label* label = text.Get()) {
        label->SetText(value);
    }
}

const Engine::FieldTable& LocalizedUIText::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&LocalizedText::DesignerFields()).Field("text", &LocalizedUIText::text);
    return table;
}

} // namespace Vorn::UI
