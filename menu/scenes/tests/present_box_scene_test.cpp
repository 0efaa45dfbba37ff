// The present box scene: quick taps build pressure until the lid flies off, the hero is revealed in the
// dark and lit on a further touch while the camera moves in, and "Select" or "Ok" closes and calls back.
#include "ShowcaseWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/storage/LocalData.h"
#include "menu/MenuRegistration.h"
#include "menu/scenes/PresentBoxAnimator.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxHero.h"
#include "menu/scenes/PresentBoxLight.h"
#include "menu/scenes/PresentBoxScene.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedText.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Game::Menu {
namespace {

using Testing::ShowcaseWorld;

// Fifty steps a second; Seconds and Frames below both count in this unit.
constexpr float kFrame = 0.02f;

// The helpers follow the scene's own order and rely on it: Reward starts the drop, RunToLanding
// waits it out, OpenBox includes that wait and adds the taps, and RevealAll expects an open box.
// They assert inside, which GoogleTest allows only in functions that return void.
class PresentBoxSceneTest : public ::testing::Test {
protected:
    PresentBoxSceneTest() {
        UI::RegisterLocalizationTypes();
        UI::RegisterUITypes();
        UI::RegisterSoundTypes();
        RegisterMenuTypes();
        menuCamera = Engine::GameObject::Create("MenuCamera")->AddComponent<Engine::Camera>();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization"));
    }

    // The callback increments through the bare pointer, so the counter must outlive the scene. The
    // scene may be null on return, which leaves it to the test to assert that it exists.
    PresentBoxScene* Reward(const std::string& heroId, int* calls) {
        PresentBoxScene::Reward(heroId, [calls] { ++*calls; });
        PresentBoxScene* scene = PresentBoxScene::Inst();
        if (scene != nullptr && scene->Box() != nullptr) {
            auto mesh = Engine::Mesh::Create("box");
            mesh->SetVertices({{0.0f, 0.0f, 0.0f}});
            // The mesh has one vertex, so a blend shape needs just one offset. Box and lid share
            // this mesh, and it is set before the first frame after Reward is stepped.
            for (int i = 0; i < 4; ++i) {
                mesh->AddBlendShape({"shape" + std::to_string(i), {{0.0f, 0.1f, 0.0f}}});
            }
            scene->Box()->box->SetSharedMesh(mesh);
            scene->Box()->boxCover->SetSharedMesh(mesh);
        }
        return scene;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Application::Step(kFrame);
        }
    }
    // Adding 0.5 rounds to the nearest frame. A quotient that lands just under a whole number,
    // such as 29.9999 for 0.6 s, would otherwise be cut to 29 frames instead of 30.
    static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    /// A mouse press this frame, released the next.
    static void Tap() {
        // Press and release take one frame each, so a tap lasts 0.04 s and six in a row take 0.24
        // s.
        Engine::Input::SimulateMouseButton(0, true);
        Frames(1);
        Engine::Input::SimulateMouseButton(0, false);
        Frames(1);
    }

    static void RunToLanding(PresentBoxAnimator* box) {
        // The drop ends on dropHeight.min exactly, so plain float equality marks the landing. The
        // limit of 100 frames, or 2 s, stops the loop if the box never gets there, and the
        // assertion below then fails.
        for (int i = 0; i < 100 && box->transform()->localPosition().y != box->dropHeight.min; ++i) {
            Frames(1);
        }
        ASSERT_EQ(box->transform()->localPosition().y, box->dropHeight.min);
        // One more frame passes after the landing before any test starts tapping or timing.
        Frames(1);
    }

    /// Six quick taps after landing, then the lid's flight.
    static void OpenBox(PresentBoxAnimator* box) {
        RunToLanding(box);
        // Six is the smallest number that opens the box: five taps of 0.2 reach 1 but do not
        // exceed it.
        for (int i = 0; i < 6; ++i) {
            Tap();
        }
        // The lid needs about 0.3 s, so this wait leaves roughly as much again to spare.
        Seconds(0.6f);
    }

    /// From the open box: the reveal's pause and the dark, a tap, the light and both buttons.
    static void RevealAll(PresentBoxScene* scene) {
        // The 0.4 s pause and 1.6 s into the dark add up to 2 s, so 2.2 s puts the tap safely
        // after both.
        Seconds(2.2f);
        Tap();
        Seconds(3.5f);
        ASSERT_TRUE(scene->Canvas()->bottomRightButton->gameObject()->activeSelf());
    }

    ShowcaseWorld world;
    Engine::Camera* menuCamera = nullptr;
};

TEST_F(PresentBoxSceneTest, TapsFurtherApartThanTheIntervalNeverOpenTheBox) {
    int calls = 0;
    PresentBoxScene* scene = Reward("h_panda", &calls);
    ASSERT_NE(scene, nullptr);
    PresentBoxAnimator* box = scene->Box();
    RunToLanding(box);
    // Frames of 1/128 s: a tap every 46 frames is 0.359 s, with a frame past 0.35 s before each tap.
    constexpr float fine = 1.0f / 128.0f;
    for (int i = 0; i < 12; ++i) {
        Engine::Input::SimulateMouseButton(0, true);
        Engine::Application::Step(fine);
        // The pressure is read in the same step as the press. It is 0.2 on each of the twelve taps
        // because the previous tap's share has already gone; if they added up, the sixth would
        // open the box.
        EXPECT_FLOAT_EQ(box->Pressure(), 0.2f) << i;
        Engine::Input::SimulateMouseButton(0, false);
        for (int f = 0; f < 45; ++f) {
            Engine::Application::Step(fine);
        }
    }
    EXPECT_EQ(box->Pressure(), 0.0f);
    EXPECT_TRUE(box->box->enabled());
    EXPECT_FALSE(scene->Hero()->IsVisible.Value);
}

// 5 x 0.2 is exactly 1 in single precision, which does not exceed 1; the sixth tap opens the box.
TEST_F(PresentBoxSceneTest, FiveQuickTapsGiveExactlyOneAndTheSixthOpensTheBox) {
    int calls = 0;
    PresentBoxScene* scene = Reward("h_panda", &calls);
    PresentBoxAnimator* box = scene->Box();
    RunToLanding(box);
    for (int i = 0; i < 5; ++i) {
        Tap();
    }
    // Compared exactly on purpose: a sum slightly above 1 would already open the box and break the
    // rule that five taps are not enough.
    EXPECT_EQ(box->Pressure(), 1.0f);
    // Longer than the 0.35 s allowed between taps, so the pressure built so far is lost.
    Seconds(0.4f);
    EXPECT_TRUE(box->box->enabled()) << "five taps keep it closed";
    EXPECT_EQ(box->Pressure(), 0.0f) << "and the pressure falls back";
    // The full six are needed again, which shows that nothing of the first five carried over.
    for (int i = 0; i < 6; ++i) {
        Tap();
    }
    Seconds(0.6f);
    EXPECT_FALSE(box->box->enabled());
    EXPECT_TRUE(scene->Hero()->IsVisible.Value);
}

TEST_F(PresentBoxSceneTest, TheTapHintShowsAfterSixSecondsOfBuildUpAndInTheDark) {
    int calls = 0;
    PresentBoxScene* scene = Reward("h_panda", &calls);
    PresentBoxCanvas* canvas = scene->Canvas();
    RunToLanding(scene->Box());
    // The two waits bracket the six second limit: 5.8 s is too early for the hint and 6.2 s in
    // total is past it.
    Seconds(5.8f);
    EXPECT_FALSE(canvas->TapHintShown());
    Seconds(0.4f);
    EXPECT_TRUE(canvas->TapHintShown());
    for (int i = 0; i < 6; ++i) {
        Tap();
    }
    EXPECT_FALSE(canvas->TapHintShown()) << "hidden when the pressure exceeds 1";
    // Lid off (0.25 + 0.02 + the frame to its end), the reveal's 0.4 s pause, 1.6 s into the dark, then
    // 1.5 s of waiting.
    Seconds(0.3f + 0.4f + 1.6f + 1.4f);
    EXPECT_FALSE(canvas->TapHintShown());
    Seconds(0.2f);
    EXPECT_TRUE(canvas->TapHintShown());
    Tap();
    EXPECT_FALSE(canvas->TapHintShown());
}

TEST_F(PresentBoxSceneTest, TheRevealTakesAnyTouchAndMovesTheCameraInTwoSteps) {
    int calls = 0;
    PresentBoxScene* scene = Reward("h_panda", &calls);
    PresentBoxCamera* rig = scene->Camera();
    // Both values are copied before the box opens, so the later checks measure against the view
    // the scene starts with.
    const Engine::Vector3 defaultPosition = rig->DefaultViewPosition;
    const Engine::Vector3 defaultOrbit = rig->DefaultViewOrbit;
    OpenBox(scene->Box());
    Seconds(2.2f);
    // First camera step: closer and at a new height, with the sideways position left as it was.
    EXPECT_NEAR(rig->Distance(), 4.0f, 0.001f);
    EXPECT_NEAR(rig->ViewPosition().y, 0.65f, 0.001f);
    EXPECT_NEAR(rig->ViewPosition().x, defaultPosition.x, 0.001f);
    // The last step to -1 is within the light's 0.001 dead band.
    EXPECT_NEAR(scene->Light()->LightValue(), -1.0f, 0.001f);

    // A finger that has been resting counts here.
    Engine::Input::SimulateTouch(0, {100.0f, 100.0f}, Engine::TouchPhase::Began);
    // Each touch phase gets a frame of its own, so the scene sees the finger land, rest and then
    // lift.
    Frames(1);
    Engine::Input::SimulateTouch(0, {100.0f, 100.0f}, Engine::TouchPhase::Stationary);
    Frames(1);
    Engine::Input::SimulateTouch(0, {100.0f, 100.0f}, Engine::TouchPhase::Ended);
    Seconds(1.0f);
    EXPECT_NEAR(rig->Distance(), 2.2f, 0.001f);
    EXPECT_NEAR(rig->ViewPosition().y, 0.75f, 0.001f);
    // The second step turns the rig 20 degrees back from its default yaw with the pitch at 0. The
    // rotations are compared by the angle between them, since a quaternion and its negative
    // describe the same rotation.
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0.0f, defaultOrbit.y - 20.0f, defaultOrbit.z);
    EXPECT_NEAR(Engine::Quaternion::Angle(rig->transform()->localRotation(), turned), 0.0f, 0.1f);
    EXPECT_NEAR(scene->Light()->LightValue(), 0.2f, 0.001f);
}

TEST_F(PresentBoxSceneTest, TheCardNamesTheRarityAndOkClosesWithTheCallback) {
    int calls = 0;
    PresentBoxScene* scene = Reward("h_alien", &calls);
    OpenBox(scene->Box());
    RevealAll(scene);
    PresentBoxCanvas* canvas = scene->Canvas();
    EXPECT_TRUE(canvas->topLeft->IsVisible());
    EXPECT_EQ(canvas->topLeftLabel->GetTextValue(), "Unlocked: Common");
    EXPECT_TRUE(canvas->bottomMidButton->gameObject()->activeSelf());
    // One listener on each button means that a single press closes the scene once and calls back
    // once.
    EXPECT_EQ(canvas->bottomMidButton->onClickEvent.Count(), 1u);
    EXPECT_EQ(canvas->bottomRightButton->onClickEvent.Count(), 1u);
    EXPECT_EQ(calls, 0);
    canvas->bottomRightButton->Press();
    // The callback and the menu camera's return both happen within the press, before another frame
    // runs. The count is read again after the scene has gone, to show that its removal does not
    // call back a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(menuCamera->enabled());
    Frames(2);
    EXPECT_EQ(PresentBoxScene::Inst(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(PresentBoxSceneTest, SelectWithoutARewardOnScreenClosesAndKeepsTheSelectedHero) {
    // The stored hero is read first because the test must hold whatever hero is selected when it
    // starts.
    const auto before = LocalData::HeroId();
    int calls = 0;
    PresentBoxScene* scene = Reward("h_shark", &calls);
    OpenBox(scene->Box());
    RevealAll(scene);
    scene->Canvas()->bottomMidButton->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LocalData::HeroId(), before);
}

// The earlier flow would wait forever for its callback: both run when the scene closes.
TEST_F(PresentBoxSceneTest, ASecondRewardRestartsFromTheDropAndBothCallbacksRun) {
    int first = 0;
    int second = 0;
    PresentBoxScene* scene = Reward("h_panda", &first);
    // The first box is opened fully, so the restart has to undo a finished opening and not just an
    // early drop.
    OpenBox(scene->Box());
    EXPECT_EQ(PresentBoxScene::Inst(), scene);
    // The running scene is reused. Reward also sets the test mesh again on the same box.
    EXPECT_EQ(Reward("h_wolf", &second), scene);
    EXPECT_EQ(scene->Hero()->PreparedHeroId(), "h_wolf");
    EXPECT_TRUE(scene->Box()->box->enabled());
    // Six frames are 0.12 s, early enough in the drop for the box to be still above height 0.
    Frames(6);
    EXPECT_GT(scene->Box()->transform()->localPosition().y, 0.0f) << "dropping again";
    OpenBox(scene->Box());
    RevealAll(scene);
    scene->Canvas()->bottomRightButton->Press();
    // The first caller's callback waits through the restart and runs once at the close, next to
    // the second caller's.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace Vorn::Game::Menu
