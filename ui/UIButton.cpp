#include "ui/UIButton.h"

namespace Vorn::UI {

UIButton& UIButton::operator=(const UIButton& other) {
    UIButtonBase::operator=(other);
    navWaitForAnimations = other.navWaitForAnimations;
    onClickNavigation = other.onClickNavigation;
    return *this;
}

const Engine::FieldTable& UIButton::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIButtonBase::DesignerFields())
                                  .Field("navWaitForAnimations", &UIButton::navWaitForAnimations)
                                  .Field("onClickNavigation", &UIButton::onClickNavigation);
    return table;
}

void UIButton::Press() {
    UIButtonBase::Press();
    if (!Waits(navWaitForAnimations)) {
        InvokeAll(onClickNavigation);
    }
}

void UIButton::OnClickAnimationsCompleted() {
    UIButtonBase::OnClickAnimationsCompleted();
    if (Waits(navWaitForAnimations)) {
        InvokeAll(onClickNavigation);
    }
}

} // namespace Vorn::UI
