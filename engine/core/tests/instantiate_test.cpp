#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/tests/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class Linked : public Behaviour {
    ENGINE_TYPE("Tests.Linked")
public:
    int value = 0;
    Ref<Transform> inside;
    Ref<GameObject> outside;
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() { Journal().clear(); }
    EngineScope engine;
};

TEST_F(InstantiateTest, CopyKeepsNameAndRemapsReferencesInsideTheHierarchy) {
    GameObject* shared = GameObject::Create("Shared");
    GameObject* prefab = GameObject::CreateTemplate("Crate");
    GameObject* lid = GameObject::CreateTemplate("Lid", prefab->transform());
    auto* linked = prefab->AddComponent<Linked>();
    linked->value = 7;
    linked->inside = lid->transform();
    linked->outside = shared;
    EXPECT_FALSE(linked->awoken);

    GameObject* copy = Instantiate(prefab, Vector3(1, 2, 3), Quaternion::identity);
    auto* copied = copy->GetComponent<Linked>();
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_EQ(copied->value, 7);
    EXPECT_TRUE(copied->awoken);
    EXPECT_EQ(copied->inside.Get(), copy->transform()->GetChild(0));
    EXPECT_EQ(copied->outside.Get(), shared);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
}

TEST_F(InstantiateTest, InactiveTemplateGivesInactiveCopyThatWakesOnActivation) {
    GameObject* prefab = GameObject::CreateTemplate("P");
    prefab->AddComponent<Recorder>();
    prefab->SetActive(false);
    GameObject* copy = Instantiate(prefab);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Journal().empty());
    copy->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("P.Awake", "P.OnEnable"));
}

class EarlyRecorder : public Recorder {
    ENGINE_TYPE("Tests.EarlyRecorder")
public:
    static constexpr int ExecutionOrder = -9999;
};

TEST_F(InstantiateTest, CopyWakesInExecutionOrderThenHierarchyAndComponentOrder) {
    // T{ordinary, early "TE"} with a child C{early}: the early ones first, in hierarchy order, then T.
    GameObject* prefab = GameObject::CreateTemplate("T");
    prefab->AddComponent<Recorder>();
    prefab->AddComponent<EarlyRecorder>()->label = "TE";
    GameObject::CreateTemplate("C", prefab->transform())->AddComponent<EarlyRecorder>();
    Instantiate(prefab);
    EXPECT_THAT(Journal(),
                ElementsAre("TE.Awake", "TE.OnEnable", "C.Awake", "C.OnEnable", "T.Awake", "T.OnEnable"));
}

TEST_F(InstantiateTest, CopyUnderAParentKeepsLocalValuesUnlessInWorldSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* original = GameObject::Create("O");
    original->transform()->SetPosition(Vector3(1, 0, 0));

    GameObject* local = Instantiate(original, parent->transform());
    GameObject* world = Instantiate(original, parent->transform(), true);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(world->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(parent->transform()->childCount(), 2);
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheCopysComponent) {
    GameObject* prefab = GameObject::CreateTemplate("P");
    GameObject::CreateTemplate("Child", prefab->transform())->AddComponent<Linked>()->value = 3;
    auto* source = prefab->GetComponentInChildren<Linked>(true);
    Linked* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->value, 3);
    EXPECT_EQ(copy->gameObject()->name(), "Child");
    EXPECT_EQ(copy->transform()->parent(), nullptr); // the component's own object is copied, not its root
}

TEST_F(InstantiateTest, NullOriginalIsAnError) {
    LogCapture log;
    EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("The Object you want to instantiate is null."));
}

} // namespace
} // namespace Engine::Testing
