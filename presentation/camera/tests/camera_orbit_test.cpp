// The match camera's orbit: speeds fixed on the first frame from the screen and the orbit speed, drags and
// the aim assist turning the axes (the assist fading a second after its last write), the radius multiplier
// scaling what the first frame found after the graphics settings wrote it, and the finders the match rules
// and the settings reach the controller through.

#include "engine/camera/OrbitalFollow.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/storage/GraphicsSettings.h"
#include "match/modes/football/CameraOrbit.h"
#include "presentation/PresentationRegistration.h"
#include "presentation/camera/CameraOrbitController.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay {
namespace {

// Fixed time step; the expected turns below carry it as a factor, and 60 frames make one second.
constexpr float Frame60 = 1.0f / 60.0f;

// Puts an orbit and its controller on separate objects and runs no frame, so a test can still set
// the screen, the speeds or the radii that the first frame reads. SetUp does not hand the orbit to
// the controller, which finds it by itself.
class CameraOrbitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::SetMousePresent(false);
        Engine::Screen::SetCurrentResolution({1920, 1080, 60});
        Engine::GameObject* rig = Engine::GameObject::Create("rig");
        orbit = rig->AddComponent<Engine::OrbitalFollow>();
        // The ends at -1000 and 1000 lie far beyond any turn made here, while -10 on the vertical
        // axis is near enough for a held drag to reach.
        orbit->HorizontalAxis = {0.0f, {-1000.0f, 1000.0f}, 0.0f, false};
        orbit->VerticalAxis = {0.5f, {-10.0f, 10.0f}, 0.0f, false};
        controller = Engine::GameObject::Create("controller")->AddComponent<CameraOrbitController>();
    }
    void TearDown() override { Engine::Input::ResetState(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Application::Step(Frame60);
        }
    }
    static Engine::UI::PointerEventData Drag(float x, float y) {
        Engine::UI::PointerEventData data;
        data.delta = {x, y};
        return data;
    }

    Engine::Testing::EngineScope engine;
    Engine::OrbitalFollow* orbit = nullptr;
    CameraOrbitController* controller = nullptr;
};

// One screen with the orbit speed put in and the axis speeds expected out. The rows fit speed x
// 1080 / height for the horizontal axis and speed x 1080 / width for the vertical one: 1280x720 at
// 30 gives 45 and 25.3125.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    float speed;
    float horizontal;
    float vertical;
};

class OrbitSpeedTest : public CameraOrbitTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OrbitSpeedTest, TheFirstFrameDerivesTheAxisSpeedsFromTheScreen) {
    const ScreenCase& c = GetParam();
    Engine::Screen::SetCurrentResolution({c.width, c.height, 60});
    controller->touchSettings.speed = c.speed;
    Frames(1);
    EXPECT_FLOAT_EQ(controller->HorizontalSpeed(), c.horizontal);
    EXPECT_FLOAT_EQ(controller->VerticalSpeed(), c.vertical);
    // Dividing 500 by the horizontal speed cancels that speed later in the turn, so the assist
    // steers equally fast whatever the drag speed is.
    EXPECT_FLOAT_EQ(controller->AimAssistMultiplier(), 500.0f / c.horizontal);
    controller->touchSettings.speed = c.speed * 2.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(controller->HorizontalSpeed(), c.horizontal) << "fixed until the next match scene";
}

INSTANTIATE_TEST_SUITE_P(Screens, OrbitSpeedTest,
                         ::testing::Values(ScreenCase{"FullHd", 1920, 1080, 30.0f, 30.0f, 16.875f},
                                           ScreenCase{"Hd", 1280, 720, 30.0f, 45.0f, 25.3125f},
                                           ScreenCase{"WideFastPhone", 2400, 1080, 60.0f, 60.0f, 27.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& row) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and needs them to be unique.
                             return std::string(row.param.name);
                         });

TEST_F(CameraOrbitTest, ADragTurnsTheAxesEachFrameAtTheLerpOfItsSpeed) {
    Frames(1);
    // One drag event serves many frames: its delta is kept until the drag ends, and each frame
    // adds 10 x 30 x 0.5 / 60 = 2.5. The 30 is the controller's speed at 1920x1080, left at its
    // default here.
    controller->OnDrag(Drag(10.0f, 0.0f));
    const float before = orbit->HorizontalAxis.Value;
    Frames(1);
    EXPECT_NEAR(orbit->HorizontalAxis.Value - before, 2.5f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(orbit->HorizontalAxis.Value - before, 5.0f, 1e-4f);
    controller->OnEndDrag(Drag(0.0f, 0.0f));
    Frames(3);
    EXPECT_NEAR(orbit->HorizontalAxis.Value - before, 5.0f, 1e-4f) << "the drag ended";

    // Upwards, against the vertical direction, until the axis stops at its end.
    controller->OnDrag(Drag(0.0f, 10.0f));
    // One frame lowers the axis by 10 x 16.875 x 0.5 / 60 = 1.40625, from 0.5 to -0.90625. Ten
    // more would bring it to about -14.97, so it is held at -10.
    Frames(1);
    EXPECT_NEAR(orbit->VerticalAxis.Value, 0.5f - 0.5f * Frame60 * 10.0f * 16.875f, 1e-4f);
    Frames(10);
    EXPECT_FLOAT_EQ(orbit->VerticalAxis.Value, -10.0f);
}

TEST_F(CameraOrbitTest, TheAimAssistSteersAndSlowsTheDragUntilASecondAfterItsLastWrite) {
    Frames(1);
    controller->SetAimAssistDirection({1.0f, 0.0f});
    controller->SetAimAssistSlowDownSpeed({0.5f, 1.0f});
    controller->OnDrag(Drag(10.0f, 0.0f));
    float before = orbit->HorizontalAxis.Value;
    Frames(1);
    // (10 x 0.5 + 1 x 500 / 30) x 30 x 0.5 / 60
    EXPECT_NEAR(orbit->HorizontalAxis.Value - before, (5.0f + 500.0f / 30.0f) * 30.0f * 0.5f * Frame60,
                1e-3f);
    // With the frame above, 61 frames have passed since the assist was written, just over a
    // second. Without the steering a frame turns by 5 x 30 x 0.5 / 60 = 1.25 instead of about
    // 5.42.
    Frames(60);
    before = orbit->HorizontalAxis.Value;
    Frames(1);
    EXPECT_NEAR(orbit->HorizontalAxis.Value - before, 5.0f * 30.0f * 0.5f * Frame60, 1e-3f)
        << "the assist's steering faded, its slow-down stays";
    EXPECT_EQ(controller->AimAssistDirection(), Engine::Vector2(0.0f, 0.0f));
}

TEST_F(CameraOrbitTest, TheRadiusMultiplierScalesWhatTheFirstFrameFound) {
    // The graphics settings write the camera distance when the scene becomes active, before any first frame.
    orbit->Radius = 8.0f;
    orbit->Rings.Top = {6.0f, 3.0f};
    orbit->Rings.Center = {3.0f, 5.0f};
    orbit->Rings.Bottom = {0.5f, 4.0f};
    orbit->Rings.SplineCurvature = 0.4f;
    // This frame takes the radii as the base for scaling, so the writes above must come before it.
    Frames(1);
    controller->SetRadiusMultiplier(1.5f);
    EXPECT_FLOAT_EQ(orbit->Radius, 12.0f);
    EXPECT_FLOAT_EQ(orbit->Rings.Top.Height, 9.0f);
    EXPECT_FLOAT_EQ(orbit->Rings.Top.Radius, 4.5f);
    EXPECT_FLOAT_EQ(orbit->Rings.Center.Radius, 7.5f);
    EXPECT_FLOAT_EQ(orbit->Rings.Bottom.Height, 0.75f);
    // Each call scales the stored base and not the current values, so 1.0 brings 8 back; scaling
    // the current radius would leave it at 12. Both calls act at once, without a frame.
    controller->SetRadiusMultiplier(1.0f);
    EXPECT_FLOAT_EQ(orbit->Radius, 8.0f);
    EXPECT_FLOAT_EQ(orbit->Rings.Center.Height, 3.0f);
    EXPECT_FLOAT_EQ(orbit->Rings.Bottom.Radius, 4.0f);
    EXPECT_FLOAT_EQ(orbit->Rings.SplineCurvature, 0.0f) << "the curvature is not given back";
}

TEST_F(CameraOrbitTest, TheMatchRulesAndTheSettingsFindTheLiveController) {
    RegisterPresentationTypes();
    ASSERT_TRUE(CameraOrbitHook::Find);
    EXPECT_EQ(CameraOrbitHook::Find(), static_cast<ICameraOrbit*>(controller));
    ASSERT_TRUE(Game::GraphicsSettings::OrbitSpeedTarget());
    EXPECT_TRUE(Game::GraphicsSettings::OrbitSpeedTarget()(42.0f, 420.0f));
    EXPECT_FLOAT_EQ(controller->touchSettings.speed, 42.0f);
    EXPECT_FLOAT_EQ(controller->mouseSettings.speed, 420.0f);
    // The finder and the settings' target stay set after this, so they must look for the
    // controller on each call; a kept pointer would now dangle.
    Engine::Object::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(CameraOrbitHook::Find(), nullptr);
    EXPECT_FALSE(Game::GraphicsSettings::OrbitSpeedTarget()(1.0f, 1.0f));
}

} // namespace
} // namespace Vorn::Gameplay
