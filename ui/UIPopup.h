#pragma once
// The general-purpose popup; menus derive their own popup classes from UIPopupBase.

#include "ui/UIPopupBase.h"

namespace Vorn::UI {

class UIPopup : public UIPopupBase<UIPopup> {
    ENGINE_TYPE("Vorn.UI.UIPopup")
public:
    UIPopup() = default;
    UIPopup& operator=(const UIPopup& other) = default;
};

} // namespace Vorn::UI
