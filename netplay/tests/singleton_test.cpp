// The networked scene singleton: bound at first access, a second instance destroys itself.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netplay/NetworkSingleton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

// Counts its own awakenings, which tells an instance that came alive from one that was refused.
class SplatBoard : public NetworkSingleton<SplatBoard> {
    ENGINE_TYPE("Tests.SplatBoard")
public:
    int awoken = 0;

protected:
    void OnAwake() override { ++awoken; }
};

TEST(NetworkSingleton, BindsOnFirstAccessAndRefusesASecondInstance) {
    Engine::Testing::EngineScope engine;
    EXPECT_FALSE(SplatBoard::HasInstanceCheck());
    auto* first = Engine::GameObject::Create("Board")->AddComponent<SplatBoard>();
    EXPECT_EQ(first->awoken, 1);
    EXPECT_FALSE(SplatBoard::HasInstance); // not bound before it is asked for
    // Inst is the access that binds; creating the component alone left HasInstance false.
    EXPECT_EQ(SplatBoard::Inst(), first);

    auto* second = Engine::GameObject::Create("Second")->AddComponent<SplatBoard>();
    EXPECT_TRUE(second->IsBeingDestroyed());
    // The refusal comes before OnAwake, so the second board never runs its own start-up code.
    EXPECT_EQ(second->awoken, 0);
    // The step lets the pending destruction go through, which must not unbind the first board.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(SplatBoard::Inst(), first);

    Engine::Object::DestroyImmediate(first->gameObject());
    // Destroying the bound board clears the flag at once, and Inst then returns null instead of
    // making a new one.
    EXPECT_FALSE(SplatBoard::HasInstance);
    EXPECT_EQ(SplatBoard::Inst(), nullptr);
}

} // namespace
} // namespace Vorn::Networking
