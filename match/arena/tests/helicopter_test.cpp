// The rooftop helicopter: it stays only for a device with enough finished matches, and its downwash pushes
// a hero's head and hands outwards by how near the centre it stands: nothing right under it or at the rim.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/tests/HeroSandbox.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "match/arena/RooftopHelicopter.h"
#include "netplay/tests/FakeMatchSeams.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;

class HelicopterTest : public Character::Testing::HeroSandbox {
protected:
    /// A helicopter over a 4 m cylinder on the ground round the origin, without gusts.
    RooftopHelicopter* Helicopter(int needed) {
        Engine::GameObject* object = Engine::GameObject::Create("helicopter");
        object->SetActive(false);
        auto* zone = Engine::GameObject::Create("downwash")->AddComponent<Hero_VolumeTrigger>();
        zone->updateFrequency = 1000;
        zone->volume.SetVolumeType(VolumeType::Cylinder);
        zone->volume.cylinder.radius = 4.0f;
        zone->volume.cylinder.height = 6.0f;
        auto* helicopter = object->AddComponent<RooftopHelicopter>();
        helicopter->trigger = zone;
        helicopter->windNoiseAmplitude = 0.0f;
        helicopter->minAmountOfMatches = needed;
        helicopter->trackGroup = Engine::GameObject::Create("route")->AddComponent<PathFollowerTrackGroup>();
        object->SetActive(true);
        return helicopter;
    }

    Networking::Testing::FakeMatchHistory history;
};

TEST_F(HelicopterTest, ItFliesOnlyForADeviceWithEnoughFinishedMatches) {
    history.finishedMatches = 3;
    Engine::Ref<RooftopHelicopter> stays = Helicopter(3);
    Engine::Ref<RooftopHelicopter> leaves = Helicopter(4);
    Engine::Ref<PathFollowerTrackGroup> route = leaves->trackGroup;
    Frame();
    Frame();
    EXPECT_NE(stays.Get(), nullptr);
    EXPECT_EQ(leaves.Get(), nullptr);
    EXPECT_EQ(route.Get(), nullptr);
}

TEST_F(HelicopterTest, TheDownwashPushesByDistanceFromTheCentre) {
    const RooftopHelicopter* helicopter = Helicopter(0);
    struct Case {
        const char* name;
        Vector3 pelvis;
        float gust;
        bool diving;
        Vector3 push;
    };
    // Radius 4 round (0, 0, 0): halfway out the change is (1 - 0.5) x lerp(10, 20, 0.5) = 7.5 x q.
    const Case cases[] = {
        {"right under the centre", {0.0f, 1.0f, 0.0f}, 1.0f, false, {0.0f, 0.0f, 0.0f}},
        {"halfway out", {2.0f, 1.0f, 0.0f}, 1.0f, false, {7.5f, 0.0f, 0.0f}},
        {"halfway out in a gust", {0.0f, 0.5f, -2.0f}, 1.1f, false, {0.0f, 0.0f, -8.25f}},
        {"halfway out diving", {2.0f, 1.0f, 0.0f}, 1.0f, true, {0.75f, 0.0f, 0.0f}},
        {"at the rim", {4.0f, 1.0f, 0.0f}, 1.0f, false, {0.0f, 0.0f, 0.0f}},
        {"past the rim", {6.0f, 1.0f, 0.0f}, 1.0f, false, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 push = helicopter->Push(Vector3::zero, 4.0f, c.pelvis, c.gust, c.diving);
        EXPECT_NEAR(push.x, c.push.x, 1e-4f);
        EXPECT_NEAR(push.y, c.push.y, 1e-4f);
        EXPECT_NEAR(push.z, c.push.z, 1e-4f);
    }
}

} // namespace
} // namespace Vorn::Gameplay
