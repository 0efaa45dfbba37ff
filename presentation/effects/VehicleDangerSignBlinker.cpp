/*
 * Blinks a set of sprites with one endlessly looping alpha tween, which a coroutine plays after a
 * delay and rewinds after the blinking time. Awake subscribes to the static following event and
 * builds the tween paused; OnDestroy unsubscribes, stops the routine and kills the tween. An event
 * that passes the watch filters restarts the blink from dark, cutting short one that is still
 * running. The tween reads and writes through Alpha and SetAlpha, so m_alpha is the value shared
 * by the tween and the sprites.
 */
#include "presentation/effects/VehicleDangerSignBlinker.h"

#include "engine/core/Delegate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"

#include <algorithm>

namespace Engine {
// Registered with the match's types.
const EnumTable& DescribeEnum(Ease);
} // namespace Engine

namespace Vorn::Gameplay {

namespace {

// Compares by identity and skips empty entries, so a null item matches nothing, even in a list
// with unset references.
template <class T>
bool Lists(const std::vector<Engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const Engine::Ref<T>& entry) { return entry && entry.Get() == item; });
}

} // namespace

// Copies the designer settings alone. The routine, tween, alpha and subscription stay with their
// own object, because the tween's callbacks and the event binding hold that object's this pointer.
VehicleDangerSignBlinker& VehicleDangerSignBlinker::operator=(const VehicleDangerSignBlinker& other) {
    Behaviour::operator=(other);
    renderers = other.renderers;
    startDelay = other.startDelay;
    duration = other.duration;
    frequency = other.frequency;
    ease = other.ease;
    targetDirectionForward = other.targetDirectionForward;
    targetDirectionReverse = other.targetDirectionReverse;
    targetGroups = other.targetGroups;
    targetTracks = other.targetTracks;
    targetFollowers = other.targetFollowers;
    return *this;
}

const Engine::FieldTable& VehicleDangerSignBlinker::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("renderers", &VehicleDangerSignBlinker::renderers)
            .Field("startDelay", &VehicleDangerSignBlinker::startDelay)
            .Field("duration", &VehicleDangerSignBlinker::duration)
            .Field("frequency", &VehicleDangerSignBlinker::frequency)
            .Field("ease", &VehicleDangerSignBlinker::ease)
            .Field("targetDirectionForward", &VehicleDangerSignBlinker::targetDirectionForward)
            .Field("targetDirectionReverse", &VehicleDangerSignBlinker::targetDirectionReverse)
            .Field("targetGroups", &VehicleDangerSignBlinker::targetGroups)
            .Field("targetTracks", &VehicleDangerSignBlinker::targetTracks)
            .Field("targetFollowers", &VehicleDangerSignBlinker::targetFollowers);
    return table;
}

void VehicleDangerSignBlinker::Awake() {
    // Pushes the stored alpha, 0 on a fresh component, over whatever alpha the sprites were set up
    // with.
    SetAlpha(m_alpha);
    NetworkPathFollower::OnFollowingChanged.Add(
        Engine::Action<NetworkPathFollower*, bool, PathFollowerTrack*,
                       bool>::Bind<&VehicleDangerSignBlinker::OnFollowingChanged>(this));
    subscribed_ = true;
    // Built paused: the sign stays dark until a departure it watches.
    alphaTween_ =
        Engine::Tweens::To(Engine::Func<float>([this] { return Alpha(); }),
                           Engine::Action<float>([this](float value) { SetAlpha(value); }), 1.0f, frequency)
            .SetEase(ease)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetAutoKill(false)
            .SetAutoPlay(false)
            .SetTarget(this);
}

void VehicleDangerSignBlinker::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        NetworkPathFollower::OnFollowingChanged.Remove(
            Engine::Action<NetworkPathFollower*, bool, PathFollowerTrack*,
                           bool>::Bind<&VehicleDangerSignBlinker::OnFollowingChanged>(this));
    }
    // Comes before the kill, since going dark rewinds the tween if it is still active.
    StopBlinking();
    alphaTween_.Kill();
}

void VehicleDangerSignBlinker::SetAlpha(float value) {
    m_alpha = value;
    for (const auto& renderer : renderers) {
        if (Engine::SpriteRenderer* sprite = renderer.Get()) {
            Engine::Color color = sprite->color();
            color.a = value;
            sprite->SetColor(color);
        }
    }
}

// The end of a ride is ignored, so an arrival does not cut a running blink short.
void VehicleDangerSignBlinker::OnFollowingChanged(NetworkPathFollower* follower, bool following,
                                                  PathFollowerTrack* track, bool reverse) {
    if (following && Watches(follower, track, reverse)) {
        StartBlinking();
    }
}

// The direction and all three lists must agree. With reverse true and targetDirectionReverse
// false, the answer is false whatever the lists hold.
bool VehicleDangerSignBlinker::Watches(NetworkPathFollower* follower, PathFollowerTrack* track,
                                       bool reverse) const {
    if (!(reverse ? targetDirectionReverse : targetDirectionForward)) {
        return false;
    }
    if (!targetFollowers.empty() && !Lists(targetFollowers, follower)) {
        return false;
    }
    if (!targetTracks.empty() && !Lists(targetTracks, track)) {
        return false;
    }
    // A missing track or a track without a group gives null here, which passes only if
    // targetGroups is empty.
    const PathFollowerTrackGroup* group = track != nullptr ? track->group.Get() : nullptr;
    return targetGroups.empty() || Lists(targetGroups, group);
}

// A departure during a blink starts the delay and the duration over.
void VehicleDangerSignBlinker::StartBlinking() {
    SetAlpha(0.0f);
    StopBlinking();
    blinking_ = StartCoroutine(Blink());
}

void VehicleDangerSignBlinker::StopBlinking() {
    if (blinking_.IsRunning()) {
        StopCoroutine(blinking_);
    }
    blinking_ = {};
    GoDark();
}

void VehicleDangerSignBlinker::GoDark() {
    // The rewind comes first so that the explicit zero below has the last word on the sprites.
    if (alphaTween_.IsActive()) {
        alphaTween_.Rewind();
    }
    SetAlpha(0.0f);
}

// With the default 0.1 s half-period and 3 s duration, the alpha makes about 30 sweeps, or 15
// flashes.
Engine::Routine VehicleDangerSignBlinker::Blink() {
    co_await Engine::WaitForSeconds(startDelay);
    alphaTween_.Play();
    co_await Engine::WaitForSeconds(duration);
    // The routine ends here by itself; only the tween and the alpha go back.
    GoDark();
}

} // namespace Vorn::Gameplay
