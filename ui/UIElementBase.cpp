/*
 * Runs the show and hide sequence of an element. OnShow and OnHide do the immediate work, then
 * either start the matching tweens or, with no animations listed, go straight on to OnVisiable or
 * OnInVisiable. The completion handlers added in Start make that second step once no tween of the
 * list is playing. The wait flags decide for sounds and events whether the first or the second
 * step fires them. Initialize has to come before any show, since it finds the canvas group, binds
 * the fades and hands out the ids by which the tweens are restarted.
 */
#include "ui/UIElementBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/ExtensionMethods.h"
#include "ui/UICanvas.h"
#include "ui/UIElementChild.h"

namespace Vorn::UI {

namespace {
constexpr const char* kShowId = "onShow";
constexpr const char* kHideId = "onHide";

void Raise(const Engine::Event<>& event) {
    SharedUtility::Tools::SafeInvoke(event);
}

/// The element decides when its animations play. One it already started (shown or hidden before its
/// first frame) keeps playing: switching auto-play off pauses a tween that has not run yet.
void Claim(Engine::TweenAnimation& animation, bool startedByElement) {
    if (startedByElement) {
        // Writing the field alone leaves the running tween untouched, which the setter in the
        // other branch would pause.
        animation.autoPlay = false;
    } else {
        animation.SetAutoPlay(false);
    }
    // The same tweens are restarted at each later show or hide, so they have to outlive their
    // completion.
    animation.SetAutoKill(false);
}
/// A designer fade of a canvas group names no setter: it drives the group on its target object.
void BindCanvasGroupFade(Engine::TweenAnimation* animation) {
    // A setter that is already present wins, so a fade bound elsewhere is left as it is.
    if (animation == nullptr || !animation->FadesCanvasGroup() || animation->floatSetter) {
        return;
    }
    const Engine::GameObject* target = animation->TargetObject();
    const Engine::Ref<Engine::UI::CanvasGroup> group = target->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) {
        return;
    }
    // Both lambdas hold their own reference and test it at each call, because the tween may still
    // run when the group has gone.
    animation->floatGetter = [group] { return group ? group->alpha() : 0.0f; };
    animation->floatSetter = [group](float alpha) {
        if (group) {
            group->SetAlpha(alpha);
        }
    };
}
} // namespace

// Copies the settings only. State, canvas group, parent and child links and the initialized flag
// stay those of the assigned object, and childElements is left out because children register
// themselves.
UIElementBase& UIElementBase::operator=(const UIElementBase& other) {
    Behaviour::operator=(other);
    onShowAnimations = other.onShowAnimations;
    onHideAnimations = other.onHideAnimations;
    soundWaitForAnimations = other.soundWaitForAnimations;
    onShowSounds = other.onShowSounds;
    onHideSounds = other.onHideSounds;
    eventsWaitForAnimations = other.eventsWaitForAnimations;
    onShowEvents = other.onShowEvents;
    onHideEvents = other.onHideEvents;
    disableBy = other.disableBy;
    hierarchyActions = other.hierarchyActions;
    nonInteractableWhile = other.nonInteractableWhile;
    return *this;
}

const Engine::FieldTable& UIElementBase::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("onShowAnimations", &UIElementBase::onShowAnimations)
                                  .Field("onHideAnimations", &UIElementBase::onHideAnimations)
                                  .Field("soundWaitForAnimations", &UIElementBase::soundWaitForAnimations)
                                  .Field("onShowSounds", &UIElementBase::onShowSounds)
                                  .Field("onHideSounds", &UIElementBase::onHideSounds)
                                  .Field("eventsWaitForAnimations", &UIElementBase::eventsWaitForAnimations)
                                  .Field("disableBy", &UIElementBase::disableBy)
                                  .Field("hierarchyActions", &UIElementBase::hierarchyActions)
                                  .Field("nonInteractableWhile", &UIElementBase::nonInteractableWhile);
    return table;
}

std::string UIElementBase::ElementName() const {
    return gameObject()->name();
}

// Tells whether the element counts as shown, which is what OnShow and OnHide test before doing
// anything. An element in OnHide already counts as not visible, so a second hide ends at once
// while a show can still turn the running hide around.
bool UIElementBase::IsVisible() const {
    const Engine::GameObject* object = gameObject();
    const Engine::UI::CanvasGroup* group = canvasGroup.Get();
    switch (mState) {
    case ElementState::Visiable:
    case ElementState::OnShow:
        if (!object->activeSelf()) {
            return false;
        }
        // A show fade may hold alpha at 0 in its first frames, so with such a fade the active
        // object is proof enough. Otherwise an existing group must have a non-zero alpha.
        if ((disableBy != DisableBy::CanvasGroup && group == nullptr) || isCanvasGroupUsedInShowAnimations) {
            return true;
        }
        return group != nullptr && group->alpha() != 0.0f;
    case ElementState::InVisiable:
        // InVisiable is also the initial state, so the scene itself is asked here. An object left
        // active under DisableBy::GameObject counts as visible before any show, and can therefore
        // be hidden without having been shown.
        switch (disableBy) {
        case DisableBy::GameObject:
            return object->activeSelf();
        case DisableBy::CanvasGroup:
            return group != nullptr && group->alpha() != 0.0f;
        case DisableBy::Nothing:
            return false;
        }
        return false;
    case ElementState::OnHide:
        return false;
    }
    return false;
}

bool UIElementBase::IsVisiableHierarchy() const {
    // Follows stored links only and looks nothing up, so the walk ends at the first element whose
    // parent was never resolved or set.
    for (const UIElementBase* element = this; element != nullptr; element = element->ParentElement()) {
        if (!element->IsVisible()) {
            return false;
        }
    }
    return true;
}

void UIElementBase::SetState(ElementState state) {
    // Setting the same state again keeps the old timestamp, so it marks when the state was
    // entered.
    if (state != mState) {
        mState = state;
        StateTimestamp = Engine::Time::realtimeSinceStartup();
    }
}

UIElementBase* UIElementBase::FindParentElement() {
    // A link found earlier or given through SetParentElement is used as it is. When nothing is
    // found nothing is stored, and the next call searches again.
    if (parentElement_) {
        return parentElement_.Get();
    }
    for (Engine::Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* element = t->gameObject()->GetComponent<UIElementBase>()) {
            parentElement_ = element;
            break;
        }
    }
    return parentElement_.Get();
}

void UIElementBase::FindChildElements() {
    UICanvas* canvas = UICanvas::Inst();
    // Created even without a canvas, so an empty list means the search ran and an unset one that
    // it did not.
    if (!childUIElements) {
        childUIElements.emplace();
    }
    if (canvas == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < canvas->uiElements.size(); ++i) {
        UIElement* element = canvas->uiElements[i].Get();
        // FindParentElement also stores the link in each element it is asked for, so this search
        // resolves parents across the whole canvas. Matches are appended without a duplicate test;
        // the guard in Initialize keeps its own call to a single run.
        if (element != nullptr && element->FindParentElement() == this) {
            childUIElements->emplace_back(element);
        }
    }
}

void UIElementBase::Awake() {
    Initialize();
}

void UIElementBase::Initialize() {
    if (isInitialized) {
        return;
    }
    canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    // Bound here and not in Start, because an element may be shown, and its tweens restarted,
    // before Start has run.
    for (const auto& ref : onShowAnimations) {
        BindCanvasGroupFade(ref.Get());
    }
    for (const auto& ref : onHideAnimations) {
        BindCanvasGroupFade(ref.Get());
    }
    ExtensionMethods::AssignParamsToList(onShowAnimations, kShowId, this);
    ExtensionMethods::AssignParamsToList(onHideAnimations, kHideId, this);
    // OnShow and OnHide read only the stored parent link, so it must be resolved now for the flags
    // that use it.
    if (HasFlag(hierarchyActions, HierarchyActions::ShowParent) ||
        HasFlag(hierarchyActions, HierarchyActions::HideParent)) {
        FindParentElement();
    }
    if (HasFlag(hierarchyActions, HierarchyActions::HideChilds)) {
        FindChildElements();
    }
    isInitialized = true;
}

void UIElementBase::Start() {
    for (auto& ref : onShowAnimations) {
        Engine::TweenAnimation* animation = ref.Get();
        if (animation == nullptr) {
            continue;
        }
        animation->CreateTween(false, false);
        animation->onComplete.Add(Engine::Action<>::Bind<&UIElementBase::OnAnyShowAnimationCompleted>(this));
        // State OnShow at this point means Show came before Start, and its animation must keep
        // running.
        Claim(*animation, mState == ElementState::OnShow);
        if (animation->FadesCanvasGroup()) {
            // From here on OnShow leaves alpha to the tween, and IsVisible no longer tests it.
            // Fades in the hide list do not count.
            isCanvasGroupUsedInShowAnimations = true;
        }
    }
    for (auto& ref : onHideAnimations) {
        Engine::TweenAnimation* animation = ref.Get();
        if (animation == nullptr) {
            continue;
        }
        Claim(*animation, mState == ElementState::OnHide);
        animation->onComplete.Add(Engine::Action<>::Bind<&UIElementBase::OnAnyHideAnimationCompleted>(this));
    }
}

void UIElementBase::OnDestroy() {
    // Binding the same method and object again gives an action that matches the one added in
    // Start, so no handle has to be stored.
    const auto show = Engine::Action<>::Bind<&UIElementBase::OnAnyShowAnimationCompleted>(this);
    const auto hide = Engine::Action<>::Bind<&UIElementBase::OnAnyHideAnimationCompleted>(this);
    for (auto& ref : onShowAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            // The listener goes first, so nothing set off by ending the tween can call back into
            // this object. The explicit kill is needed because Claim turned auto-kill off.
            animation->onComplete.Remove(show);
            animation->DOKill();
        }
    }
    for (auto& ref : onHideAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Remove(hide);
            animation->DOKill();
        }
    }
}

void UIElementBase::LogTransition(const char* what) const {
    if (!UICanvas::DebugMode) {
        return;
    }
    std::string line = std::string(what) + ElementName();
    // The object's name is added only if an override of ElementName differs from it: "Shop" on
    // object "ShopPanel" logs "UI Show: Shop : ShopPanel".
    if (gameObject()->name() != ElementName()) {
        line += " : " + gameObject()->name();
    }
    Engine::Debug::Log(line);
}

void UIElementBase::SetCanvasGroupInteractive(bool value) const {
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

template <class F>
void UIElementBase::ForEachChild(F&& visit) const {
    // By index: a child's events may add or remove children.
    for (std::size_t i = 0; i < childElements.size(); ++i) {
        if (UIElementChild* child = childElements[i].Get()) {
            visit(*child);
        }
    }
}

void UIElementBase::OnShow() {
    if (IsVisible()) {
        return;
    }
    LogTransition("UI Show: ");
    if (HasFlag(hierarchyActions, HierarchyActions::ShowParent)) {
        if (UIElementBase* parent = ParentElement()) {
            parent->Show();
        }
    }
    // Set before the object is activated, so that code run by the activation, and Start after it,
    // already finds OnShow. Start relies on this to spare the running animation.
    SetState(ElementState::OnShow);
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
    }
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        // If the flag is set, OnVisiable switches interaction on instead, after the animations.
        if (!HasFlag(nonInteractableWhile, WaitForAnimations::OnShow)) {
            SetCanvasGroupInteractive(true);
        }
        if (!isCanvasGroupUsedInShowAnimations) {
            group->SetAlpha(1.0f);
        }
    }
    if (!HasFlag(soundWaitForAnimations, WaitForAnimations::OnShow)) {
        SoundActionHook::InvokeAll(onShowSounds);
    }
    if (onShowAnimations.empty()) {
        // Without animations the second step runs right here. Children then get OnVisible before
        // OnShow, and events raised below find the state Visiable already.
        OnVisiable();
    } else {
        PlayShowAnimations();
    }
    // OnVisiable tests the same flag the other way round, so one show raises the events in one of
    // the two places, not both.
    if (!HasFlag(eventsWaitForAnimations, WaitForAnimations::OnShow)) {
        Raise(onShowEvents);
    }
    ForEachChild([](UIElementChild& child) { child.OnShow(); });
}

void UIElementBase::OnVisiable() {
    // Comes first, so that sounds, events and children called below see the settled state.
    SetState(ElementState::Visiable);
    if (HasFlag(soundWaitForAnimations, WaitForAnimations::OnShow)) {
        SoundActionHook::InvokeAll(onShowSounds);
    }
    if (HasFlag(eventsWaitForAnimations, WaitForAnimations::OnShow)) {
        Raise(onShowEvents);
    }
    if (HasFlag(nonInteractableWhile, WaitForAnimations::OnShow)) {
        SetCanvasGroupInteractive(true);
    }
    ForEachChild([](UIElementChild& child) { child.OnVisible(); });
}

void UIElementBase::OnHide() {
    if (!IsVisible()) {
        return;
    }
    LogTransition("UI Hide: ");
    // The list exists once FindChildElements has run, which Initialize does only if HideChilds is
    // set at that time.
    if (HasFlag(hierarchyActions, HierarchyActions::HideChilds) && childUIElements) {
        for (std::size_t i = 0; i < childUIElements->size(); ++i) {
            if (UIElementBase* child = (*childUIElements)[i].Get()) {
                child->Hide();
            }
        }
    }
    if (HasFlag(hierarchyActions, HierarchyActions::HideParent)) {
        if (UIElementBase* parent = ParentElement()) {
            parent->Hide();
        }
    }
    // IsVisible is false from here on, whatever the object or the group's alpha still says.
    SetState(ElementState::OnHide);
    if (!HasFlag(soundWaitForAnimations, WaitForAnimations::OnHide)) {
        SoundActionHook::InvokeAll(onHideSounds);
    }
    if (!HasFlag(eventsWaitForAnimations, WaitForAnimations::OnHide)) {
        Raise(onHideEvents);
    }
    // Without this flag the group keeps taking input during the hide animation.
    if (HasFlag(nonInteractableWhile, WaitForAnimations::OnHide)) {
        SetCanvasGroupInteractive(false);
    }
    ForEachChild([](UIElementChild& child) { child.OnHide(); });
    // Last on purpose: an element without animations finishes hiding inside this call, after its
    // children got OnHide.
    if (onHideAnimations.empty()) {
        OnInVisiable();
    } else {
        PlayHideAnimations();
    }
}

void UIElementBase::OnInVisiable() {
    // The object or group is switched off while the state is still OnHide. With InVisiable set
    // first, IsVisible would look at the still active object or non-zero alpha and answer true in
    // between.
    switch (disableBy) {
    case DisableBy::GameObject:
        gameObject()->SetActive(false);
        break;
    case DisableBy::CanvasGroup:
        if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
            group->SetAlpha(0.0f);
            SetCanvasGroupInteractive(false);
        }
        break;
    case DisableBy::Nothing:
        // The object stays active and its group unchanged; only the state says that the element is
        // hidden.
        break;
    }
    SetState(ElementState::InVisiable);
    if (HasFlag(soundWaitForAnimations, WaitForAnimations::OnHide)) {
        SoundActionHook::InvokeAll(onHideSounds);
    }
    if (HasFlag(eventsWaitForAnimations, WaitForAnimations::OnHide)) {
        Raise(onHideEvents);
    }
    ForEachChild([](UIElementChild& child) { child.OnInVisible(); });
}

void UIElementBase::PlayShowAnimations() {
    if (onShowAnimations.empty()) {
        return;
    }
    // The opposite tweens may drive the same properties and would fight the restarted ones. A
    // paused tween also brings no completion of its own.
    for (auto& ref : onHideAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DOPause();
        }
    }
    for (auto& ref : onShowAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DORestartById(kShowId);
        }
    }
}

void UIElementBase::PlayHideAnimations() {
    if (onHideAnimations.empty()) {
        return;
    }
    for (auto& ref : onShowAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DOPause();
        }
    }
    for (auto& ref : onHideAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DORestartById(kHideId);
        }
    }
}

namespace {
bool AnyPlaying(const std::vector<Engine::Ref<Engine::TweenAnimation>>& animations) {
    for (const auto& ref : animations) {
        if (const Engine::TweenAnimation* animation = ref.Get();
            animation != nullptr && animation->IsPlaying()) {
            return true;
        }
    }
    return false;
}
} // namespace

void UIElementBase::OnAnyShowAnimationCompleted() {
    // Each tween of the list reports here, and only the last one moves the state on. With tweens
    // of 0.2 and 0.5 seconds, the first call finds the second still playing and returns; the call
    // at 0.5 goes on to OnVisiable. This needs a tween to stop reporting IsPlaying before its
    // onComplete fires. The state test drops completions that arrive after a hide has begun.
    if (mState == ElementState::OnShow && !AnyPlaying(onShowAnimations)) {
        OnVisiable();
    }
}

void UIElementBase::OnAnyHideAnimationCompleted() {
    // Mirror of the show case: a show that interrupts the hide changes the state, so a late
    // completion cannot switch the element off.
    if (mState == ElementState::OnHide && !AnyPlaying(onHideAnimations)) {
        OnInVisiable();
    }
}

} // namespace Vorn::UI
