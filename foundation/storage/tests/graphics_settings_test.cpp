#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/GameSettingsIgnoreObject.h"
#include "foundation/storage/GraphicsSettings.h"
#include "foundation/storage/tests/StorageFixture.h"

namespace Vorn::Game {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;
using Model = GraphicsSettings::Model;

class GraphicsSettingsTest : public SharedUtility::Testing::StorageTest {
protected:
    GraphicsSettingsTest() {
        Engine::Screen::Reset();
        GraphicsSettings::Source() = [this] { return received ? &title : nullptr; };
    }
    ~GraphicsSettingsTest() override { GraphicsSettings::Source() = nullptr; }

    void Resolutions(std::size_t count, std::int32_t defaultIdx) {
        title.resolutions.assign(count, Model::Resolution{});
        title.defaultResolutionIdx = defaultIdx;
    }

    Model title;
    bool received = true;
};

TEST_F(GraphicsSettingsTest, ResolutionIndexFallsBackToTheClampedTitleDefault) {
    struct Case {
        std::size_t count;
        std::int32_t defaultIdx;
        std::optional<std::int32_t> stored;
        std::int32_t expected;
    };
    for (const Case& c :
         {Case{5, 2, std::nullopt, 2}, Case{2, 2, std::nullopt, 1}, Case{5, -3, std::nullopt, 0},
          Case{3, 1, 7, 1}, Case{3, 1, -5, 1}, Case{3, 1, 2, 2}}) {
        Resolutions(c.count, c.defaultIdx);
        if (c.stored) {
            PlayerPrefs::SetInt("res_idx", *c.stored);
        } else {
            PlayerPrefs::DeleteKey("res_idx");
        }
        EXPECT_EQ(GraphicsSettings::ResolutionIdx(), c.expected) << c.count << " " << c.defaultIdx;
    }
}

TEST_F(GraphicsSettingsTest, WritingClampsStoresOnceAndNegativeDeletes) {
    Resolutions(3, 0);
    Engine::Screen::SetResolution(2400, 1080, Engine::Screen::fullScreenMode());
    GraphicsSettings::SetResolutionIdx(7);
    EXPECT_EQ(PlayerPrefs::GetInt("res_idx"), 2);
    EXPECT_EQ(Engine::Screen::height(), 648); // applied with the gameplay scale
    Engine::Screen::SetResolution(100, 100, Engine::Screen::fullScreenMode());
    GraphicsSettings::SetResolutionIdx(2); // unchanged: nothing applied
    EXPECT_EQ(Engine::Screen::height(), 100);
    GraphicsSettings::SetResolutionIdx(-1);
    EXPECT_FALSE(PlayerPrefs::HasKey("res_idx"));
}

TEST_F(GraphicsSettingsTest, ScaledResolutionExamples) {
    struct Case {
        float scale;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{0.6F, 1440, 648}, Case{0.3F, 1067, 480}, Case{1.0F, 2400, 1080}, Case{0.05F, 1067, 480}}) {
        const auto size = GraphicsSettings::ScaledResolution({2400, 1080}, c.scale, 480, 1080);
        EXPECT_EQ(size.width, c.width) << c.scale;
        EXPECT_EQ(size.height, c.height) << c.scale;
    }
    EXPECT_EQ(GraphicsSettings::ScaledResolution({2400, 1080}, 0.05F, 0, 1080).height, 108);
}

TEST_F(GraphicsSettingsTest, MenuScenesUseTheMenuScaleFromTheCapturedNativeSize) {
    Engine::Screen::SetResolution(2400, 1080, Engine::Screen::fullScreenMode());
    EXPECT_EQ(GraphicsSettings::DefaultResolution(), (ScreenSize{2400, 1080}));
    EXPECT_EQ(PlayerPrefs::GetString("screen_default"), R"({"x":2400,"y":1080})");
    GraphicsSettings::ApplyResolution("Match");
    EXPECT_EQ(Engine::Screen::width(), 1440);
    GraphicsSettings::ApplyResolution("MainMENU");
    EXPECT_EQ(Engine::Screen::width(), 2400);
    EXPECT_EQ(Engine::Screen::height(), 1080);
}

TEST_F(GraphicsSettingsTest, WithoutTitleDataNothingIsAppliedAndAnErrorIsLogged) {
    received = false;
    Engine::Testing::LogCapture log;
    GraphicsSettings::ApplyResolution("Match");
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1U);
    EXPECT_TRUE(log.Messages(LogType::Error)[0].starts_with("Title.Settings.Graphics is empty {"));
    EXPECT_EQ(Engine::Screen::width(), 1920);
}

TEST_F(GraphicsSettingsTest, CameraValuesAreClampedToZeroToOne) {
    EXPECT_EQ(GraphicsSettings::CameraDistance(), 0.5F);
    GraphicsSettings::SetCameraDistance(1.7F);
    EXPECT_EQ(PlayerPrefs::GetFloat("cam_dist"), 1.0F);
    GraphicsSettings::SetCameraOrbitSpeed(-2.0F);
    EXPECT_EQ(GraphicsSettings::CameraOrbitSpeed(), 0.0F);
}

TEST_F(GraphicsSettingsTest, ShadowsReachDirectionalLightsNotMarkedToBeIgnored) {
    title.shadows = {Model::Shadow{}, Model::Shadow{}};
    title.shadows[1].type = Model::Shadow::Type::Soft;
    title.shadows[1].quality = Model::Shadow::Quality::High;
    auto* sun = Engine::GameObject::Create("sun")->AddComponent<Engine::Light>();
    sun->SetType(Engine::LightType::Directional);
    auto* ignored = Engine::GameObject::Create("ignored")->AddComponent<Engine::Light>();
    ignored->SetType(Engine::LightType::Directional);
    ignored->gameObject()->AddComponent<GameSettingsIgnoreObject>();
    GraphicsSettings::SetShadowIdx(1);
    EXPECT_EQ(sun->shadows(), Engine::LightShadows::Soft);
    EXPECT_EQ(sun->shadowResolution(), Engine::LightShadowResolution::High);
    EXPECT_EQ(ignored->shadows(), Engine::LightShadows::None);
}

TEST_F(GraphicsSettingsTest, CameraDistanceBlendsThePresetsIntoTheRig) {
    Model::CameraPreset nearest;
    nearest.Top = {2.0F, 4.0F};
    nearest.SplineCurvature = 0.0F;
    nearest.ScreenPosX = 0.0F;
    Model::CameraPreset farthest = nearest;
    farthest.Top = {4.0F, 8.0F};
    farthest.SplineCurvature = 1.0F;
    farthest.ScreenPosX = 0.2F;
    farthest.DeadZone = {true, 0.1F, 0.3F};
    title.cameraMinDistance = nearest;
    title.cameraMaxDistance = farthest;
    auto* rig = Engine::GameObject::Create("rig");
    auto* follow = rig->AddComponent<Engine::OrbitalFollow>();
    auto* composer = rig->AddComponent<Engine::RotationComposer>();
    rig->SetActive(false); // inactive rigs are found too
    GraphicsSettings::SetCameraDistance(1.0F);
    EXPECT_EQ(follow->Rings.Top.Height, 4.0F);
    EXPECT_EQ(follow->Rings.Top.Radius, 8.0F);
    EXPECT_EQ(follow->Rings.SplineCurvature, 1.0F);
    EXPECT_EQ(composer->Composition.ScreenPosition.x, 0.2F);
    EXPECT_TRUE(composer->Composition.DeadZone.Enabled);
    EXPECT_EQ(composer->Composition.DeadZone.Size.y, 0.3F);

    title.cameraMaxDistance.reset();
    Engine::Testing::LogCapture log;
    GraphicsSettings::ApplyCameraDistance();
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Camera Distance settings are invalid in Title.Settings.Graphics"});
}

TEST_F(GraphicsSettingsTest, OrbitSpeedIsInterpolatedForTouchAndMouse) {
    title.cameraOrbitTouchSpeed = {10.0F, 30.0F};
    title.cameraOrbitMouseSpeed = {100.0F, 500.0F};
    float touch = 0.0F;
    float mouse = 0.0F;
    GraphicsSettings::OrbitSpeedTarget() = [&](float t, float m) {
        touch = t;
        mouse = m;
        return true;
    };
    GraphicsSettings::SetCameraOrbitSpeed(0.5F);
    EXPECT_EQ(touch, 20.0F);
    EXPECT_EQ(mouse, 300.0F);
    GraphicsSettings::OrbitSpeedTarget() = nullptr;
    Engine::Testing::LogCapture log;
    GraphicsSettings::ApplyCameraOrbitSpeed();
    EXPECT_EQ(log.Messages(LogType::Log),
              std::vector<std::string>{"Unable to find the CameraOrbitController"});
}

} // namespace
} // namespace Vorn::Game
