#pragma once
// One transform a slow-motion effect shows at its slowed clock: a history of timestamped local poses,
// recorded as the effect runs and read back at the shown time. A networked object's target is made from
// its pose replicator's entry, so that exactly the synchronised components are recorded. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "netplay/CircularBuffer.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Transform;
}

namespace Vorn::Networking {
class TransformSyncSettings;
}

namespace Vorn::Gameplay {

enum class SlowMotionEffectState : std::int32_t { None = 0, Attack = 1, Sustain = 2, Decay = 3 };

struct SlowMotionTarget {
    static constexpr int InitialCapacity = 90;

    struct Snapshot {
        float time = 0.0f;
        Engine::Vector3 position;
        Engine::Quaternion rotation = Engine::Quaternion::identity;
        Engine::Vector3 scale = Engine::Vector3::one;
    };

    /// Least spacing of the snapshots kept during Decay, where the shown clock catches up.
    float frameIntervalOnDecay = 0.3f;
    bool trackPosition = true;
    bool trackRotation = true;
    bool trackScale = false;
    Engine::Ref<Engine::Transform> trans;

    /// Records the target's local pose at `timestamp`; thinned out during Decay.
    void AddSnapshot(const Engine::Transform& target, float timestamp, SlowMotionEffectState state);
    void AddSnapshot(float timestamp, SlowMotionEffectState state);
    /// Shows the pose at `time` on the target, dropping the history older than it first.
    void Interpolate(float time, Engine::Transform& target);
    void Interpolate(float time);
    /// Writes one stored pose to the target.
    void ApplySnapshot(int snapshotIdx, Engine::Transform& target) const;
    /// Writes the last pose offered to AddSnapshot, also one that Decay's thinning did not keep: the
    /// pose the simulation left before it was shown slowed.
    void ApplyLatest(Engine::Transform& target) const;
    /// Grows a full history by half, then keeps exactly one snapshot older than `time` in front.
    void RemoveOutdated(float time);

    int Count() const { return snapshots_.Size(); }
    int Capacity() const { return snapshots_.Capacity(); }
    const Snapshot& At(int index) const { return snapshots_[index]; }

    /// For one entry of a pose replicator: the components it does not synchronise are not tracked.
    static SlowMotionTarget Create(const Networking::TransformSyncSettings& syncSettings);

    static const Engine::FieldTable& DesignerFields();

private:
    void Apply(const Snapshot& snapshot, Engine::Transform& target) const;

    Networking::CircularBuffer<Snapshot> snapshots_{InitialCapacity};
    std::optional<Snapshot> latest_;
};

} // namespace Vorn::Gameplay
