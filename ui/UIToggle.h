#pragma once
// A two-state control. Selecting plays the select sounds, runs the select navigation, raises
// onSelectedEvent and restarts the select animations (id "onSelect"); each step may wait for the last
// select tween. Deselecting mirrors it. In a UIToggleGroup the group decides what a change does to
// the other toggles, and its last switch guards the clicks.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/Clickable.h"
#include "ui/ControlTypes.h"
#include "ui/NavigatioEvent.h"
#include "ui/SoundActionHook.h"

#include <vector>

namespace Vorn::UI {

class UIToggleGroup;

class UIToggle : public Clickable {
    ENGINE_TYPE("Vorn.UI.UIToggle")
public:
    using Animations = std::vector<Engine::Ref<Engine::TweenAnimation>>;

    Animations onEnableAnimations;
    Animations onSelectAnimations;
    Animations onDeselectAnimations;
    WaitForSelectAnimation soundWaitForAnimations = WaitForSelectAnimation::None;
    SoundClipActions onSelectedSounds;
    SoundClipActions onDeselectSounds;
    WaitForSelectAnimation navWaitForAnimations = WaitForSelectAnimation::OnSelect;
    std::vector<NavigatioEvent> onSelectedNavigation;
    std::vector<NavigatioEvent> onDeselectNavigation;
    WaitForSelectAnimation eventsWaitForAnimations = WaitForSelectAnimation::OnSelect;
    Engine::Event<> onSelectedEvent;
    Engine::Event<> onDeselectEvent;
    Engine::Ref<UIToggleGroup> toggleGroup;
    ToggleState state = ToggleState::Off;
    /// Raised with the new state whenever it changes.
    Engine::Event<ToggleState> onStateChanged;

    UIToggle() = default;
    /// Settings only, no listeners.
    UIToggle& operator=(const UIToggle& other);

    bool IsOn() const { return state == ToggleState::On; }
    ToggleState State() const { return state; }
    /// Through the group when there is one.
    void SetState(ToggleState newState);
    void SetState(bool isOn) { SetState(isOn ? ToggleState::On : ToggleState::Off); }
    void SwitchState();
    /// Stores the state and runs its steps; false when it is the current one and not forced.
    bool ApplyState(ToggleState newState, bool skipValidation);
    void Press() override { SwitchState(); }

    /// The group's last switch when in a group (writing still goes to the toggle's own field).
    float LastClickTime() const override;

    /// Authoring: collects the animations below the toggle by their ids.
    void FindAnimationsFromChilds();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Steps;
    void RunSteps(const Steps& steps, bool completed);
    void OnAnySelectAnimationCompleted();
    void OnAnyDeselectAnimationCompleted();
};

} // namespace Vorn::UI
