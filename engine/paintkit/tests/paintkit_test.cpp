// The texture-painting kit on the null backend: the registry of paintable textures and the painters'
// calls as they are recorded, and nothing at all without a graphics device.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/paintkit/NullPaintLog.h"
#include "engine/paintkit/PaintTool.h"
#include "engine/paintkit/PaintableTexture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

class PaintKitTest : public ::testing::Test {
protected:
    void SetUp() override { NullPaintLog::Clear(); }
    void TearDown() override {
        Application::SetGraphicsDeviceAvailable(true);
        NullPaintLog::Clear();
    }
    Testing::EngineScope engine;
};

TEST_F(PaintKitTest, TexturesStandInTheRegistryWhileTheyLiveAndRecordTheirClears) {
    auto* floor = GameObject::Create("Floor")->AddComponent<PaintableTexture>();
    auto* wall = GameObject::Create("Wall")->AddComponent<PaintableTexture>();
    EXPECT_EQ(PaintableTexture::All(), (std::vector<PaintableTexture*>{floor, wall}));
    floor->Clear();
    floor->ClearStates();
    EXPECT_EQ(NullPaintLog::Events(), (std::vector<std::string>{"clear Floor", "clear states Floor"}));
    Object::DestroyImmediate(wall->gameObject());
    EXPECT_EQ(PaintableTexture::All(), (std::vector<PaintableTexture*>{floor}));
}

TEST_F(PaintKitTest, PaintersRecordWhereTheyStampWhichWayAndInWhatColour) {
    auto* decal = GameObject::Create("Splat")->AddComponent<PaintDecal>();
    decal->SetColor(Color(1, 0, 0, 1));
    decal->HandleHitPoint(false, 0, 0, 0, {1, 0, 2}, Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
    auto* sphere = GameObject::Create("Blot")->AddComponent<PaintSphere>();
    sphere->HandleHitLine(true, 0, 1, 0, {0, 0, 0}, {0, 0, 3}, Quaternion::identity);
    EXPECT_EQ(
        NullPaintLog::Events(),
        (std::vector<std::string>{
            "decal Splat hit (1.00, 0.00, 2.00) facing (0.00, -1.00, 0.00) colour (1.00, 0.00, 0.00, 1.00)",
            "sphere Blot preview (0.00, 0.00, 0.00) to (0.00, 0.00, 3.00) facing (0.00, 0.00, 1.00) colour "
            "(1.00, 1.00, 1.00, 1.00)"}));

    Application::SetGraphicsDeviceAvailable(false);
    decal->HandleHitPoint(false, 0, 0, 0, {1, 0, 2}, Quaternion::identity);
    GameObject::Create("Floor")->AddComponent<PaintableTexture>()->Clear();
    EXPECT_EQ(NullPaintLog::Events().size(), 2u) << "nothing is painted without a screen";
}

} // namespace
} // namespace Engine
