// The turbine plant's wind: who it pushes (only the noise for a hero diving on the ground), its volumes
// following the strength, the controller's calm outside the active match and its spin-up, and a vent's
// prop left alone until it has moved away.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/HeadbuttAction.h"
#include "hero/InteractableObject.h"
#include "hero/tests/HeroSandbox.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/TurbinePlantWind.h"
#include "netcode/NetworkIdentity.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;

class TurbineWindTest : public Character::Testing::HeroSandbox {
protected:
    /// A wind blowing along +x over a 10 m box round the origin, without noise.
    TurbinePlantWind* Wind() {
        Engine::GameObject* object = Engine::GameObject::Create("turbine");
        object->SetActive(false);
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* volume = Engine::GameObject::Create("wind zone")->AddComponent<Hero_VolumeTrigger>();
        volume->updateFrequency = 1000;
        volume->volume.box.min = {-5.0f, -1.0f, -5.0f};
        volume->volume.box.max = {5.0f, 4.0f, 5.0f};
        auto* wind = object->AddComponent<TurbinePlantWind>();
        wind->windVolumes = {volume};
        wind->windForce = {30.0f, 0.0f, 0.0f};
        wind->noiseForceAmplitude = Vector3::zero;
        wind->heroFlyForce = 0.0f;
        object->SetActive(true);
        server.Spawn(object);
        return wind;
    }
    static void Teleport(Hero* hero, const Vector3& at) {
        Vector3 shift = at - hero->Body.Pelvis.rigid->position();
        shift.y = 0.0f;
        for (Character::BodyPart* part : hero->Body.All) {
            part->rigid->SetPosition(part->rigid->position() + shift);
        }
    }
};

TEST_F(TurbineWindTest, TheWindPushesStandingHeroesButOnlyNoisesAHeroDivingOnTheGround) {
    TurbinePlantWind* wind = Wind();
    // Each hero in the wind has a twin doing the same out of it, so only the wind's share is measured.
    struct Pair {
        Hero* inside;
        Hero* outside;
        bool dives;
    };
    std::vector<Pair> pairs;
    std::uint8_t controller = 1;
    for (const bool dives : {false, true}) {
        const float z = dives ? 2.0f : -2.0f;
        Hero* inside = SpawnHero(controller++);
        Teleport(inside, {0.0f, 0.0f, z});
        Hero* outside = SpawnHero(controller++);
        Teleport(outside, {20.0f, 0.0f, z});
        pairs.push_back({inside, outside, dives});
    }
    Run(0.5f);
    std::vector<float> starts;
    for (const Pair& pair : pairs) {
        starts.push_back(pair.inside->Body.Pelvis.rigid->position().x);
        starts.push_back(pair.outside->Body.Pelvis.rigid->position().x);
    }

    wind->SetStrength(1.0f);
    EXPECT_TRUE(wind->windVolumes[0]->enabled());
    for (const Pair& pair : pairs) {
        for (Hero* hero : {pair.inside, pair.outside}) {
            hero->Input().Dive.Set(pair.dives);
            // A dive bobs the body, and its ground contact with it: held on the ground here.
            hero->Movement.groundContact = [] { return true; };
        }
    }
    Run(1.0f);
    std::vector<float> pushed;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const float inside = pairs[i].inside->Body.Pelvis.rigid->position().x - starts[2 * i];
        const float outside = pairs[i].outside->Body.Pelvis.rigid->position().x - starts[2 * i + 1];
        pushed.push_back(inside - outside);
    }
    EXPECT_GT(pushed[0], 0.3f);
    // A diver in the wind and its twin out of it part by several centimetres through the dive's own
    // tumbling (their bodies, 20 m apart, round differently); the wind's steady push would be metres.
    EXPECT_LT(std::fabs(pushed[1]), 0.15f);

    wind->SetStrength(0.0f);
    EXPECT_FALSE(wind->windVolumes[0]->enabled());
}

TEST_F(TurbineWindTest, TheControllerKeepsItStillOutsideTheActiveMatchThenSpinsUp) {
    TurbinePlantWind* wind = Wind();
    auto* controller = wind->gameObject()->AddComponent<TurbinePlantWindController>();
    controller->initialDelay = 1.0f;
    Frame();
    wind->SetStrength(0.6f);
    Frame();
    EXPECT_EQ(wind->Strength(), 0.0f);

    controller->OnMatchStatusChange(MatchStatus::Preparation, MatchStatus::Active);
    Run(0.9f);
    EXPECT_EQ(wind->Strength(), 0.0f);
    // The spin-up is linear over 3 s after the delay.
    Run(1.6f);
    EXPECT_NEAR(wind->Strength(), 0.5f, 0.03f);
    Run(2.0f);
    EXPECT_EQ(wind->Strength(), 1.0f);
    controller->OnMatchStatusChange(MatchStatus::Active, MatchStatus::Finished);
    Frame();
    EXPECT_EQ(wind->Strength(), 0.0f);
}

TEST_F(TurbineWindTest, AVentsPropIsLeftAloneUntilItHasMovedAMetreFromItsObstacle) {
    TurbinePlantWind* wind = Wind();
    Engine::GameObject* obstacle = Engine::GameObject::Create("vent obstacle");
    auto* blocker = obstacle->AddComponent<Engine::NavMeshObstacle>();
    Engine::GameObject* prop = Engine::GameObject::Create("vent lid");
    prop->SetActive(false);
    auto* body = prop->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* interactable = prop->AddComponent<PhysicsUtility::InteractableObject>();
    auto* windObject = prop->AddComponent<TurbinePlantWindObject>();
    windObject->io = interactable;
    auto* vent = prop->AddComponent<TurbinePlantWindVentObject>();
    vent->toEnable = blocker;
    vent->windObject = windObject;
    prop->SetActive(true);
    wind->SetStrength(1.0f);

    Run(0.5f);
    EXPECT_FALSE(windObject->enabled());
    EXPECT_FALSE(obstacle->activeSelf());
    EXPECT_LT(prop->transform()->position().x, 0.01f);

    body->SetPosition({1.2f, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_TRUE(windObject->enabled());
    EXPECT_TRUE(obstacle->activeSelf());
    EXPECT_EQ(prop->GetComponent<TurbinePlantWindVentObject>(), nullptr);
    const float released = prop->transform()->position().x;
    Run(0.5f);
    EXPECT_GT(prop->transform()->position().x, released + 0.1f);
}

} // namespace
} // namespace Vorn::Gameplay
