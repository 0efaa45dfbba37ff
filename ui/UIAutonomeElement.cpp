#include "ui/UIAutonomeElement.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIAutonomeElementGroup.h"

namespace Vorn::UI {

UIAutonomeElement& UIAutonomeElement::operator=(const UIAutonomeElement& other) {
    UIElementBase::operator=(other);
    elementGroup = other.elementGroup;
    return *this;
}

const Engine::FieldTable& UIAutonomeElement::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIElementBase::DesignerFields())
                                  .Field("elementGroup", &UIAutonomeElement::elementGroup);
    return table;
}

void UIAutonomeElement::Initialize() {
    if (IsInitialized()) {
        return;
    }
    UIElementBase::Initialize();
    if (UIAutonomeElementGroup* group = elementGroup.Get()) {
        group->Register(this);
    }
}

void UIAutonomeElement::Show() {
    UIAutonomeElementGroup* group = elementGroup.Get();
    if (group == nullptr) {
        OnShow();
    } else if (!IsVisible()) {
        group->SetState(this, ElementAction::Show);
    }
}

void UIAutonomeElement::Hide() {
    UIAutonomeElementGroup* group = elementGroup.Get();
    if (group == nullptr) {
        OnHide();
    } else if (IsVisible()) {
        group->SetState(this, ElementAction::Hide);
    }
}

void UIAutonomeElement::OnDestroy() {
    UIElementBase::OnDestroy();
    if (UIAutonomeElementGroup* group = elementGroup.Get()) {
        group->Unregister(this);
    }
}

const Engine::FieldTable& UIAutonomeElementGroup::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("allowSwitchOff", &UIAutonomeElementGroup::allowSwitchOff)
            .Field("allowMultipleActiveElements", &UIAutonomeElementGroup::allowMultipleActiveElements);
    return table;
}

bool UIAutonomeElementGroup::AnotherVisible(const UIAutonomeElement* element) const {
    for (const auto& ref : groupItems) {
        if (const UIAutonomeElement* other = ref.Get();
            other != nullptr && other != element && other->IsVisible()) {
            return true;
        }
    }
    return false;
}

void UIAutonomeElementGroup::SetState(UIAutonomeElement* element, ElementAction action) {
    if (element == nullptr || action == ElementAction::None || !Contains(element)) {
        return;
    }
    LastSwitchTime = Engine::Time::time();
    const Engine::Ref<UIAutonomeElement> target = element;
    bool hidAnother = false;
    if (action == ElementAction::Show && !allowMultipleActiveElements) {
        // By index: hiding may change the list.
        for (std::size_t i = 0; i < groupItems.size(); ++i) {
            UIAutonomeElement* other = groupItems[i].Get();
            if (other == nullptr || other == element || !other->IsVisible()) {
                continue;
            }
            other->OnHide();
            hidAnother = true;
            SharedUtility::Tools::SafeInvoke(onItemStateChanged, other, ElementAction::Hide);
        }
    }
    element = target.Get();
    if (element == nullptr) {
        return;
    }
    if (action == ElementAction::Show) {
        if (!element->IsVisible()) {
            element->OnShow();
            SharedUtility::Tools::SafeInvoke(onItemStateChanged, element, ElementAction::Show);
            SharedUtility::Tools::SafeInvoke(onGroupValueChanged);
        } else if (hidAnother) {
            SharedUtility::Tools::SafeInvoke(onGroupValueChanged);
        }
        return;
    }
    if (action == ElementAction::Hide && (allowSwitchOff || AnotherVisible(element)) &&
        element->IsVisible()) {
        element->OnHide();
        SharedUtility::Tools::SafeInvoke(onItemStateChanged, element, ElementAction::Hide);
        SharedUtility::Tools::SafeInvoke(onGroupValueChanged);
    }
}

} // namespace Vorn::UI
