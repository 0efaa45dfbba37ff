#pragma once
// A clickable button: a press plays the click sounds, raises onClickEvent and restarts the click
// animations (id "onClick"); sounds and event may wait until the last click tween has completed.
// The enable animations (id "onEnable") restart whenever the button is enabled.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/Clickable.h"
#include "ui/ControlTypes.h"
#include "ui/SoundActionHook.h"

#include <vector>

namespace Vorn::UI {

class UIButtonBase : public Clickable {
public:
    using Animations = std::vector<Engine::Ref<Engine::TweenAnimation>>;

    Animations onEnableAnimations;
    Animations onClickAnimations;
    WaitForSingleAnimation soundWaitForAnimations = WaitForSingleAnimation::None;
    SoundClipActions onClickSounds;
    WaitForSingleAnimation eventsWaitForAnimations = WaitForSingleAnimation::WaitForAnimation;
    Engine::Event<> onClickEvent;

    void Press() override;
    /// Authoring: collects the "onEnable" and "onClick" animations below the button that no button
    /// below it claims.
    void FindAnimationsFromChilds();

    static const Engine::FieldTable& DesignerFields();

protected:
    UIButtonBase() = default;
    /// Settings only, no listeners.
    UIButtonBase& operator=(const UIButtonBase& other);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// The steps that waited for the click animations.
    virtual void OnClickAnimationsCompleted();
    /// Whether a step of this setting waits (it waits only when there are click animations).
    bool Waits(WaitForSingleAnimation setting) const;

private:
    void OnAnyClickAnimationCompleted();
};

} // namespace Vorn::UI
