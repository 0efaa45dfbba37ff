#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine {

TweenAnimation& TweenAnimation::operator=(const TweenAnimation& other) {
    Behaviour::operator=(other);
    TweenAnimationData::operator=(other);
    return *this;
}

void TweenAnimation::Awake() {
    if (animationType != TweenAnimationType::None) {
        CreateTween(false, autoPlay);
    }
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

GameObject* TweenAnimation::TargetObject() const {
    if (const Transform* t = target.Get()) {
        return t->gameObject();
    }
    return gameObject();
}

Tween TweenAnimation::Build() {
    Transform* t = target ? target.Get() : transform();
    switch (animationType) {
    case TweenAnimationType::None:
        return {};
    case TweenAnimationType::Move:
        return Tweens::Move(t, endValueV3, duration);
    case TweenAnimationType::LocalMove:
        return Tweens::LocalMove(t, endValueV3, duration);
    case TweenAnimationType::Rotate:
        return Tweens::Rotate(t, endValueV3, duration, rotateMode);
    case TweenAnimationType::LocalRotate:
        return Tweens::LocalRotate(t, endValueV3, duration, rotateMode);
    case TweenAnimationType::Scale:
        return Tweens::Scale(t, endValueV3, duration);
    case TweenAnimationType::PunchPosition:
        return Tweens::PunchPosition(t, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::PunchRotation:
        return Tweens::PunchRotation(t, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::PunchScale:
        return Tweens::PunchScale(t, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::ShakePosition:
        return Tweens::ShakePosition(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeRotation:
        return Tweens::ShakeRotation(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeScale:
        return Tweens::ShakeScale(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::Color:
        if (colorSetter) {
            return Tweens::To(colorGetter, colorSetter, endValueColor, duration).SetTarget(this);
        }
        break;
    case TweenAnimationType::Fade:
        if (floatSetter) {
            return Tweens::To(floatGetter, floatSetter, endValueFloat, duration).SetTarget(this);
        }
        if (colorSetter) {
            return Tweens::ToAlpha(colorGetter, colorSetter, endValueFloat, duration).SetTarget(this);
        }
        break;
    case TweenAnimationType::Value:
        if (floatSetter) {
            return Tweens::To(floatGetter, floatSetter, endValueFloat, duration).SetTarget(this);
        }
        break;
    }
    Debug::LogError("TweenAnimation '" + id + "' on " + gameObject()->name() + ": nothing to animate");
    return {};
}

void TweenAnimation::CreateTween(bool regenerate, bool andPlay) {
    if (tween_.IsActive()) {
        if (!regenerate) {
            return;
        }
        tween_.Kill();
    }
    Tween tween = Build();
    if (!tween.IsActive()) {
        return;
    }
    tween.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetAutoKill(autoKill)
        .SetUpdate(isIndependentUpdate)
        .SetRelative(isRelative)
        .SetId(id)
        .SetAutoPlay(andPlay);
    if (ease == Ease::Custom) {
        tween.SetEase(easeCurve);
    } else {
        tween.SetEase(ease);
    }
    // The tween dies with this component (OnDestroy), so these never outlive it.
    tween.OnStart([this] { onStart.Invoke(); })
        .OnPlay([this] { onPlay.Invoke(); })
        .OnUpdate([this] { onUpdate.Invoke(); })
        .OnStepComplete([this] { onStepComplete.Invoke(); })
        .OnComplete([this] { onComplete.Invoke(); })
        .OnRewind([this] { onRewind.Invoke(); });
    tween_ = tween;
}

void TweenAnimation::DOPlay() {
    CreateTween(false, true);
    tween_.Play();
}

void TweenAnimation::DOPause() {
    tween_.Pause();
}

void TweenAnimation::DOTogglePause() {
    tween_.TogglePause();
}

void TweenAnimation::DORestart(bool includeDelay) {
    CreateTween(false, true);
    tween_.Restart(includeDelay);
}

void TweenAnimation::DORewind() {
    tween_.Rewind();
}

void TweenAnimation::DOKill() {
    tween_.Kill();
    tween_ = {};
}

void TweenAnimation::DOComplete() {
    tween_.Complete();
}

void TweenAnimation::DOPlayBackwards() {
    tween_.PlayBackwards();
}

void TweenAnimation::DOPlayForward() {
    tween_.PlayForward();
}

void TweenAnimation::RecreateTweenAndPlay() {
    CreateTween(true, true);
}

int TweenAnimation::DORestartById(std::string_view tweenId) {
    return Tweens::Restart(TargetObject(), tweenId);
}

void TweenAnimation::SetAutoPlay(bool value) {
    autoPlay = value;
    tween_.SetAutoPlay(value);
}

void TweenAnimation::SetAutoKill(bool value) {
    autoKill = value;
    tween_.SetAutoKill(value);
}

void TweenAnimation::SetDelay(float seconds) {
    delay = seconds;
    tween_.SetDelay(seconds);
}

} // namespace Engine
