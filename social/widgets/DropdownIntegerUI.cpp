/*
 * Turns integers into display text and keeps the collapsed view and the rows showing it. Both
 * views ask the dropdown's GetTextValue, so a change to that lookup reaches them together. The two
 * setters treat 0 apart, because 0 is also what a fresh dropdown or row already holds.
 */
#include "social/widgets/DropdownIntegerUI.h"

#include "ui/localization/LocalizedScene.h"

namespace Vorn::Game::Social {

std::string FormatWith(const std::string& format, const std::string& argument) {
    std::string text = format;
    // The search resumes behind the inserted argument, so an argument holding "{0}" itself is not
    // expanded again and the loop ends. With "{0}/{0}" and "7" the first pass gives "7/{0}" and
    // resumes at index 1, the second gives "7/7".
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + argument.size())) {
        text.replace(at, 3, argument);
    }
    return text;
}

const Engine::FieldTable& DropdownIntegerUI::LocalizedDropdownValue::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("value", &LocalizedDropdownValue::value)
                                  .Field("localized", &LocalizedDropdownValue::localized);
    return table;
}

DropdownIntegerUI& DropdownIntegerUI::operator=(const DropdownIntegerUI& other) {
    DropdownBaseUI::operator=(other);
    selectedValue = other.selectedValue;
    defaultFormat = other.defaultFormat;
    localizedValues = other.localizedValues;
    return *this;
}

const Engine::FieldTable& DropdownIntegerUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownBaseUI::DesignerFields())
                                  .Field("selectedValue", &DropdownIntegerUI::selectedValue)
                                  .Field("defaultFormat", &DropdownIntegerUI::defaultFormat)
                                  .Field("localizedValues", &DropdownIntegerUI::localizedValues);
    return table;
}

void DropdownIntegerUI::SetSelected(const int& value) {
    // The base setter stays silent for a value equal to the current one, so a first choice of 0
    // would go unnoticed. Only 0 over 0 is handled here; 3 over 3 goes to the base and notifies
    // nobody.
    if (m_selected == 0 && value == 0) {
        NotifySelected();
        return;
    }
    DropdownBaseUI::SetSelected(value);
}

void DropdownIntegerUI::OnSelectedChanged() {
    if (selectedValue) {
        selectedValue->SetTextValue(GetTextValue(Selected()));
    }
}

std::string DropdownIntegerUI::GetTextValue(int value) const {
    const std::string digits = std::to_string(value);
    // The first entry with this value wins. If its key has no translation the text is empty;
    // neither the default format nor the digits step in.
    for (const auto& localized : localizedValues) {
        if (localized.value == value) {
            return FormatWith(localized.localized.Value().value_or(std::string()), digits);
        }
    }
    if (defaultFormat.key.empty()) {
        return digits;
    }
    return FormatWith(defaultFormat.Value().value_or(std::string()), digits);
}

DropdownIntegerEntryUI& DropdownIntegerEntryUI::operator=(const DropdownIntegerEntryUI& other) {
    DropdownBaseEntryUI::operator=(other);
    text = other.text;
    dropdown = other.dropdown;
    return *this;
}

const Engine::FieldTable& DropdownIntegerEntryUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownBaseEntryUI::DesignerFields())
                                  .Field("text", &DropdownIntegerEntryUI::text)
                                  .Field("dropdown", &DropdownIntegerEntryUI::dropdown);
    return table;
}

void DropdownIntegerEntryUI::Awake() {
    DropdownBaseEntryUI::Awake();
    if (UI::LocalizedScene* localization = UI::LocalizedScene::Instance(); localization && text) {
        localization->Register(text.Get());
    }
}

void DropdownIntegerEntryUI::SetValue(const int& value) {
    if (m_value == 0 && value == 0) {
        OnValueChanged();
        return;
    }
    DropdownBaseEntryUI::SetValue(value);
}

void DropdownIntegerEntryUI::OnValueChanged() {
    if (text) {
        // A row without a dropdown has no formats to ask, so it shows plain digits.
        text->SetTextValue(dropdown ? dropdown->GetTextValue(Value()) : std::to_string(Value()));
    }
}

} // namespace Vorn::Game::Social
