/*
 * Moves a set of transforms along a path as a pure function of network time. On the authority,
 * Begin writes the schedule into synchronised fields and raises the following flag, and Update
 * lowers it once the end time has passed. On each side Update then calls PlaceFollowers, which
 * turns the schedule into a distance along the path and keeps no progress of its own, so a late or
 * skipped frame causes no drift. The flag goes through SetIsFollowing, which also switches the
 * dependent objects and, on the server, sends the event. CurrentTrack and the track's
 * ActiveFollowers must change together, which Begin and LeaveCurrentTrack see to.
 */
#include "match/arena/NetworkPathFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/curves/PathCreator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/AuthorityGuard.h"
#include "match/arena/PathFollowerTrack.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Vorn::Gameplay {

const Engine::Quaternion NetworkPathFollower::ReverseRotation = Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);

const Engine::EnumTable& DescribeEnum(FollowDirection) {
    static const Engine::EnumTable table{{{"Forward", 0}, {"Backward", 1}, {"Random", 2}}, false};
    return table;
}

const Engine::FieldTable& PathFollowerElement::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("transform", &PathFollowerElement::transform)
                                  .Field("deltaDistance", &PathFollowerElement::deltaDistance)
                                  .Field("rotationOffset", &PathFollowerElement::rotationOffset);
    return table;
}

const Engine::FieldTable& NetworkPathFollower::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("direction", &NetworkPathFollower::direction)
                                  .Field("distanceCurve", &NetworkPathFollower::distanceCurve)
                                  .Field("speed", &NetworkPathFollower::speed)
                                  .Field("paths", &NetworkPathFollower::paths)
                                  .Field("followers", &NetworkPathFollower::followers)
                                  .Field("enableWhenFollowing", &NetworkPathFollower::enableWhenFollowing);
    return table;
}

// Only the flag has a hook. It can run before the times of the same message are read, so it must
// not use them; PlaceFollowers reads them later, from Update.
const Netcode::SyncClass& NetworkPathFollower::Fields() {
    static const auto table = Netcode::SyncClass()
                                  .Field(&NetworkPathFollower::speed, SpeedBit)
                                  .Field(&NetworkPathFollower::pathIndex, PathIndexBit)
                                  .Field(&NetworkPathFollower::m_IsFollowing, FollowingBit,
                                         &NetworkPathFollower::OnIsFollowingChange)
                                  .Field(&NetworkPathFollower::startTime, StartTimeBit)
                                  .Field(&NetworkPathFollower::endTime, EndTimeBit)
                                  .Field(&NetworkPathFollower::isReverse, ReverseBit);
    return table;
}

// The synchronised fields are assigned directly, not through SetSyncVar, so no hook runs for them
// here. CurrentTrack is not copied, because the track's ActiveFollowers lists the source and not
// the copy.
NetworkPathFollower& NetworkPathFollower::operator=(const NetworkPathFollower& other) {
    NetworkObject::operator=(other);
    direction = other.direction;
    distanceCurve = other.distanceCurve;
    paths = other.paths;
    followers = other.followers;
    enableWhenFollowing = other.enableWhenFollowing;
    speed = other.speed;
    pathIndex = other.pathIndex;
    m_IsFollowing = other.m_IsFollowing;
    startTime = other.startTime;
    endTime = other.endTime;
    isReverse = other.isReverse;
    return *this;
}

void NetworkPathFollower::Awake() {
    // The name must match the one SetIsFollowing passes to SendRpc, since the call is found by it.
    Netcode::RemoteCalls::RegisterRpc<NetworkPathFollower>(
        "RpcRaiseOnFollowingChangedEvent", &NetworkPathFollower::RpcRaiseOnFollowingChangedEvent);
    NetworkObject::Awake();
}

void NetworkPathFollower::Start() {
    if (!Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    // The headless stripping has removed the visual parts: nothing left to move or switch there.
    std::erase_if(followers, [](const PathFollowerElement& element) { return !element.transform; });
    std::erase_if(enableWhenFollowing, [](const Engine::Ref<Engine::GameObject>& object) { return !object; });
}

void NetworkPathFollower::OnDestroy() {
    // Takes this follower out of the track's list before it is gone.
    LeaveCurrentTrack();
    NetworkObject::OnDestroy();
}

bool NetworkPathFollower::Begin(PathFollowerTrack& track) {
    if (!AuthorityOnly(
            *this, "System.Void Vorn.Gameplay.NetworkPathFollower::Begin(Vorn.Gameplay.PathFollowerTrack)")) {
        return false;
    }
    const auto found =
        std::find_if(paths.begin(), paths.end(),
                     [&track](const Engine::Ref<PathFollowerTrack>& path) { return path.Get() == &track; });
    // When nothing is found this is paths.size(), so the found test below is needed as well as the
    // byte limit.
    const auto index = std::distance(paths.begin(), found);
    // The index is what clients find the track by: one outside the list (or a byte) would name nothing.
    if (found == paths.end() || index > 255) {
        Engine::Debug::LogError("NetworkPathFollower.Begin: track '" + track.gameObject()->name() +
                                "' is not in the paths of '" + gameObject()->name() + "'");
        return false;
    }
    // Must come before CurrentTrack is replaced, since it uses the old value to find the list to
    // leave. Starting again on the same track therefore leaves one entry there, not two.
    LeaveCurrentTrack();
    SetSyncVar<NetworkPathFollower>(pathIndex, static_cast<std::uint8_t>(index), PathIndexBit);
    CurrentTrack = &track;

    const double now = Netcode::NetworkTime::time();
    const Engine::PathCreator* path = track.Path();
    // A track without a path counts as length 0, so its trip ends at the moment it starts and
    // Update closes it soon after.
    const float length = path != nullptr ? path->length() : 0.0f;
    SetSyncVar<NetworkPathFollower>(startTime, now, StartTimeBit);
    // A path 150 long at speed 15 takes 10 seconds: a trip begun at 100 ends at 110. The speed is
    // read only here, so a later SetSpeed does not alter a running trip.
    SetSyncVar<NetworkPathFollower>(endTime, now + static_cast<double>(length / speed), EndTimeBit);
    track.ActiveFollowers.emplace_back(this);

    bool reverse = false;
    switch (direction) {
    case FollowDirection::Forward:
        break;
    case FollowDirection::Backward:
        reverse = true;
        break;
    case FollowDirection::Random:
        // The draw runs from 0 to 99, and 51 to 99 reverse the trip.
        reverse = Engine::Random::Range(0, 100) > 50;
        break;
    }
    SetSyncVar<NetworkPathFollower>(isReverse, reverse, ReverseBit);
    // Comes last because the message it sends carries pathIndex and isReverse, which must already
    // belong to this trip.
    SetIsFollowing(true);
    return true;
}

void NetworkPathFollower::SetIsFollowing(bool value) {
    // An unchanged value sends and switches nothing, so a Begin during a running trip only
    // replaces the schedule.
    if (value == m_IsFollowing) {
        return;
    }
    SetSyncVar(m_IsFollowing, value, FollowingBit, &NetworkPathFollower::OnIsFollowingChange);
    if (isServer()) {
        auto writer = Netcode::NetworkWriterPool::Get();
        // Written in the parameter order of RpcRaiseOnFollowingChangedEvent, which reads them back
        // in that order.
        Netcode::RemoteCalls::WriteArguments(*writer, value, pathIndex, isReverse);
        SendRpc("RpcRaiseOnFollowingChangedEvent", *writer);
    }
    for (const auto& object : enableWhenFollowing) {
        if (object) {
            object->SetActive(value);
        }
    }
}

void NetworkPathFollower::OnIsFollowingChange(bool value) {
    // The authority sets the flag through the setter itself; a host's copy is that same object.
    if (isServer()) {
        return;
    }
    SetIsFollowing(value);
}

void NetworkPathFollower::RpcRaiseOnFollowingChangedEvent(bool following, std::uint8_t index, bool reverse) {
    // Track and direction come from the message and not from the synchronised fields, so listeners
    // get the right ones even if the fields arrive later.
    SharedUtility::Tools::SafeInvoke(OnFollowingChanged, this, following, TrackAt(index), reverse);
}

PathFollowerTrack* NetworkPathFollower::TrackAt(std::uint8_t index) const {
    // A null result can also mean that the entry in paths is itself empty.
    return index < paths.size() ? paths[index].Get() : nullptr;
}

void NetworkPathFollower::LeaveCurrentTrack() {
    if (PathFollowerTrack* track = CurrentTrack.Get()) {
        // Removes this follower and, in the same pass, entries whose follower has been destroyed.
        std::erase_if(track->ActiveFollowers, [this](const Engine::Ref<NetworkPathFollower>& follower) {
            return !follower || follower.Get() == this;
        });
    }
    CurrentTrack = nullptr;
}

void NetworkPathFollower::Update() {
    const double now = Netcode::NetworkTime::time();
    // Only the server ends a trip. Clients keep the flag until the change reaches them and
    // meanwhile hold the parts at the end of the curve, because the elapsed fraction is clamped to
    // 1.
    if (isServer() && m_IsFollowing && now > endTime) {
        SetIsFollowing(false);
        LeaveCurrentTrack();
    }
    PlaceFollowers(now);
}

void NetworkPathFollower::PlaceFollowers(double now) {
    // Between trips the parts are not touched and stay where the last placement left them.
    if (!m_IsFollowing) {
        return;
    }
    // Clients have no current track: the replicated index names it on every side.
    const PathFollowerTrack* track = TrackAt(pathIndex);
    const Engine::PathCreator* path = track != nullptr ? track->Path() : nullptr;
    if (path == nullptr) {
        return;
    }
    const Engine::AnimationCurve& curve = track->CurveFor(*this);
    const float length = path->length();
    const double span = endTime - startTime;
    // For a trip from 100 to 110, a time of 104 gives 0.4. A zero span gives 0 instead of dividing
    // by zero.
    const double elapsed = span == 0.0 ? 0.0 : std::clamp((now - startTime) / span, 0.0, 1.0);
    // Clamped again because a curve can overshoot 0 or 1 between its keys.
    float along = Engine::Mathf::Clamp01(curve.Evaluate(static_cast<float>(elapsed)));
    if (isReverse) {
        along = 1.0f - along;
    }
    for (const PathFollowerElement& element : followers) {
        Engine::Transform* moved = element.transform.Get();
        if (moved == nullptr) {
            continue;
        }
        // deltaDistance is measured in the direction of travel, hence the change of sign. With
        // length 150, fraction 0.4 and delta 5, a forward trip gives 60 + 5 = 65; a reversed one
        // has 0.6 and gives 90 - 5 = 85. The delta is added after the clamping, so the distance
        // can fall below 0 or beyond the length.
        const float distance =
            isReverse ? along * length - element.deltaDistance : along * length + element.deltaDistance;
        Engine::Quaternion rotation = path->GetRotationAtDistance(distance);
        if (isReverse) {
            rotation = rotation * ReverseRotation;
        }
        // Multiplied last, so the offset applies in the part's own frame after the half turn and
        // looks the same in both directions.
        rotation = rotation * Engine::Quaternion::Euler(element.rotationOffset);
        moved->SetPositionAndRotation(path->GetPointAtDistance(distance), rotation);
    }
}

} // namespace Vorn::Gameplay
