/*
 * Wires one popup button to its window: Initialize stores the window and subscribes OnClick to the
 * inherited click event, Generate fills in the label, the action and the closing flag, and a click
 * then runs through OnClick. The window is held as a plain component reference and cast to
 * IPopUpWindow at each use. When that cast yields nothing, a click still runs the action.
 */
#include "ui/UIPopupButton.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/localization/Localization.h"

namespace Vorn::UI {

UIPopupButtonBase& UIPopupButtonBase::operator=(const UIPopupButtonBase& other) {
    UIAutonomeButton::operator=(other);
    // The action and the window are not copied here, so a copy needs its own Initialize and
    // Generate.
    style = other.style;
    labelText = other.labelText;
    closeOnClicked = other.closeOnClicked;
    return *this;
}

const Engine::FieldTable& UIPopupButtonBase::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIButtonBase::DesignerFields())
                                  .Field("style", &UIPopupButtonBase::style)
                                  .Field("labelText", &UIPopupButtonBase::labelText)
                                  .Field("closeOnClicked", &UIPopupButtonBase::closeOnClicked);
    return table;
}

IPopUpWindow* UIPopupButtonBase::Window() const {
    return dynamic_cast<IPopUpWindow*>(popUpWindow_.Get());
}

void UIPopupButtonBase::Initialize(Engine::Component* window) {
    popUpWindow_ = window;
    const auto handler = Engine::Action<>::Bind<&UIPopupButtonBase::OnClick>(this);
    // Removing first keeps a repeated Initialize from subscribing twice, which would run the
    // action twice per click.
    onClickEvent.Remove(handler);
    onClickEvent.Add(handler);
}

void UIPopupButtonBase::Generate(const std::string& textKey, Engine::Action<> action, bool closesPopUp) {
    std::string text;
    if (!Localization::TryGetLocalized(textKey, text)) {
        text = textKey;
    }
    if (LocalizedText* label = labelText.Get()) {
        label->SetTextValue(text);
    }
    onClickAction = std::move(action);
    closeOnClicked = closesPopUp;
    gameObject()->SetActive(true);
    SetInteractable(true);
}

void UIPopupButtonBase::OnClick() {
    // Copied before the window is told, so that clearing or replacing onClickAction during the
    // window's calls does not change what this click runs.
    const Engine::Action<> action = onClickAction;
    if (IPopUpWindow* window = Window()) {
        window->OnClick();
        if (closeOnClicked) {
            // Blocks further clicks while the window closes; Generate turns them on again.
            SetInteractable(false);
            window->Close();
        }
    }
    SharedUtility::Tools::SafeInvoke(action);
}

void UIPopupButtonBase::CleanAll() {
    onClickAction = {};
    if (LocalizedText* label = labelText.Get()) {
        label->SetTextValue("");
    }
}

} // namespace Vorn::UI
