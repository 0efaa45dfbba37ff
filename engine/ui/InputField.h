#pragma once
// A one-line text entry. A click (or submit while not edited) focuses it when interactable; while
// focused it is being edited: typed text is inserted (up to the character limit, counted in characters,
// 0 for none), Backspace removes the last character, Return ends the edit with onSubmit and onEndEdit,
// Escape ends it restoring the text it started with. Losing the selection ends the edit too. The text
// component shows the text; the placeholder is shown only while the text is empty.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Engine::UI {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE("Engine.UI.InputField")
public:
    InputField() = default;
    /// Copies carry no listeners and are not focused.
    InputField& operator=(const InputField& other);

    const std::string& text() const { return text_; }
    /// Cut to the character limit; onValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    /// Cuts the current text when it is longer.
    void SetCharacterLimit(int limit);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    /// Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();
    /// Inserts typed text at the end while focused and editable (the platform's text input).
    void ProcessTyped(std::string_view typed);
    void Backspace();

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    Event<const std::string&>& onSubmit() { return onSubmit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Update() override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    void Set(std::string_view text, bool sendCallback);
    std::string Limited(std::string_view text) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    std::string originalText_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    Event<const std::string&> onSubmit_;
};

} // namespace Engine::UI
