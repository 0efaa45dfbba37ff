// Props with small rules of their own: the turning cylinder and its mirrors, floating space-station
// objects that come back at a respawn point, and the noise-driven wobble.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "match/arena/ArenaProps.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkSceneObject.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

class ArenaPropsTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // Listening starts before each test body, as the drifting prop is spawned through the
        // server.
        Listen();
    }
};

TEST_F(ArenaPropsTest, TheCylinderTurnsAtItsRateAndItsLiveMirrorsFollow) {
    Engine::GameObject* object = Engine::GameObject::Create("cylinder");
    // Kept inactive until the body and the mirrors are assigned, so the component wakes with its
    // fields filled.
    object->SetActive(false);
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    Engine::GameObject* mirror = Engine::GameObject::Create("mirror");
    Engine::GameObject* gone = Engine::GameObject::Create("gone");
    auto* turner = object->AddComponent<MayParkRotateCylinder>();
    turner->cylinder = body;
    turner->copyRotation = {mirror->transform(), gone->transform()};
    object->SetActive(true);
    // Destroyed only after the turner has woken, which leaves a dead entry in copyRotation for the
    // steps below to deal with.
    Engine::Object::DestroyImmediate(gone);

    for (int i = 0; i < 20; ++i) {
        Step();
    }
    // 30 degrees a second for one second, to within one physics step.
    EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::identity, turner->rotation), 30.0f, 0.7f);
    EXPECT_LT(Engine::Quaternion::Angle(mirror->transform()->rotation(), turner->rotation), 0.01f);
    // The dead entry has been dropped from the list and the live mirror kept.
    EXPECT_EQ(turner->copyRotation.size(), 1u);
}

TEST_F(ArenaPropsTest, ADriftingObjectComesBackAtARespawnPointWithAVelocityBetweenItsEnds) {
    Engine::GameObject* prop = Engine::GameObject::Create("crate");
    prop->SetActive(false);
    prop->AddComponent<Netcode::NetworkIdentity>();
    auto* rigid = prop->AddComponent<Engine::Rigidbody>();
    rigid->SetUseGravity(false);
    auto* floating = prop->AddComponent<Networking::NetworkSceneObject>();
    // Leaving the box only raises an event here, so the return to the respawn point is the
    // station's work.
    floating->onOutOfBounds = Networking::OutOfRangeAction::RaiseEventOnly;
    floating->boundingBoxMin = {-5.0f, -5.0f, -5.0f};
    floating->boundingBoxMax = {5.0f, 5.0f, 5.0f};
    prop->SetActive(true);
    server.Spawn(prop);

    Engine::GameObject* point = Engine::GameObject::Create("respawn");
    point->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto* respawn = point->AddComponent<SpaceStationObjectRespawnPoint>();
    respawn->velocityMin = {1.0f, 0.0f, 0.0f};
    respawn->velocityMax = {3.0f, 4.0f, 6.0f};
    auto* station = Engine::GameObject::Create("station")->AddComponent<SpaceStationFloatingObjects>();
    station->objects = {floating};
    station->respawnPoints = {respawn};
    // Gives the station a step with the prop still inside its box before the prop is moved out.
    Step();

    rigid->SetPosition({20.0f, 0.0f, 0.0f});
    // Body and transform are moved together, so neither still holds the old place. At x = 20 the
    // prop is well past the box's limit of 5.
    prop->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    // The prop may already be drifting when it is seen. The fastest draw is about 7.8 m/s, or 0.39
    // m in a step of 0.05 s, which still fits within 0.5 m.
    ASSERT_TRUE(StepUntil([&] { return Vector3::Distance(prop->transform()->position(), {1.0f, 2.0f, 3.0f}) < 0.5f; },
                          10));
    // One draw for the whole vector: it lies on the segment from (1, 0, 0) to (3, 4, 6).
    const Vector3 v = rigid->velocity() - Vector3(1.0f, 0.0f, 0.0f);
    // The ends differ by (2, 4, 6), so a draw halfway along adds (1, 2, 3): y is twice x and z
    // three times x. Separate draws for each axis would break these ratios.
    EXPECT_NEAR(v.y, 2.0f * v.x, 1e-3f);
    EXPECT_NEAR(v.z, 3.0f * v.x, 1e-3f);
    EXPECT_GE(v.x, 0.0f);
    EXPECT_LE(v.x, 2.0f);
}

TEST_F(ArenaPropsTest, AWobbleStaysWithinItsRangesEvenWithAZeroRate) {
    Engine::GameObject* object = Engine::GameObject::Create("lamp");
    object->transform()->SetLocalPosition({0.0f, 5.0f, 0.0f});
    auto* wobble = object->AddComponent<TransformWithPerlinNoise>();
    // A rate of zero must neither freeze the wobble nor push it out of its ranges.
    wobble->updateRate = 0;
    wobble->minPosition = {-0.5f, 0.0f, 0.0f};
    wobble->maxPosition = {0.5f, 0.2f, 0.0f};
    wobble->minRotation = {0.0f, -10.0f, 0.0f};
    wobble->maxRotation = {0.0f, 10.0f, 0.0f};
    // Both start outside the -0.5 to 0.5 range on the wrong side, so the first sample replaces
    // them.
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        const Vector3 at = object->transform()->localPosition();
        lowest = std::min(lowest, at.x);
        highest = std::max(highest, at.x);
        // The ranges are offsets from the starting local position: 5 plus 0 to 0.2.
        EXPECT_GE(at.y, 5.0f - 1e-5f);
        EXPECT_LE(at.y, 5.2f + 1e-5f);
        EXPECT_EQ(at.z, 0.0f);
    }
    // An object that never moved would pass the range checks, so this shows that it did.
    EXPECT_LT(lowest, highest);
    EXPECT_GE(lowest, -0.5f);
    EXPECT_LE(highest, 0.5f);
}

} // namespace
} // namespace Vorn::Gameplay
