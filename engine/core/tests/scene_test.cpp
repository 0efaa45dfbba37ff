#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/tests/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        Journal().clear();
        SceneManager::AddToBuild("First", [](Scene) {
            GameObject::Create("Stays")->AddComponent<Recorder>();
            GameObject::Create("Goes")->AddComponent<Recorder>();
        });
        SceneManager::AddToBuild("Second",
                                 [](Scene) { GameObject::Create("New")->AddComponent<Recorder>(); });
        SceneManager::sceneLoading() += loading;
        SceneManager::sceneLoaded() += loaded;
        SceneManager::activeSceneChanged() += changed;
    }
    ~SceneTest() override {
        SceneManager::sceneLoading() -= loading;
        SceneManager::sceneLoaded() -= loaded;
        SceneManager::activeSceneChanged() -= changed;
    }
    EngineScope engine;
    Action<std::string> loading = [](const std::string& name) { Journal().push_back("loading " + name); };
    Action<Scene, LoadSceneMode> loaded = [](Scene s, LoadSceneMode) {
        Journal().push_back("loaded " + s.name());
    };
    Action<Scene, Scene> changed = [](Scene, Scene s) { Journal().push_back("active " + s.name()); };
};

TEST_F(SceneTest, LoadWakesTheNewSceneAndStartsItNextFrame) {
    SceneManager::LoadScene("First", [] { Journal().push_back("completed"); });
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_THAT(Journal(), ElementsAre("loading First", "Stays.Awake", "Stays.OnEnable", "Goes.Awake",
                                       "Goes.OnEnable", "loaded First", "active First", "completed"));
    Journal().clear();
    Application::Step(0.01f);
    EXPECT_EQ(Journal().front(), "Stays.Start");
}

TEST_F(SceneTest, LoadDestroysAllButPersistentAndHiddenObjects) {
    SceneManager::LoadScene(0);
    Object::DontDestroyOnLoad(GameObject::Find("Stays"));
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetHideFlags(HideFlags::HideAndDontSave);
    Ref<GameObject> hiddenRef(hidden);
    Journal().clear();
    SceneManager::LoadScene("Second");
    EXPECT_THAT(Journal(), ElementsAre("loading Second", "Goes.OnDisable", "Goes.OnDestroy", "New.Awake",
                                       "New.OnEnable", "loaded Second", "active Second"));
    EXPECT_NE(GameObject::Find("Stays"), nullptr);
    EXPECT_EQ(GameObject::Find("Stays")->scene(), SceneManager::PersistentScene());
    EXPECT_TRUE(hiddenRef);
    EXPECT_EQ(GameObject::Find("Goes"), nullptr);
}

TEST_F(SceneTest, ObjectsWhoseHideFlagsIncludeDontSaveSurviveLoads) {
    struct Case {
        HideFlags flags;
        bool survives;
    };
    const std::vector<Case> cases = {
        {HideFlags::HideAndDontSave, true},
        {HideFlags::DontSave, true},
        {HideFlags::DontSave | HideFlags::NotEditable, true},
        {HideFlags::HideInHierarchy, false},
        {HideFlags::DontSaveInBuild, false},
        {HideFlags::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        SceneManager::LoadScene("First");
        GameObject* object = GameObject::Create("Flagged");
        object->SetHideFlags(c.flags);
        Ref<GameObject> ref(object);
        SceneManager::LoadScene("Second");
        EXPECT_EQ(static_cast<bool>(ref), c.survives);
        if (ref) {
            Object::DestroyImmediate(object);
        }
    }
}

TEST_F(SceneTest, AnObjectMovedBackFromThePersistentSceneDiesWithTheNextLoad) {
    SceneManager::LoadScene("First");
    GameObject* stays = GameObject::Find("Stays");
    Object::DontDestroyOnLoad(stays);
    SceneManager::MoveGameObjectToScene(stays, SceneManager::GetActiveScene());
    SceneManager::LoadScene("Second");
    EXPECT_EQ(GameObject::Find("Stays"), nullptr);
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEnd) {
    GameObject::Create("A")->AddComponent<Recorder>()->onUpdate = [](Recorder&) {
        SceneManager::LoadScene("Second");
    };
    Journal().clear();
    Application::Step(0.01f);
    EXPECT_THAT(Journal(),
                ElementsAre("A.Start", "A.Update", "A.LateUpdate", "loading Second", "A.OnDisable",
                            "A.OnDestroy", "New.Awake", "New.OnEnable", "loaded Second", "active Second"));
}

TEST_F(SceneTest, BuildListQueries) {
    LogCapture log;
    EXPECT_TRUE(SceneManager::SceneExists("Second"));
    EXPECT_FALSE(SceneManager::SceneExists("Third"));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    SceneManager::LoadScene("Third");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(SceneTest, DontDestroyOnLoadOnlyTakesRoots) {
    LogCapture log;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    Object::DontDestroyOnLoad(child);
    EXPECT_THAT(
        log.Messages(LogType::Warning),
        ElementsAre("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects."));
    EXPECT_NE(child->scene(), SceneManager::PersistentScene());
}

} // namespace
} // namespace Engine::Testing
