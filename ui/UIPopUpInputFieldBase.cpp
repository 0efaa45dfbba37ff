#include "ui/UIPopUpInputFieldBase.h"

#include "engine/core/GameObject.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsSearch.h"
#include "ui/localization/Localization.h"

namespace Vorn::UI {

void UIPopUpInputFieldBase::Clear() {
    SetText("");
    SetPlaceholderText(Localization::Translate("Enter Text"));
    SetCharacterLimit(100);
    onClick = {};
    onClose = {};
    gameObject()->SetActive(false);
}

void UIPopUpInputFieldBase::HandOn(const Engine::Action<std::string>& callback) {
    if (callback) {
        const Engine::Action<std::string> target = callback;
        const std::string text = Text();
        SharedUtility::TaskMaster::AddFrameDelayed(
            Engine::Action<>([target, text] { SharedUtility::Tools::SafeInvoke(target, text); }), 1);
    }
    Clear();
}

UIPopUpTextMeshInputField& UIPopUpTextMeshInputField::operator=(const UIPopUpTextMeshInputField& other) {
    UIPopUpInputFieldBase::operator=(other);
    inputField = other.inputField;
    placeholderText = other.placeholderText;
    return *this;
}

const Engine::FieldTable& UIPopUpTextMeshInputField::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("inputField", &UIPopUpTextMeshInputField::inputField)
                                  .Field("placeholderText", &UIPopUpTextMeshInputField::placeholderText);
    return table;
}

std::string UIPopUpTextMeshInputField::Text() const {
    const Engine::UI::InputField* field = inputField.Get();
    return field != nullptr ? field->text() : std::string();
}

std::optional<std::string> UIPopUpTextMeshInputField::PlaceholderText() const {
    if (const Engine::UI::Text* label = placeholderText.Get()) {
        return label->text();
    }
    return std::nullopt;
}

void UIPopUpTextMeshInputField::SetText(const std::string& text) {
    if (Engine::UI::InputField* field = inputField.Get()) {
        field->SetText(text);
    }
}

void UIPopUpTextMeshInputField::SetPlaceholderText(const std::string& text) {
    if (Engine::UI::Text* label = placeholderText.Get()) {
        label->SetText(text);
    }
}

void UIPopUpTextMeshInputField::SetCharacterLimit(int limit) {
    if (Engine::UI::InputField* field = inputField.Get()) {
        field->SetCharacterLimit(limit);
    }
}

void UIPopUpTextMeshInputField::ActivateInputField() {
    if (Engine::UI::InputField* field = inputField.Get()) {
        field->ActivateInputField();
    }
}

void UIPopUpTextMeshInputField::Reset() {
    inputField = GetComponent<Engine::UI::InputField>();
    placeholderText = SharedUtility::Tools::FindChild<Engine::UI::Text>(this, {"placeholder"});
}

} // namespace Vorn::UI
