// A jump out of the paint tops out at the set height whatever came before: the fall that brought the
// swimmer into the paint leaves a stronger gravity behind, which the jump must not take for its own.

#include "engine/physics/BoxCollider.h"
#include "paint/swim/tests/SwimWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

using Engine::Vector3;

class SwimApexTest : public SwimWorld, public ::testing::WithParamInterface<float> {};

TEST_P(SwimApexTest, AJumpOutAfterAFallReachesTheSetHeight) {
    const float fall = GetParam();
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, 1);
    const std::vector<Vector3> spots{{-3.0f, fall, -3.0f}, {3.0f, fall, 2.5f}, {0.5f, fall, 4.0f}};
    std::vector<Swimmer> swimmers;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (fall > 0.0f) {
            Engine::GameObject* ledge = Engine::GameObject::Create("apex ledge");
            ledge->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
            ledge->transform()->SetPosition({spots[i].x, fall * 0.5f, spots[i].z});
            ledge->AddComponent<Engine::BoxCollider>()->SetSize({1.5f, fall, 1.5f});
        }
        swimmers.push_back(Standing(static_cast<std::uint8_t>(i + 1), 1, spots[i]));
        ASSERT_NE(swimmers.back().swim, nullptr);
    }
    std::vector<Swimmer*> all;
    for (Swimmer& each : swimmers) {
        all.push_back(&each);
    }
    StepFor(0.5f);
    Request(all, PaintWeapon::Swim);
    ASSERT_TRUE(StepUntilSwimming(all, 4.0f));
    StepFor(0.2f);

    for (Swimmer& each : swimmers) {
        each.hero->Input().Jump.Press(2.0f); // held through the rise
    }
    std::vector<float> apex(swimmers.size(), 0.0f);
    for (int frame = 0; frame < static_cast<int>(1.5f / Frame); ++frame) {
        Step();
        for (std::size_t i = 0; i < swimmers.size(); ++i) {
            apex[i] = std::max(apex[i], swimmers[i].swim->OriginPos.y);
        }
    }
    const float height = Settings().jump.height;
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        // The air's drag and the frame steps take up to a quarter off the ideal rise.
        EXPECT_NEAR(apex[i], height, 0.25f * height) << "swimmer " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(FallLengths, SwimApexTest, ::testing::Values(0.0f, 1.5f, 3.0f));

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
