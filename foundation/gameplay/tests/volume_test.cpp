#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "foundation/gameplay/GenericVolume.h"
#include "foundation/gameplay/Gizmos.h"
#include "foundation/gameplay/VolumeExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using ::testing::ElementsAre;

struct InsideCase {
    const char* shape;
    Vector3 point;
    float radius;    // < 0: the plain point test
    float thickness; // < 0: no thickness
    bool inside;
};

bool Ask(const VolumeBase& volume, const InsideCase& c) {
    if (c.radius < 0.0f) {
        return volume.IsInside(c.point);
    }
    if (c.thickness < 0.0f) {
        return volume.IsInside(c.point, c.radius);
    }
    return volume.IsInside(c.point, c.radius, c.thickness);
}

TEST(VolumeTest, DefaultShapesAnswerTheirBoundaries) {
    const BoxVolume box;
    const CylinderVolume cylinder;
    const SphereVolume sphere;
    const InsideCase cases[] = {
        {"box", {1, 1, 1}, -1, -1, true},
        {"box", {-1, 0, 1}, -1, -1, true},
        {"box", {1.0001f, 0, 0}, -1, -1, false},
        {"box", {1.4f, 1.4f, 1.4f}, 0.5f, -1, true},
        {"box", {1.6f, 0, 0}, 0.5f, -1, false},
        {"box", {1.6f, 0, 0}, 0.5f, 0.2f, true},
        {"box", {1.8f, 0, 0}, 0.5f, 0.2f, false},
        {"cylinder", {0, 0, 0}, -1, -1, true},
        {"cylinder", {0, 3, 0}, -1, -1, true},
        {"cylinder", {2, 1.5f, 0}, -1, -1, true},
        {"cylinder", {0, 3.1f, 0}, -1, -1, false},
        {"cylinder", {1.5f, 1, 1.5f}, -1, -1, false}, // d² 4.5 > 4
        {"cylinder", {0, 3.4f, 0}, 0.5f, -1, true},
        {"cylinder", {2.4f, 1, 0}, 0.5f, -1, true},
        {"cylinder", {0, -0.6f, 0}, 0.5f, 0.2f, true},
        {"cylinder", {2.8f, 1, 0}, 0.5f, 0.2f, false},
        {"sphere", {2, 0, 0}, -1, -1, false}, // on the surface: outside by the point test
        {"sphere", {2, 0, 0}, 0, -1, true},
        {"sphere", {0, 2.5f, 0}, 0.5f, -1, true},
        {"sphere", {0, 2.7f, 0}, 0.5f, 0.3f, true},
        {"sphere", {0, 2.9f, 0}, 0.5f, 0.3f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " at " + std::to_string(c.point.x) + "," +
                     std::to_string(c.point.y) + "," + std::to_string(c.point.z));
        const std::string shape = c.shape;
        const VolumeBase& volume = shape == "box"        ? static_cast<const VolumeBase&>(box)
                                   : shape == "cylinder" ? static_cast<const VolumeBase&>(cylinder)
                                                         : sphere;
        EXPECT_EQ(Ask(volume, c), c.inside);
    }
}

TEST(VolumeTest, CentresAndMovingTheOrigin) {
    BoxVolume box;
    box.OriginToPosition({10, 0, 0});
    EXPECT_EQ(box.min, Vector3(9, -1, -1));
    EXPECT_EQ(box.max, Vector3(11, 1, 1));
    EXPECT_EQ(box.Center(), Vector3(10, 0, 0));

    CylinderVolume cylinder;
    cylinder.OriginToPosition({0, 5, 0});
    EXPECT_EQ(cylinder.Center(), Vector3(0, 5, 0)); // the bottom centre, not the middle
}

TEST(VolumeTest, AGenericVolumeKeepsEachShapesSettingsAcrossSwitches) {
    GenericVolume volume;
    volume.box.max = {4, 4, 4};
    EXPECT_TRUE(volume.IsInside({3, 3, 3}));
    volume.SetVolumeType(VolumeType::Sphere);
    EXPECT_FALSE(volume.IsInside({3, 3, 3}));
    EXPECT_TRUE(volume.IsInside({1, 0, 0}));
    volume.SetVolumeType(VolumeType::Box);
    EXPECT_EQ(volume.box.max, Vector3(4, 4, 4));
    EXPECT_TRUE(volume.IsInside({3, 3, 3}));

    // Loaded settings take effect when the owner asks; an unknown type means the box.
    volume.volumeType = VolumeType::Cylinder;
    EXPECT_TRUE(volume.IsInside({3, 3, 3}));
    volume.UpdateVolumeType();
    EXPECT_FALSE(volume.IsInside({3, 3, 3}));
    volume.SetVolumeType(static_cast<VolumeType>(7));
    EXPECT_TRUE(volume.IsInside({3, 3, 3}));

    // A copy answers from its own shapes.
    GenericVolume copy = volume;
    volume.box.max = {1, 1, 1};
    EXPECT_TRUE(copy.IsInside({3, 3, 3}));
}

TEST(VolumeTest, TransformFormsConvertOnlyInLocalSpace) {
    Engine::Testing::EngineScope engine;
    auto* owner = Engine::GameObject::Create("Goal")->transform();
    owner->SetPosition({10, 0, 0});
    owner->SetLocalScale({2, 2, 2});

    GenericVolume world;
    EXPECT_TRUE(world.IsInside(*owner, {0, 0, 0}));
    EXPECT_FALSE(world.IsInside(*owner, {11, 0, 0}));
    EXPECT_FALSE(world.IsInside(owner->worldToLocalMatrix(), {11, 0, 0}, 0.0f));

    GenericVolume local;
    local.localSpace = true;
    EXPECT_FALSE(local.IsInside(*owner, {0, 0, 0}));
    EXPECT_TRUE(local.IsInside(*owner, {11.9f, 0, 0})); // one local unit is two world units
    EXPECT_TRUE(local.IsInside(owner->worldToLocalMatrix(), {11.9f, 0, 0}, 0.0f, 0.0f));
    local.OriginToPosition(*owner, {14, 0, 0});
    EXPECT_EQ(local.box.Center(), Vector3(2, 0, 0));

    const BoxVolume box;
    EXPECT_EQ(box.GetWorldCenter(*owner), Vector3(10, 0, 0));
    EXPECT_TRUE(box.IsInside(*owner, {11.9f, 0, 0}));
}

TEST(VolumeExtensionTest, FindsTheContainingAndTheNearestBox) {
    std::vector<BoxVolume> boxes(3);
    boxes[0].OriginToPosition({-10, 0, 0});
    boxes[1].OriginToPosition({10, 0, 0});
    boxes[2].OriginToPosition({10.5f, 0, 0}); // overlaps the second
    EXPECT_EQ(VolumeExtension::FindBoxThatContains(boxes, {10.6f, 0, 0}), &boxes[1]);
    EXPECT_EQ(VolumeExtension::FindBoxThatContains(boxes, {0, 0, 0}), nullptr);
    EXPECT_EQ(VolumeExtension::FindNearest(boxes, {0, 0, 0}), &boxes[0]); // tie with the second: the first
    EXPECT_EQ(VolumeExtension::FindNearest(boxes, {12, 0, 0}), &boxes[2]);
    EXPECT_EQ(VolumeExtension::FindNearest(std::vector<BoxVolume>{}, {0, 0, 0}), nullptr);
    EXPECT_EQ(VolumeExtension::FindNearest(boxes, {Engine::Mathf::Infinity, 0, 0}), nullptr);
}

TEST(VolumeExtensionTest, TheBoundingBoxEnclosesEveryBox) {
    Engine::Testing::LogCapture log;
    std::vector<BoxVolume> boxes(2);
    boxes[1].min = {0, 0, 0};
    boxes[1].max = {5, 5, 5};
    const auto [min, max] = VolumeExtension::GetBoundingBoxThatContainsVolumes(boxes);
    EXPECT_EQ(min, Vector3(-1, -1, -1));
    EXPECT_EQ(max, Vector3(5, 5, 5));
    EXPECT_TRUE(log.Entries().empty());

    const auto empty = VolumeExtension::GetBoundingBoxThatContainsVolumes({});
    EXPECT_EQ(empty.first, Vector3::zero);
    EXPECT_EQ(empty.second, Vector3::zero);
    EXPECT_THAT(log.Lines(), ElementsAre("Error: Error, volumes array is rmpty"));
}

class CountingVolume : public SphereVolume {
public:
    using SphereVolume::IsInside;
    mutable int asked = 0;
    bool IsInside(const Vector3& p) const override {
        ++asked;
        return SphereVolume::IsInside(p);
    }
};

TEST(VolumeExtensionTest, AnyVolumeWillDoAndTheWalkStopsAtTheFirst) {
    CountingVolume near;
    CountingVolume far;
    far.origin = {100, 0, 0};
    const std::vector<const VolumeBase*> volumes = {&near, &far};
    EXPECT_TRUE(VolumeExtension::IsInside(volumes, {0, 0, 0}));
    EXPECT_EQ(far.asked, 0);
    EXPECT_TRUE(VolumeExtension::IsInside(volumes, {100, 0, 0}));
    EXPECT_FALSE(VolumeExtension::IsInside(volumes, {50, 0, 0}, 1.0f));
    EXPECT_TRUE(VolumeExtension::IsInside(volumes, {50, 0, 0}, 1.0f, 47.0f));
    EXPECT_TRUE(VolumeExtension::IsInside(std::vector<BoxVolume>(1), {0, 0, 0}));
}

class RecordingDrawer : public IGizmoDrawer {
public:
    std::vector<std::string> calls;
    void SetMatrix(const Engine::Matrix4x4& m) override {
        calls.push_back(m == Engine::Matrix4x4::identity ? "identity" : "matrix");
    }
    void DrawCube(const Vector3& c, const Vector3& s, const Engine::Color&) override {
        calls.push_back("cube " + Text(c) + " " + Text(s));
    }
    void DrawWireCube(const Vector3& c, const Vector3& s, const Engine::Color&) override {
        calls.push_back("wire cube " + Text(c) + " " + Text(s));
    }
    void DrawWireCylinder(const Vector3& b, const Vector3& t, float r, const Engine::Color&) override {
        calls.push_back("cylinder " + Text(b) + " " + Text(t) + " " + Number(r));
    }
    void DrawSphere(const Vector3& c, float r, const Engine::Color& color) override {
        calls.push_back("sphere " + Text(c) + " " + Number(r) + " alpha " + Number(color.a));
    }

private:
    static std::string Number(float v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    static std::string Text(const Vector3& v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }
};

TEST(VolumeGizmoTest, ShapesDrawTheirOutlinesAndThickness) {
    RecordingDrawer drawer;
    Gizmos::SetDrawer(&drawer);
    const BoxVolume box;
    box.DrawGizmos(0.5f, 1, 0, 0, 1);
    const CylinderVolume cylinder;
    cylinder.DrawGizmos(0.01f, 1, 0, 0, 1);
    cylinder.DrawGizmos(0.5f, 1, 0, 0, 1);
    const SphereVolume sphere;
    sphere.DrawGizmos(Engine::Matrix4x4::Translate({1, 0, 0}), 0.5f, 1, 0, 0, 0.25f);
    GenericVolume generic;
    generic.DrawGizmos(0.5f, 1, 0, 0, 1);
    const std::vector<BoxVolume> boxes(1);
    VolumeExtension::DrawGizmos(boxes, 0, 1, 0, 0, 1);
    Gizmos::SetDrawer(nullptr);
    box.DrawGizmos(0.5f, 1, 0, 0, 1);

    EXPECT_THAT(drawer.calls,
                ElementsAre("cube 0,0,0 2,2,2", "wire cube 0,0,0 3,3,3", "cylinder 0,0,0 0,3,0 2",
                            "cylinder 0,0,0 0,3,0 2", "cylinder 0,-0.5,0 0,3.5,0 2.5", "matrix",
                            "sphere 0,0,0 2 alpha 0.25", "identity", "cube 0,0,0 2,2,2",
                            "wire cube 0,0,0 2,2,2"));
}

} // namespace
} // namespace Vorn::Gameplay
