#pragma once
// A vehicle on fixed paths. The authority decides the trips (Begin, called by its tracks and groups) and
// replicates only the schedule: track index, direction and start and end on the shared network clock.
// Every side places the moved parts from that schedule each frame, so positions are never sent. The
// authority also tells every client of each change of the trip flag (OnFollowingChanged, for signs and
// sounds). Main thread.
//
// Synchronised state (dirty bits): speed 1, pathIndex 2, following 4 (hook), startTime 8, endTime 16,
// isReverse 32; full state and deltas in that order, so the flag arrives before the times it goes with.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "match/arena/PathFollowerElement.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay {

class PathFollowerTrack;

class NetworkPathFollower : public Networking::NetworkObject<NetworkPathFollower> {
    ENGINE_TYPE("Vorn.Gameplay.NetworkPathFollower")
public:
    NetworkPathFollower() = default;
    NetworkPathFollower& operator=(const NetworkPathFollower& other);

    /// Half a turn about the vertical axis: how a reversed trip faces.
    static const Engine::Quaternion ReverseRotation;
    /// On clients, for every change of the trip flag the authority sends: follower, following, the track
    /// at the sent index (null when the index is not in paths), reversed.
    static inline Engine::ClassEvent<NetworkPathFollower*, bool, PathFollowerTrack*, bool> OnFollowingChanged;

    FollowDirection direction = FollowDirection::Forward;
    /// Elapsed fraction of the trip to fraction of the path, unless the track has its own.
    Engine::AnimationCurve distanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Every track this follower runs on; the same list on every side.
    std::vector<Engine::Ref<PathFollowerTrack>> paths;
    std::vector<PathFollowerElement> followers;
    /// Switched on during a trip and off otherwise.
    std::vector<Engine::Ref<Engine::GameObject>> enableWhenFollowing;
    /// The authority's track of the running trip.
    Engine::Ref<PathFollowerTrack> CurrentTrack;

    const std::vector<Engine::Ref<PathFollowerTrack>>& Paths() const { return paths; }

    /// Authority: starts a trip on the track now. A track missing from paths is refused (logged).
    bool Begin(PathFollowerTrack& track);

    bool IsFollowing() const { return m_IsFollowing; }
    /// Every side: a change switches enableWhenFollowing; on the authority it is also sent to clients.
    void SetIsFollowing(bool value);

    /// Places every moved part for a network time from the replicated schedule.
    void PlaceFollowers(double now);

    float Speed() const { return speed; }
    void SetSpeed(float value) { SetSyncVar<NetworkPathFollower>(speed, value, SpeedBit); }
    std::uint8_t PathIndex() const { return pathIndex; }
    double StartTime() const { return startTime; }
    double EndTime() const { return endTime; }
    bool IsReverse() const { return isReverse; }

    static constexpr std::uint64_t SpeedBit = 1;
    static constexpr std::uint64_t PathIndexBit = 2;
    static constexpr std::uint64_t FollowingBit = 4;
    static constexpr std::uint64_t StartTimeBit = 8;
    static constexpr std::uint64_t EndTimeBit = 16;
    static constexpr std::uint64_t ReverseBit = 32;

    static const Engine::FieldTable& DesignerFields();
    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnIsFollowingChange(bool value);
    void RpcRaiseOnFollowingChangedEvent(bool following, std::uint8_t index, bool reverse);
    /// The track at the replicated index, or null.
    PathFollowerTrack* TrackAt(std::uint8_t index) const;
    void LeaveCurrentTrack();

    float speed = 15.0f;
    std::uint8_t pathIndex = 0;
    bool m_IsFollowing = false;
    double startTime = 0.0;
    double endTime = std::numeric_limits<double>::lowest();
    bool isReverse = false;
};

} // namespace Vorn::Gameplay
