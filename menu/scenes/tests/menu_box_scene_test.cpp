// The menu box scene: a chest's box drops, waits for a tap after landing, squashes, stretches, bursts and
// calls back once the scene is gone.
#include "BoxSceneWorld.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tools/Easing.h"
#include "menu/scenes/BoxSceneMotion.h"
#include "menu/scenes/MenuBoxAnimator.h"
#include "menu/scenes/MenuBoxScene.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxLight.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Testing::BoxSceneWorld;
using Testing::kBoxDt;

// gtest builds a new fixture for every test, so each starts with a fresh world and a zero count; a
// test that loops over cases has to reset or finish what the previous case left.
class MenuBoxSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Meshes are not authored with shapes: the box templates get one here, shared by their copies.
        for (const char* id : {"c_cardboard", "c_wooden", "c_steel", "c_golden"}) {
            auto* box = Engine::Resources::Load<MenuBoxAnimator>(
                std::string("Prefabs/MenuScenes/Boxes/MenuBox_") + id);
            ASSERT_NE(box, nullptr) << id;
            for (const auto& renderer : box->renderers) {
                ASSERT_NE(renderer, nullptr);
                renderer->SetSharedMesh(BoxSceneWorld::BoxMesh());
            }
        }
    }

    /// Animates and counts the callbacks.
    MenuBoxScene* Animate(const std::string& id) {
        // The flag is taken inside the callback because the order matters: afterwards a test could
        // not tell whether the scene went before or after the call.
        MenuBoxScene::Animate(id, [this] {
            ++calls;
            sceneGoneAtCallback = MenuBoxScene::Inst() == nullptr;
        });
        return MenuBoxScene::Inst();
    }

    static MenuBoxAnimator* Box(MenuBoxScene* scene) {
        return scene != nullptr ? scene->GetComponentInChildren<MenuBoxAnimator>() : nullptr;
    }

    /// Frames until the box stands on the ground; the drop's duration from its last frame at the top.
    float RunToLanding(MenuBoxAnimator* box) {
        // topTime is rewritten on every frame spent at the top, so it ends as the last one before
        // the fall. Call this before the drop starts: with no frame seen at the top it stays -1
        // and the result is no duration. The search gives up after 200 frames (3.125 s) and
        // returns -1, which callers catch by asserting a positive result.
        float topTime = -1.0f;
        for (int i = 0; i < 200; ++i) {
            BoxSceneWorld::Run(1);
            const float y = box->transform()->localPosition().y;
            if (y == box->dropHeight.max) {
                topTime = Engine::Time::time();
            } else if (y == box->dropHeight.min) {
                return Engine::Time::time() - topTime;
            }
        }
        return -1.0f;
    }

    // As a member it is constructed before SetUp runs, so the types are registered and the
    // resource root is set by the time the templates are loaded.
    BoxSceneWorld world;
    int calls = 0;
    bool sceneGoneAtCallback = false;
};

TEST_F(MenuBoxSceneTest, TheBoxLandsAfterTheDropAndOnlyATapAfterLandingOpensIt) {
    MenuBoxScene* scene = Animate("c_wooden");
    MenuBoxAnimator* box = Box(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->gameObject()->name().find("c_wooden"), std::string::npos);
    // Taps before the drop starts (five frames in) and through the fall are not remembered (the landing
    // frame itself already waits for the tap, so the last frames of the fall go untapped).
    float topTime = -1.0f;
    float fall = -1.0f;
    for (int i = 0; i < 200 && fall < 0.0f; ++i) {
        // Pressing on even frames and releasing on odd ones makes each press a new one, where a
        // button held down would count as one at most. The height limit of 1 ends the presses
        // before the landing frame.
        Engine::Input::SimulateMouseButton(0, i % 2 == 0 && box->transform()->localPosition().y > 1.0f);
        BoxSceneWorld::Run(1);
        const float y = box->transform()->localPosition().y;
        if (y == box->dropHeight.max) {
            topTime = Engine::Time::time();
        } else if (y == box->dropHeight.min) {
            fall = Engine::Time::time() - topTime;
        }
    }
    Engine::Input::SimulateMouseButton(0, false);
    ASSERT_GT(topTime, 0.0f);
    // Time is seen in whole frames: 0.3 s is 19.2 frames of 1/64 s, so the fall reads as 20
    // frames, 0.3125 s, just under the upper bound of about 0.3157 s.
    EXPECT_GE(fall, 0.3f - 0.0001f);
    EXPECT_LT(fall, 0.3f + kBoxDt + 0.0001f);
    // Two seconds on the ground without input: a press remembered from the fall would open the box
    // here and raise the count.
    BoxSceneWorld::Run(128);
    EXPECT_EQ(calls, 0);
    ASSERT_NE(MenuBoxScene::Inst(), nullptr);

    BoxSceneWorld::MouseTap();
    // One second is enough for the 0.18 s squash, the 0.25 s stretch and the few frames around
    // them.
    BoxSceneWorld::Run(64);
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuBoxSceneTest, TwoFingersAreNoTapOneFingerOrAMousePressIs) {
    struct Case {
        const char* name;
        int fingers; // 0: mouse press
        bool opens;
    };
    const Case cases[] = {{"two fingers", 2, false}, {"one finger", 1, true}, {"mouse", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all cases of the loop, so the count starts again for each.
        calls = 0;
        MenuBoxScene* scene = Animate("c_steel");
        ASSERT_GT(RunToLanding(Box(scene)), 0.0f);
        if (c.fingers == 0) {
            BoxSceneWorld::MouseTap();
        } else {
            BoxSceneWorld::FingerTap(c.fingers);
        }
        BoxSceneWorld::Run(64);
        EXPECT_EQ(calls, c.opens ? 1 : 0);
        if (!c.opens) {
            // The refused tap must leave the box waiting, which a normal press proves. It also
            // finishes this scene; while it was still shown, the next case's Animate would be
            // refused.
            BoxSceneWorld::MouseTap();
            BoxSceneWorld::Run(64);
            EXPECT_EQ(calls, 1);
        }
        BoxSceneWorld::Run(1);
    }
}

// From the tap: squashing toward -1 for 0.18 s and a frame's pause, then from fully squashed stretching
// for 0.25 s while the studio brightens, the burst frame, and the end.
TEST_F(MenuBoxSceneTest, TheSquashLastsPointEighteenAndTheStretchAQuarterSecond) {
    MenuBoxScene* scene = Animate("c_golden");
    MenuBoxAnimator* box = Box(scene);
    ASSERT_GT(RunToLanding(box), 0.0f);
    // Almost half a second of idling separates the landing from the tap, so the times measured
    // below can only count from the tap.
    BoxSceneWorld::Run(30);
    // MouseTap would run two frames at once; the press is scripted by hand so that the state in
    // the very frame of the tap can be sampled.
    Engine::Input::SimulateMouseButton(0, true);
    BoxSceneWorld::Run(1);
    Engine::Input::SimulateMouseButton(0, false);
    const float tapTime = Engine::Time::time();
    struct Sample {
        float time;
        float value;
        float light;
    };
    std::vector<Sample> samples;
    samples.push_back({tapTime, box->SquashStretch(), scene->Light()->LightValue()});
    float endTime = -1.0f;
    for (int i = 0; i < 100 && calls == 0; ++i) {
        BoxSceneWorld::Run(1);
        // Once the callback has run the scene and its box are gone, so they are read only while
        // the count is zero. endTime is still taken in that last frame.
        if (calls == 0) {
            samples.push_back({Engine::Time::time(), box->SquashStretch(), scene->Light()->LightValue()});
        }
        endTime = Engine::Time::time();
    }
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(sceneGoneAtCallback);
    std::size_t stretchStart = 0;
    // The first sample at exactly -1 divides the squash from the stretch.
    while (stretchStart < samples.size() && samples[stretchStart].value != -1.0f) {
        ++stretchStart;
    }
    ASSERT_LT(stretchStart, samples.size());
    const float squashTime = samples[stretchStart].time - tapTime;
    EXPECT_GE(squashTime, 0.18f);
    // 0.18 s is 11.52 frames, so the squash takes at least 12 frames (0.1875 s); the bound of
    // 0.21125 s leaves room for the one frame of pause, 13 frames or about 0.203 s.
    EXPECT_LE(squashTime, 0.18f + 2.0f * kBoxDt);
    for (std::size_t i = 1; i < stretchStart; ++i) {
        // Equal neighbours are allowed here, while the stretch below has to rise strictly from
        // sample to sample.
        EXPECT_LE(samples[i].value, samples[i - 1].value) << i;
        EXPECT_LE(samples[i].value, 0.0f) << i;
    }
    const float stretchTime = endTime - samples[stretchStart].time;
    // A quarter second is exactly 16 frames, and the upper bound is exactly 18; both are exact in
    // binary, so no tolerance is needed.
    EXPECT_GE(stretchTime, 0.25f);
    EXPECT_LE(stretchTime, 0.25f + 2.0f * kBoxDt);
    // The last sample is left out of the rising check, since the burst frame need not go on
    // stretching; it only has to be positive.
    for (std::size_t i = stretchStart + 1; i + 1 < samples.size(); ++i) {
        EXPECT_GT(samples[i].value, samples[i - 1].value) << i;
        EXPECT_GT(samples[i].light, samples[i - 1].light) << i;
    }
    EXPECT_GT(samples.back().value, 0.0f);
}

TEST_F(MenuBoxSceneTest, SquashStretchDrivesTheTwoShapesAndIgnoresTinyChanges) {
    auto* object = Engine::GameObject::Create("box");
    auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(BoxSceneWorld::BoxMesh());
    auto* box = object->AddComponent<MenuBoxAnimator>();
    box->renderers = {renderer};
    struct Case {
        float value;
        float stretch;
        float squash;
    };
    // The sign picks the shape and the clamped size gives the weight in percent: -0.5 puts 50 on
    // squash and 0 on stretch, and -3 is held at 100. The final 0 shows that both shapes are
    // cleared again.
    const Case cases[] = {{-0.5f, 0.0f, 50.0f},
                          {0.25f, 25.0f, 0.0f},
                          {-3.0f, 0.0f, 100.0f},
                          {2.0f, 100.0f, 0.0f},
                          {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        box->SetSquashStretch(c.value);
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), c.stretch);
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), c.squash);
    }
    box->SetSquashStretch(-0.5f);
    // A weight written behind the animator's back serves as a marker: it survives only while
    // SetSquashStretch writes nothing. Steps of about 0.001 and 0.0005 from -0.5 leave it and the
    // stored value alone; the step of 0.002 is applied and gives 50.2.
    renderer->SetBlendShapeWeight(1, 7.0f);
    box->SetSquashStretch(-0.501f);
    box->SetSquashStretch(-0.4995f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 7.0f);
    EXPECT_FLOAT_EQ(box->SquashStretch(), -0.5f);
    box->SetSquashStretch(-0.502f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 50.2f);
}

TEST_F(MenuBoxSceneTest, TheShadowIsClearAtTheTopAndOpaqueOnTheGround) {
    MenuBoxScene* scene = Animate("c_cardboard");
    MenuBoxAnimator* box = Box(scene);
    BoxSceneWorld::Run(2);
    ASSERT_EQ(box->transform()->localPosition().y, box->dropHeight.max);
    EXPECT_FLOAT_EQ(scene->shadow->color().a, 0.0f);
    ASSERT_GT(RunToLanding(box), 0.0f);
    BoxSceneWorld::Run(1);
    EXPECT_FLOAT_EQ(scene->shadow->color().a, 1.0f);

    // Between the two, the alpha follows the height.
    Lumio::Shared::Models::MinMaxFloat range(0.0f, 6.0f);
    Engine::SpriteRenderer* shadow = scene->shadow.Get();
    // Height 1.5 of 6 gives alpha 0.75. The last two heights lie outside the range and must clamp,
    // -1 to opaque and 7 to clear.
    for (const float h : {1.5f, 3.0f, 4.5f, -1.0f, 7.0f}) {
        BoxSceneMotion::SetShadowAlpha(shadow, range, h);
        EXPECT_FLOAT_EQ(shadow->color().a, 1.0f - std::clamp(h / 6.0f, 0.0f, 1.0f)) << h;
    }
}

TEST_F(MenuBoxSceneTest, TheSquashSoundFollowsTheEasedDeformation) {
    auto* object = Engine::GameObject::Create("sound");
    auto* sound = object->AddComponent<Engine::AudioSource>();
    for (const float s : {0.0f, -0.25f, 0.5f, -1.0f, 1.0f}) {
        BoxSceneMotion::UpdateSquashSound(sound, s);
        // The sign plays no part, so -1 and 1 sound alike. For 0.5 the cubic ease gives 1 - 0.5^3
        // = 0.875, hence volume 0.2625 and pitch 1.525.
        const float b = SharedUtility::EasingFunctions::Cubic::Out(std::fabs(s));
        EXPECT_FLOAT_EQ(sound->volume(), 0.3f * b) << s;
        EXPECT_FLOAT_EQ(sound->pitch(), 1.0f + 0.6f * b) << s;
    }
}

TEST_F(MenuBoxSceneTest, TheSceneCoversTheMenuCameraAndCallsBackOnceAfterItIsGone) {
    MenuBoxScene* scene = Animate("c_wooden");
    ASSERT_NE(scene, nullptr);
    // The Ref compares equal to null once the object is destroyed, which a raw pointer could not
    // show.
    Engine::Ref<Engine::GameObject> sceneObject = scene->gameObject();
    EXPECT_FALSE(world.menuCamera->enabled());
    EXPECT_TRUE(scene->Camera()->viewCamera->enabled());
    ASSERT_GT(RunToLanding(Box(scene)), 0.0f);
    BoxSceneWorld::MouseTap();
    BoxSceneWorld::Run(64);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sceneGoneAtCallback);
    EXPECT_EQ(sceneObject, nullptr);
    EXPECT_TRUE(world.menuCamera->enabled());
    // Another second of frames shows that nothing calls back a second time.
    BoxSceneWorld::Run(64);
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuBoxSceneTest, AnIdInSeveralPathsPicksTheFirstListedBox) {
    struct Case {
        const char* id;
        const char* box;
    };
    // Ids match as part of a path. "c_" fits all four boxes and takes the cardboard one, listed
    // first, while "MenuBox_c_g" fits only the golden one.
    const Case cases[] = {{"c_", "c_cardboard"}, {"c_steel", "c_steel"}, {"MenuBox_c_g", "c_golden"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MenuBoxScene* scene = Animate(c.id);
        MenuBoxAnimator* box = Box(scene);
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->gameObject()->name().find(c.box), std::string::npos);
        // Finish ends the scene without the drop and the tap, so the next case can show its own
        // box.
        scene->Finish();
        BoxSceneWorld::Run(1);
    }
}

TEST_F(MenuBoxSceneTest, AnUnknownIdLogsAndCallsBackAtOnce) {
    Engine::Testing::LogCapture log;
    Animate("c_diamond");
    // No frame has run yet, so the callback must have come from within Animate itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find the box c_diamond"});
    BoxSceneWorld::Run(1);
    EXPECT_EQ(MenuBoxScene::Inst(), nullptr);
    EXPECT_TRUE(world.menuCamera->enabled());
}

// The reward flow waits on the callback: a second box while one is shown is refused but called back.
TEST_F(MenuBoxSceneTest, ASecondAnimateWhileShownLogsAndCallsBackAtOnce) {
    MenuBoxScene* first = Animate("c_wooden");
    ASSERT_NE(first, nullptr);
    Engine::Testing::LogCapture log;
    int secondCalls = 0;
    // A counter of its own keeps the refused call's callback apart from the first scene's.
    MenuBoxScene::Animate("c_steel", [&secondCalls] { ++secondCalls; });
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Error, there is already a MenuBoxScene instance created"});
    EXPECT_EQ(MenuBoxScene::Inst(), first);
    // The refusal must not disturb the first scene: it still lands, opens on a tap and calls back
    // once.
    ASSERT_GT(RunToLanding(Box(first)), 0.0f);
    BoxSceneWorld::MouseTap();
    BoxSceneWorld::Run(64);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(secondCalls, 1);
}

// The callback may show the next chest at once: the finishing scene is no longer the instance.
TEST_F(MenuBoxSceneTest, TheCallbackCanAnimateTheNextBox) {
    int second = 0;
    MenuBoxScene::Animate("c_wooden",
                          [&second] { MenuBoxScene::Animate("c_golden", [&second] { ++second; }); });
    MenuBoxScene* first = MenuBoxScene::Inst();
    ASSERT_NE(first, nullptr);
    first->Finish();
    // No frame has run since Finish, so the golden scene was created by the callback inside that
    // call.
    MenuBoxScene* next = MenuBoxScene::Inst();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, first);
    // The old scene's removal in the following frame must not clear the instance that now belongs
    // to the new one.
    BoxSceneWorld::Run(1);
    ASSERT_EQ(MenuBoxScene::Inst(), next);
    EXPECT_NE(Box(next)->gameObject()->name().find("c_golden"), std::string::npos);
    EXPECT_EQ(second, 0);
}

TEST_F(MenuBoxSceneTest, TheStudioLightMovesBetweenItsDarkDefaultAndBrightLooks) {
    MenuBoxScene* scene = Animate("c_wooden");
    PresentBoxLight* light = scene->Light();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->mainLight, nullptr);
    const float defaultIntensity = 1.0f; // authored
    light->SetLightValue(1.0f);
    EXPECT_FLOAT_EQ(light->mainLight->intensity(), light->brightLightIntensity);
    light->SetLightValue(-0.5f);
    // Half of the way from default to dark: with a dark intensity of 0.2, say, -0.5 gives 1 + 0.5
    // * (0.2 - 1) = 0.6.
    EXPECT_FLOAT_EQ(light->mainLight->intensity(),
                    defaultIntensity + 0.5f * (light->darkLightIntensity - defaultIntensity));
    // A change of 0.0005 is too small to be taken, so the stored value stays at -0.5.
    light->SetLightValue(-0.5005f);
    EXPECT_FLOAT_EQ(light->LightValue(), -0.5f);
    light->SetLightSpritesAlpha(0.5f);
    ASSERT_EQ(light->lightSprites.size(), 2u);
    // Sprites keep no authored colour: each one's own alpha is 1.
    EXPECT_FLOAT_EQ(light->lightSprites[0]->color().a, 0.5f);
    EXPECT_FLOAT_EQ(light->lightSprites[1]->color().a, 0.5f);
    light->RestoreDefaults();
    EXPECT_FLOAT_EQ(light->mainLight->intensity(), defaultIntensity);
    // For the sprites the default look is hidden: their alpha returns to 0, not to their own 1.
    EXPECT_FLOAT_EQ(light->lightSprites[0]->color().a, 0.0f);
}

} // namespace
} // namespace Vorn::Game::Menu
