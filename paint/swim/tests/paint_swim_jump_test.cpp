// Jumping in and out of the paint: a hero entering the swim on the grid starts in the air with every jump,
// the first jump leaves along the surface normal but never flatter than 45 degrees and a second one goes
// straight up; jumping out is refused on NoJump points, without jumps, outside own paint and for team 0.

#include "paint/grid/PaintTag.h"
#include "paint/swim/tests/SwimWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

using Engine::Vector3;

/// Where the heroes of one case stand: the floor near the centre, the floor off-centre, the deck.
const std::vector<Vector3>& Placements() {
    static const std::vector<Vector3> feet{{0.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 2.5f}, {10.0f, 2.0f, 0.5f}};
    return feet;
}

struct EntryCase {
    const char* name;
    float tilt; // of every grid normal, from up
    int maxCount;
};

class SwimEntryTest : public SwimWorld, public ::testing::WithParamInterface<EntryCase> {};

// The velocity a jump added in the frame just stepped: the frame's gravity and drag taken back out.
Vector3 TakeOff(const PaintSwim& swim, const Vector3& before, float dt) {
    const Vector3 gravity = Engine::Physics::gravity() * (swim.Airborne().gravityScale * dt);
    return swim.Velocity / (1.0f - dt * PaintSwimAirborne::DragFactor) - gravity - before;
}

TEST_P(SwimEntryTest, StartsAirborneOnTheSurfaceWithEveryJumpAndLeavesAlongTheNormal) {
    const EntryCase& row = GetParam();
    Settings().jump.maxCount = row.maxCount;
    Painting::PaintGrid* grid = BakeTwoLevels(Tilted(row.tilt));
    PaintAll(*grid, 1);
    std::vector<Swimmer> swimmers;
    for (std::size_t i = 0; i < Placements().size(); ++i) {
        swimmers.push_back(Standing(static_cast<std::uint8_t>(i + 1), 1, Placements()[i]));
        ASSERT_NE(swimmers.back().swim, nullptr);
    }
    std::vector<Swimmer*> all;
    for (Swimmer& each : swimmers) {
        all.push_back(&each);
    }
    StepFor(0.5f);
    Request(all, PaintWeapon::Swim);
    for (const Swimmer& each : swimmers) {
        EXPECT_EQ(each.swim->State(), &each.swim->Airborne());
        EXPECT_EQ(each.swim->Airborne().currentMaxJumpsCount, row.maxCount);
        EXPECT_FALSE(each.hero->Body.PhysicsParent->gameObject()->activeSelf());
        EXPECT_TRUE(each.hero->Body.Pelvis.rigid->isKinematic());
        EXPECT_TRUE(each.swim->colliders.front()->enabled());
    }
    ASSERT_TRUE(StepUntilSwimming(all));
    StepFor(0.2f);

    const float expected = std::max(0.0f, row.tilt - 45.0f);
    std::vector<Vector3> before;
    for (Swimmer& each : swimmers) {
        before.push_back(each.swim->Velocity);
        PressJump(*each.hero);
    }
    Step();
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        const PaintSwim& swim = *swimmers[i].swim;
        ASSERT_EQ(swim.State(), &swim.Airborne()) << i;
        const Vector3 jump = TakeOff(swim, before[i], Frame);
        EXPECT_GT(jump.y, 1.0f) << i;
        EXPECT_NEAR(Degrees(jump, Vector3::up), expected, 1.0f) << i;
        if (expected > 1.0f) {
            EXPECT_GT(jump.z, 0.0f) << i; // towards the normal's side
        }
        EXPECT_EQ(swim.Airborne().currentMaxJumpsCount, row.maxCount - 1) << i;
    }

    if (row.maxCount < 2) {
        return;
    }
    StepFor(3.0f * Frame); // the button up again and past the next jump's delay
    before.clear();
    for (Swimmer& each : swimmers) {
        ASSERT_EQ(each.swim->State(), &each.swim->Airborne());
        before.push_back(each.swim->Velocity);
        PressJump(*each.hero);
    }
    Step();
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        const Vector3 jump = TakeOff(*swimmers[i].swim, before[i], Frame);
        EXPECT_GT(jump.y, 1.0f) << i;
        EXPECT_NEAR(Degrees(jump, Vector3::up), 0.0f, 1.0f) << i;
        EXPECT_EQ(swimmers[i].swim->Airborne().currentMaxJumpsCount, row.maxCount - 2) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Normals, SwimEntryTest,
                         ::testing::Values(EntryCase{"FlatTwoJumps", 0.0f, 2},
                                           EntryCase{"Tilted30", 30.0f, 2},
                                           EntryCase{"Tilted70OneJump", 70.0f, 1},
                                           EntryCase{"SidewaysThreeJumps", 90.0f, 3}),
                         Super::Testing::CaseName<EntryCase>);

class SwimFromAboveTest : public SwimWorld, public ::testing::WithParamInterface<float> {};

// On a ledge above the painted floor (the ledge itself is no paint surface) the hero is in the air for
// the grid: no jumps until it has landed in the paint.
TEST_P(SwimFromAboveTest, EnteringAboveTheSurfaceGivesNoJumpsUntilLanding) {
    const float height = GetParam();
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, 1);
    const std::vector<Vector3> ledges{{-3.0f, height, -3.0f}, {3.0f, height, 2.5f}};
    std::vector<Swimmer> swimmers;
    for (std::size_t i = 0; i < ledges.size(); ++i) {
        Engine::GameObject* ledge = Engine::GameObject::Create("ledge");
        ledge->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        ledge->transform()->SetPosition({ledges[i].x, height * 0.5f, ledges[i].z});
        ledge->AddComponent<Engine::BoxCollider>()->SetSize({1.5f, height, 1.5f});
        swimmers.push_back(Standing(static_cast<std::uint8_t>(i + 1), 1, ledges[i]));
        ASSERT_NE(swimmers.back().swim, nullptr);
    }
    std::vector<Swimmer*> all;
    for (Swimmer& each : swimmers) {
        all.push_back(&each);
    }
    StepFor(0.5f);
    Request(all, PaintWeapon::Swim);
    for (Swimmer& each : swimmers) {
        EXPECT_EQ(each.swim->State(), &each.swim->Airborne());
        EXPECT_EQ(each.swim->Airborne().currentMaxJumpsCount, 0);
        PressJump(*each.hero);
    }
    Step();
    for (const Swimmer& each : swimmers) {
        EXPECT_LE(each.swim->Velocity.y, 0.0f);
    }
    ASSERT_TRUE(StepUntilSwimming(all));
    Step(); // the first frame in the paint snaps the body onto the surface
    for (const Swimmer& each : swimmers) {
        EXPECT_EQ(each.swim->State(), &each.swim->Swim());
        EXPECT_NEAR(each.swim->transform()->position().y, 0.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ledges, SwimFromAboveTest, ::testing::Values(1.5f, 2.5f));

struct JumpOutCase {
    const char* name;
    std::uint8_t team;  // of the heroes
    std::uint8_t paint; // of every point (0: unpainted)
    bool noJump;        // every point tagged NoJump
    int maxCount;
    bool jumpsOut;
};

class SwimJumpOutTest : public SwimWorld, public ::testing::WithParamInterface<JumpOutCase> {};

TEST_P(SwimJumpOutTest, JumpsOutOnlyFromAllowedSwimmableGround) {
    const JumpOutCase& row = GetParam();
    Settings().jump.maxCount = row.maxCount;
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, row.paint);
    if (row.noJump) {
        TagAll(*grid, Painting::PaintTag::NoJump);
    }
    std::vector<Swimmer> swimmers;
    for (std::size_t i = 0; i < Placements().size(); ++i) {
        swimmers.push_back(Standing(static_cast<std::uint8_t>(i + 1), row.team, Placements()[i]));
        ASSERT_NE(swimmers.back().swim, nullptr);
    }
    std::vector<Swimmer*> all;
    for (Swimmer& each : swimmers) {
        all.push_back(&each);
    }
    StepFor(0.5f);
    Request(all, PaintWeapon::Swim);
    ASSERT_TRUE(StepUntilSwimming(all));
    StepFor(0.2f);
    for (Swimmer& each : swimmers) {
        PressJump(*each.hero);
    }
    Step();
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        PaintSwim& swim = *swimmers[i].swim;
        if (row.jumpsOut) {
            EXPECT_EQ(swim.State(), &swim.Airborne()) << i;
            EXPECT_GT(swim.Velocity.y, 1.0f) << i;
        } else {
            EXPECT_EQ(swim.State(), &swim.Swim()) << i;
            EXPECT_LT(swim.Velocity.y, 1.0f) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ground, SwimJumpOutTest,
                         ::testing::Values(JumpOutCase{"OwnPaint", 1, 1, false, 2, true},
                                           JumpOutCase{"NoJumpPoints", 1, 1, true, 2, false},
                                           JumpOutCase{"NoJumps", 1, 1, false, 0, false},
                                           JumpOutCase{"Unpainted", 1, 0, false, 2, false},
                                           JumpOutCase{"OpponentPaint", 1, 2, false, 2, false},
                                           JumpOutCase{"TeamZeroOnUnpainted", 0, 0, false, 2, false}),
                         Super::Testing::CaseName<JumpOutCase>);

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
