/*
 * Keeps a time-ordered history of one transform's local poses and writes back the pose blended for
 * a requested time. AddSnapshot appends to the history and always refreshes the latest pose, even
 * when thinning keeps the snapshot out. Interpolate first calls RemoveOutdated, which leaves the
 * two snapshots around the requested time at indices 0 and 1. Reading therefore consumes history,
 * and the times asked for should not run backwards.
 */
#include "presentation/effects/SlowMotionTarget.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "netplay/TransformSyncSettings.h"

#include <algorithm>

namespace Vorn::Gameplay {

const Engine::FieldTable& SlowMotionTarget::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("frameIntervalOnDecay", &SlowMotionTarget::frameIntervalOnDecay)
                                  .Field("trackPosition", &SlowMotionTarget::trackPosition)
                                  .Field("trackRotation", &SlowMotionTarget::trackRotation)
                                  .Field("trackScale", &SlowMotionTarget::trackScale)
                                  .Field("trans", &SlowMotionTarget::trans);
    return table;
}

SlowMotionTarget SlowMotionTarget::Create(const Networking::TransformSyncSettings& syncSettings) {
    SlowMotionTarget target;
    target.trans = syncSettings.target;
    target.trackPosition = syncSettings.positionSynchMode != Networking::PositionSyncMode::NONE;
    target.trackRotation = syncSettings.rotationSynchMode != Networking::RotationSyncMode::NONE;
    target.trackScale = syncSettings.scaleSynchMode != Networking::ScaleSyncMode::NONE;
    return target;
}

void SlowMotionTarget::AddSnapshot(const Engine::Transform& target, float timestamp,
                                   SlowMotionEffectState state) {
    latest_ = Snapshot{timestamp, target.localPosition(), target.localRotation(), target.localScale()};
    // The gap is measured from the snapshot before the newest. With an interval of 0.3 and
    // snapshots at 1.0 and 1.1, a pose at 1.25 is dropped (0.25) and one at 1.35 is kept (0.35).
    if (state == SlowMotionEffectState::Decay && snapshots_.Size() >= 2 &&
        timestamp - snapshots_[snapshots_.Size() - 2].time < frameIntervalOnDecay) {
        return;
    }
    snapshots_.PushBack(*latest_);
}

void SlowMotionTarget::AddSnapshot(float timestamp, SlowMotionEffectState state) {
    if (const Engine::Transform* target = trans.Get()) {
        AddSnapshot(*target, timestamp, state);
    }
}

void SlowMotionTarget::RemoveOutdated(float time) {
    if (snapshots_.IsFull()) {
        // Integer arithmetic: 90 becomes 136. The added 1 makes even a capacity of 1 grow, to 2.
        snapshots_.SetCapacity(snapshots_.Capacity() * 3 / 2 + 1);
    }
    int older = 0;
    while (older < snapshots_.Size() && snapshots_[older].time < time) {
        ++older;
    }
    // The last older snapshot stays as the start of the blend. With times 1, 2, 3, 4 and a request
    // for 3.5, three are older, two are dropped, and 3 and 4 remain.
    for (int drop = 0; drop < older - 1; ++drop) {
        snapshots_.PopFront();
    }
}

void SlowMotionTarget::Interpolate(float time, Engine::Transform& target) {
    RemoveOutdated(time);
    if (snapshots_.IsEmpty()) {
        return;
    }
    const Snapshot& a = snapshots_[0];
    const Snapshot& b = snapshots_[snapshots_.Size() >= 2 ? 1 : 0];
    // Between 2.0 and 2.4, a request for 2.1 gives t = 0.25. Equal times, including a single
    // remaining snapshot used as both ends, give 0 instead of dividing by zero. The clamp holds
    // the first pose when the request lies before the whole history.
    const float t = b.time == a.time ? 0.0f : std::clamp((time - a.time) / (b.time - a.time), 0.0f, 1.0f);
    if (trackPosition) {
        target.SetLocalPosition(Engine::Vector3::Lerp(a.position, b.position, t));
    }
    if (trackRotation) {
        target.SetLocalRotation(Engine::Quaternion::Slerp(a.rotation, b.rotation, t));
    }
    if (trackScale) {
        target.SetLocalScale(Engine::Vector3::Lerp(a.scale, b.scale, t));
    }
}

void SlowMotionTarget::Interpolate(float time) {
    if (Engine::Transform* target = trans.Get()) {
        Interpolate(time, *target);
    }
}

void SlowMotionTarget::ApplySnapshot(int snapshotIdx, Engine::Transform& target) const {
    // An index outside the history leaves the target as it is.
    if (snapshotIdx < 0 || snapshotIdx >= snapshots_.Size()) {
        return;
    }
    Apply(snapshots_[snapshotIdx], target);
}

void SlowMotionTarget::ApplyLatest(Engine::Transform& target) const {
    if (latest_) {
        Apply(*latest_, target);
    }
}

void SlowMotionTarget::Apply(const Snapshot& snapshot, Engine::Transform& target) const {
    if (trackPosition) {
        target.SetLocalPosition(snapshot.position);
    }
    if (trackRotation) {
        target.SetLocalRotation(snapshot.rotation);
    }
    if (trackScale) {
        target.SetLocalScale(snapshot.scale);
    }
}

} // namespace Vorn::Gameplay
