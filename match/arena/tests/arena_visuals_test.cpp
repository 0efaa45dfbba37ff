// Ropes and the small arena visuals: the rope's hanging build and its one-pass constraints, textures that
// scroll only where the match is shown, lines between objects, and wheels that turn with their vehicle.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/RawImage.h"
#include "match/arena/Rope.h"
#include "match/arena/ScrollUVTexture.h"
#include "match/arena/TransformVisuals.h"
#include "match/tests/MatchWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ArenaVisualsTest : public Testing::MatchWorld {
protected:
    RopeWithPositions* Rope(const Vector3& start, const Vector3& end, int count = 10) {
        Engine::GameObject* object = Engine::GameObject::Create("rope");
        object->SetActive(false);
        object->AddComponent<Engine::LineRenderer>();
        auto* rope = object->AddComponent<RopeWithPositions>();
        rope->useWorldSpace = true;
        rope->startPoint = start;
        rope->endPoint = end;
        rope->segmentCount = count;
        object->SetActive(true);
        return rope;
    }
    static std::vector<Vector3> Points(const RopeBase& rope) {
        std::vector<Vector3> points;
        for (const RopeSegment& segment : rope.segments) {
            points.push_back(segment.posNow);
        }
        return points;
    }
};

TEST_F(ArenaVisualsTest, TheDefaultRopeHangsTenPointsAMetreApartAndAPassPinsBothEnds) {
    RopeWithPositions* rope = Rope({0.0f, 10.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    rope->gravity = Vector3::zero;
    rope->Build();
    const std::vector<Vector3> built = Points(*rope);
    ASSERT_EQ(built.size(), 10u);
    for (std::size_t i = 0; i < built.size(); ++i) {
        ExpectNear(built[i], {0.0f, 10.0f - static_cast<float>(i), 0.0f});
        EXPECT_EQ(rope->segments[i].posOld, rope->segments[i].posNow);
    }
    EXPECT_EQ(rope->GetComponent<Engine::LineRenderer>()->positionCount(), 10);

    rope->Simulate();
    rope->DrawRope();
    ExpectNear(rope->segments.front().posNow, {0.0f, 10.0f, 0.0f});
    ExpectNear(rope->segments.back().posNow, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(rope->GetComponent<Engine::LineRenderer>()->GetPosition(9), rope->segments.back().posNow);
}

TEST_F(ArenaVisualsTest, TheFirstPairMovesOnlyItsFarPointAndLaterPairsShareTheErrorWithoutRepinningTheEnd) {
    RopeWithPositions* rope = Rope({0.0f, 0.0f, 0.0f}, {0.0f, -5.0f, 0.0f}, 3);
    rope->gravity = Vector3::zero;
    rope->Build();
    rope->Simulate();
    // The last pair is 4 m long against 1 m: each of its points takes half of the 3 m error.
    const std::vector<Vector3> points = Points(*rope);
    ExpectNear(points[0], {0.0f, 0.0f, 0.0f});
    ExpectNear(points[1], {0.0f, -2.5f, 0.0f});
    ExpectNear(points[2], {0.0f, -3.5f, 0.0f});

    RopeWithPositions* single = Rope({0.0f, 3.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 1);
    single->Build();
    single->Simulate();
    ExpectNear(single->segments.front().posNow, {2.0f, 0.0f, 0.0f});
}

TEST_F(ArenaVisualsTest, RopePointsFollowTheirObjectOrTheirTransforms) {
    RopeWithPositions* local = Rope({0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    local->useWorldSpace = false;
    local->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    ExpectNear(local->StartPoint(), {5.0f, 1.0f, 0.0f});
    local->SetEndPoint({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(local->endPoint, Vector3(1.0f, 2.0f, 3.0f));

    Engine::GameObject* object = Engine::GameObject::Create("hung");
    auto* rope = object->AddComponent<RopeWithTransforms>();
    rope->start = Engine::GameObject::Create("hook")->transform();
    rope->end = Engine::GameObject::Create("weight")->transform();
    rope->start->SetPosition({0.0f, 4.0f, 0.0f});
    rope->SetEndPoint({1.0f, 0.0f, 0.0f});
    ExpectNear(rope->end->position(), {1.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(rope->segments.size(), 10u);
    ExpectNear(rope->segments.front().posNow, {0.0f, 4.0f, 0.0f});
}

TEST_F(ArenaVisualsTest, TexturesScrollOnlyWhereAClientRunsAndRawImagesAlways) {
    Listen();
    Engine::GameObject* water = Engine::GameObject::Create("water");
    water->SetActive(false);
    auto shared = Engine::Material::Create("Water", Engine::Shader::Find("Vorn/Hero"));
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
    EXPECT_NEAR(scroll->offset.y, before.y + Frame, 1e-5f);
    EXPECT_NEAR(scroll->Material()->GetTextureOffset("_MainTex").y, scroll->offset.y, 1e-5f);

    Engine::GameObject* panel = Engine::GameObject::Create("panel");
    panel->SetActive(false);
    auto* image = panel->AddComponent<Engine::UI::RawImage>();
    image->SetUVRect({0.0f, 0.0f, 2.0f, 3.0f});
    auto* raw = panel->AddComponent<ScrollUVTextureRawImage>();
    raw->scrollDirection = {1.0f, -1.0f};
    panel->SetActive(true);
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
    spin->targets = {from->transform(), nullptr};
    spin->eulerAngles = {0.0f, 90.0f, 0.0f};
    object->SetActive(true);
    ExpectNear(line->GetPosition(1), {0.0f, 0.0f, 3.0f});

    to->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    ExpectNear(line->GetPosition(1), {1.0f, 0.0f, 0.0f});
    // Half a second at 90 degrees a second.
    ExpectNear(from->transform()->forward(), Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f) * Vector3::forward);
}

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
        Engine::GameObject* vehicle = Engine::GameObject::Create("vehicle");
        vehicle->SetActive(false);
        Engine::GameObject* wheel = Engine::GameObject::Create("wheel");
        auto* wheels = vehicle->AddComponent<FakeWheelController>();
        wheels->wheels = {wheel->transform()};
        vehicle->SetActive(true);
        Step();
        vehicle->transform()->SetPosition(vehicle->transform()->position() + c.move);
        Step();
        ExpectNear(wheel->transform()->rotation() * Vector3::up,
                   Engine::Quaternion::AngleAxis(c.degrees, Vector3::forward) * Vector3::up);
    }
}

} // namespace
} // namespace Vorn::Gameplay
