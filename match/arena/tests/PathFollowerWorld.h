#pragma once
// Path follower tests: an authority (and loopback clients when a test connects them) with straight
// 100 m tracks along +z and a vehicle template whose body part rides its follower and whose lights are
// on only during a trip. Tracks and groups are built inactive, filled, then woken, as a scene does.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/curves/BezierPath.h"
#include "engine/curves/PathCreator.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "match/tests/MatchWorld.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

class PathFollowerWorld : public MatchWorld {
protected:
    static constexpr float PathLength = 100.0f;
    /// With this speed a trip on a track takes 5 s.
    static constexpr float TripSpeed = 20.0f;

    void SetUp() override {
        MatchWorld::SetUp();
        NetworkPathFollower::OnFollowingChanged.Clear();
        Listen();
        vehicle = Template<NetworkPathFollower>("vehicle");
        Engine::GameObject* body = Engine::GameObject::CreateTemplate("body", vehicle->transform());
        Engine::GameObject* lights = Engine::GameObject::CreateTemplate("lights", vehicle->transform());
        lights->SetActive(false);
        auto* follower = vehicle->GetComponent<NetworkPathFollower>();
        follower->SetSpeed(TripSpeed);
        follower->followers = {PathFollowerElement{body->transform(), 0.0f, {}}};
        follower->enableWhenFollowing = {lights};
    }
    void TearDown() override {
        NetworkPathFollower::OnFollowingChanged.Clear();
        MatchWorld::TearDown();
    }

    /// A track at x with its own departure gap, not yet woken (Wake gives it its followers).
    PathFollowerTrack* Track(float x, PathFollowerTrackGroup* group = nullptr, float gap = 10.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("track " + std::to_string(++tracks));
        object->SetActive(false);
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        object->AddComponent<Engine::PathCreator>()->SetPath(
            Engine::BezierPath({{0.0f, 0.0f, 0.0f},
                                {0.0f, 0.0f, PathLength / 3.0f},
                                {0.0f, 0.0f, 2.0f * PathLength / 3.0f},
                                {0.0f, 0.0f, PathLength}},
                               false));
        auto* track = object->AddComponent<PathFollowerTrack>();
        track->group = group;
        track->minDelayBetweenDepartures = gap;
        track->maxDelayBetweenDepartures = gap;
        return track;
    }
    static void Wake(PathFollowerTrack* track, const std::vector<NetworkPathFollower*>& followers) {
        for (NetworkPathFollower* follower : followers) {
            track->followers.emplace_back(follower);
        }
        track->gameObject()->SetActive(true);
    }
    PathFollowerTrackGroup* Group(PathFollowerTrackGroup* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("group");
        object->SetActive(false);
        auto* group = object->AddComponent<PathFollowerTrackGroup>();
        group->parentGroup = parent;
        object->SetActive(true);
        return group;
    }
    /// A vehicle spawned on the authority that may run on these tracks.
    NetworkPathFollower* Vehicle(const std::vector<PathFollowerTrack*>& on) {
        auto* follower = vehicle->GetComponent<NetworkPathFollower>();
        follower->paths.clear();
        for (PathFollowerTrack* track : on) {
            follower->paths.emplace_back(track);
        }
        return Spawn<NetworkPathFollower>(vehicle);
    }
    static Engine::Transform* Body(const NetworkPathFollower& follower) {
        return follower.followers.at(0).transform.Get();
    }
    static bool LightsOn(const NetworkPathFollower& follower) {
        return follower.enableWhenFollowing.at(0)->activeSelf();
    }

    Engine::GameObject* vehicle = nullptr;
    int tracks = 0;
};

} // namespace Vorn::Gameplay::Testing
