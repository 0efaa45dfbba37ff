#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "foundation/core/SceneCallbacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Components {
namespace {

using Engine::Application;
using Engine::GameObject;
using ::testing::ElementsAre;

std::vector<std::string> calls;

class Listener : public Engine::Behaviour,
                 public ISceneAwakeListener,
                 public ISceneStartListener,
                 public ISceneDestroyListener {
    ENGINE_TYPE("Tests.Listener")
public:
    bool throws = false;
    void OnSceneAwake() override { Note("awake"); }
    void OnSceneStart() override { Note("start"); }
    void OnSceneDestroy() override {
        Note("destroy");
        calls.back() += SceneCallbacks::IsSceneBeingDestroyed() ? "(tearing down)" : "";
    }

private:
    void Note(const std::string& moment) {
        calls.push_back(name() + " " + moment);
        if (throws) {
            throw std::runtime_error(name() + " failed");
        }
    }
};

class Plain : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Plain")
};

class SceneCallbacksTest : public ::testing::Test {
protected:
    SceneCallbacksTest() {
        calls.clear();
        Engine::SceneManager::AddToBuild("Menu", [](Engine::Scene) {
            auto* a = GameObject::Create("A")->AddComponent<Listener>();
            auto* b = GameObject::Create("B")->AddComponent<Listener>();
            b->throws = true;
            auto* c = GameObject::Create("C")->AddComponent<Listener>();
            auto* plain = GameObject::Create("Plain")->AddComponent<Plain>();
            auto* callbacks = GameObject::Create("Callbacks")->AddComponent<SceneCallbacks>();
            callbacks->sceneAwakes = {a, c};
            callbacks->sceneStarts = {b, c, plain, a};
            callbacks->sceneDestroys = {Engine::Ref<Engine::Component>(), a, a};
        });
        Engine::SceneManager::AddToBuild("Next", [](Engine::Scene) {});
    }
    Engine::Testing::LogCapture log; // outlives the engine: teardown lines are captured too
    Engine::Testing::EngineScope engine;
};

TEST_F(SceneCallbacksTest, MomentsArriveInListOrderAndFailuresAreSkipped) {
    Engine::SceneManager::LoadScene("Menu");
    EXPECT_THAT(calls, ElementsAre("A awake", "C awake"));
    Application::Step(0.01f);
    EXPECT_THAT(calls, ElementsAre("A awake", "C awake", "B start", "C start", "A start"));
    EXPECT_THAT(log.Messages(Engine::LogType::Exception),
                ElementsAre("B failed", "SceneCallbacks: Plain does not implement ISceneStartListener"));
    calls.clear();

    Engine::SceneManager::LoadScene("Next");
    EXPECT_THAT(calls, ElementsAre("A destroy(tearing down)", "A destroy(tearing down)"));
    EXPECT_THAT(log.Messages(Engine::LogType::Exception),
                ElementsAre("B failed", "SceneCallbacks: Plain does not implement ISceneStartListener",
                            "SceneCallbacks: a listener entry is missing"));
    EXPECT_FALSE(SceneCallbacks::IsSceneBeingDestroyed()); // cleared by the scene-loaded notification
}

TEST_F(SceneCallbacksTest, ASecondInstanceRemovesItselfWithoutCallingAnyone) {
    Engine::SceneManager::LoadScene("Menu");
    calls.clear();
    auto* extra = GameObject::Create("Extra")->AddComponent<SceneCallbacks>();
    EXPECT_TRUE(extra->sceneAwakes.empty());
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Duplicate SceneCallbacks found"));
    Application::Step(0.01f);
    EXPECT_THAT(calls, ElementsAre("B start", "C start", "A start"));
}

} // namespace
} // namespace Vorn::Components
