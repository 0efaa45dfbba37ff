#pragma once
// A popup's input field: cleared and hidden between uses; at a click or a close it hands its text to
// the matching callback one frame later, after it has been cleared.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace Vorn::UI {

class UIPopUpInputFieldBase : public Engine::Behaviour {
public:
    Engine::Action<std::string> onClick;
    Engine::Action<std::string> onClose;

    virtual std::string Text() const = 0;
    /// None without a placeholder label.
    virtual std::optional<std::string> PlaceholderText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    /// Ignored without a placeholder label.
    virtual void SetPlaceholderText(const std::string& text) = 0;
    virtual void SetCharacterLimit(int limit) = 0;
    virtual void SetOnCloseCallback(Engine::Action<std::string> callback) { onClose = std::move(callback); }
    virtual void SetOnClickCallback(Engine::Action<std::string> callback) { onClick = std::move(callback); }
    virtual void ActivateInputField() = 0;
    /// No text, the translated "Enter Text" placeholder, 100 characters, no callbacks, hidden.
    virtual void Clear();
    virtual void OnClose() { HandOn(onClose); }
    virtual void OnClick() { HandOn(onClick); }

protected:
    UIPopUpInputFieldBase() = default;
    UIPopUpInputFieldBase& operator=(const UIPopUpInputFieldBase& other) {
        Behaviour::operator=(other);
        return *this;
    }

private:
    void HandOn(const Engine::Action<std::string>& callback);
};

/// The input field on the engine's text input.
class UIPopUpTextMeshInputField : public UIPopUpInputFieldBase {
    ENGINE_TYPE("Vorn.UI.UIPopUpTextMeshInputField")
public:
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::Text> placeholderText;

    UIPopUpTextMeshInputField() = default;
    UIPopUpTextMeshInputField& operator=(const UIPopUpTextMeshInputField& other);

    Engine::UI::InputField* Field() const { return inputField.Get(); }

    std::string Text() const override;
    std::optional<std::string> PlaceholderText() const override;
    void SetText(const std::string& text) override;
    void SetPlaceholderText(const std::string& text) override;
    void SetCharacterLimit(int limit) override;
    void ActivateInputField() override;
    /// Authoring: the own input field and the child label named like "placeholder".
    void Reset();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
