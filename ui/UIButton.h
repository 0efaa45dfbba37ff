#pragma once
// A button that also runs navigation records when pressed, optionally after its click animations.

#include "ui/NavigatioEvent.h"
#include "ui/UIButtonBase.h"

#include <vector>

namespace Vorn::UI {

class UIButton : public UIButtonBase {
    ENGINE_TYPE("Vorn.UI.UIButton")
public:
    WaitForSingleAnimation navWaitForAnimations = WaitForSingleAnimation::WaitForAnimation;
    std::vector<NavigatioEvent> onClickNavigation;

    UIButton() = default;
    UIButton& operator=(const UIButton& other);

    void Press() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnClickAnimationsCompleted() override;
};

/// A button without navigation; popups build theirs from it.
class UIAutonomeButton : public UIButtonBase {
    ENGINE_TYPE("Vorn.UI.UIAutonomeButton")
public:
    UIAutonomeButton() = default;
    UIAutonomeButton& operator=(const UIAutonomeButton& other) = default;

    static const Engine::FieldTable& DesignerFields() { return UIButtonBase::DesignerFields(); }
};

} // namespace Vorn::UI
