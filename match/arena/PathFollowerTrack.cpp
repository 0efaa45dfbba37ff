/*
 * Awake lists the track with its group and draws the first departure time. From then on TryDepart
 * is the one way out, called by Update when there is no group and by the group's Depart otherwise;
 * it picks an idle follower, hands it this track through Begin and draws the next gap.
 * ActiveFollowers is only read here, for the group's cap. OnDestroy takes the track off the
 * group's list again.
 */
#include "match/arena/PathFollowerTrack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/curves/PathCreator.h"
#include "engine/math/Random.h"
#include "match/PlayerData.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"

#include <algorithm>

namespace Vorn::Gameplay {

PathFollowerTrack& PathFollowerTrack::operator=(const PathFollowerTrack& other) {
    // Only designer settings are copied. The path, the active followers and the next departure
    // time belong to the running track and stay as they are.
    Behaviour::operator=(other);
    group = other.group;
    minDelayBetweenDepartures = other.minDelayBetweenDepartures;
    maxDelayBetweenDepartures = other.maxDelayBetweenDepartures;
    overrideDistanceCurve = other.overrideDistanceCurve;
    distanceCurve = other.distanceCurve;
    followers = other.followers;
    return *this;
}

const Engine::FieldTable& PathFollowerTrack::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("group", &PathFollowerTrack::group)
            .Field("minDelayBetweenDepartures", &PathFollowerTrack::minDelayBetweenDepartures)
            .Field("maxDelayBetweenDepartures", &PathFollowerTrack::maxDelayBetweenDepartures)
            .Field("overrideDistanceCurve", &PathFollowerTrack::overrideDistanceCurve)
            .Field("distanceCurve", &PathFollowerTrack::distanceCurve)
            .Field("followers", &PathFollowerTrack::followers);
    return table;
}

bool PathFollowerTrack::DeparturesAllowed() {
    return Netcode::NetworkServer::active() && !Networking::NetworkObject<PlayerData>::Spawned.empty();
}

void PathFollowerTrack::Awake() {
    path_ = gameObject()->GetComponent<Engine::PathCreator>();
    if (PathFollowerTrackGroup* owner = group.Get()) {
        // This is the one place where the track joins a group, so group must be set before Awake
        // runs; a later change would leave it on the old group's list.
        owner->Tracks.emplace_back(this);
    }
    for (const auto& follower : followers) {
        if (!follower) {
            continue;
        }
        const auto& paths = follower->Paths();
        const bool listed =
            std::any_of(paths.begin(), paths.end(),
                        [this](const Engine::Ref<PathFollowerTrack>& path) { return path.Get() == this; });
        // The mismatch is only reported: the follower stays on the list and can still be picked by
        // TryGetIdleFollower.
        if (!listed) {
            Engine::Debug::LogError("Path should be defined in all followers");
        }
    }
    // The first departure waits for a gap as well: with the default 10 to 15 seconds, a track
    // created at 100 sends nothing off before 110.
    nextDepartTime = Netcode::NetworkTime::time() + NextGap();
}

Engine::PathCreator* PathFollowerTrack::Path() const {
    return path_.Get();
}

void PathFollowerTrack::OnDestroy() {
    if (PathFollowerTrackGroup* owner = group.Get()) {
        std::erase_if(owner->Tracks, [this](const Engine::Ref<PathFollowerTrack>& track) {
            // Entries whose track is already gone are swept out together with this one.
            return !track || track.Get() == this;
        });
    }
}

void PathFollowerTrack::Update() {
    // A grouped track must not act here, or it would depart without the group's cap and gap being
    // asked.
    if (!group && DeparturesAllowed()) {
        TryDepart();
    }
}

double PathFollowerTrack::NextGap() const {
    return static_cast<double>(Engine::Random::Range(minDelayBetweenDepartures, maxDelayBetweenDepartures));
}

const Engine::AnimationCurve& PathFollowerTrack::CurveFor(const NetworkPathFollower& follower) const {
    return overrideDistanceCurve ? distanceCurve : follower.distanceCurve;
}

bool PathFollowerTrack::TryDepart() {
    const double now = Netcode::NetworkTime::time();
    NetworkPathFollower* follower = nullptr;
    // The time is tested first, so no random search is made before a departure is due. When nobody
    // is idle nextDepartTime stays in the past, and the next follower to become idle can leave at
    // the following call without another gap.
    if (now <= nextDepartTime || !TryGetIdleFollower(follower)) {
        return false;
    }
    const bool departed = follower->Begin(*this);
    // A refused start waits for the next gap too, so a follower that lacks this track is not retried (and
    // reported) every frame.
    nextDepartTime = now + NextGap();
    return departed;
}

bool PathFollowerTrack::TryGetIdleFollower(NetworkPathFollower*& follower) const {
    follower = nullptr;
    const int count = static_cast<int>(followers.size());
    if (count == 0) {
        return false;
    }
    const int start = Engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        // The index wraps round so that each place is tried once: with 4 followers and a start of
        // 2 the order is 2, 3, 0, 1. Empty references and followers on a trip are passed over.
        NetworkPathFollower* candidate = followers[static_cast<std::size_t>((start + i) % count)].Get();
        if (candidate != nullptr && !candidate->IsFollowing()) {
            follower = candidate;
            return true;
        }
    }
    return false;
}

int PathFollowerTrack::ActiveCount() const {
    // Counts references that still hold a follower instead of taking the size, so a follower
    // destroyed during its trip does not use up the group's cap.
    return static_cast<int>(std::count_if(
        ActiveFollowers.begin(), ActiveFollowers.end(),
        [](const Engine::Ref<NetworkPathFollower>& follower) { return static_cast<bool>(follower); }));
}

} // namespace Vorn::Gameplay
