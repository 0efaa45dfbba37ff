/*
 * Feeds one flag from three sources. Subscribe hooks the yoyo's state or output event according to
 * targetMethod, while elapsed time is polled in Update. Each handler tests its value, applies
 * reversed and passes the result to SetInRange, which calls the OnInRangeChanged hook only when
 * the flag changes. Until a first value arrives, the flag keeps its initial m_inRange.
 */
#include "match/arena/YoyoActionTrigger.h"

namespace Vorn::Gameplay {
namespace {

// Bounds with x greater than y admit nothing.
bool WithinBounds(const Engine::Vector2& bounds, float value) {
    return bounds.x <= value && value <= bounds.y;
}

} // namespace

const Engine::EnumTable& DescribeEnum(YoyoActionTrigger::TargetMethod) {
    static const Engine::EnumTable table{{{"YoYoState", 0}, {"NormalizedTime", 1}, {"ElapsedTime", 2}},
                                         false};
    return table;
}

const Engine::FieldTable& YoyoActionTrigger::DesignerFields() {
    using T = YoyoActionTrigger;
    static const auto table = Engine::FieldTable()
                                  .Field("controller", &T::controller)
                                  .Field("targetMethod", &T::targetMethod)
                                  .Field("targetStates", &T::targetStates)
                                  .Field("normalizedTime", &T::normalizedTime)
                                  .Field("elapsedTime", &T::elapsedTime)
                                  .Field("m_inRange", &T::m_inRange)
                                  .Field("reversed", &T::reversed)
                                  .Field("debug", &T::debug);
    return table;
}

// subscribed_ is not copied, because it must name only a yoyo that this object itself hooked.
YoyoActionTrigger& YoyoActionTrigger::operator=(const YoyoActionTrigger& other) {
    Behaviour::operator=(other);
    controller = other.controller;
    targetMethod = other.targetMethod;
    targetStates = other.targetStates;
    normalizedTime = other.normalizedTime;
    elapsedTime = other.elapsedTime;
    m_inRange = other.m_inRange;
    reversed = other.reversed;
    debug = other.debug;
    return *this;
}

void YoyoActionTrigger::Awake() {
    Subscribe(true);
}

void YoyoActionTrigger::OnDestroy() {
    Subscribe(false);
}

void YoyoActionTrigger::Subscribe(bool subscribe) {
    // Removal goes to the yoyo that was hooked, not to controller, which may have been reassigned
    // since.
    YoyoRigidbody* yoyo = subscribe ? controller.Get() : subscribed_.Get();
    if (yoyo == nullptr) {
        return;
    }
    const auto onState = Engine::Action<YoYoState>::Bind<&YoyoActionTrigger::OnStateChanged>(this);
    const auto onTime = Engine::Action<float>::Bind<&YoyoActionTrigger::OnNormalizedTimeChanged>(this);
    if (!subscribe) {
        // Both handlers are removed, since targetMethod may also have changed after subscribing.
        yoyo->OnStateChanged.Remove(onState);
        yoyo->OnNomalizedTimeChanged.Remove(onTime);
        subscribed_ = nullptr;
        return;
    }
    subscribed_ = yoyo;
    if (targetMethod == TargetMethod::YoYoState) {
        yoyo->OnStateChanged.Add(onState);
    } else if (targetMethod == TargetMethod::NormalizedTime) {
        yoyo->OnNomalizedTimeChanged.Add(onTime);
    }
}

void YoyoActionTrigger::Update() {
    if (targetMethod != TargetMethod::ElapsedTime) {
        return;
    }
    if (YoyoRigidbody* yoyo = controller.Get()) {
        OnElapsedTimeChanged(yoyo->ElapsedTime());
    }
}

void YoyoActionTrigger::SetInRange(bool inRange) {
    if (inRange == m_inRange) {
        return;
    }
    m_inRange = inRange;
    OnInRangeChanged(inRange);
}

void YoyoActionTrigger::OnNormalizedTimeChanged(float t) {
    // The comparison acts as an exclusive or: with bounds 0.2 and 0.8, an output of 0.5 gives
    // true, or false when reversed.
    SetInRange(WithinBounds(normalizedTime, t) != reversed);
}

void YoyoActionTrigger::OnElapsedTimeChanged(float t) {
    SetInRange(WithinBounds(elapsedTime, t) != reversed);
}

void YoyoActionTrigger::OnStateChanged(YoYoState state) {
    // Attack and Sustain as targets combine to 12, so Attack (4) matches and Delay (2) does not.
    // Disabled has no bit, so only reversed puts it in range.
    SetInRange(HasState(targetStates, state) != reversed);
}

void YoyoActionTrigger::OnInRangeChanged(bool) {}

} // namespace Vorn::Gameplay
