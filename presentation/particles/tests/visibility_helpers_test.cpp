// The small visibility helpers: the ground decal turning a fixed step each frame and hidden off the ground,
// graphics hidden while their switch is on, and a trail cleared when it goes off.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "presentation/particles/VisibilityHelpers.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Gameplay::Other {
namespace {

using Engine::Vector3;

class VisibilityHelpersTest : public Testing::PresentedHeroesWorld {};

// In 200 frames the decal turns 500 degrees, which is more than a full circle. The expected angle
// is therefore wrapped at 360 before it is compared.
TEST_F(VisibilityHelpersTest, TheDecalTurnsTwoAndAHalfDegreesAFrameOnTheGroundAndHidesOffIt) {
    Engine::GameObject* floor = Engine::GameObject::Create("floor");
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    Engine::GameObject* owner = Engine::GameObject::Create("owner");
    // One unit above the floor, well within the ray's reach of 3.
    owner->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* shadow = owner->AddComponent<DynamicSpriteShadowProjector>();
    shadow->rayMaxDistance = 3.0f;
    shadow->raycastInterval = 0.0f;
    shadow->rayLayerMask = Engine::LayerMask(~0);
    Engine::GameObject* decal = Engine::GameObject::Create("decal");
    auto* follow = decal->AddComponent<FollowShadowProjector>();
    follow->projector = shadow;
    follow->rend = decal->AddComponent<Engine::MeshRenderer>();
    Step();
    // The angle after the first step is the reference, so the test does not depend on where the
    // turning starts.
    const float first = follow->EulerRotation().y;
    for (int frame = 1; frame <= 200; ++frame) {
        Step();
        EXPECT_NEAR(follow->EulerRotation().y, std::fmod(first + 2.5f * static_cast<float>(frame), 360.0f),
                    1e-3f);
    }
    EXPECT_TRUE(follow->rend->enabled());
    // Halving the distance each frame leaves nothing measurable of it after 200 frames, so the
    // decal must be at its final height.
    EXPECT_NEAR(decal->transform()->position().y, 0.1f, 1e-3f)
        << "halfway every frame to the ground's offset";
    // At a height of 10 the ray of length 3 finds no ground. Two steps let the miss reach the
    // decal whichever of the two components updates first.
    owner->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    Step();
    Step();
    EXPECT_FALSE(follow->rend->enabled());
}

TEST_F(VisibilityHelpersTest, GraphicsAreOffWhileTheSwitchIsOnAndAGoneOneIsSkipped) {
    Engine::GameObject* canvas = Engine::GameObject::Create("canvas");
    auto* kept = Engine::GameObject::Create("kept", canvas->transform())->AddComponent<Engine::UI::Image>();
    auto* gone = Engine::GameObject::Create("gone", canvas->transform())->AddComponent<Engine::UI::Image>();
    Engine::GameObject* object = Engine::GameObject::Create("switch");
    // The object is off while the list is filled in, so that the switch first goes on with both
    // graphics known.
    object->SetActive(false);
    auto* hider = object->AddComponent<DisableGraphicsOnEnable>();
    hider->graphics = {kept, gone};
    // The list still names this graphic after its object is gone; switching on has to pass over it
    // and reach the other one.
    Engine::Object::DestroyImmediate(gone->gameObject());
    object->SetActive(true);
    EXPECT_FALSE(kept->enabled());
    object->SetActive(false);
    EXPECT_TRUE(kept->enabled());
}

TEST_F(VisibilityHelpersTest, ATrailIsClearedWhenItsObjectGoesOff) {
    Engine::GameObject* object = Engine::GameObject::Create("trail");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    object->AddComponent<ClearTrailRendererOnDisable>()->trailRenderer = trail;
    for (int i = 0; i < 5; ++i) {
        object->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    // The movement must have left points in the trail, or the check for an empty one would prove
    // nothing.
    ASSERT_GT(trail->positionCount(), 0);
    object->SetActive(false);
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
} // namespace Vorn::Gameplay::Other
