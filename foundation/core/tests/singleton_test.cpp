#include "engine/core/Application.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "foundation/core/DontDestroyOnLoad.h"
#include "foundation/core/MonoDontDestroySingleton.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/MonoSingletonCreatable.h"
#include "foundation/core/ScriptableSingleton.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/StaticCoroutine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::LogType;
using Engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

int awakes = 0;

class Manager : public MonoSingleton<Manager> {
    ENGINE_TYPE("Tests.Manager")
public:
    void MarkDying() { isBeingDestroyed = true; }

protected:
    void OnAwake() override { ++awakes; }
};

class Persistent : public MonoDontDestroySingleton<Persistent> {
    ENGINE_TYPE("Tests.Persistent")
public:
    static inline int events = 0;
    static inline Engine::ClassEvent<> ping;

protected:
    void OnAwake() override {
        ++awakes;
        ping += Engine::Action<>::Bind<&Persistent::OnPing>(this);
    }
    void OnDestroy() override {
        ping -= Engine::Action<>::Bind<&Persistent::OnPing>(this);
        MonoDontDestroySingleton<Persistent>::OnDestroy();
    }

private:
    void OnPing() { ++events; }
};

class Made : public MonoSingletonCreatable<Made> {
    ENGINE_TYPE("Tests.Made")
public:
    int initialisations = 0;

protected:
    void OnSingletonInitialize() override { ++initialisations; }
};

class Settings : public ScriptableSingleton<Settings> {
    ENGINE_TYPE("Tests.Settings")
};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        awakes = 0;
        Persistent::events = 0;
    }
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
};

TEST_F(SingletonTest, MissingInstanceIsNullWithoutAnError) {
    EXPECT_EQ(Manager::Inst(), nullptr);
    EXPECT_FALSE(Manager::HasInstanceCheck());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SingletonTest, CopiesMadeBeforeTheFirstAccessBothLiveAndTheFirstIsBound) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    GameObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(awakes, 2);
    EXPECT_EQ(Manager::Inst(), first);
    Application::Step(0.01f);
    EXPECT_NE(GameObject::Find("Second"), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SingletonTest, CopyMadeWhileBoundRemovesItselfWithoutItsHook) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Inst(), first);
    GameObject::Create("Late")->AddComponent<Manager>();
    EXPECT_EQ(awakes, 1);
    Application::Step(0.01f);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
}

TEST_F(SingletonTest, DestroyedInstanceUnbindsAndTheNextAccessFindsTheOtherCopy) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    auto* second = GameObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Inst(), first);
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Inst(), second);
}

TEST_F(SingletonTest, LiveCopiesMetWhileADyingInstanceIsBoundAreReported) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    GameObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Inst(), first);
    // A bound instance that is being destroyed makes the search run, and the live copy is reported only.
    first->MarkDying();
    EXPECT_TRUE(Manager::HasInstanceCheck());
    EXPECT_EQ(Manager::Inst(), first);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("More than one Singleton instance is found Manager : Second"));
}

TEST_F(SingletonTest, PersistentSingletonPlacedInTwoScenesKeepsOneInstanceAndOneSubscription) {
    auto build = [](Engine::Scene) { GameObject::Create("Keeper")->AddComponent<Persistent>(); };
    SceneManager::AddToBuild("One", build);
    SceneManager::AddToBuild("Two", build);
    SceneManager::LoadScene("One");
    SceneManager::LoadScene("Two");
    Application::Step(0.01f);
    EXPECT_EQ(Engine::FindObjectsOfType<Persistent>().size(), 1u);
    EXPECT_EQ(awakes, 1);
    Persistent::ping.Invoke();
    EXPECT_EQ(Persistent::events, 1);
    EXPECT_EQ(Persistent::Inst()->gameObject()->scene(), SceneManager::PersistentScene());
}

TEST_F(SingletonTest, CreatableSingletonMakesItsObjectOnceAndInitialisesOnce) {
    Made* made = Made::Inst();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "[Made]");
    EXPECT_EQ(Made::Inst(), made);
    EXPECT_EQ(made->initialisations, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<Made>().size(), 1u);
    EXPECT_TRUE(Made::HasInstance());
}

TEST_F(SingletonTest, PlacedCreatableCopiesAfterTheFirstRemoveThemselves) {
    auto* first = GameObject::Create("A")->AddComponent<Made>();
    GameObject::Create("B")->AddComponent<Made>();
    Application::Step(0.01f);
    EXPECT_EQ(Made::Inst(), first);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(first->initialisations, 1);
}

TEST_F(SingletonTest, SettingsAssetAndPlainSingleton) {
    EXPECT_EQ(Settings::Inst(), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("No settings asset is loaded : Tests.Settings"));
    auto* asset = Engine::ScriptableObject::CreateInstance<Settings>();
    EXPECT_EQ(Settings::Inst(), asset);

    struct Counter {
        int value = 0;
    };
    Singleton<Counter>::Inst()->value = 3;
    EXPECT_EQ(Singleton<Counter>::Inst()->value, 3);
    Singleton<Counter>::Reset();
    EXPECT_EQ(Singleton<Counter>::Inst()->value, 0);
}

class PersistenceRootTest : public SingletonTest {
protected:
    PersistenceRootTest() {
        for (const char* name : {"Audio", "Backend", "Canvas"}) {
            templates.push_back(GameObject::CreateTemplate(name));
        }
        auto build = [this](Engine::Scene) {
            auto* object = GameObject::Create("Root");
            object->SetActive(false);
            auto* root = object->AddComponent<DontDestroyOnLoad>();
            for (auto* t : templates) {
                root->prefabs.emplace_back(t);
            }
            object->SetActive(true);
        };
        SceneManager::AddToBuild("Menu", build);
        SceneManager::AddToBuild("Arena", build);
        SceneManager::AddToBuild("Empty", [](Engine::Scene) {});
    }

    std::vector<std::string> ChildrenOfRoot() const {
        std::vector<std::string> names;
        auto* root = DontDestroyOnLoad::Inst();
        for (int i = 0; root != nullptr && i < root->transform()->childCount(); ++i) {
            names.push_back(root->transform()->GetChild(i)->name());
        }
        return names;
    }

    std::vector<GameObject*> templates;
};

TEST_F(PersistenceRootTest, RootMakesItsTemplatesOnceAcrossScenes) {
    SceneManager::LoadScene("Menu");
    EXPECT_THAT(ChildrenOfRoot(), ElementsAre("Audio", "Backend", "Canvas"));
    SceneManager::LoadScene("Arena");
    Application::Step(0.01f);
    EXPECT_EQ(Engine::FindObjectsOfType<DontDestroyOnLoad>().size(), 1u);
    EXPECT_THAT(ChildrenOfRoot(), ElementsAre("Audio", "Backend", "Canvas"));
}

TEST_F(PersistenceRootTest, RemoveAllThenALoadEndsTheRootAndTheNewSceneTakesOver) {
    SceneManager::LoadScene("Menu");
    DontDestroyOnLoad::RemoveAll();
    SceneManager::LoadScene("Empty");
    EXPECT_EQ(DontDestroyOnLoad::Inst(), nullptr);
    EXPECT_EQ(GameObject::Find("Backend"), nullptr);
    SceneManager::LoadScene("Arena");
    EXPECT_THAT(ChildrenOfRoot(), ElementsAre("Audio", "Backend", "Canvas"));
}

Engine::Routine Twice(int* counter) {
    ++*counter;
    co_await Engine::NextFrame{};
    ++*counter;
}

TEST_F(PersistenceRootTest, StaticCoroutineHostIsHiddenAndSurvivesLoads) {
    int counter = 0;
    StaticCoroutine::Start(Twice(&counter));
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(StaticCoroutine::Inst()->gameObject()->hideFlags(), Engine::HideFlags::HideAndDontSave);
    SceneManager::LoadScene("Empty");
    Application::Step(0.01f);
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(StaticCoroutine::HasInstance());
}

} // namespace
} // namespace SharedUtility
