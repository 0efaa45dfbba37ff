// The arena's animators: texture sheets and sliding billboards, a line along part of a path, a spring's
// spiral, and the turbine wind's particles and sounds following its strength.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/curves/BezierPath.h"
#include "engine/curves/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "match/arena/TurbinePlantWind.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkIdentity.h"
#include "presentation/effects/BillboardSignUVAnimator.h"
#include "presentation/effects/GridSheetAnimator.h"
#include "presentation/effects/PathRenderer.h"
#include "presentation/effects/RooftopHelicopterFX.h"
#include "presentation/effects/TurbinePlantFX.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class ArenaAnimatorsTest : public Testing::MatchWorld {
protected:
    // Returns the object inactive with its own textured renderer, so a test can add and fill in
    // the component before activation lets it read its settings.
    static Engine::GameObject* Shown(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            Engine::Material::Create(name, Engine::Shader::Find("Vorn/Hero")));
        return object;
    }
    // Reads the renderer's own material, where the animators write, and not the shared one it was
    // given.
    static Vector2 Offset(Engine::GameObject* object) {
        return object->GetComponent<Engine::MeshRenderer>()->material()->GetTextureOffset("_MainTex");
    }
};

// Three frames of 0.1 s played twice take 0.6 s, or 12 steps of 0.05 s, so the limit of 20 steps
// below leaves room and still ends the loop if the sheet never stops.
TEST_F(ArenaAnimatorsTest, ASheetWithTwoLoopsPlaysItsFramesTwiceThenStopsOnItsLastFrame) {
    Engine::GameObject* object = Shown("sheet");
    auto* sheet = object->AddComponent<GridSheetAnimator>();
    sheet->playOnAwake = true;
    sheet->loopsCount = 2;
    sheet->frames = {{{0.0f, 0.0f}, 0.1f}, {{0.5f, 0.0f}, 0.1f}, {{0.5f, 0.5f}, 0.1f}};
    object->SetActive(true);

    std::vector<int> shown;
    for (int i = 0; i < 20 && sheet->IsPlaying; ++i) {
        Step();
        // Records changes of index only, since a frame stays up for several steps.
        if (shown.empty() || shown.back() != sheet->currentIndex) {
            shown.push_back(sheet->currentIndex);
        }
    }
    EXPECT_FALSE(sheet->IsPlaying);
    // The counters go back to zero at the end although the texture does not, so currentIndex does
    // not tell which frame is visible once the sheet has stopped.
    EXPECT_EQ(sheet->currentIndex, 0);
    EXPECT_EQ(sheet->currentLoopCount, 0);
    // Frame 0 shows first, then 1, 2, 0, 1, 2; the third wrap ends it with frame 2 still on the texture.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(Offset(object), Vector2(0.5f, 0.5f));

    // No step follows: Restart itself has to put the first frame back on the texture.
    sheet->Restart();
    EXPECT_TRUE(sheet->IsPlaying);
    EXPECT_EQ(Offset(object), Vector2(0.0f, 0.0f));
}

// Covers three timings: a slide without a transition, a slide whose transition outlasts its
// duration, and a single slide that follows itself.
TEST_F(ArenaAnimatorsTest, BillboardSlidesEaseInHoldAndCycle) {
    Engine::GameObject* object = Shown("sign");
    auto* sign = object->AddComponent<BillboardSignUVAnimator>();
    sign->textureProperty = "_MainTex";
    BillboardSignUVAnimator::UVSlide first;
    first.offset = {0.0f, 0.0f};
    first.duration = 0.2f;
    BillboardSignUVAnimator::UVSlide second;
    second.offset = {1.0f, 0.0f};
    second.transitionDuration = 0.2f;
    // Shorter than its transition: the next slide starts right after the transition.
    second.duration = 0.1f;
    sign->slides = {first, second};
    object->SetActive(true);

    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        Step();
        // Sampled after each step, so entry i is what frame i shows. During the transition one
        // 0.05 s step is a quarter of 0.2 s, which moves x by 0.25.
        xs.push_back(sign->Material()->GetTextureOffset("_MainTex").x);
    }
    // Frame by frame at 0.05 s: the routine starts a frame late and the first slide holds 0.2 s; the
    // second eases in linearly over 0.2 s, and the frame its transition ends the first slide is back at
    // once (its own transition has no length).
    const std::vector<float> expected{0, 0, 0, 0, 0, 0, 0.25f, 0.5f, 0.75f, 0, 0, 0, 0, 0, 0.25f, 0.5f};
    // Must stop the test on a mismatch, because the loop below indexes both vectors.
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i;
    }

    sign->slides = {second};
    // The list has just shrunk to one entry, so an index left over from the two slides could point
    // past its end.
    sign->index = 0;
    sign->Begin();
    for (int i = 0; i < 12; ++i) {
        Step();
    }
    // One slide repeats itself forever, eased from itself.
    EXPECT_NEAR(sign->Material()->GetTextureOffset("_MainTex").x, 1.0f, 1e-4f);
    EXPECT_EQ(sign->index, 0);
}

// The line keeps its 100 points whatever the range is. Point i stands at i/99 of the path, clamped
// into the range, so points outside it pile up on the nearer end.
TEST_F(ArenaAnimatorsTest, APathRangeDrawsItsPartAndPilesTheRestAtItsEnds) {
    Engine::GameObject* object = Engine::GameObject::Create("track");
    object->SetActive(false);
    auto* path = object->AddComponent<Engine::PathCreator>();
    path->SetPath(Engine::BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(10, 0, 0)}, false));
    auto* line = object->AddComponent<Engine::LineRenderer>();
    auto* drawn = object->AddComponent<PathRenderer>();
    object->SetActive(true);
    drawn->SetRange({0.25f, 0.75f});

    ASSERT_EQ(line->positionCount(), 100);
    // Point 24 stands at 24/99, about 0.242, and is clamped to 0.25, which is x = 2.5 on this 10
    // unit path. Point 25 stands at about 0.253 and is the first one inside.
    for (int i = 0; i < 25; ++i) {
        EXPECT_NEAR(line->GetPosition(i).x, 2.5f, 1e-3f) << i;
    }
    EXPECT_NEAR(line->GetPosition(50).x, 10.0f * 50.0f / 99.0f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(99).x, 7.5f, 1e-3f);

    // A nudge of at most 0.001 keeps the range; the path's change redraws it while live.
    drawn->SetRange({0.2505f, 0.7495f});
    // Both ends moved by 0.0005, within the tolerance, so the old minimum must still be there
    // exactly.
    EXPECT_EQ(drawn->Range().min, 0.25f);
    Step();
    // The line is read again without a step in between, so the redraw has to happen as the path
    // changes. A quarter of the new 20 unit path is z = 5.
    path->SetPath(Engine::BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(0, 0, 20)}, false));
    EXPECT_NEAR(line->GetPosition(0).z, 5.0f, 1e-3f);
    drawn->SetLiveUpdate(false);
    // The new path has z = 0 everywhere, so a z that is still 5 proves that the line was not
    // redrawn.
    path->SetPath(Engine::BezierPath::FromAnchors({Vector3(0, 0, 0), Vector3(0, 8, 0)}, false));
    EXPECT_NEAR(line->GetPosition(0).z, 5.0f, 1e-3f);
}

// Point i stands at i/30 of the way, not i/29, which is why the last of the 30 points does not
// reach EndPoint.
TEST_F(ArenaAnimatorsTest, ASpringStartsAtItsStartAndStopsOneStepShortOfItsEnd) {
    Engine::GameObject* object = Engine::GameObject::Create("spring");
    object->SetActive(false);
    auto* line = object->AddComponent<Engine::LineRenderer>();
    auto* spring = object->AddComponent<SpringRenderer>();
    spring->numberOfRevolutions = 2;
    spring->StartPoint = {0.0f, 0.0f, 0.0f};
    spring->EndPoint = {0.0f, 0.0f, 3.0f};
    object->SetActive(true);
    Step();

    ASSERT_EQ(line->positionCount(), 30);
    EXPECT_EQ(line->GetPosition(0), Vector3(0.0f, 0.0f, 0.0f));
    // 29/30 of the way: two whole turns put the last point 1/30 of a turn short, off the axis.
    const Vector3 last = line->GetPosition(29);
    EXPECT_NEAR(last.z, 3.0f * 29.0f / 30.0f, 1e-4f);
    // 29/30 of two turns is 696 degrees, or 24 degrees before the second turn closes.
    const float theta = 29.0f / 30.0f * 2.0f * 2.0f * Engine::Mathf::PI;
    // The minus one moves the circle so that it passes through the start point: at angle 0 both
    // offsets are zero. Here x is about -0.043 and y about -0.203.
    EXPECT_NEAR(last.x, (std::cos(theta) - 1.0f) * 0.5f, 1e-4f);
    EXPECT_NEAR(last.y, std::sin(theta) * 0.5f, 1e-4f);
}

// Walks the effect through a whole gust: 19 rising frames, a hold at full strength, a fall over 20
// frames and then stillness. The strength is set before each step because the effect follows its
// change from frame to frame.
TEST_F(ArenaAnimatorsTest, TheWindLoopFadesInAtTheEndOfTheAttackAndOutIntoTheDecay) {
    Engine::GameObject* object = Engine::GameObject::Create("turbine");
    object->SetActive(false);
    auto* wind = object->AddComponent<TurbinePlantWind>();
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Gives each sound its own object and a clip of known length, since the fades are timed
    // against the position in the clips.
    auto Sound = [&](const char* name, float seconds) {
        auto* source = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
        source->SetClip(Engine::AudioClip::Create(name, seconds));
        return source;
    };
    auto* fx = object->AddComponent<TurbinePlantFX>();
    fx->wind = wind;
    fx->windFX = particles;
    fx->attackSfx = Sound("attack", 1.0f);
    fx->loopSfx = Sound("loop", 2.0f);
    fx->decaySfx = Sound("decay", 1.0f);
    object->SetActive(true);
    // With the strength still zero, the effect must turn the emission off and silence the loop by
    // itself.
    Step();
    EXPECT_FALSE(particles->emission().enabled);
    EXPECT_EQ(fx->loopSfx->volume(), 0.0f);

    // Rising: the attack sound plays once and the loop stays silent until its last quarter second.
    float strength = 0.0f;
    // Stops at 0.95, so that each of these frames is a rise and the state stays Attack throughout.
    for (int i = 0; i < 19; ++i) {
        strength += 0.05f;
        wind->SetStrength(strength);
        Step();
        EXPECT_EQ(fx->state, TurbinePlantFX::WindState::Attack);
        // The fade starts 0.25 s before the end of the 1 s attack, at 0.75 s. Checking only below
        // 0.7 s leaves a frame of margin around that point.
        if (fx->attackSfx->time() < 0.7f) {
            EXPECT_EQ(fx->loopSfx->volume(), 0.0f) << "frame " << i;
        }
    }
    EXPECT_TRUE(particles->emission().enabled);
    // The ranges are mapped linearly by strength: at 0.95 the speed is 1 + 39 * 0.95 = 38.05 and
    // the height 0.1 + 2.9 * 0.95 = 2.855.
    EXPECT_NEAR(particles->main().startSpeedMultiplier, 1.0f + 39.0f * strength, 1e-3f);
    EXPECT_NEAR(particles->main().startSizeYMultiplier, 0.1f + 2.9f * strength, 1e-3f);
    EXPECT_GT(fx->loopSfx->volume(), 0.5f);
    EXPECT_TRUE(fx->loopSfx->isPlaying());

    wind->SetStrength(1.0f);
    // The first step still takes the rise from 0.95 to 1; the second runs with the strength
    // unchanged, and the state is Loop after both.
    Step();
    Step();
    EXPECT_EQ(fx->state, TurbinePlantFX::WindState::Loop);
    // Taken as measured, so the checks below compare with the volume the loop really reached and
    // not with an assumed 1.
    const float loud = fx->loopSfx->volume();

    // Falling: the loop holds through the first quarter second of the decay sound, then fades, and stops
    // once the wind is still.
    for (int i = 0; i < 60; ++i) {
        // Falls by 0.05 a frame and reaches zero at i = 19. The 40 frames left are 2 s of still
        // air, in which the fade can finish and the loop sound stop.
        strength = std::max(0.0f, 1.0f - 0.05f * static_cast<float>(i + 1));
        wind->SetStrength(strength);
        Step();
        if (i == 0) {
            EXPECT_EQ(fx->state, TurbinePlantFX::WindState::Decay);
            EXPECT_TRUE(fx->decaySfx->isPlaying());
        }
        if (fx->decaySfx->isPlaying() && fx->decaySfx->time() <= TurbinePlantFX::LoopOverlap) {
            EXPECT_NEAR(fx->loopSfx->volume(), loud, 1e-5f) << "frame " << i;
        } else if (i < 10) {
            // Limited to the first half second, after which only the end state below matters.
            EXPECT_LT(fx->loopSfx->volume(), loud) << "frame " << i;
        }
    }
    EXPECT_EQ(fx->state, TurbinePlantFX::WindState::Idle);
    EXPECT_FALSE(particles->emission().enabled);
    EXPECT_LE(fx->loopSfx->volume(), 0.01f);
    EXPECT_FALSE(fx->loopSfx->isPlaying());
}

// Three helicopters share one roof: one near it, one out of reach, and one set up while no
// graphics device is available.
TEST_F(ArenaAnimatorsTest, HelicopterDustLiesOnTheGroundWithinReachAndNowhereHeadless) {
    Engine::GameObject* ground = Engine::GameObject::Create("roof");
    ground->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // A box 1 unit high around the origin has its top at y = 0.5, so the helicopters at 5 and 12
    // hang 4.5 and 11.5 above the roof.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    auto Helicopter = [](float height) {
        Engine::GameObject* body = Engine::GameObject::Create("helicopter");
        body->transform()->SetPosition({0.0f, height, 0.0f});
        auto* identity = body->AddComponent<Netcode::NetworkIdentity>();
        // The dust is not a child of the helicopter, so its position changes only if the effect
        // moves it.
        Engine::GameObject* object = Engine::GameObject::Create("dust");
        object->SetActive(false);
        auto* dust = object->AddComponent<Engine::ParticleSystem>();
        dust->main().playOnAwake = false; // as the arena has it: the effect starts the dust
        auto* fx = object->AddComponent<RooftopHelicopterFX>();
        fx->helicopter = identity;
        fx->groundDustFX = dust;
        object->SetActive(true);
        return fx;
    };
    // Batch mode: the dust is never set up and never follows the ground.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    RooftopHelicopterFX* headless = Helicopter(5.0f);
    // This step runs while the device is still off, so the headless effect starts under that
    // condition. Turning the device on first would make it behave like the low one.
    Step();
    Engine::Application::SetGraphicsDeviceAvailable(true);
    RooftopHelicopterFX* low = Helicopter(5.0f);
    RooftopHelicopterFX* high = Helicopter(12.0f);
    for (int i = 0; i < 8; ++i) {
        Step();
    }
    EXPECT_TRUE(low->groundDustFX->emission().enabled);
    const Vector3 at = low->groundDustFX->transform()->position();
    // This is 0.3 above the roof's top at 0.5.
    EXPECT_NEAR(at.y, 0.8f, 1e-4f);
    // The dust's forward axis points straight up, away from the flat roof.
    EXPECT_NEAR((low->groundDustFX->transform()->rotation() * Vector3::forward).y, 1.0f, 1e-4f);
    EXPECT_FALSE(high->groundDustFX->emission().enabled);
    // Still enabled because the effect never touched it, unlike the high one, whose emission was
    // switched off.
    EXPECT_TRUE(headless->groundDustFX->emission().enabled);
    EXPECT_EQ(headless->groundDustFX->transform()->position(), Vector3::zero);
    EXPECT_FALSE(headless->groundDustFX->isPlaying()) << "nothing plays on a headless server";
    EXPECT_TRUE(low->groundDustFX->isPlaying());
    EXPECT_TRUE(high->groundDustFX->isPlaying()) << "playing, its emission off";
}

} // namespace
} // namespace Vorn::Gameplay
