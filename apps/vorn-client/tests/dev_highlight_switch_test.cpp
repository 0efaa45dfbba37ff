// Developer builds: the client's switch of the Supers' highlight takes the cinematic and its options object,
// wherever the scene keeps them.

#if VORN_CLIENT_HAS_DEVTOOLS

#include "apps/vorn-client/DevHighlightSwitch.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "presentation/effects/SuperCoolEffect.h"
#include "presentation/effects/SuperCoolEffectOptions.h"

#include <gtest/gtest.h>

namespace Vorn::Client {
namespace {

TEST(DevHighlightSwitchTest, TheCinematicAndItsOptionsGoTogetherOrApart) {
    Engine::Testing::EngineScope engine;
    Engine::Ref<Engine::GameObject> together = Engine::GameObject::Create("SuperCoolEffect");
    together->AddComponent<Gameplay::Other::SuperCoolEffect>();
    together->AddComponent<Gameplay::Other::SuperCoolEffectOptions>();
    Engine::Ref<Engine::GameObject> apart = Engine::GameObject::Create("Options");
    apart->AddComponent<Gameplay::Other::SuperCoolEffectOptions>();
    Engine::Ref<Engine::GameObject> other = Engine::GameObject::Create("Other");
    DevHighlightSwitch highlight;
    highlight.RemoveHighlight();
    Engine::Application::Step(0.02f);
    EXPECT_EQ(together.Get(), nullptr);
    EXPECT_EQ(apart.Get(), nullptr);
    EXPECT_NE(other.Get(), nullptr);
    highlight.RemoveHighlight(); // a scene without one
}

} // namespace
} // namespace Vorn::Client

#endif
