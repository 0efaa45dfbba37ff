#pragma once
// A client's playback of one replicated node: the received states (newest first) and the pose it is
// moving the node to, by interpolation a little behind the authority's time, limited extrapolation, or a
// snap.

#include "netcode/NetworkReader.h"
#include "netplay/CircularBuffer.h"
#include "netplay/TransformState.h"
#include "netplay/TransformSyncTypes.h"

#include <cstddef>

namespace Vorn::Networking {

class NetworkTransform;
class TransformSyncSettings;

class TransformSyncProcessor {
public:
    static constexpr int MinBufferCount = 5;
    static constexpr int MaxBufferCount = 100;

    /// For the owner's target at `index`; the buffer starts with two all-zero states.
    TransformSyncProcessor(NetworkTransform& owner, std::size_t index);

    /// 2 + 2 x trunc(back time / max(send interval, 1/60)), within MinBufferCount..MaxBufferCount.
    static int BufferCapacity(float interpolationBackTime, float sendInterval);

    /// Reads one node's part of a message stamped `time` (authority seconds); stops when fewer than two
    /// bytes are left.
    void Deserialize(Netcode::NetworkReader& reader, double time);
    /// One sync step: moves the node towards the state chosen for the authority's time now.
    void Synchronize();
    /// Applies the state at full strength and fills the buffer with it.
    void Teleport(const TransformState& state);

    TransformSyncSettings& Settings() const;
    CircularBuffer<TransformState> Buffer;
    TransformState targetState;
    SyncState LastSyncState = SyncState::None;
    double timeSpentExtrapolating = 0.0;

private:
    bool Interpolate(double renderTime);
    bool Extrapolate(double renderTime);
    void Apply(const TransformState& state, float factor);

    NetworkTransform& owner_;
    std::size_t index_;
};

} // namespace Vorn::Networking
