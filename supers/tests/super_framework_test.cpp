// The Super base: its wire state, the energy consumers, readiness and the spawner.

#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Super {
namespace {

class SuperFrameworkTest : public Testing::SuperWorld {};

TEST_F(SuperFrameworkTest, AHeroStandsReadyInTheWorld) {
    Character::Hero* hero = HeroAt(1, 1, "h_alien", {0.0f, 0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->IsReady());
    EXPECT_EQ(SuperOf(hero), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Super
