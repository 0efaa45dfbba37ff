/*
 * Carries a state change from the request to its effects. SetState hands the change to the group
 * or, without one, straight to ApplyState, which stores the state, tells the listeners and calls
 * RunSteps. RunSteps makes a pass at the change and, from the tweens' completion callbacks, a
 * second one for the steps that were held back. Awake joins the group and Start adds those
 * callbacks before it applies the initial state; OnDestroy undoes both.
 */
#include "ui/UIToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/EnumExtensions.h"
#include "ui/ExtensionMethods.h"
#include "ui/UIToggleGroup.h"

#include <algorithm>
#include <string>

namespace Vorn::UI {

namespace {
constexpr const char* kToggleEnableId = "onEnable";
constexpr const char* kSelectId = "onSelect";
constexpr const char* kDeselectId = "onDeselect";

} // namespace

/// One side of the toggle: the select or the deselect lists and the flag their steps wait on.
struct UIToggle::Steps {
    // Pointers to members, not to objects: the two Steps values are shared by all toggles, and
    // RunSteps applies them to its own with this->*.
    Animations UIToggle::*animations;
    SoundClipActions UIToggle::*sounds;
    std::vector<NavigatioEvent> UIToggle::*navigation;
    Engine::Event<> UIToggle::*event;
    WaitForSelectAnimation flag;
    const char* id;

    static const Steps& Select() {
        static const Steps steps{&UIToggle::onSelectAnimations,    &UIToggle::onSelectedSounds,
                                 &UIToggle::onSelectedNavigation,  &UIToggle::onSelectedEvent,
                                 WaitForSelectAnimation::OnSelect, kSelectId};
        return steps;
    }
    static const Steps& Deselect() {
        static const Steps steps{&UIToggle::onDeselectAnimations,    &UIToggle::onDeselectSounds,
                                 &UIToggle::onDeselectNavigation,    &UIToggle::onDeselectEvent,
                                 WaitForSelectAnimation::OnDeselect, kDeselectId};
        return steps;
    }
};

UIToggle& UIToggle::operator=(const UIToggle& other) {
    Clickable::operator=(other);
    onEnableAnimations = other.onEnableAnimations;
    onSelectAnimations = other.onSelectAnimations;
    onDeselectAnimations = other.onDeselectAnimations;
    soundWaitForAnimations = other.soundWaitForAnimations;
    onSelectedSounds = other.onSelectedSounds;
    onDeselectSounds = other.onDeselectSounds;
    navWaitForAnimations = other.navWaitForAnimations;
    onSelectedNavigation = other.onSelectedNavigation;
    onDeselectNavigation = other.onDeselectNavigation;
    eventsWaitForAnimations = other.eventsWaitForAnimations;
    toggleGroup = other.toggleGroup;
    // Written directly, not through ApplyState, so copying runs no steps and raises no
    // onStateChanged. The group reference is copied too, but joining the group is left to Awake.
    state = other.state;
    return *this;
}

const Engine::FieldTable& UIToggle::DesignerFields() {
    static const auto table = Engine::FieldTable(&Clickable::DesignerFields())
                                  .Field("onEnableAnimations", &UIToggle::onEnableAnimations)
                                  .Field("onSelectAnimations", &UIToggle::onSelectAnimations)
                                  .Field("onDeselectAnimations", &UIToggle::onDeselectAnimations)
                                  .Field("soundWaitForAnimations", &UIToggle::soundWaitForAnimations)
                                  .Field("onSelectedSounds", &UIToggle::onSelectedSounds)
                                  .Field("onDeselectSounds", &UIToggle::onDeselectSounds)
                                  .Field("navWaitForAnimations", &UIToggle::navWaitForAnimations)
                                  .Field("onSelectedNavigation", &UIToggle::onSelectedNavigation)
                                  .Field("onDeselectNavigation", &UIToggle::onDeselectNavigation)
                                  .Field("eventsWaitForAnimations", &UIToggle::eventsWaitForAnimations)
                                  .Field("toggleGroup", &UIToggle::toggleGroup)
                                  .Field("state", &UIToggle::state);
    return table;
}

float UIToggle::LastClickTime() const {
    if (const UIToggleGroup* group = toggleGroup.Get()) {
        return group->LastSwitchTime;
    }
    return Clickable::LastClickTime();
}

// With a group the request may be refused, as for the last toggle on when switching off is not
// allowed, so read State() afterwards instead of assuming the new value.
void UIToggle::SetState(ToggleState newState) {
    if (UIToggleGroup* group = toggleGroup.Get()) {
        group->SetState(this, newState);
    } else {
        ApplyState(newState, false);
    }
}

void UIToggle::SwitchState() {
    SetState(EnumExtensions::Switch(state));
}

// With skipValidation the steps run again for an unchanged state, but onStateChanged stays quiet.
// A toggle that starts Off thus runs its deselect steps once from Start although nothing changed.
bool UIToggle::ApplyState(ToggleState newState, bool skipValidation) {
    if (newState == state && !skipValidation) {
        return false;
    }
    const bool changed = newState != state;
    // Stored before the event, so a listener that reads State() or IsOn() already sees the new
    // value.
    state = newState;
    if (changed) {
        SharedUtility::Tools::SafeInvoke(onStateChanged, newState);
    }
    RunSteps(newState == ToggleState::On ? Steps::Select() : Steps::Deselect(), false);
    return true;
}

void UIToggle::RunSteps(const Steps& steps, bool completed) {
    const Animations& animations = this->*steps.animations;
    // Without animations no completion would ever come, so an empty list makes a step run at the
    // change whatever its setting.
    const auto waits = [&](WaitForSelectAnimation setting) {
        return HasFlag(setting, steps.flag) && !animations.empty();
    };
    // At the change the steps that do not wait run; at the completion the ones that waited.
    if (waits(soundWaitForAnimations) == completed) {
        SoundActionHook::InvokeAll(this->*steps.sounds);
    }
    // With navWaitForAnimations = OnSelect and one select tween, selecting gives true == false at
    // the change, which holds the navigation back, and true == true at the completion, which runs
    // it. Deselecting asks for the OnDeselect flag instead, gets false and navigates at once.
    if (waits(navWaitForAnimations) == completed) {
        InvokeAll(this->*steps.navigation);
    }
    if (waits(eventsWaitForAnimations) == completed) {
        SharedUtility::Tools::SafeInvoke(this->*steps.event);
    }
    // Restarted in the first pass only: a restart at the completion would lead to another
    // completion, and so on without end.
    if (!completed) {
        for (const auto& ref : animations) {
            if (Engine::TweenAnimation* animation = ref.Get()) {
                animation->DORestartById(steps.id);
            }
        }
    }
}

// Called as each select tween completes; only a call that finds none of them still playing goes
// on. With tweens of 0.2 s and 0.5 s the first call returns and the second runs the held steps.
void UIToggle::OnAnySelectAnimationCompleted() {
    if (!ExtensionMethods::AnyPlaying(onSelectAnimations)) {
        RunSteps(Steps::Select(), true);
    }
}

void UIToggle::OnAnyDeselectAnimationCompleted() {
    if (!ExtensionMethods::AnyPlaying(onDeselectAnimations)) {
        RunSteps(Steps::Deselect(), true);
    }
}

void UIToggle::Awake() {
    // The group ignores a SetState for a toggle it does not contain, so joining has to come before
    // the first switch.
    if (UIToggleGroup* group = toggleGroup.Get()) {
        group->Register(this);
    }
    ExtensionMethods::AssignParamsToList(onEnableAnimations, kToggleEnableId, this);
    ExtensionMethods::AssignParamsToList(onSelectAnimations, kSelectId, this);
    ExtensionMethods::AssignParamsToList(onDeselectAnimations, kDeselectId, this);
}

void UIToggle::Start() {
    for (const Animations* list : {&onSelectAnimations, &onDeselectAnimations}) {
        for (const auto& ref : *list) {
            if (const Engine::TweenAnimation* animation = ref.Get();
                animation != nullptr && !animation->HasTween()) {
                Engine::Debug::LogError("NULL Tween: [ID] " + animation->id + " : [Game Object] " +
                                        animation->gameObject()->name());
            }
        }
    }
    for (auto& ref : onSelectAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Add(Engine::Action<>::Bind<&UIToggle::OnAnySelectAnimationCompleted>(this));
        }
    }
    for (auto& ref : onDeselectAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Add(
                Engine::Action<>::Bind<&UIToggle::OnAnyDeselectAnimationCompleted>(this));
        }
    }
    // Comes after the callbacks are added, so that the completion of the tweens it restarts is
    // noticed. It bypasses the group, whose switch time and other toggles stay untouched.
    ApplyState(state, true);
}

void UIToggle::OnEnable() {
    for (auto& ref : onEnableAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DORestartById(kToggleEnableId);
        }
    }
}

void UIToggle::OnDestroy() {
    if (UIToggleGroup* group = toggleGroup.Get()) {
        group->Unregister(this);
    }
    // Bound anew to the same method and object as in Start, which is how Remove finds the entries.
    const auto select = Engine::Action<>::Bind<&UIToggle::OnAnySelectAnimationCompleted>(this);
    const auto deselect = Engine::Action<>::Bind<&UIToggle::OnAnyDeselectAnimationCompleted>(this);
    for (auto& ref : onSelectAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Remove(select);
        }
    }
    for (auto& ref : onDeselectAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Remove(deselect);
        }
    }
}

void UIToggle::FindAnimationsFromChilds() {
    for (Engine::TweenAnimation* animation :
         gameObject()->GetComponentsInChildren<Engine::TweenAnimation>(true)) {
        // The ids are searched as substrings and the first match wins, so an animation is offered
        // to one list at most. Case matters: "onDeselect" does not contain "onSelect".
        if (animation->id.find(kToggleEnableId) != std::string::npos) {
            ExtensionMethods::AddIfMissing(onEnableAnimations, animation);
        } else if (animation->id.find(kSelectId) != std::string::npos) {
            ExtensionMethods::AddIfMissing(onSelectAnimations, animation);
        } else if (animation->id.find(kDeselectId) != std::string::npos) {
            ExtensionMethods::AddIfMissing(onDeselectAnimations, animation);
        }
    }
}

} // namespace Vorn::UI
