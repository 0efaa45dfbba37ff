// The small arena visuals: textures that scroll and stretch only where the match is shown, lines between
// objects, objects turning at a constant rate, and wheels that turn with their vehicle.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/RawImage.h"
#include "match/tests/MatchWorld.h"
#include "presentation/effects/AnimateUVTexture.h"
#include "presentation/effects/ScrollUVTexture.h"
#include "presentation/effects/TransformVisuals.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Compares axis by axis, so a failure tells which component is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ArenaVisualsTest : public Testing::MatchWorld {};

// Listen alone gives a server without a client, where the offset must stand still; Connect then
// brings the client that lets it move.
TEST_F(ArenaVisualsTest, TheTextureMovesOnlyWithAClientAndOnTheRenderersOwnMaterial) {
    Listen();
    auto shared = Engine::Material::Create("Water", Engine::Shader::Find("Vorn/Hero"));
    Engine::GameObject* object = Engine::GameObject::Create("water");
    object->SetActive(false);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto* animator = object->AddComponent<AnimateUVTexture>();
    animator->textureProperty = "_MainTex";
    animator->animateOffset = true;
    // This line through (0, 0) and (1, 1) returns its input, so the texture's x offset can be
    // compared directly with offsetTime.
    animator->offsetX = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    animator->offsetSpeed = 2.0f;
    object->SetActive(true);

    Step();
    EXPECT_EQ(animator->offsetTime, 0.0f);
    Connect(a);
    // Read after connecting, so time that passes during the connection does not count against the
    // one step measured below.
    const float before = animator->offsetTime;
    Step();
    EXPECT_NEAR(animator->offsetTime, before + 2.0f * Frame, 1e-5f);
    ASSERT_NE(animator->Material(), nullptr);
    // The animation writes to a copy. Had it used the shared material, every renderer with that
    // material would move, and the shared offset below would not be zero.
    EXPECT_NE(animator->Material(), shared);
    EXPECT_NEAR(animator->Material()->GetTextureOffset("_MainTex").x, animator->offsetTime, 1e-5f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex").x, 0.0f);
}

TEST_F(ArenaVisualsTest, TexturesScrollOnlyWhereAClientRunsAndRawImagesAlways) {
    Listen();
    Engine::GameObject* water = Engine::GameObject::Create("water");
    water->SetActive(false);
    auto shared = Engine::Material::Create("Water", Engine::Shader::Find("Vorn/Hero"));
    // A start offset other than zero shows that scrolling continues from the material's own
    // offset. It is picked up on activation, before any step.
    shared->SetTextureOffset("_MainTex", {0.5f, 0.0f});
    water->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto* scroll = water->AddComponent<ScrollUVTexture>();
    scroll->textureProperty = "_MainTex";
    water->SetActive(true);
    EXPECT_EQ(scroll->offset, Engine::Vector2(0.5f, 0.0f));

    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(scroll->offset, Engine::Vector2(0.5f, 0.0f));
    Connect(a);
    const Engine::Vector2 before = scroll->offset;
    Step();
    // With the direction left at its default, y advances by one unit a second and so by Frame in
    // one step.
    EXPECT_NEAR(scroll->offset.y, before.y + Frame, 1e-5f);
    EXPECT_NEAR(scroll->Material()->GetTextureOffset("_MainTex").y, scroll->offset.y, 1e-5f);

    Engine::GameObject* panel = Engine::GameObject::Create("panel");
    panel->SetActive(false);
    auto* image = panel->AddComponent<Engine::UI::RawImage>();
    // A width and height other than 1 would reveal a scroll that rebuilds the whole rectangle when
    // it should move only its corner.
    image->SetUVRect({0.0f, 0.0f, 2.0f, 3.0f});
    auto* raw = panel->AddComponent<ScrollUVTextureRawImage>();
    raw->scrollDirection = {1.0f, -1.0f};
    panel->SetActive(true);
    // One step is enough here, and the direction's sign carries through: x gains Frame and y loses
    // it.
    Step();
    EXPECT_NEAR(image->uvRect().x, Frame, 1e-5f);
    EXPECT_NEAR(image->uvRect().y, -Frame, 1e-5f);
    EXPECT_EQ(image->uvRect().width, 2.0f);
    EXPECT_EQ(image->uvRect().height, 3.0f);
}

TEST_F(ArenaVisualsTest, ALineJoinsTwoObjectsAndTurnsFollowTheFrameTime) {
    Engine::GameObject* from = Engine::GameObject::Create("from");
    Engine::GameObject* to = Engine::GameObject::Create("to");
    to->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    Engine::GameObject* object = Engine::GameObject::Create("line");
    object->SetActive(false);
    auto* line = object->AddComponent<Engine::LineRenderer>();
    auto* draw = object->AddComponent<DrawLineBetweenTransforms>();
    draw->fromTransform = from->transform();
    draw->toTransform = to->transform();
    auto* spin = object->AddComponent<ConstantTransformRotation>();
    // The null entry must be skipped without stopping the turn of the targets around it.
    spin->targets = {from->transform(), nullptr};
    spin->eulerAngles = {0.0f, 90.0f, 0.0f};
    object->SetActive(true);
    // No step has run yet, so the line has to be drawn on activation.
    ExpectNear(line->GetPosition(1), {0.0f, 0.0f, 3.0f});

    to->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    // Ten steps of 0.05 s make the half second that the turn below is measured over, and the line
    // has to follow the moved end as well.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    ExpectNear(line->GetPosition(1), {1.0f, 0.0f, 0.0f});
    // Half a second at 90 degrees a second.
    ExpectNear(from->transform()->forward(), Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f) * Vector3::forward);
}

// The wheels turn 360 degrees a metre, so a quarter metre gives 90. The sign comes from the
// direction of travel relative to the vehicle, and only the backward move turns them the other
// way.
TEST_F(ArenaVisualsTest, WheelsTurnWithTheDistanceAndBackwardsTheOtherWay) {
    struct Case {
        const char* name;
        Vector3 move;
        float degrees;
    };
    const Case cases[] = {
        {"a quarter metre forward", {0.0f, 0.0f, 0.25f}, 90.0f},
        {"a quarter metre back", {0.0f, 0.0f, -0.25f}, -90.0f},
        {"sideways counts as forward", {0.25f, 0.0f, 0.0f}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new vehicle and wheel for each case, so turns do not add up from one to the next.
        Engine::GameObject* vehicle = Engine::GameObject::Create("vehicle");
        vehicle->SetActive(false);
        Engine::GameObject* wheel = Engine::GameObject::Create("wheel");
        auto* wheels = vehicle->AddComponent<FakeWheelController>();
        wheels->wheels = {wheel->transform()};
        vehicle->SetActive(true);
        // Gives the controller a frame at rest, so that the distance of the next step is just the
        // case's move.
        Step();
        vehicle->transform()->SetPosition(vehicle->transform()->position() + c.move);
        Step();
        // Compares the rotated up vector, which points to opposite sides for 90 and -90 degrees.
        ExpectNear(wheel->transform()->rotation() * Vector3::up,
                   Engine::Quaternion::AngleAxis(c.degrees, Vector3::forward) * Vector3::up);
    }
}

} // namespace
} // namespace Vorn::Gameplay
