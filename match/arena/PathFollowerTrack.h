#pragma once
// One path vehicles run on: the object's PathCreator, the followers allowed on it, and its own departure
// timer. Without a group the track sends its followers off itself, on the authority and only while a
// player record exists; with one, the group decides when. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"

#include <limits>
#include <vector>

namespace Engine {
class PathCreator;
}

namespace Vorn::Gameplay {

class NetworkPathFollower;
class PathFollowerTrackGroup;

class PathFollowerTrack : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PathFollowerTrack")
public:
    PathFollowerTrack() = default;
    PathFollowerTrack& operator=(const PathFollowerTrack& other);

    Engine::Ref<PathFollowerTrackGroup> group;
    /// Seconds; the gap between two departures is drawn between these.
    float minDelayBetweenDepartures = 10.0f;
    float maxDelayBetweenDepartures = 15.0f;
    bool overrideDistanceCurve = false;
    Engine::AnimationCurve distanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<Engine::Ref<NetworkPathFollower>> followers;

    /// Followers on a trip on this track (authority).
    std::vector<Engine::Ref<NetworkPathFollower>> ActiveFollowers;
    /// Network seconds: the earliest next departure.
    double nextDepartTime = std::numeric_limits<double>::lowest();

    Engine::PathCreator* Path() const;
    /// The curve trips on this track use, given the follower's own.
    const Engine::AnimationCurve& CurveFor(const NetworkPathFollower& follower) const;

    /// Sends an idle follower off once the departure time has passed.
    bool TryDepart();
    /// An idle follower, searched from a random place in the list.
    bool TryGetIdleFollower(NetworkPathFollower*& follower) const;
    /// Live followers on a trip on this track.
    int ActiveCount() const;
    /// Departures happen only on the authority and only while a player record exists.
    static bool DeparturesAllowed();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    double NextGap() const;

    Engine::Ref<Engine::PathCreator> path_;
};

} // namespace Vorn::Gameplay
