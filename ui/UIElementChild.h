#pragma once
// Show and hide events for a sub-object of an element: it follows its parent element's transitions.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/ElementTypes.h"

namespace Vorn::UI {

class UIElementBase;

class UIElementChild : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIElementChild")
public:
    WaitForAnimations eventsWaitForAnimations = WaitForAnimations::OnHide;
    Engine::Event<> onShowEvents;
    Engine::Event<> onHideEvents;
    /// Designer-set, else the nearest element on this object or above it (inactive ones included).
    Engine::Ref<UIElementBase> parentElement;

    UIElementChild() = default;
    UIElementChild& operator=(const UIElementChild& other);

    // Called by the parent element at the matching moments.
    void OnShow();
    void OnVisible();
    void OnHide();
    void OnInVisible();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::UI
