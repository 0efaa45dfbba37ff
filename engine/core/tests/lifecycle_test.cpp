#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/core/tests/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { Journal().clear(); }
    EngineScope engine;
};

struct ActivationCase {
    const char* title;
    bool startActive;
    std::vector<std::string> afterAdd;
    std::vector<std::string> afterFirstFrame;
};

TEST_F(LifecycleTest, HooksFollowTheObjectsActiveState) {
    const std::vector<ActivationCase> cases = {
        {"active object", true, {"A.Awake", "A.OnEnable"}, {"A.Start", "A.Update", "A.LateUpdate"}},
        {"inactive object", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Application::Shutdown();
        Journal().clear();
        GameObject* object = GameObject::Create("A");
        object->SetActive(c.startActive);
        object->AddComponent<Recorder>();
        EXPECT_EQ(Journal(), c.afterAdd);
        Journal().clear();
        Application::Step(0.001f);
        EXPECT_EQ(Journal(), c.afterFirstFrame);
    }
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationAndEnablesAgainEachTime) {
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWithTheParent) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(Journal(), IsEmpty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_THAT(Journal(), ElementsAre("C.Awake", "C.OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateEvenWhenDisabledInBetween) {
    auto* recorder = GameObject::Create("A")->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    Application::Step(0.001f);
    recorder->SetEnabled(true);
    Application::Step(0.001f);
    Application::Step(0.001f);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start",
                                       "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    auto* first = GameObject::Create("A")->AddComponent<Recorder>();
    first->onUpdate = [](Recorder& self) {
        if (Time::frameCount() == 1) {
            GameObject::Create("B")->AddComponent<Recorder>();
        }
        (void)self;
    };
    Application::Step(0.001f);
    Application::Step(0.001f);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake",
                                       "B.OnEnable", "A.LateUpdate", "B.Start", "A.Update", "B.Update",
                                       "A.LateUpdate", "B.LateUpdate"));
}

class Early : public Recorder {
    ENGINE_TYPE("Tests.Early")
public:
    static constexpr int ExecutionOrder = -9999;
};

TEST_F(LifecycleTest, ExecutionOrderRunsFirstThenCreationOrder) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject::Create("B")->AddComponent<Early>();
    Journal().clear();
    Application::Step(0.001f);
    EXPECT_THAT(Journal(),
                ElementsAre("B.Start", "A.Start", "B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"));
}

TEST_F(LifecycleTest, DeferredDestructionHappensAtTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>()->onUpdate = [](Recorder& self) { Object::Destroy(self.gameObject()); };
    Ref<GameObject> ref(object);
    Application::Step(0.001f);
    EXPECT_FALSE(ref);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                       "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, ImmediateDestructionRunsHooksAndNullsReferencesAtOnce) {
    GameObject* parent = GameObject::Create("P");
    GameObject::Create("C", parent->transform())->AddComponent<Recorder>();
    parent->AddComponent<Recorder>();
    Ref<GameObject> ref(parent);
    Ref<Recorder> recorder(parent->GetComponent<Recorder>());
    Journal().clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(ref, nullptr);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_FALSE(Ref<GameObject>().IsDestroyed());
    EXPECT_THAT(Journal(), ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnAwake) {
    struct Case {
        const char* title;
        bool immediate;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        // A deferred destruction lets the object live out the frame.
        {"deferred",
         false,
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        {"immediate", true, {"A.Awake", "A.OnDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Application::Shutdown();
        Journal().clear();
        GameObject* object = GameObject::Create("A");
        object->SetActive(false);
        auto* recorder = object->AddComponent<Recorder>();
        const bool immediate = c.immediate;
        recorder->onAwake = [immediate](Recorder& self) {
            if (immediate) {
                Object::DestroyImmediate(self.gameObject());
            } else {
                Object::Destroy(self.gameObject());
            }
        };
        object->SetActive(true);
        Application::Step(0.001f);
        EXPECT_EQ(Journal(), c.journal);
    }
}

TEST_F(LifecycleTest, DestroyingObjectsWhileAListOfThemIsWalked) {
    std::vector<Ref<Recorder>> list;
    for (const char* name : {"A", "B", "C"}) {
        list.emplace_back(GameObject::Create(name)->AddComponent<Recorder>());
    }
    // A destroys every object, itself included, at once, while the engine walks the update list.
    list[0]->onUpdate = [&list](Recorder&) {
        for (auto& entry : list) {
            if (entry) {
                Object::DestroyImmediate(entry->gameObject());
            }
        }
    };
    Journal().clear();
    Application::Step(0.001f);
    EXPECT_THAT(Journal(),
                ElementsAre("A.Start", "B.Start", "C.Start", "A.Update", "A.OnDisable", "A.OnDestroy",
                            "B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy"));
    Application::Step(0.001f);
    for (const auto& entry : list) {
        EXPECT_FALSE(entry);
    }
}

TEST_F(LifecycleTest, DestroyingTwiceIsHarmlessAndTransformCannotBeDestroyed) {
    LogCapture log;
    GameObject* object = GameObject::Create("A");
    Object::Destroy(object->transform());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    Ref<GameObject> ref(object);
    Object::Destroy(object);
    Object::Destroy(object);
    Object::DestroyImmediate(object);
    EXPECT_FALSE(object->IsAlive()); // still readable until the end of the frame
    Object::DestroyImmediate(object);
    Application::Step(0.001f);
    EXPECT_FALSE(ref);
    Object::DestroyImmediate(ref.Get());
}

TEST_F(LifecycleTest, SearchesByTypeInCreationOrder) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>();
    b->SetActive(false);
    GameObject::Create("C")->AddComponent<Recorder>();
    GameObject::CreateTemplate("T")->AddComponent<Recorder>();

    std::vector<std::string> active;
    for (auto* r : FindObjectsOfType<Recorder>()) {
        active.push_back(r->name());
    }
    std::vector<std::string> all;
    for (auto* r : FindObjectsOfType<Recorder>(true)) {
        all.push_back(r->name());
    }
    EXPECT_THAT(active, ElementsAre("A", "C"));
    EXPECT_THAT(all, ElementsAre("A", "B", "C"));
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("C")->name(), "C");
}

TEST_F(LifecycleTest, ComponentLookupInChildrenAndParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    mid->AddComponent<Recorder>()->label = "mid";
    leaf->AddComponent<Recorder>()->label = "leaf";
    mid->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->label, "mid");
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(true)->label, "leaf");
    EXPECT_EQ(leaf->GetComponentsInParent<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());
    EXPECT_EQ(root->transform()->Find("Mid/None"), nullptr);
}

TEST_F(LifecycleTest, HookExceptionIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    GameObject::Create("A")->AddComponent<Recorder>()->onUpdate = [](Recorder&) {
        throw std::runtime_error("boom");
    };
    GameObject::Create("B")->AddComponent<Recorder>();
    Journal().clear();
    Application::Step(0.001f);
    EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre("boom"));
    EXPECT_THAT(Journal(),
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

} // namespace
} // namespace Engine::Testing
