#pragma once
// Runs one action (Invoke) at designer-chosen moments of the UI object it sits on: shown or hidden,
// clicked, selected or deselected, made interactable or not, or created, started, enabled or disabled.
// Each flag needs its component (a button, a toggle or an element); the designer sets only flags that
// fit the object. Subclasses supply the action.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Vorn::UI {

class UIButtonBase;
class UIToggle;
class UIElementBase;

class ActionTriggerBase : public Engine::Behaviour {
public:
    /// Flags; several may be set.
    enum class Trigger : std::int32_t {
        None = 0,
        OnShow = 2,
        OnHide = 4,
        OnClicked = 8,
        OnSelected = 16,
        OnDeselected = 32,
        OnInteractable = 64,
        OnUninteractable = 128,
        OnAwake = 256,
        OnStart = 512,
        OnEnable = 1024,
        OnDisable = 2048,
    };

    Trigger trigger = Trigger::None;
    Engine::Ref<UIButtonBase> button;
    Engine::Ref<UIToggle> toggle;
    Engine::Ref<UIElementBase> element;

    /// The field, else the component on the trigger's own object.
    UIButtonBase* Button();
    UIToggle* Toggle();
    /// The field, else the nearest element on the own object or above it, inactive ones included.
    UIElementBase* Element();

    /// The action.
    virtual void Invoke() = 0;

    static const Engine::FieldTable& DesignerFields();

protected:
    ActionTriggerBase() = default;
    ActionTriggerBase& operator=(const ActionTriggerBase& other);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Has(Trigger flag) const;

private:
    void Run() { Invoke(); }
};

const Engine::EnumTable& DescribeEnum(ActionTriggerBase::Trigger);

} // namespace Vorn::UI
