// Friends, teams and rooms as the backend manager sets them up and tears them down on its object.

#include "EndToEndFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace Vorn::Networking {
namespace {

class ManagerSocialTest : public Testing::EndToEndFixture {};

TEST_F(ManagerSocialTest, SignedInManagerFollowsTeamAndSceneAndItsModulesLeaveWithIt) {
    const std::size_t sceneListeners = Engine::SceneManager::activeSceneChanged().Count();
    StoreEndpoint();
    LumioManager* manager = MakeSigningInManager("social-manager");
    Engine::Object::DontDestroyOnLoad(manager->gameObject());
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));

    manager->Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return manager->Teams.Current != nullptr; }));
    EXPECT_EQ(manager->Friends.MyStatus.groupState, Lumio::Custom::GroupState::InTeam);

    Engine::SceneManager::AddToBuild("MainMenu", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("MainMenu");
    Engine::Application::Step(0.02f);
    EXPECT_EQ(manager->Friends.MyStatus.gameState, Lumio::Custom::GameState::InMenu);
    // Signed in, so the change went out at once.
    EXPECT_FALSE(manager->Friends.MyStatus.IsUpdated);

    // The scene notification must not reach modules of a manager that is gone.
    Engine::Object::DestroyImmediate(manager->gameObject());
    Engine::SceneManager::LoadScene("MainMenu");
    Engine::Application::Step(0.02f);
    EXPECT_EQ(Engine::SceneManager::activeSceneChanged().Count(), sceneListeners);
}

} // namespace
} // namespace Vorn::Networking
