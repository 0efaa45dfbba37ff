// Ray, sweep and overlap queries: layers, triggers, hit fields and caller buffers.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <array>

namespace Engine::PhysicsTests {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Three boxes along +x at 5, 10 and 15 m: the middle one a trigger, the last on the Hero layer.
    void SetUp() override {
        near_ = Make("Near", Vector3(5, 0, 0))->AddComponent<BoxCollider>();
        middle_ = Make("Middle", Vector3(10, 0, 0))->AddComponent<BoxCollider>();
        middle_->SetIsTrigger(true);
        GameObject* far = Make("Far", Vector3(15, 0, 0));
        far->SetLayer(LayerMask::NameToLayer("Hero"));
        far_ = far->AddComponent<BoxCollider>();
        body_ = far->AddComponent<Rigidbody>();
        body_->SetIsKinematic(true);
    }
    BoxCollider* near_ = nullptr;
    BoxCollider* middle_ = nullptr;
    BoxCollider* far_ = nullptr;
    Rigidbody* body_ = nullptr;
};

TEST_F(QueryTest, RaycastHitFields) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(2, 0, 0), hit));
    EXPECT_EQ(hit.collider, near_);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), near_->transform());
}

TEST_F(QueryTest, RaycastMissesByDistanceDirectionAndLayer) {
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::right, 4.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::left));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit, Physics::Infinity,
                                 LayerMask::GetMask({"Hero"})));
    EXPECT_EQ(hit.collider, far_);
    EXPECT_EQ(hit.rigidbody(), body_);
    EXPECT_EQ(hit.transform(), body_->transform());
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::right, 100.0f, LayerMask::GetMask({"Water"})));
}

TEST_F(QueryTest, RaysStartingInsideOrOnASurfaceDoNotHitIt) {
    // Near is the unit box at (5, 0, 0); a ray leaving it, or starting on its face, passes on to Middle.
    struct Case {
        Vector3 origin;
        Vector3 direction;
    };
    const Case cases[] = {
        {{5, 0, 0}, {1, 0, 0}},    // from the centre
        {{5.5f, 0, 0}, {1, 0, 0}}, // from the face, outwards
        {{4.5f, 0, 0}, {1, 0, 0}}, // from the face, inwards
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 100.0f, Physics::AllLayers,
                                     QueryTriggerInteraction::Collide));
        EXPECT_EQ(hit.collider, middle_) << c.origin.x;
    }
}

TEST_F(QueryTest, RaysStartingJustShortOfAFaceHitIt) {
    // Near's face is at x = 4.5. A convex shape's collision margin is a few centimetres: a ray that starts
    // within it must still find the face ahead, at its true place.
    for (const float gap : {0.05f, 0.01f, 0.001f, 0.0001f, 0.00002f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(4.5f - gap, 0, 0), Vector3::right, hit, 0.2f, Physics::AllLayers,
                                     QueryTriggerInteraction::Collide))
            << gap;
        EXPECT_EQ(hit.collider, near_) << gap;
        EXPECT_NEAR(hit.point.x, 4.5f, 1e-5f) << gap;
        EXPECT_NEAR(hit.distance, gap, 1e-5f) << gap;
    }
    // Far from the world's centre too, where floats are coarser.
    GameObject* far = Make("Distant", Vector3(400, 0, 0));
    auto* distant = far->AddComponent<BoxCollider>();
    for (const float gap : {0.01f, 0.001f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(399.5f - gap, 0, 0), Vector3::right, hit, 0.2f,
                                     Physics::AllLayers, QueryTriggerInteraction::Collide))
            << gap;
        EXPECT_EQ(hit.collider, distant) << gap;
    }
}

TEST_F(QueryTest, TriggerInteraction) {
    const Vector3 from(7, 0, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, Vector3::right, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, middle_);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::right, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far_);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::right, hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider, middle_) << "the global setting hits triggers by default";
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::right, hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider, far_);
    EXPECT_FALSE(Physics::Linecast(from, Vector3(12, 0, 0)));
    EXPECT_TRUE(
        Physics::Linecast(from, Vector3(12, 0, 0), Physics::AllLayers, QueryTriggerInteraction::Collide));
}

TEST_F(QueryTest, RaycastAllReturnsEveryHitNearestFirst) {
    const auto hits = Physics::RaycastAll(Vector3::zero, Vector3::right, 100.0f, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near_);
    EXPECT_EQ(hits[1].collider, middle_);
    EXPECT_EQ(hits[2].collider, far_);
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::zero, Vector3::right, buffer, 100.0f, Physics::AllLayers), 2);
    EXPECT_EQ(buffer[0].collider, near_);
    EXPECT_EQ(buffer[1].collider, middle_);
}

TEST_F(QueryTest, OverlapsFillCallerBuffers) {
    std::array<Collider*, 4> four{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(7.5f, 0, 0), 3.0f, four), 2);
    EXPECT_EQ(four[0], near_);
    EXPECT_EQ(four[1], middle_);
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(7.5f, 0, 0), 3.0f, one), 1);
    EXPECT_EQ(one[0], near_);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(7.5f, 0, 0), 1.0f, four), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(7.5f, 0, 0), 3.0f, four, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(Vector3(5, 3, 0), Vector3(15, 3, 0), 2.6f, four), 3);
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(Vector3(5, 3, 0), Vector3(15, 3, 0), 2.6f, four,
                                              LayerMask::GetMask({"Hero"})),
              1);
    EXPECT_EQ(four[0], far_);
}

TEST_F(QueryTest, SphereCastHitsTheFirstSurface) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0.3f, 0), 0.5f, Vector3::right, hit, 100.0f));
    EXPECT_EQ(hit.collider, near_);
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 2.0f, 0), 0.5f, Vector3::right, hit, 100.0f));
}

TEST_F(QueryTest, QueriesSeeCollidersChangedAtRunTime) {
    GameObject* extra = Make("Extra", Vector3(2, 0, 0));
    auto* sphere = extra->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    sphere->SetRadius(1.5f);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    EXPECT_NEAR(sphere->bounds().size().x, 3.0f, 1e-4f);
    sphere->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit));
    EXPECT_EQ(hit.collider, near_);
    extra->SetActive(false);
    sphere->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit));
    EXPECT_EQ(hit.collider, near_) << "an inactive object stays out";
}

TEST_F(QueryTest, BoundsFollowShapeAndScale) {
    GameObject* object = Make("Scaled", Vector3(0, 10, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(Vector3(1, 2, 3));
    box->SetCenter(Vector3(0, 1, 0));
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.y, 12.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.size().z, 6.0f, 1e-4f);
    auto* capsule = Make("Capsule", Vector3(0, 20, 0))->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetHeight(3.0f);
    EXPECT_NEAR(capsule->bounds().size().x, 3.0f, 1e-3f);
    EXPECT_NEAR(capsule->bounds().size().y, 1.0f, 1e-3f);
}

TEST_F(QueryTest, StaticMeshIsHitAndStopsBodies) {
    GameObject* floor = Make("Floor", Vector3(0, -5, 0));
    auto* mesh = floor->AddComponent<MeshCollider>();
    mesh->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    GameObject* ball = Make("Ball", Vector3(0, -4, 0));
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Run(64);
    EXPECT_NEAR(ball->transform()->position().y, -4.5f, 0.05f);
}

TEST_F(QueryTest, MeshBackFacesAreNotHitByRaysOrSphereCasts) {
    // One upward-facing quad ((b - a) x (c - a) points up) 5 m below the origin.
    GameObject* floor = Make("Quad", Vector3(0, -5, 0));
    auto* mesh = floor->AddComponent<MeshCollider>();
    mesh->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    struct Case {
        const char* title;
        float fromY;
        Vector3 direction;
        bool hits;
    };
    const Case cases[] = {
        {"from above, down", 0.0f, Vector3::down, true},
        {"from below, up", -10.0f, Vector3::up, false},
        {"from below, slanted", -10.0f, Vector3(0.3f, 1, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(Vector3(0, c.fromY, 0), c.direction, hit, 20.0f), c.hits);
        EXPECT_EQ(Physics::RaycastAll(Vector3(0, c.fromY, 0), c.direction, 20.0f).size(), c.hits ? 1u : 0u);
        EXPECT_EQ(Physics::SphereCast(Vector3(0, c.fromY, 0), 0.5f, c.direction, hit, 20.0f), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit.collider, mesh);
            EXPECT_NEAR(hit.distance, 4.5f, 0.02f) << "the ball's surface meets the quad";
        }
    }
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    const int dynamic = LayerMask::NameToLayer("Dynamic");
    const int dynamicOnly = LayerMask::NameToLayer("Dynamic Only");
    const int environment = LayerMask::NameToLayer("Environment");
    ASSERT_GE(dynamic, 0);
    EXPECT_EQ(LayerMask::GetMask({"Dynamic", "Dynamic Only", "Environment", "Nope"}),
              (1 << dynamic) | (1 << dynamicOnly) | (1 << environment));
    EXPECT_NE(LayerMask::NameToLayer("Hero"), -1);
    EXPECT_NE(LayerMask::NameToLayer("Ignore Hero"), -1);
    EXPECT_NE(LayerMask::NameToLayer("Ignore All"), -1);
}

} // namespace
} // namespace Engine::PhysicsTests
