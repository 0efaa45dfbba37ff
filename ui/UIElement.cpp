#include "ui/UIElement.h"

#include "foundation/tools/ToolsInvoke.h"
#include "ui/UICanvas.h"

namespace Vorn::UI {

UIElement& UIElement::operator=(const UIElement& other) {
    UIElementBase::operator=(other);
    mID = other.mID;
    group = other.group;
    elementName = other.elementName;
    newGroupName = other.newGroupName;
    navWaitForAnimations = other.navWaitForAnimations;
    onShowNavEvents = other.onShowNavEvents;
    onHideNavEvents = other.onHideNavEvents;
    onBackButtonNavEvents = other.onBackButtonNavEvents;
    onBackButtonEvents = other.onBackButtonEvents;
    return *this;
}

const Engine::FieldTable& UIElement::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIElementBase::DesignerFields())
                                  .Field("mID", &UIElement::mID)
                                  .Field("group", &UIElement::group)
                                  .Field("name", &UIElement::elementName)
                                  .Field("navWaitForAnimations", &UIElement::navWaitForAnimations)
                                  .Field("onShowNavEvents", &UIElement::onShowNavEvents)
                                  .Field("onHideNavEvents", &UIElement::onHideNavEvents)
                                  .Field("onBackButtonNavEvents", &UIElement::onBackButtonNavEvents);
    return table;
}

void UIElement::InvokeAll(const std::vector<NavigatioEvent>& events) {
    // A copy: a navigation may destroy this element and its lists.
    const std::vector<NavigatioEvent> copy = events;
    for (const auto& event : copy) {
        NavigatioEvent e = event;
        e.Invoke();
    }
}

void UIElement::Show() {
    if (!IsVisible()) {
        UICanvas::ShowElement(mID, true);
    }
}

void UIElement::Hide() {
    if (IsVisible()) {
        UICanvas::ShowElement(mID, false);
    }
}

void UIElement::OnShow() {
    if (HasFlag(hierarchyActions, HierarchyActions::ShowParent)) {
        if (UIElementBase* parent = ParentElement()) {
            parent->Show();
        }
    }
    if (IsVisible()) {
        return;
    }
    UIElementBase::OnShow();
    if (!HasFlag(navWaitForAnimations, WaitForAnimations::OnShow)) {
        InvokeAll(onShowNavEvents);
    }
}

void UIElement::OnHide() {
    if (!IsVisible()) {
        return;
    }
    UIElementBase::OnHide();
    if (!HasFlag(navWaitForAnimations, WaitForAnimations::OnHide)) {
        InvokeAll(onHideNavEvents);
    }
}

void UIElement::OnVisiable() {
    UIElementBase::OnVisiable();
    if (HasFlag(navWaitForAnimations, WaitForAnimations::OnShow)) {
        InvokeAll(onShowNavEvents);
    }
}

void UIElement::OnInVisiable() {
    UIElementBase::OnInVisiable();
    if (HasFlag(navWaitForAnimations, WaitForAnimations::OnHide)) {
        InvokeAll(onHideNavEvents);
    }
}

void UIElement::OnBackButtonPressed() {
    if (!IsVisible()) {
        return;
    }
    InvokeAll(onBackButtonNavEvents);
    SharedUtility::Tools::SafeInvoke(onBackButtonEvents);
}

std::vector<std::pair<std::string, std::int32_t>> UIElement::GetElementGroups() const {
    std::vector<std::pair<std::string, std::int32_t>> result{{"[New...]", -1}};
    if (const UICanvas* canvas = UICanvas::Inst()) {
        for (const auto& g : canvas->elementGroups) {
            result.emplace_back(g.Name, g.ID);
        }
    }
    return result;
}

void UIElement::OnDefiningGroup() {
    if (UICanvas* canvas = UICanvas::Inst()) {
        group = canvas->DefineNewGroup(newGroupName).ID;
    }
}

void UIElement::OnCancelDefiningGroup() {
    UICanvas* canvas = UICanvas::Inst();
    if (group == -1 && EditElement && canvas != nullptr && !canvas->elementGroups.empty()) {
        group = canvas->elementGroups.front().ID;
    }
}

void UIElement::OnDestroy() {
    UIElementBase::OnDestroy();
    if (UICanvas::HasInstance()) {
        if (UICanvas* canvas = UICanvas::Inst()) {
            canvas->RemoveUIElement(this);
        }
    }
}

} // namespace Vorn::UI
