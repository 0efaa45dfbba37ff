// The free chicken's highlight: shown exactly while its shadow projects and no side owns it, refreshed
// every tenth frame, and gone on a headless server.

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/SpriteShadowProjector.h"
#include "hero/ChickenObject.h"
#include "presentation/effects/ChickenRendering.h"

#include <gtest/gtest.h>
#include <ostream>

namespace Vorn::Gameplay {
namespace {

// One combination of ground and owner. Owner 0 means that no side holds the chicken; the highlight
// needs both owner 0 and ground below.
struct HighlightCase {
    const char* name;
    bool projecting; // the shadow has ground below
    std::uint32_t owner;
    bool shown;
};

std::ostream& operator<<(std::ostream& out, const HighlightCase& row) {
    return out << row.name;
}

// The engine scope is a member, so each case starts with a fresh engine and leaves no objects to
// the next.
class ChickenHighlight : public ::testing::TestWithParam<HighlightCase> {
protected:
    Engine::Testing::EngineScope engine;
};

TEST_P(ChickenHighlight, ShowsForAFreeChickenOnTheGround) {
    const HighlightCase& row = GetParam();
    Engine::GameObject* object = Engine::GameObject::Create("chicken");
    // The chicken floats 0.5 m above the ground's top, which is at y 0: the box is centred at -0.5
    // and is 1 m high.
    object->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    auto* chicken = object->AddComponent<ChickenObject>();
    chicken->SetOwnerId(row.owner);
    Engine::GameObject* ground = Engine::GameObject::Create("ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    // The ground object is there in every case, but without a collider the projector's ray has
    // nothing to hit, which makes the "in the air" row.
    if (row.projecting) {
        ground->AddComponent<Engine::BoxCollider>()->SetSize({10.0f, 1.0f, 10.0f});
    }
    Engine::GameObject* fx = Engine::GameObject::Create("fx", object->transform());
    auto* circle = fx->AddComponent<Engine::MeshRenderer>();
    auto* shadow = fx->AddComponent<Components::SpriteShadowProjector>();
    shadow->shadowRenderer = fx->AddComponent<Engine::SpriteRenderer>();
    // All bits set, so the ray accepts the ground on whatever layer it is.
    shadow->rayLayerMask = Engine::LayerMask(~0);
    auto* rendering = fx->AddComponent<ChickenRendering>();
    rendering->highlightCircle = circle;
    rendering->shadow = shadow;
    rendering->chicken = chicken;
    // The circle starts in the opposite of the expected state, so the test passes only if a
    // refresh really sets it.
    circle->SetEnabled(!row.shown);
    // Two full refresh periods guarantee at least one refresh, wherever within a period the
    // component starts counting.
    for (int i = 0; i < 2 * ChickenRendering::RefreshFrames; ++i) {
        Engine::Application::Step(0.02f);
    }
    EXPECT_EQ(shadow->IsProjecting(), row.projecting);
    EXPECT_EQ(circle->enabled(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChickenHighlight,
                         ::testing::Values(HighlightCase{"free on the ground", true, 0, true},
                                           HighlightCase{"in a base", true, 1, false},
                                           HighlightCase{"in the air", false, 0, false}));

// The graphics device is switched off before the component is added, so it meets the headless
// state from its first frame. Afterwards the flag is switched back on, because it is global to the
// application.
TEST(ChickenHighlightHeadless, AHeadlessServerRemovesThePresentation) {
    Engine::Testing::EngineScope engine;
    Engine::Application::SetGraphicsDeviceAvailable(false);
    Engine::GameObject* fx = Engine::GameObject::Create("fx");
    fx->AddComponent<ChickenRendering>();
    Engine::Application::Step(0.02f);
    Engine::Application::SetGraphicsDeviceAvailable(true);
    EXPECT_TRUE(Engine::FindObjectsOfType<ChickenRendering>(true).empty());
}

} // namespace
} // namespace Vorn::Gameplay
