#pragma once
// A button of a popup, copied from the popup's template of its style: a click hands the input field's
// text on, may close the popup, then runs its action.

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "ui/PopupTypes.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <string>

namespace Vorn::UI {

class UIPopupButtonBase : public UIAutonomeButton {
public:
    ButtonStyle style = ButtonStyle::Default;
    Engine::Ref<LocalizedText> labelText;
    bool closeOnClicked = false;
    Engine::Action<> onClickAction;

    /// Remembers the window (a component that is an IPopUpWindow) and listens to its own click.
    virtual void Initialize(Engine::Component* window);
    /// The label shows the translation of `textKey` (or the text itself); activated and interactable.
    virtual void Generate(const std::string& textKey, Engine::Action<> action, bool closesPopUp);
    void OnClick();
    /// Drops the action and empties the label.
    void CleanAll();
    void CleanActions() { onClickAction = {}; }

    static const Engine::FieldTable& DesignerFields();

protected:
    UIPopupButtonBase() = default;
    UIPopupButtonBase& operator=(const UIPopupButtonBase& other);

private:
    IPopUpWindow* Window() const;

    Engine::Ref<Engine::Component> popUpWindow_;
};

class UIPopupButton : public UIPopupButtonBase {
    ENGINE_TYPE("Vorn.UI.UIPopupButton")
public:
    UIPopupButton() = default;
    UIPopupButton& operator=(const UIPopupButton& other) = default;
};

} // namespace Vorn::UI
