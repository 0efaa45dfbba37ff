// Warning signs: a sign blinks for the departures it watches (by direction, follower, track and the
// track's group; an empty list watches all), stays dark otherwise, and goes dark again after its time.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "presentation/effects/VehicleDangerSignBlinker.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Provides two tracks, one in a group and one without, and two followers, so that each kind of
// filter has something to match and something to reject.
class DangerSignTest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.05f;

    void SetUp() override {
        // The event is static, so it is emptied before and after each test; a handler left over
        // from elsewhere would also break the subscriber count checked in the last test.
        NetworkPathFollower::OnFollowingChanged.Clear();
        grouped = Engine::GameObject::Create("grouped")->AddComponent<PathFollowerTrack>();
        loose = Engine::GameObject::Create("loose")->AddComponent<PathFollowerTrack>();
        group = Engine::GameObject::Create("group")->AddComponent<PathFollowerTrackGroup>();
        grouped->group = group;
        bus = Engine::GameObject::Create("bus")->AddComponent<NetworkPathFollower>();
        tram = Engine::GameObject::Create("tram")->AddComponent<NetworkPathFollower>();
    }
    void TearDown() override { NetworkPathFollower::OnFollowingChanged.Clear(); }

    /// A sign with a red sprite, woken after the test's settings.
    VehicleDangerSignBlinker* Sign(const std::function<void(VehicleDangerSignBlinker&)>& configure = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("sign");
        object->SetActive(false);
        auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
        // The sprite starts fully opaque, so an alpha of 0 seen later must have been set by the
        // sign itself.
        sprite->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        auto* sign = object->AddComponent<VehicleDangerSignBlinker>();
        sign->renderers = {sprite};
        sign->duration = 1.0f;
        // Calling an empty std::function throws, and the default argument is empty.
        if (configure) {
            configure(*sign);
        }
        object->SetActive(true);
        return sign;
    }
    // Raises the static event directly, so a departure needs no moving follower.
    static void Raise(NetworkPathFollower* follower, bool following, PathFollowerTrack* track, bool reverse) {
        SharedUtility::Tools::SafeInvoke(NetworkPathFollower::OnFollowingChanged, follower, following, track,
                                         reverse);
    }
    // Each frame lasts 0.05 s, so 20 frames make one second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Application::Step(Frame);
        }
    }
    static Engine::Color Colour(const VehicleDangerSignBlinker& sign) {
        return sign.renderers.at(0)->color();
    }

    // As a member it exists before SetUp creates objects and is destroyed only after TearDown has
    // run.
    Engine::Testing::EngineScope engine;
    PathFollowerTrack* grouped = nullptr;
    PathFollowerTrack* loose = nullptr;
    PathFollowerTrackGroup* group = nullptr;
    NetworkPathFollower* bus = nullptr;
    NetworkPathFollower* tram = nullptr;
};

// Each row configures a new sign, raises one event and reads the answer at once, with no frame in
// between.
TEST_F(DangerSignTest, ASignBlinksOnlyForTheDeparturesItWatches) {
    struct Case {
        const char* name;
        std::function<void(VehicleDangerSignBlinker&)> configure;
        bool following;
        bool byBus;
        const char* track; // none: an index that named no track
        bool reverse;
        bool blinks;
    };
    // A departure has to pass the direction, the follower and the track filters. An empty list
    // lets everything through, but once tracks or groups are listed, a departure with no track or
    // a track without a group no longer matches.
    const std::vector<Case> cases{
        {"watching everything: a departure", {}, true, true, "loose", false, true},
        {"watching everything: a reversed departure", {}, true, false, "grouped", true, true},
        {"watching everything: an arrival", {}, false, true, "loose", false, false},
        {"not watching reversed trips", [](auto& s) { s.targetDirectionReverse = false; }, true, true,
         "loose", true, false},
        {"not watching forward trips", [](auto& s) { s.targetDirectionForward = false; }, true, true, "loose",
         false, false},
        {"watching the bus: the bus", [this](auto& s) { s.targetFollowers = {bus}; }, true, true, "loose",
         false, true},
        {"watching the bus: the tram", [this](auto& s) { s.targetFollowers = {bus}; }, true, false, "loose",
         false, false},
        {"watching one track: another", [this](auto& s) { s.targetTracks = {grouped}; }, true, true, "loose",
         false, false},
        {"watching one track: that one", [this](auto& s) { s.targetTracks = {grouped}; }, true, true,
         "grouped", false, true},
        {"watching a group: a track in it", [this](auto& s) { s.targetGroups = {group}; }, true, true,
         "grouped", false, true},
        {"watching a group: a track without one", [this](auto& s) { s.targetGroups = {group}; }, true, true,
         "loose", false, false},
        {"watching a track: an index that named none", [this](auto& s) { s.targetTracks = {loose}; }, true,
         true, nullptr, false, false},
    };
    for (const Case& row : cases) {
        VehicleDangerSignBlinker* sign = Sign(row.configure);
        // The sign must already be dark on waking, before a frame or an event.
        EXPECT_EQ(Colour(*sign).a, 0.0f) << row.name;
        // Null is tested first, because building a std::string from a null pointer is undefined.
        PathFollowerTrack* track = row.track == nullptr                ? nullptr
                                   : std::string(row.track) == "loose" ? loose
                                                                       : grouped;
        Raise(row.byBus ? bus : tram, row.following, track, row.reverse);
        EXPECT_EQ(sign->IsBlinking(), row.blinks) << row.name;
        // Removes the sign before the next row, so that only one sign listens to each event.
        Engine::Object::DestroyImmediate(sign->gameObject());
    }
}

// With a delay of 0.5 s and a duration of 1 s, the blink should run from 0.5 s to 1.5 s after the
// departure. The checks fall at 0.4, 1.3 and 1.7 s, clear of both edges.
TEST_F(DangerSignTest, ABlinkWaitsItsDelayLastsItsDurationAndEndsDark) {
    VehicleDangerSignBlinker* sign = Sign([](auto& s) {
        s.startDelay = 0.5f;
        s.frequency = 0.2f;
    });
    Frames(10);
    EXPECT_EQ(Colour(*sign).a, 0.0f); // dark until a departure

    Raise(bus, true, loose, false);
    Frames(8); // 0.4 s: still waiting
    // The waiting time already counts as blinking although nothing is visible yet.
    EXPECT_TRUE(sign->IsBlinking());
    EXPECT_EQ(Colour(*sign).a, 0.0f);
    float brightest = 0.0f;
    for (int i = 0; i < 18; ++i) { // to 1.3 s
        Frames(1);
        // The alpha rises and falls, so a single sample could hit a dark moment; the maximum over
        // 18 frames shows that the sign did light up.
        brightest = std::max(brightest, Colour(*sign).a);
        // Only the alpha may change; the red set by the designer has to survive the blink.
        EXPECT_EQ(Colour(*sign).r, 1.0f);
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_TRUE(sign->IsBlinking());
    Frames(8); // past 1.5 s
    EXPECT_FALSE(sign->IsBlinking());
    EXPECT_EQ(Colour(*sign).a, 0.0f);
    EXPECT_EQ(sign->Alpha(), 0.0f);

    // A second departure blinks again from dark.
    Raise(tram, true, grouped, true);
    // 14 frames are 0.7 s, which is 0.2 s past the delay. The delay therefore applies anew to the
    // second departure.
    Frames(14);
    EXPECT_GT(Colour(*sign).a, 0.0f);
}

TEST_F(DangerSignTest, ADestroyedSignHearsNoMore) {
    VehicleDangerSignBlinker* sign = Sign();
    Engine::Object::DestroyImmediate(sign->gameObject());
    // SetUp emptied the event and this sign was the only subscriber, so 0 proves that it
    // unsubscribed. The event raised next would otherwise call into a destroyed object.
    EXPECT_EQ(NetworkPathFollower::OnFollowingChanged.Count(), 0u);
    Raise(bus, true, loose, false);
    Frames(2);
}

} // namespace
} // namespace Vorn::Gameplay
