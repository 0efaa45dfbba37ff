#pragma once
// A screen, panel or widget with a four-state show and hide life cycle: showing and hiding play the
// element's tween animations (ids "onShow" and "onHide"), sounds and designer events in a fixed order,
// may wait for the animations, switch the canvas group's interactivity and reach parent and child
// elements. The state moves on only at the calls below and at the completion of the animations' tweens.
//
// Two families: UIElement (registered in the scene's UICanvas, shown by id) and UIAutonomeElement
// (shown directly, optionally through a group). Main thread only. Show and hide calls re-enter one
// another (parents, children, groups, navigation); each entry point tests IsVisible first.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/ElementTypes.h"
#include "ui/SoundActionHook.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::UI {

class UIElementChild;

class UIElementBase : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::TweenAnimation>> onShowAnimations;
    std::vector<Engine::Ref<Engine::TweenAnimation>> onHideAnimations;
    WaitForAnimations soundWaitForAnimations = WaitForAnimations::None;
    SoundClipActions onShowSounds;
    SoundClipActions onHideSounds;
    WaitForAnimations eventsWaitForAnimations = WaitForAnimations::OnHide;
    Engine::Event<> onShowEvents;
    Engine::Event<> onHideEvents;
    DisableBy disableBy = DisableBy::GameObject;
    HierarchyActions hierarchyActions = HierarchyActions::ShowParent;
    WaitForAnimations nonInteractableWhile = WaitForAnimations::None;
    /// Filled by the children themselves.
    std::vector<Engine::Ref<UIElementChild>> childElements;

    virtual bool IsVisible() const;
    /// This element and every element above it are visible.
    bool IsVisiableHierarchy() const;

    ElementState State() const { return mState; }
    /// Stores the state and stamps StateTimestamp when it differs.
    void SetState(ElementState state);
    float StateTimestamp = 0.0f;

    UIElementBase* ParentElement() const { return parentElement_.Get(); }
    void SetParentElement(UIElementBase* parent) { parentElement_ = parent; }
    /// The parent element, looked up first when unset: the nearest object above carrying an element.
    UIElementBase* FindParentElement();
    /// Adds every registered canvas element whose parent is this one to childUIElements.
    void FindChildElements();
    const std::optional<std::vector<Engine::Ref<UIElementBase>>>& ChildUIElements() const {
        return childUIElements;
    }

    Engine::UI::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }
    bool IsInitialized() const { return isInitialized; }
    bool IsCanvasGroupUsedInShowAnimations() const { return isCanvasGroupUsedInShowAnimations; }

    /// Once; at creation and again for every registered element when the canvas is created.
    virtual void Initialize();

    virtual void OnShow();
    virtual void OnHide();
    virtual void OnVisiable();
    virtual void OnInVisiable();
    virtual void PlayShowAnimations();
    virtual void PlayHideAnimations();
    /// The public way to show and hide (per family).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnAnyShowAnimationCompleted();
    virtual void OnAnyHideAnimationCompleted();

    /// The name the debug log shows: the object's by default.
    virtual std::string ElementName() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    UIElementBase() = default;
    UIElementBase& operator=(const UIElementBase& other);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    ElementState mState = ElementState::InVisiable;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    std::optional<std::vector<Engine::Ref<UIElementBase>>> childUIElements;
    bool isInitialized = false;
    bool isCanvasGroupUsedInShowAnimations = false;

private:
    void LogTransition(const char* what) const;
    void SetCanvasGroupInteractive(bool value) const;
    template <class F>
    void ForEachChild(F&& visit) const;

    Engine::Ref<UIElementBase> parentElement_;
};

} // namespace Vorn::UI
