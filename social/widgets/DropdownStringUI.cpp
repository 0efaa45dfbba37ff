/*
 * Shows each text through its translation when an entry exists for it, and as it stands otherwise.
 * The collapsed view and the rows both call the dropdown's virtual GetTextValue, so a derived
 * dropdown changes both by overriding that one method. TranslateLocalized also serves the mode and
 * arena dropdowns, which use the same entry type.
 */
#include "social/widgets/DropdownStringUI.h"

#include "ui/localization/LocalizedScene.h"

namespace Vorn::Game::Social {

// The result tells whether an entry matches, not whether a translation exists. An entry whose key
// has no translation returns true with an empty text, so callers do not fall back to the raw
// value. On false `text` is left untouched.
bool TranslateLocalized(const std::vector<DropdownStringUI::LocalizedDropdownValue>& values,
                        const std::string& value, std::string& text) {
    for (const auto& localized : values) {
        if (localized.value == value) {
            // A missing translation is logged by the key and shows nothing.
            text = localized.localized.Value().value_or(std::string());
            return true;
        }
    }
    return false;
}

const Engine::FieldTable& DropdownStringUI::LocalizedDropdownValue::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("value", &LocalizedDropdownValue::value)
                                  .Field("localized", &LocalizedDropdownValue::localized);
    return table;
}

DropdownStringUI& DropdownStringUI::operator=(const DropdownStringUI& other) {
    DropdownBaseUI::operator=(other);
    selectedValue = other.selectedValue;
    localizedValues = other.localizedValues;
    return *this;
}

const Engine::FieldTable& DropdownStringUI::DesignerFields() {
    // The base table is passed by address; it is a function static, so that address stays valid
    // for every later use of this table.
    static const auto table = Engine::FieldTable(&DropdownBaseUI::DesignerFields())
                                  .Field("selectedValue", &DropdownStringUI::selectedValue)
                                  .Field("localizedValues", &DropdownStringUI::localizedValues);
    return table;
}

void DropdownStringUI::OnSelectedChanged() {
    if (selectedValue) {
        selectedValue->SetTextValue(GetTextValue(Selected()));
    }
}

std::string DropdownStringUI::GetTextValue(const std::string& value) const {
    std::string text;
    return TranslateLocalized(localizedValues, value, text) ? text : value;
}

DropdownStringEntryUI& DropdownStringEntryUI::operator=(const DropdownStringEntryUI& other) {
    DropdownBaseEntryUI::operator=(other);
    text = other.text;
    dropdown = other.dropdown;
    return *this;
}

const Engine::FieldTable& DropdownStringEntryUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownBaseEntryUI::DesignerFields())
                                  .Field("text", &DropdownStringEntryUI::text)
                                  .Field("dropdown", &DropdownStringEntryUI::dropdown);
    return table;
}

void DropdownStringEntryUI::Awake() {
    DropdownBaseEntryUI::Awake();
    // Both the localization scene and the text reference may be absent; the row then simply goes
    // unregistered.
    if (UI::LocalizedScene* localization = UI::LocalizedScene::Instance(); localization && text) {
        localization->Register(text.Get());
    }
}

void DropdownStringEntryUI::OnValueChanged() {
    if (text) {
        // A row without a dropdown shows its raw value.
        text->SetTextValue(dropdown ? dropdown->GetTextValue(Value()) : Value());
    }
}

} // namespace Vorn::Game::Social
