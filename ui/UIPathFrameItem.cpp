#include "ui/UIPathFrameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "ui/UIPathAnimator.h"

namespace Vorn::UI {

UIPathFrameItem& UIPathFrameItem::operator=(const UIPathFrameItem& other) {
    UIPathAnimatedItem::operator=(other);
    defaultColor = other.defaultColor;
    hiddenColor = other.hiddenColor;
    frames = other.frames;
    useCustomFrames = other.useCustomFrames;
    animationSpeed = other.animationSpeed;
    startFromFrame = other.startFromFrame;
    return *this;
}

const Engine::FieldTable& UIPathFrameItem::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIPathAnimatedItem::DesignerFields())
                                  .Field("defaultColor", &UIPathFrameItem::defaultColor)
                                  .Field("hiddenColor", &UIPathFrameItem::hiddenColor)
                                  .Field("useCustomFrames", &UIPathFrameItem::useCustomFrames)
                                  .Field("animationSpeed", &UIPathFrameItem::animationSpeed)
                                  .Field("startFromFrame", &UIPathFrameItem::startFromFrame);
    return table;
}

const UIPathFrameItem::Frames& UIPathFrameItem::ActiveFrames() const {
    const UIPathAnimator* owner = animator.Get();
    return useCustomFrames || owner == nullptr ? frames : owner->frames;
}

float UIPathFrameItem::frameLenght() const {
    if (animationSpeed == 0.0f || framesCount == 0) {
        return std::numeric_limits<float>::max();
    }
    return duration / static_cast<float>(framesCount) / animationSpeed;
}

void UIPathFrameItem::Awake() {
    UIPathAnimatedItem::Awake();
    framesCount = static_cast<int>(ActiveFrames().size());
    currentFrameSetTime = std::numeric_limits<float>::lowest();
    FetchTarget();
    ShowColor(hiddenColor);
}

void UIPathFrameItem::Reset() {
    UIPathAnimatedItem::Reset();
    FetchTarget();
}

void UIPathFrameItem::Restart() {
    UIPathAnimatedItem::Restart();
    StartAnimation();
}

void UIPathFrameItem::StartAnimation() {
    SetFrame(startFromFrame == -1 && framesCount > 0 ? Engine::Random::Range(0, framesCount)
                                                     : startFromFrame);
    hideImageAfterFrames = 0;
    ShowColor(defaultColor);
}

void UIPathFrameItem::UpdateAnimation() {
    if (hideImageAfterFrames > 0) {
        if (--hideImageAfterFrames == 0) {
            ShowColor(hiddenColor);
            SetFrame(0);
            return;
        }
    }
    if (Engine::Time::time() > currentFrameSetTime + frameLenght()) {
        SetFrame(currentFrame + 1);
    }
}

void UIPathFrameItem::SetFrame(int index) {
    const Frames& list = ActiveFrames();
    if (framesCount == 0 || list.empty()) {
        // Nothing to show: the item keeps its sprite.
        if (!missingFramesLogged_) {
            missingFramesLogged_ = true;
            Engine::Debug::LogWarning("No frames to animate on " + gameObject()->name());
        }
        return;
    }
    if (index >= framesCount) {
        index = 0;
    }
    if (index == currentFrame) {
        return;
    }
    currentFrame = index;
    currentFrameSetTime = Engine::Time::time();
    const std::size_t at = static_cast<std::size_t>(index);
    ShowSprite(at < list.size() ? list[at] : nullptr);
}

} // namespace Vorn::UI
