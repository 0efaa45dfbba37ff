// The flying saucer's presentation: the first state replay is silent, far jumps snap the model, only losses
// in flight flash it, the tilt follows the travel up to 20 degrees, and nothing of it outlives it. Noise
// amplitudes are 0 throughout, so positions and angles are the rule's own.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "hero/HeroPresentation.h"
#include "supers/saucer/UFO.h"
#include "supers/saucer/UFORenderer.h"
#include "supers/tests/RecordingSuperPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;

// Tests work at two levels. Some fly a bare saucer that they switch and move by hand, others build
// a whole hero through SuperWorld and fly it by its input, which also covers how the renderer gets
// made.
class UFORendererTest : public Testing::SuperWorld {
protected:
    /// The alien flies from this level on (below it, it is the plain hero other tests stand about).
    static constexpr int SaucerLevel = 1;

    // Both statics outlive a single test. IsHeadless stays true after the headless test even
    // though the device is back, so without this reset later heroes would get no renderer.
    void TearDown() override {
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    /// A saucer with no rider, moved by the test alone, and a renderer made from the game's template.
    UFO* BareSaucer() {
        // With no hero behind it, the saucer changes state only through SetIsActive and
        // SetIsLifting, and moves only through Place.
        Engine::GameObject* object = Engine::GameObject::Create("saucer");
        object->AddComponent<Engine::Rigidbody>();
        return object->AddComponent<UFO>();
    }
    // Quiet has to run before SetUp, because SetUp already replays the saucer's current state. A
    // clip added later would make that replay silent for the wrong reason.
    static UFORenderer* RendererFor(UFO& saucer) {
        const auto* original =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/Superpowers/FlyingSaucer/Renderer");
        // An ASSERT macro returns from the function without a value, so a helper that returns a
        // pointer has to use EXPECT.
        EXPECT_NE(original, nullptr);
        auto* renderer = Engine::Instantiate(original)->GetComponent<UFORenderer>();
        Quiet(*renderer);
        renderer->SetUp(&saucer);
        return renderer;
    }
    /// No wobble, and a hover clip so that its playing shows.
    static void Quiet(UFORenderer& renderer) {
        renderer.posNoiseAmplitude = Vector3::zero;
        renderer.rotNoiseAmplitude = Vector3::zero;
        renderer.hoverSfx->SetClip(Engine::AudioClip::Create("hover", 1.0f));
    }
    static bool Hovering(const UFORenderer& renderer) { return renderer.hoverSfx->isPlaying(); }
    // Reads the colour from the first ship material only, under the same property id that the
    // renderer uses.
    static Engine::Color Emission(const UFORenderer& renderer) {
        return renderer.shipRenderer->materials().front()->GetColor(UFORenderer::EmissionId());
    }
    static void Place(UFO& saucer, const Vector3& position) { saucer.transform()->SetPosition(position); }
};

// Runs one whole flight from the input down: the renderer exists from the hero's creation but is
// disabled, switches on with the flight and is off one step after the button is let go.
TEST_F(UFORendererTest, AHeroesSaucerGetsARendererBesideItThatShowsOnlyInFlight) {
    Hero* alien = HeroAt(1, 1, "h_alien", {0, 0, 0}, SaucerLevel);
    auto* saucer = dynamic_cast<UFO*>(SuperOf(alien));
    ASSERT_NE(saucer, nullptr);
    UFORenderer* renderer = saucer->rend.Get();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->transform()->parent(), alien->transform());
    EXPECT_EQ(renderer->Manager(), saucer);
    EXPECT_TRUE(renderer->playSfx);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(renderer->shipRenderer->enabled());
    EXPECT_FALSE(renderer->lightRenderer->enabled());

    Charge(alien);
    alien->Input().Super.Set(true);
    // Activation may take several steps after the press, so the test waits for it; the landing
    // below is expected within a single step.
    ASSERT_TRUE(StepUntil([&] { return saucer->IsActive(); }, 5));
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(renderer->shipRenderer->enabled());
    EXPECT_TRUE(renderer->liftParticles->gameObject()->activeSelf());
    // A hero may come without a skinned mesh, in which case there is no rider to hide and the
    // check is left out.
    if (alien->Refs.skinnedMeshRenderer != nullptr) {
        EXPECT_FALSE(alien->Refs.skinnedMeshRenderer->enabled()) << "the rider's own mesh hides";
    }
    alien->Input().Super.Set(false);
    Step();
    EXPECT_FALSE(renderer->enabled());
    if (alien->Refs.skinnedMeshRenderer != nullptr) {
        EXPECT_TRUE(alien->Refs.skinnedMeshRenderer->enabled());
    }
}

// The device is missing only while the hero is built and comes back straight afterwards, so what
// the test sees was decided during creation.
TEST_F(UFORendererTest, NothingIsMadeOnAHeadlessMachine) {
    Engine::Application::SetGraphicsDeviceAvailable(false);
    Hero* alien = HeroAt(1, 1, "h_alien", {0, 0, 0}, SaucerLevel);
    Engine::Application::SetGraphicsDeviceAvailable(true);
    // Still true with the device back on, which shows that the answer is kept and not asked for
    // again.
    EXPECT_TRUE(Character::Superpower::IsHeadless);
    auto* saucer = dynamic_cast<UFO*>(SuperOf(alien));
    ASSERT_NE(saucer, nullptr);
    EXPECT_EQ(saucer->rend.Get(), nullptr);
    // The search below the hero also catches a renderer that was made but not stored in rend.
    EXPECT_TRUE(alien->gameObject()->GetComponentsInChildren<UFORenderer>(true).empty());
}

// The saucer is activated before the renderer exists, so SetUp itself has to bring the visuals
// into line without a change event to react to.
TEST_F(UFORendererTest, SetUpWhileAlreadyActiveShowsTheSaucerSilently) {
    UFO* saucer = BareSaucer();
    saucer->SetIsActive(true);
    UFORenderer* renderer = RendererFor(*saucer);
    EXPECT_TRUE(renderer->enabled()) << "shown at once";
    EXPECT_TRUE(renderer->shipRenderer->enabled());
    EXPECT_FALSE(Hovering(*renderer)) << "the replay of the state plays no activation sound";

    // Landing first makes the next activation a real change of state, which is the case that has
    // to be heard.
    saucer->SetIsActive(false);
    EXPECT_FALSE(renderer->enabled());
    saucer->SetIsActive(true);
    EXPECT_TRUE(Hovering(*renderer)) << "a later activation is heard";
}

// A distance the saucer is moved within one frame, and how far the model may still trail it when
// that frame is over.
struct JumpCase {
    const char* name;
    float jump;
    /// The distance left after one frame.
    float left;
};

class UFORendererJumpTest : public UFORendererTest, public ::testing::WithParamInterface<JumpCase> {};

// Each pass starts with the model on the saucer, moves the saucer once and measures after one
// frame. A jump of 0.95 leaves 0.95 - 0.4 = 0.55, while 1.05 passes the limit and leaves nothing.
TEST_P(UFORendererJumpTest, JumpsOfMoreThanOneUnitSnapShorterOnesGlide) {
    const JumpCase& c = GetParam();
    UFO* saucer = BareSaucer();
    Place(*saucer, {2, 3, 4});
    UFORenderer* renderer = RendererFor(*saucer);
    saucer->SetIsActive(true);
    Step();
    // The distances below are only right if the model begins exactly on the saucer.
    ASSERT_NEAR(Vector3::Distance(renderer->transform()->position(), {2, 3, 4}), 0.0f, 1e-5f);
    // All three are unit vectors (0.36 + 0.64 = 1 for the last), so the jump is the true distance.
    // The last one also climbs, which shows that height counts like the other axes.
    for (const Vector3& direction : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{0.6f, 0.8f, 0}}) {
        const Vector3 from = saucer->transform()->position();
        Place(*saucer, from + direction * c.jump);
        Step();
        EXPECT_NEAR(Vector3::Distance(renderer->transform()->position(), saucer->transform()->position()),
                    c.left, 1e-4f)
            << "towards " << direction.x << "," << direction.y << "," << direction.z;
        // The saucer goes back to the model, closing the gap a glide leaves. Otherwise the 0.2
        // left by the Glide case would add to the next direction's jump.
        Place(*saucer, renderer->transform()->position());
        Step();
    }
}

// At xzSpeed 8 and 0.05 s frames the model glides 0.4 a frame.
INSTANTIATE_TEST_SUITE_P(Jumps, UFORendererJumpTest,
                         ::testing::Values(JumpCase{"Glide", 0.6f, 0.2f},
                                           JumpCase{"JustUnderOneUnitGlides", 0.95f, 0.55f},
                                           JumpCase{"BeyondOneUnitSnaps", 1.05f, 0.0f},
                                           JumpCase{"FarSnaps", 7.0f, 0.0f}),
                         CaseName<JumpCase>);

// A negative delta is a loss of health; flashes tells whether that change should start the two
// damage tweens.
struct FlashCase {
    const char* name;
    bool active;
    int delta;
    bool flashes;
};

class UFORendererFlashTest : public UFORendererTest, public ::testing::WithParamInterface<FlashCase> {};

// The emission is checked at three moments: black before the change, white one step after it if
// the case flashes, and black again at the end in every case.
TEST_P(UFORendererFlashTest, OnlyALossInFlightFlashes) {
    const FlashCase& c = GetParam();
    UFO* saucer = BareSaucer();
    UFORenderer* renderer = RendererFor(*saucer);
    // The tween already exists after SetUp. IsActive asks whether it exists, IsPlaying whether it
    // runs, and a flash only starts the tween that is there.
    ASSERT_TRUE(renderer->damageEmissionTween.IsActive()) << "the ship's material has the emission";
    saucer->SetIsActive(c.active);
    Step();
    ASSERT_EQ(Emission(*renderer), (Engine::Color{0, 0, 0, 1}));
    // The first argument is the same in all cases, so the outcome depends on the flight and the
    // delta alone.
    renderer->OnHealthChanged(900, c.delta);
    Step();
    EXPECT_EQ(renderer->damageEmissionTween.IsPlaying(), c.flashes);
    EXPECT_EQ(renderer->damageTween.IsPlaying(), c.flashes);
    // Compares two truths: the colour must be white when a flash is expected and must not be white
    // otherwise.
    EXPECT_EQ(Emission(*renderer) == (Engine::Color{1, 1, 1, 1}), c.flashes);
    // With the step above this makes seven frames of 0.05 s, 0.35 s in all, which is well past the
    // end of the flash.
    for (int i = 0; i < 6; ++i) {
        Step();
    }
    EXPECT_EQ(Emission(*renderer), (Engine::Color{0, 0, 0, 1})) << "back to black after 0.21 s";
}

INSTANTIATE_TEST_SUITE_P(Changes, UFORendererFlashTest,
                         ::testing::Values(FlashCase{"LossInFlight", true, -50, true},
                                           FlashCase{"GainInFlight", true, 50, false},
                                           FlashCase{"NoChangeInFlight", true, 0, false},
                                           FlashCase{"LossLanded", false, -50, false},
                                           FlashCase{"GainLanded", false, 50, false}),
                         CaseName<FlashCase>);

// Does the work of RendererFor by hand, since the material has to be swapped after the copy is
// made but before SetUp looks for the emission.
TEST_F(UFORendererTest, AShipWithoutEmissionIsLoggedOnceAndNeverFlashes) {
    UFO* saucer = BareSaucer();
    const auto* original =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/Superpowers/FlyingSaucer/Renderer");
    auto* renderer = Engine::Instantiate(original)->GetComponent<UFORenderer>();
    Quiet(*renderer);
    renderer->shipRenderer->SetMaterials({Engine::Material::Create("plain", nullptr)});
    // Capturing starts just before SetUp. The exact comparison of the list then proves one error
    // and no second.
    Engine::Testing::LogCapture log;
    renderer->SetUp(saucer);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Error: Renderers do not have emission materials"}));
    // A loss in flight is the one change that would flash, so the ship is put in just that
    // situation. Neither damage tween was made, not even the one that is separate from the
    // emission.
    saucer->SetIsActive(true);
    renderer->OnHealthChanged(900, -50);
    Step();
    EXPECT_FALSE(renderer->damageEmissionTween.IsActive());
    EXPECT_FALSE(renderer->damageTween.IsActive());
}

struct TiltCase {
    const char* name;
    /// Per frame.
    Vector3 travel;
    // In degrees. Descent10 falls 0.0695 over 0.3939, an angle of 10, and keeps it; Descent30
    // falls 0.2 over 0.3464, an angle of 30, and is held at 20. Both climbing rows expect the full
    // 20.
    float pitch;
};

class UFORendererTiltTest : public UFORendererTest, public ::testing::WithParamInterface<TiltCase> {};

// Checks the goal angles, not the model's own rotation, on three frames in a row, so the tilt must
// hold steady while the same travel goes on.
TEST_P(UFORendererTiltTest, TheGoalPitchFollowsTheTravelUpToTwenty) {
    const TiltCase& c = GetParam();
    UFO* saucer = BareSaucer();
    Place(*saucer, {0, 5, 0});
    UFORenderer* renderer = RendererFor(*saucer);
    saucer->SetIsActive(true);
    // Lets the model settle on the starting place, so that the loop measures the travel of the
    // case and nothing else.
    Step();
    for (int i = 0; i < 3; ++i) {
        // Even Climb45, at about 0.57 a frame against a glide of 0.4, falls no more than 0.9
        // behind in three frames, so the model does not snap.
        Place(*saucer, saucer->transform()->position() + c.travel);
        Step();
        EXPECT_NEAR(renderer->goalEulerAngles.x, c.pitch, 0.01f) << "frame " << i;
        EXPECT_NEAR(renderer->goalEulerAngles.z, 0.0f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Travel, UFORendererTiltTest,
                         ::testing::Values(TiltCase{"Climb45", {0, 0.4f, 0.4f}, 20.0f},
                                           TiltCase{"Climb10", {0.3939f, 0.0695f, 0}, 20.0f},
                                           TiltCase{"Descent10", {0, -0.0695f, 0.3939f}, 10.0f},
                                           TiltCase{"Descent30", {-0.3464f, -0.2f, 0}, 20.0f},
                                           TiltCase{"Level", {0, 0, -0.4f}, 0.0f},
                                           TiltCase{"StraightUpHasNoTravel", {0, 0.4f, 0}, 0.0f}),
                         CaseName<TiltCase>);

// Two heroes with the same saucer stand on opposing teams, and only one belongs to the local
// player. The second is the counter-check for both the camera target and the beam's colour.
TEST_F(UFORendererTest, TheLocalRidersCameraFollowsATargetOnTheSaucerWhileItFlies) {
    Testing::RecordingSuperPresentation presentation;
    PlayerData* record = Player(1, 1, "h_alien", SaucerLevel);
    Engine::GameObject* object = Engine::GameObject::Create("local player");
    object->AddComponent<Netcode::NetworkIdentity>();
    auto* player = object->AddComponent<Networking::NetworkPlayer>();
    player->SetPlayerID(record->PlayerID());
    // The local player has to be known before the heroes are made, because the camera target is
    // already there, or missing, right after HeroAt.
    Networking::NetworkPlayer::SetLocal(player);
    Hero* alien = HeroAt(record, {0, 0, 0});
    Hero* other = HeroAt(2, 2, "h_alien", {4, 0, 0}, SaucerLevel);
    auto* saucer = dynamic_cast<UFO*>(SuperOf(alien));
    ASSERT_NE(saucer, nullptr);
    UFORenderer* renderer = saucer->rend.Get();
    ASSERT_NE(renderer, nullptr);
    Engine::Transform* target = renderer->cameraTarget.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject()->name(), "ufo_camera_target");
    EXPECT_EQ(target->parent(), renderer->transform());
    EXPECT_EQ(target->localPosition(), renderer->cameraOffset);
    EXPECT_EQ(dynamic_cast<UFO*>(SuperOf(other))->rend->cameraTarget.Get(), nullptr)
        << "only the local rider's";
    // Having a target is not enough: it reaches the camera only once the flight begins.
    EXPECT_TRUE(presentation.cameraTargets.empty());
    UFORenderer* enemy = dynamic_cast<UFO*>(SuperOf(other))->rend.Get();
    EXPECT_EQ(renderer->lightRenderer->material()->color(), renderer->blueLight) << "the local team's beam";
    EXPECT_EQ(enemy->lightRenderer->material()->color(), enemy->redLight);

    Charge(alien);
    alien->Input().Super.Set(true);
    ASSERT_TRUE(StepUntil([&] { return saucer->IsActive(); }, 5));
    ASSERT_EQ(presentation.cameraTargets.size(), 1u);
    EXPECT_EQ(presentation.cameraTargets[0].target, target);
    EXPECT_FLOAT_EQ(presentation.cameraTargets[0].weight, 10.0f);
    EXPECT_FLOAT_EQ(presentation.cameraTargets[0].radius, 1.0f);
    alien->Input().Super.Set(false);
    Step();
    EXPECT_TRUE(presentation.cameraTargets.empty());
}

// Handlers are counted before, during and after the renderer's life, and the events are then
// raised once more to show that nothing answers.
TEST_F(UFORendererTest, DestroyingTheRendererLeavesNoHandlerOrTweenBehind) {
    UFO* saucer = BareSaucer();
    // OnStop is static and shared by all effects, so only the difference from this number counts.
    // The saucer's own events are new, and their counts can be checked outright.
    const std::size_t stops = Character::SuperCoolEffect::OnStop.Count();
    UFORenderer* renderer = RendererFor(*saucer);
    EXPECT_EQ(saucer->OnActiveChanged.Count(), 1u);
    EXPECT_EQ(saucer->OnLiftingChanged.Count(), 1u);
    EXPECT_EQ(Character::SuperCoolEffect::OnStop.Count(), stops + 1);
    saucer->SetIsActive(true);
    renderer->OnHealthChanged(900, -50);
    // Copied handles can still be asked after the renderer is gone; its members could not be read
    // then.
    const std::vector<Engine::Tween> tweens = {renderer->onActivateTween, renderer->onDeactivateTween,
                                               renderer->damageTween,     renderer->onLiftTween,
                                               renderer->onDropTween,     renderer->damageEmissionTween};
    // All six must be alive here, or finding them dead later would prove nothing.
    for (const Engine::Tween& tween : tweens) {
        ASSERT_TRUE(tween.IsActive());
    }
    // Destroys at once instead of at the end of the frame, so the counts can be read without
    // another step.
    Engine::Object::DestroyImmediate(renderer->gameObject());
    EXPECT_EQ(saucer->OnActiveChanged.Count(), 0u);
    EXPECT_EQ(saucer->OnLiftingChanged.Count(), 0u);
    EXPECT_EQ(Character::SuperCoolEffect::OnStop.Count(), stops);
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        EXPECT_FALSE(tweens[i].IsActive()) << "tween " << i;
    }
    // The saucer and the tween clock go on without it.
    saucer->SetIsLifting(true);
    saucer->SetIsActive(false);
    // A handler left behind would now run on the destroyed renderer, and the step after it would
    // let a leftover tween write to it.
    Character::SuperCoolEffect::OnStop.Invoke();
    Step();
}

// Destroys from the top this time: the renderer is a child of the rider and has to clean up when
// it goes down with its parent, in the middle of a flight.
TEST_F(UFORendererTest, DestroyingTheRiderTakesTheRendererWithItsHandlersAndTweens) {
    // Taken before the hero exists, because building it also sets up the renderer that subscribes
    // to OnStop.
    const std::size_t stops = Character::SuperCoolEffect::OnStop.Count();
    Hero* alien = HeroAt(1, 1, "h_alien", {0, 0, 0}, SaucerLevel);
    auto* saucer = dynamic_cast<UFO*>(SuperOf(alien));
    ASSERT_NE(saucer, nullptr);
    UFORenderer* renderer = saucer->rend.Get();
    ASSERT_NE(renderer, nullptr);
    Charge(alien);
    alien->Input().Super.Set(true);
    // Lifting as well puts the lift presentation in use, so the rider is destroyed with more than
    // the flight under way.
    alien->Input().Lift.Set(true);
    ASSERT_TRUE(StepUntil([&] { return saucer->IsActive() && saucer->IsLifting(); }, 5));
    renderer->OnHealthChanged(900, -50);
    const std::vector<Engine::Tween> tweens = {renderer->onActivateTween, renderer->onDeactivateTween,
                                               renderer->damageTween,     renderer->onLiftTween,
                                               renderer->onDropTween,     renderer->damageEmissionTween};
    Engine::Object::DestroyImmediate(alien->gameObject());
    EXPECT_EQ(Character::SuperCoolEffect::OnStop.Count(), stops);
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        EXPECT_FALSE(tweens[i].IsActive()) << "tween " << i;
    }
    Character::SuperCoolEffect::OnStop.Invoke();
    // A few frames give a leftover tween time to touch what was destroyed.
    for (int i = 0; i < 3; ++i) {
        Step();
    }
}

} // namespace
} // namespace Vorn::Gameplay::Super
