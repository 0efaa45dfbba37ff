// The world across scene loads, copies and resets, surface materials, and the shapes bodies are made of.

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <cmath>

namespace Engine::PhysicsTests {
namespace {

class WorldTest : public PhysicsTest {
protected:
    static GameObject* Ground() {
        GameObject* ground = Make("Ground", Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
        return ground;
    }
};

TEST_F(WorldTest, GravityIsKeptThroughSceneLoads) {
    SceneManager::AddToBuild("Arena", SceneManager::Builder([](Scene) {
                                 GameObject* ball = GameObject::Create("Ball");
                                 ball->transform()->SetPosition(Vector3(0, 10, 0));
                                 ball->AddComponent<SphereCollider>();
                                 ball->AddComponent<Rigidbody>();
                             }));
    Physics::SetGravity(Vector3(0, -21, 0));
    Ground();
    SceneManager::LoadScene("Arena");
    EXPECT_EQ(Physics::gravity(), Vector3(0, -21, 0));
    EXPECT_EQ(GameObject::Find("Ground"), nullptr);
    Run(16);
    auto* ball = GameObject::Find("Ball")->GetComponent<Rigidbody>();
    EXPECT_NEAR(ball->velocity().y, -21.0f * 16 * kDt, 1e-3f);
}

TEST_F(WorldTest, ShutdownRestoresDefaults) {
    Physics::SetGravity(Vector3(0, -21, 0));
    Physics::SetQueriesHitTriggers(false);
    Physics::IgnoreLayerCollision(0, 0);
    Ground();
    Application::Shutdown();
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::down));
}

TEST_F(WorldTest, CopiesSimulateWithTheirOwnJoints) {
    GameObject* templ = GameObject::CreateTemplate("Pair");
    GameObject* upper = GameObject::CreateTemplate("Upper", templ->transform());
    upper->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* upperBody = upper->AddComponent<Rigidbody>();
    upperBody->SetIsKinematic(true);
    GameObject* lower = GameObject::CreateTemplate("Lower", templ->transform());
    lower->transform()->SetLocalPosition(Vector3(0, -1, 0));
    lower->AddComponent<SphereCollider>()->SetRadius(0.2f);
    lower->AddComponent<Rigidbody>();
    lower->AddComponent<ConfigurableJoint>()->SetConnectedBody(upperBody);
    lower->GetComponent<ConfigurableJoint>()->SetAllMotions(ConfigurableJointMotion::Locked);

    GameObject* a = Instantiate(templ, Vector3(0, 5, 0), Quaternion::identity);
    GameObject* b = Instantiate(templ, Vector3(5, 5, 0), Quaternion::identity);
    auto* jointB = b->transform()->Find("Lower")->GetComponent<ConfigurableJoint>();
    EXPECT_EQ(jointB->connectedBody(), b->transform()->Find("Upper")->GetComponent<Rigidbody>());
    Run(64);
    EXPECT_NEAR(a->transform()->Find("Lower")->position().y, 4.0f, 0.02f);
    EXPECT_NEAR(b->transform()->Find("Lower")->position().y, 4.0f, 0.02f);
    EXPECT_NEAR(b->transform()->Find("Lower")->position().x, 5.0f, 0.02f);
}

TEST_F(WorldTest, BouncinessCombines) {
    Ground();
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
    GameObject* ball = Make("Ball", Vector3(0, 2, 0));
    ball->AddComponent<SphereCollider>()->SetSharedMaterial(bouncy);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetAngularDrag(0);
    float highestAfterBounce = 0.0f;
    bool bounced = false;
    for (int i = 0; i < 160; ++i) {
        Run(1);
        bounced = bounced || body->velocity().y > 1.0f;
        if (bounced) {
            highestAfterBounce = std::max(highestAfterBounce, ball->transform()->position().y);
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highestAfterBounce, 1.5f) << "most of the height comes back";

    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Average, 0.6f, PhysicMaterialCombine::Average),
        0.4f);
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Multiply, 0.6f, PhysicMaterialCombine::Minimum),
        0.2f * 0.6f);
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Minimum, 0.6f, PhysicMaterialCombine::Average),
        0.2f);
}

TEST_F(WorldTest, ChildCollidersJoinTheirParentsBody) {
    GameObject* root = Make("Root", Vector3(0, 5, 0));
    auto* body = root->AddComponent<Rigidbody>();
    GameObject* child = Make("Child", Vector3(1, 5, 0), root);
    auto* sphere = child->AddComponent<SphereCollider>();
    EXPECT_EQ(sphere->attachedRigidbody(), body);
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), root->transform());
    child->transform()->SetLocalPosition(Vector3(-2, 0, 0));
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(-2, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider, sphere) << "a child collider moved on its body follows";
    EXPECT_FALSE(Physics::Raycast(Vector3(1, 10, 0), Vector3::down, hit));
    Object::DestroyImmediate(body);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr) << "static once the body is gone";
    Run(8);
    EXPECT_NEAR(child->transform()->position().y, 5.0f, 1e-5f);
}

// A body whose one collider is its shape itself: resized in place, joined by a second collider and left
// alone again, and finally without any, as queries and steps see it.
TEST_F(WorldTest, ABodysOnlyColliderResizesAndMakesRoomForAnother) {
    GameObject* ball = Make("Ball", Vector3(0, 5, 0));
    ball->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* sphere = ball->AddComponent<SphereCollider>();
    Run(1);
    sphere->SetRadius(2.0f);
    RaycastHit hit;
    // Off the old ball's box: found only when the world's box grew with the ball.
    ASSERT_TRUE(Physics::Raycast(Vector3(1.5f, 10, 0), Vector3::down, hit, 10.0f));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(4.0f - 2.25f), 1e-3f);
    auto* box = Make("Side", Vector3(4, 5, 0), ball)->AddComponent<BoxCollider>();
    Run(1);
    ASSERT_TRUE(Physics::Raycast(Vector3(4, 10, 0), Vector3::down, hit, 10.0f));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody(), ball->GetComponent<Rigidbody>());
    ASSERT_TRUE(Physics::Raycast(Vector3(1.5f, 10, 0), Vector3::down, hit, 10.0f));
    EXPECT_EQ(hit.collider, sphere);
    Object::DestroyImmediate(box->gameObject());
    Run(1);
    EXPECT_FALSE(Physics::Raycast(Vector3(4, 10, 0), Vector3::down, hit, 10.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(1.5f, 10, 0), Vector3::down, hit, 10.0f));
    EXPECT_EQ(hit.collider, sphere);
    Object::DestroyImmediate(sphere);
    Run(1);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down, hit, 10.0f));
}

// A body's only collider is the body's shape itself: moved off the object's origin by its centre, the
// shape, the centre of mass and the world's box go with it, and the object stays where it is.
TEST_F(WorldTest, ABodysOnlyColliderMovedByItsCentreTakesTheBodysShapeAlong) {
    GameObject* crate = Make("Crate", Vector3(0, 5, 0));
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* box = crate->AddComponent<BoxCollider>();
    box->SetCenter(Vector3(0, 0, 1));
    Run(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 1), Vector3::down, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    box->SetCenter(Vector3(0, 0, -3));
    box->SetSize(Vector3(1, 2, 1));
    EXPECT_LT(Vector3::Distance(body->worldCenterOfMass(), Vector3(0, 5, -3)), 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, -3), Vector3::down, hit, 10.0f)) << "where the box now is";
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 1), Vector3::down, hit, 10.0f)) << "nothing where it was";
    Run(5);
    EXPECT_LT(Vector3::Distance(crate->transform()->position(), Vector3(0, 5, 0)), 1e-4f) << "no jump";
}

// A static collider's box is placed when it is added, moved or resized, not every step: after the world
// has stepped with it in one place, a ledge moved, turned or grown catches a ball dropped where it now
// is, and no longer holds one where only the old ledge was.
TEST_F(WorldTest, AStaticLedgeChangedAfterStepsMeetsBodiesWhereItNowIs) {
    struct Change {
        const char* what;
        Vector3 position;
        float turnDegrees; // about Y
        Vector3 size;
        Vector3 caughtAt; // over the changed ledge only
        bool dropsOld;    // a ball over where only the old ledge was falls through
        Vector3 droppedAt;
    };
    const Change changes[] = {
        {"moved", Vector3(3, 1, 0), 0, Vector3(1, 0.2f, 3), Vector3(3, 2, 0), true, Vector3(0, 2, 0)},
        {"moved far", Vector3(-6, 1.5f, 4), 0, Vector3(1, 0.2f, 3), Vector3(-6, 2.5f, 4), true,
         Vector3(0, 2, 0)},
        {"turned", Vector3(0, 1, 0), 90, Vector3(1, 0.2f, 3), Vector3(1.2f, 2, 0), true, Vector3(0, 2, 1.2f)},
        {"grown", Vector3(0, 1, 0), 0, Vector3(4, 0.2f, 3), Vector3(1.5f, 2, 0), false, Vector3::zero},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Testing::PhysicsScope fresh;
        Time::SetFixedDeltaTime(kDt);
        Ground();
        GameObject* ledge = Make("Ledge", Vector3(0, 1, 0));
        auto* box = ledge->AddComponent<BoxCollider>();
        box->SetSize(Vector3(1, 0.2f, 3));
        Run(8);
        ledge->transform()->SetPosition(change.position);
        ledge->transform()->SetRotation(Quaternion::Euler(0, change.turnDegrees, 0));
        if (change.size != box->size()) {
            box->SetSize(change.size);
        }
        GameObject* caught = Make("Caught", change.caughtAt);
        caught->AddComponent<SphereCollider>()->SetRadius(0.2f);
        caught->AddComponent<Rigidbody>();
        GameObject* dropped = nullptr;
        if (change.dropsOld) {
            dropped = Make("Dropped", change.droppedAt);
            dropped->AddComponent<SphereCollider>()->SetRadius(0.2f);
            dropped->AddComponent<Rigidbody>();
        }
        Run(96);
        EXPECT_NEAR(caught->transform()->position().y, change.position.y + 0.1f + 0.2f, 0.02f)
            << "on the ledge";
        if (dropped != nullptr) {
            EXPECT_NEAR(dropped->transform()->position().y, 0.2f, 0.02f) << "fell to the ground";
        }
    }
}

} // namespace
} // namespace Engine::PhysicsTests
