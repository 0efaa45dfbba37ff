#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/core/tests/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class TransformTest : public ::testing::Test {
protected:
    TransformTest() { Journal().clear(); }
    EngineScope engine;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetRotation(Quaternion::Euler(0, 90, 0)); // +Z turns to +X
    parent->SetLocalScale(Vector3(2, 2, 2));
    Transform* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition(Vector3(0, 0, 1));

    ExpectNear(child->position(), Vector3(12, 0, 0));
    ExpectNear(child->forward(), Vector3(1, 0, 0));
    ExpectNear(parent->InverseTransformPoint(child->position()), Vector3(0, 0, 1));
    ExpectNear(child->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(parent->localToWorldMatrix().MultiplyPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
    Transform* a = GameObject::Create("A")->transform();
    a->SetPosition(Vector3(5, 0, 0));
    Transform* b = GameObject::Create("B")->transform();
    b->SetPosition(Vector3(1, 1, 1));

    b->SetParent(a);
    ExpectNear(b->position(), Vector3(1, 1, 1));
    ExpectNear(b->localPosition(), Vector3(-4, 1, 1));

    b->SetParent(nullptr, false);
    ExpectNear(b->position(), Vector3(-4, 1, 1));
}

TEST_F(TransformTest, SiblingOrderAndCycleRefusal) {
    LogCapture log;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* x = GameObject::Create("X", root)->transform();
    Transform* y = GameObject::Create("Y", root)->transform();
    Transform* z = GameObject::Create("Z", root)->transform();
    z->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), z);
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    x->SetSiblingIndex(5);
    EXPECT_EQ(root->GetChild(2), x);
    EXPECT_EQ(y->GetSiblingIndex(), 1);

    root->SetParent(y);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDisablesAndBack) {
    GameObject* inactive = GameObject::Create("Off");
    inactive->SetActive(false);
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    object->transform()->SetParent(inactive->transform());
    object->transform()->SetParent(nullptr);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"));
}

class ChildWatcher : public Behaviour {
    ENGINE_TYPE("Tests.ChildWatcher")
public:
    int changes = 0;

protected:
    void OnTransformChildrenChanged() override { ++changes; }
};

TEST_F(TransformTest, ChildrenChangedIsReported) {
    GameObject* parent = GameObject::Create("P");
    auto* watcher = parent->AddComponent<ChildWatcher>();
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(watcher->changes, 2);
}

} // namespace
} // namespace Engine::Testing
