#include "ui/UIButtonBase.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/ExtensionMethods.h"

#include <algorithm>

namespace Vorn::UI {

namespace {
constexpr const char* kEnableId = "onEnable";
constexpr const char* kClickId = "onClick";

bool Holds(const UIButtonBase::Animations& list, const Engine::TweenAnimation* animation) {
    return std::any_of(list.begin(), list.end(), [animation](const auto& r) { return r.Get() == animation; });
}
} // namespace

UIButtonBase& UIButtonBase::operator=(const UIButtonBase& other) {
    Clickable::operator=(other);
    onEnableAnimations = other.onEnableAnimations;
    onClickAnimations = other.onClickAnimations;
    soundWaitForAnimations = other.soundWaitForAnimations;
    onClickSounds = other.onClickSounds;
    eventsWaitForAnimations = other.eventsWaitForAnimations;
    return *this;
}

const Engine::FieldTable& UIButtonBase::DesignerFields() {
    static const auto table = Engine::FieldTable(&Clickable::DesignerFields())
                                  .Field("onEnableAnimations", &UIButtonBase::onEnableAnimations)
                                  .Field("onClickAnimations", &UIButtonBase::onClickAnimations)
                                  .Field("soundWaitForAnimations", &UIButtonBase::soundWaitForAnimations)
                                  .Field("onClickSounds", &UIButtonBase::onClickSounds)
                                  .Field("eventsWaitForAnimations", &UIButtonBase::eventsWaitForAnimations);
    return table;
}

bool UIButtonBase::Waits(WaitForSingleAnimation setting) const {
    return HasFlag(setting, WaitForSingleAnimation::WaitForAnimation) && !onClickAnimations.empty();
}

void UIButtonBase::Awake() {
    ExtensionMethods::AssignParamsToList(onEnableAnimations, kEnableId, this);
    ExtensionMethods::AssignParamsToList(onClickAnimations, kClickId, this);
}

void UIButtonBase::Start() {
    for (auto& ref : onClickAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Add(
                Engine::Action<>::Bind<&UIButtonBase::OnAnyClickAnimationCompleted>(this));
        }
    }
    for (auto& ref : onEnableAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get(); animation != nullptr && !animation->IsPlaying()) {
            animation->DORestartById(kEnableId);
        }
    }
}

void UIButtonBase::OnEnable() {
    for (auto& ref : onEnableAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DORestartById(kEnableId);
        }
    }
}

void UIButtonBase::OnDestroy() {
    const auto handler = Engine::Action<>::Bind<&UIButtonBase::OnAnyClickAnimationCompleted>(this);
    for (auto& ref : onClickAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->onComplete.Remove(handler);
        }
    }
}

void UIButtonBase::Press() {
    if (!Waits(soundWaitForAnimations)) {
        SoundActionHook::InvokeAll(onClickSounds);
    }
    if (!Waits(eventsWaitForAnimations)) {
        SharedUtility::Tools::SafeInvoke(onClickEvent);
    }
    for (auto& ref : onClickAnimations) {
        if (Engine::TweenAnimation* animation = ref.Get()) {
            animation->DORestartById(kClickId);
        }
    }
}

void UIButtonBase::OnAnyClickAnimationCompleted() {
    if (!ExtensionMethods::AnyPlaying(onClickAnimations)) {
        OnClickAnimationsCompleted();
    }
}

void UIButtonBase::OnClickAnimationsCompleted() {
    if (Waits(soundWaitForAnimations)) {
        SoundActionHook::InvokeAll(onClickSounds);
    }
    if (Waits(eventsWaitForAnimations)) {
        SharedUtility::Tools::SafeInvoke(onClickEvent);
    }
}

void UIButtonBase::FindAnimationsFromChilds() {
    const auto buttons = gameObject()->GetComponentsInChildren<UIButtonBase>(true);
    const auto claimedBelow = [&](Animations UIButtonBase::*list, const Engine::TweenAnimation* animation) {
        return std::any_of(buttons.begin(), buttons.end(), [&](const UIButtonBase* button) {
            return button != this && Holds(button->*list, animation);
        });
    };
    for (Engine::TweenAnimation* animation :
         gameObject()->GetComponentsInChildren<Engine::TweenAnimation>(true)) {
        if (animation->id == kEnableId && !claimedBelow(&UIButtonBase::onEnableAnimations, animation)) {
            ExtensionMethods::AddIfMissing(onEnableAnimations, animation);
        } else if (animation->id == kClickId && !claimedBelow(&UIButtonBase::onClickAnimations, animation)) {
            ExtensionMethods::AddIfMissing(onClickAnimations, animation);
        }
    }
}

} // namespace Vorn::UI
