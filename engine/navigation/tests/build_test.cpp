#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "engine/navigation/tests/ArenaFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine::NavigationTests {
namespace {

class BuildTest : public ArenaTest {
protected:
    ~BuildTest() override { SceneManager::ClearBuild(); }

    static bool OnMesh(const Vector3& at) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(at, hit, 0.5f, NavMesh::AllAreas);
    }
};

TEST_F(BuildTest, OnlyEnabledSolidStaticCollidersOnActiveObjectsAreWalkable) {
    struct Case {
        const char* what;
        void (*prepare)(GameObject&);
        bool walkable;
    };
    const Case cases[] = {
        {"plain static", [](GameObject&) {}, true},
        {"kinematic body", [](GameObject& o) { o.AddComponent<Rigidbody>()->SetIsKinematic(true); }, true},
        {"dynamic body", [](GameObject& o) { o.AddComponent<Rigidbody>(); }, false},
        {"trigger", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetIsTrigger(true); }, false},
        {"disabled collider", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }, false},
        {"inactive object", [](GameObject& o) { o.SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application::Shutdown();
        MakePlatform("Ground", {0, 0, 0}, {20, 1, 20});
        GameObject* table = MakePlatform("Table", {0, 0, 30});
        c.prepare(*table);
        NavMesh::Build();
        EXPECT_TRUE(OnMesh({0, 0, 0}));
        EXPECT_EQ(OnMesh({0, 0, 30}), c.walkable);
    }
}

TEST_F(BuildTest, EveryColliderShapeGivesASurface) {
    GameObject* sphere = GameObject::Create("Sphere");
    sphere->AddComponent<SphereCollider>()->SetRadius(4.0f);
    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform()->SetPosition({20, 0, 0});
    auto* shape = capsule->AddComponent<CapsuleCollider>();
    shape->SetRadius(3.0f);
    shape->SetHeight(14.0f);
    shape->SetDirection(0); // lying along x: its top runs from x = 14 to 26
    GameObject* mesh = GameObject::Create("Mesh");
    mesh->transform()->SetPosition({0, 0, 20});
    mesh->AddComponent<MeshCollider>()->SetMesh({{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}},
                                                {0, 1, 2, 0, 2, 3});
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_TRUE(OnMesh({0, 4, 0}));
    EXPECT_TRUE(OnMesh({20, 3, 0}));
    EXPECT_TRUE(OnMesh({0, 0, 20}));
    EXPECT_FALSE(OnMesh({0, -4, 0})); // the underside of the ball is no floor
}

TEST_F(BuildTest, BakeSettingsExcludeCollidersAndCountObjectsEnabledForBaking) {
    MakeArena();
    GameObject* bridge = MakePlatform("Bridge", {5, 0, 0}, {6, 1, 2});
    bridge->SetActive(false);
    GameObject* decoration = MakePlatform("Decoration", {0, 0, 20});
    auto* bake = GameObject::Create("Bake")->AddComponent<NavMeshBakeSettings>();
    bake->excludedColliders.emplace_back(decoration->GetComponent<BoxCollider>());
    bake->enableWhileBaking.emplace_back(bridge);
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_FALSE(OnMesh({0, 0, 20}));
    EXPECT_TRUE(OnMesh({5, 0, 0}));
    EXPECT_FALSE(bridge->activeSelf());
    EXPECT_EQ(PathStatus(onA, onB), NavMeshPathStatus::PathComplete);
}

TEST_F(BuildTest, ArenaIsBakedWhenLoadedAndCachedUntilItsGeometryChanges) {
    static float tableZ = 30.0f;
    tableZ = 30.0f;
    SceneManager::AddToBuild("Arena", [](Scene) {
        MakePlatform("Ground", {0, 0, 0}, {20, 1, 20});
        MakePlatform("Table", {0, 0, tableZ});
        GameObject::Create("Bake")->AddComponent<NavMeshBakeSettings>();
    });
    SceneManager::AddToBuild("Menu", [](Scene) { MakePlatform("Ground", {0, 0, 0}); });

    SceneManager::LoadScene("Arena");
    EXPECT_TRUE(OnMesh({0, 0, 30}));
    EXPECT_EQ(NavMesh::voxelBuildCount(), 1);

    SceneManager::LoadScene("Menu");
    EXPECT_FALSE(NavMesh::HasMesh());

    SceneManager::LoadScene("Arena");
    EXPECT_TRUE(OnMesh({0, 0, 30}));
    EXPECT_EQ(NavMesh::voxelBuildCount(), 1);

    tableZ = 40.0f;
    SceneManager::LoadScene("Arena");
    EXPECT_EQ(NavMesh::voxelBuildCount(), 2);
    EXPECT_FALSE(OnMesh({0, 0, 30}));
    EXPECT_TRUE(OnMesh({0, 0, 40}));
}

TEST_F(BuildTest, ArenaIsBakedForTheAgentOfItsBakeSettings) {
    SceneManager::AddToBuild("Wide", [](Scene) {
        MakePlatform("Ground", {0, 0, 0});
        GameObject::Create("Bake")->AddComponent<NavMeshBakeSettings>()->buildSettings.agentRadius = 1.0f;
    });
    SceneManager::LoadScene("Wide");
    EXPECT_EQ(NavMesh::settings().agentRadius, 1.0f);
    EXPECT_TRUE(OnMesh({1.8f, 0, 0}));
    EXPECT_FALSE(OnMesh({2.6f, 0, 0})); // the walkable top ends 1 m inside the 3 m half width
}

} // namespace
} // namespace Engine::NavigationTests
