#pragma once
// An on/off control: a click or submit flips it (while active and interactable), onValueChanged reports
// every change. In a toggle group, turning one on turns the others off, and the last one on cannot be
// turned off unless the group allows all off (it stays on and onValueChanged still reports on).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE("Engine.UI.Toggle")
public:
    Toggle() = default;
    /// Copies carry no listeners; the group is shared.
    Toggle& operator=(const Toggle& other);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    /// Joins `group` (null: leaves its group).
    void SetGroup(ToggleGroup* group);
    /// The graphic shown while on (optional): enabled exactly while on.
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void JoinGroup(ToggleGroup* group, bool remember);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

} // namespace Engine::UI
