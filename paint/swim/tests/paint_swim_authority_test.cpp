// Swimming runs where the authority runs: a loopback client's copy of the weapon drops its swimming
// controller and only follows the state, while a host's one shared copy swims.

#include "paint/swim/tests/SwimWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

class SwimAuthorityTest : public SwimWorld {
protected:
    static bool HasSwim(const PaintWeapon& weapon) {
        return !weapon.gameObject()->GetComponentsInChildren<PaintSwim>(true).empty();
    }
};

TEST_F(SwimAuthorityTest, AClientCopyDropsItsSwimmingAndFollowsTheState) {
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, 1);
    Connect(a);
    Swimmer swimmer = Standing(1, 1, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(swimmer.swim, nullptr);
    PaintWeapon* copy = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return (copy = CopyOn<PaintWeapon>(a, swimmer.weapon->netId())) != nullptr; }));
    StepFor(0.5f);
    EXPECT_FALSE(HasSwim(*copy));
    EXPECT_TRUE(HasSwim(*swimmer.weapon));

    Request({&swimmer}, PaintWeapon::Swim);
    ASSERT_TRUE(StepUntil([&] { return copy->State() == PaintWeapon::Swim; }));
    EXPECT_TRUE(StepUntilSwimming({&swimmer}));
}

TEST_F(SwimAuthorityTest, AHostsSharedCopySwims) {
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, 1);
    BecomeHost();
    Swimmer swimmer = Standing(1, 1, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(swimmer.swim, nullptr);
    ASSERT_TRUE(swimmer.weapon->isServer() && swimmer.weapon->isClient());
    StepFor(0.5f);
    EXPECT_TRUE(HasSwim(*swimmer.weapon));
    Request({&swimmer}, PaintWeapon::Swim);
    EXPECT_EQ(swimmer.swim->State(), &swimmer.swim->Airborne());
    EXPECT_TRUE(StepUntilSwimming({&swimmer}));
}

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
