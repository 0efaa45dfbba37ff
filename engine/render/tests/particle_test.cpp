/*
 * Drives particle systems through emission, playback, pausing, copying and stepped time, and
 * compares what they report with numbers worked out by hand. The fixture holds a new engine for
 * each test. All tests but the play-on-awake one take their system from MakeSystem, which fixes
 * the lifetime at 1 s and the emission rate at 0, so a particle count changes only through what
 * the test itself does. Tests move time on by calling Application::Step. The render log is reached
 * through static functions rather than a fixture member, so the fixture empties it around each
 * test.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so anything logged while the engine starts
    // is wiped too and a test begins with an empty list.
    ParticleTest() { NullRenderLog::Clear(); }
    ~ParticleTest() override { NullRenderLog::Clear(); }

    /// A system that does not start by itself, emits nothing over time and keeps particles 1 s.
    static ParticleSystem* MakeSystem(const std::string& name, Transform* parent = nullptr) {
        auto* object = GameObject::Create(name, parent);
        // The object is inactive while the component is added. On an active object a new system
        // starts at once, as PlayOnAwakeStartsAndRecordsPlay shows, which would leave no chance to
        // clear playOnAwake first.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().startLifetime = 1.0f;
        system->emission().rateOverTime = 0.0f;
        // Activation comes last, when playOnAwake is already false, so the system is returned
        // stopped and without a play event in the log.
        object->SetActive(true);
        return system;
    }

    Testing::EngineScope engine;
};

TEST_F(ParticleTest, EmitIsRecordedAndParticlesDieAfterTheirLifetime) {
    auto* sparks = MakeSystem("Sparks");
    sparks->Emit(5);
    EXPECT_TRUE(NullRenderLog::Contains("emit 5 on Sparks"));
    EXPECT_EQ(sparks->particleCount(), 5);
    EXPECT_TRUE(sparks->IsAlive(true));
    EXPECT_FALSE(sparks->isPlaying()) << "emitting does not start the system";
    // Two steps of 0.3 s bring the particles to 0.6 s of their 1 s, so all five live; two more
    // bring them to 1.2 s and they are gone. They age although the system was never played.
    Application::Step(0.3f);
    Application::Step(0.3f);
    EXPECT_EQ(sparks->particleCount(), 5);
    Application::Step(0.3f);
    Application::Step(0.3f);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(ParticleTest, PlayOnAwakeStartsAndRecordsPlay) {
    auto* object = GameObject::Create("Dust");
    // Added to an active object with default settings, so the system must start within
    // AddComponent, with no Step needed.
    auto* system = object->AddComponent<ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(NullRenderLog::Contains("play Dust"));
}

TEST_F(ParticleTest, PlayAndStopReachChildrenUnlessAskedNot) {
    auto* root = MakeSystem("Root");
    auto* child = MakeSystem("Child", root->transform());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    // With false only the root starts, so the child keeps the stopped state it got from the
    // clearing stop.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isStopped());
    // ElementsAre compares the complete list in order: a parent logs before its child, the last
    // Play adds a single entry, and building the two systems adds none.
    EXPECT_THAT(NullRenderLog::Events(),
                ::testing::ElementsAre("play Root", "play Child", "stop and clear Root",
                                       "stop and clear Child", "play Root"));
}

TEST_F(ParticleTest, StopKeepsPlayingUntilTheLastParticleDiesUnlessItClears) {
    struct Case {
        ParticleSystemStopBehavior behavior;
        bool playingRightAfter;
        int particlesRightAfter;
    };
    // StopEmitting leaves the 3 particles alive, and the system counts as playing until they die.
    // Clearing removes them at once, which ends playing in the same call.
    const Case cases[] = {
        {ParticleSystemStopBehavior::StopEmitting, true, 3},
        {ParticleSystemStopBehavior::StopEmittingAndClear, false, 0},
    };
    for (const auto& c : cases) {
        auto* system = MakeSystem("Pool");
        system->Play();
        system->Emit(3);
        system->Stop(true, c.behavior);
        EXPECT_FALSE(system->isEmitting());
        EXPECT_EQ(system->isPlaying(), c.playingRightAfter);
        EXPECT_EQ(system->particleCount(), c.particlesRightAfter);
        // Six steps of 0.25 s make 1.5 s, past the 1 s lifetime, so by now the first case has lost
        // its particles too.
        for (int i = 0; i < 6; ++i) {
            Application::Step(0.25f);
        }
        EXPECT_TRUE(system->isStopped());
        EXPECT_FALSE(system->IsAlive(true));
    }
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
    auto* system = MakeSystem("Glow");
    system->Play();
    system->Emit(2);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isStopped());
    // 2.5 s pass while paused, more than twice the lifetime, so the particles survive only if
    // their ages stand still.
    for (int i = 0; i < 10; ++i) {
        Application::Step(0.25f);
    }
    EXPECT_EQ(system->particleCount(), 2);
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    // Ages run on after the pause, and 1.5 s outlasts the 1 s lifetime. At a rate of 0 no new
    // particles take the place of the dead ones.
    for (int i = 0; i < 6; ++i) {
        Application::Step(0.25f);
    }
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, EmissionRateAndNonLoopingDuration) {
    auto* system = MakeSystem("Smoke");
    system->emission().rateOverTime = 10.0f;
    system->emission().rateOverTimeMultiplier = 2.0f;
    system->main().loop = false;
    system->main().duration = 1.0f;
    // Five seconds outlast the 2 s simulated below, so the count is everything ever emitted and no
    // death can hide an excess.
    system->main().startLifetime = 5.0f;
    system->Play();
    // Rate times multiplier is 10 x 2 = 20 per second, or 5 per step. The first four steps fill
    // the 1 s duration with 20 particles; the last four must add none, since looping is off.
    for (int i = 0; i < 8; ++i) {
        Application::Step(0.25f);
    }
    EXPECT_EQ(system->particleCount(), 20) << "20 per second for the one-second duration";
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying()) << "still playing while particles live";
}

TEST_F(ParticleTest, StartValuesUseTheirMultipliersAndEmitParamsReplaceThem) {
    auto* system = MakeSystem("Hit");
    // Held by reference, so the assignments below reach the system's own settings.
    auto& main = system->main();
    main.startSpeed = 2.0f;
    main.startSpeedMultiplier = 3.0f;
    main.startSize = 0.5f;
    main.startSizeMultiplier = 4.0f;
    main.startLifetimeMultiplier = 2.0f;
    main.startColor = Color::red;
    // Without a shape the particle flies straight along +Z, so its velocity can be compared
    // exactly.
    system->shape().enabled = false;
    system->Emit(1);

    // Values set here are taken as they stand: the size stays 7, not 7 x 4, and the lifetime 0.5,
    // not 0.5 x 2.
    EmitParams params;
    params.position = Vector3(1, 2, 3);
    params.velocity = Vector3(0, 1, 0);
    params.startSize = 7.0f;
    params.startLifetime = 0.5f;
    params.startColor = Color::blue;
    params.rotation3D = Vector3(0, 90, 0);
    system->Emit(params, 1);

    const auto particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 2u);
    // Speed is 2 x 3 = 6, size 0.5 x 4 = 2, and lifetime MakeSystem's 1 s times 2. Particles come
    // back in the order they were emitted.
    EXPECT_EQ(particles[0].velocity, Vector3(0, 0, 6));
    EXPECT_FLOAT_EQ(particles[0].startSize, 2.0f);
    EXPECT_FLOAT_EQ(particles[0].startLifetime, 2.0f);
    EXPECT_EQ(particles[0].startColor, Color::red);
    EXPECT_EQ(particles[1].position, Vector3(1, 2, 3));
    EXPECT_EQ(particles[1].velocity, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(particles[1].startSize, 7.0f);
    EXPECT_FLOAT_EQ(particles[1].remainingLifetime, 0.5f);
    EXPECT_EQ(particles[1].startColor, Color::blue);
    EXPECT_EQ(particles[1].rotation3D, Vector3(0, 90, 0));
}

TEST_F(ParticleTest, AnEmittedAngularVelocityTurnsTheParticleWhileOthersKeepTheirRotation) {
    auto* system = MakeSystem("Shards");
    system->main().gravityModifier = 0.0f;
    system->Emit(1);
    EmitParams params;
    params.rotation3D = Vector3(10, 0, 0);
    params.angularVelocity3D = Vector3(360, -90, 45);
    system->Emit(params, 1);

    auto particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].angularVelocity3D, Vector3::zero);
    // Copied out before the step, as the check below needs the rotation the particle was born
    // with.
    const Vector3 still = particles[0].rotation3D;
    EXPECT_EQ(particles[1].angularVelocity3D, Vector3(360, -90, 45));

    // Rates are degrees per second, so a quarter second gives 10 + 360 x 0.25 = 100, -90 x 0.25 =
    // -22.5 and 45 x 0.25 = 11.25. It is also short enough for both particles to live.
    Application::Step(0.25f);
    particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].rotation3D, still);
    EXPECT_NEAR(particles[1].rotation3D.x, 100.0f, 1e-3f);
    EXPECT_NEAR(particles[1].rotation3D.y, -22.5f, 1e-3f);
    EXPECT_NEAR(particles[1].rotation3D.z, 11.25f, 1e-3f);
}

TEST_F(ParticleTest, PerAxisStartSizesTakeTheirOwnCurvesAndMultipliers) {
    auto* system = MakeSystem("Wind");
    auto& main = system->main();
    main.startSize = 9.0f;
    system->shape().enabled = false;
    system->Emit(1);
    // Up to here the single startSize served all three axes. Now each axis has its own value and
    // the 9 plays no part: Y is 0.5 x 3 = 1.5, while X and Z keep a multiplier of 1. The particle
    // already emitted stays at 9.
    main.startSize3D = true;
    main.startSizeX = 1.0f;
    main.startSizeY = 0.5f;
    main.startSizeYMultiplier = 3.0f;
    main.startSizeZ = 2.0f;
    system->Emit(1);

    const auto particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].startSize3D, Vector3(9, 9, 9));
    EXPECT_EQ(particles[1].startSize3D, Vector3(1, 1.5f, 2));
}

TEST_F(ParticleTest, ShapeRadiusBoundsTheStartPositions) {
    auto* system = MakeSystem("Ring");
    system->shape().shapeType = ParticleSystemShapeType::Sphere;
    system->shape().radius = 0.5f;
    // No step follows, so the positions read back are the start positions, not yet changed by the
    // velocity.
    system->Emit(100);
    const auto particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 100u);
    float farthest = 0.0f;
    for (const auto& p : particles) {
        EXPECT_LE(p.position.Magnitude(), 0.5f + 1e-5f);
        farthest = std::max(farthest, p.position.Magnitude());
        // Next to the centre the offset is too short to give a dependable direction, so such
        // particles are left out of the angle check.
        if (p.position.Magnitude() > 1e-3f) {
            EXPECT_NEAR(Vector3::Angle(p.position, p.velocity), 0.0f, 0.5f) << "flying out from the centre";
        }
    }
    EXPECT_GT(farthest, 0.25f) << "spread through the sphere, not bunched at its centre";
}

TEST_F(ParticleTest, GetAndSetParticles) {
    auto* system = MakeSystem("Trail");
    system->Emit(4);
    std::vector<Particle> buffer(2);
    EXPECT_EQ(system->GetParticles(buffer), 2);
    buffer[0].position = Vector3(5, 5, 5);
    buffer[1].remainingLifetime = 0.0f;
    // Replaces the whole set: the two particles that did not fit the buffer are dropped and the
    // one without lifetime dies, so 4 become 1.
    system->SetParticles(buffer, 2);
    ASSERT_EQ(system->particleCount(), 1) << "a particle set without lifetime dies";
    EXPECT_EQ(system->GetParticles()[0].position, Vector3(5, 5, 5));
}

TEST_F(ParticleTest, ColourOverLifetimeTintsTheStartColour) {
    auto* system = MakeSystem("Fade");
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().end = Color(1, 1, 1, 0);
    // This particle is never emitted, as the colour follows from its own lifetimes. With 1 of 2 s
    // left it is halfway, where the tint's alpha between 1 and 0 is 0.5; multiplied with the red
    // start colour that gives (1, 0, 0, 0.5).
    Particle p;
    p.startColor = Color(1, 0, 0, 1);
    p.startLifetime = 2.0f;
    p.remainingLifetime = 1.0f;
    EXPECT_EQ(system->GetCurrentColor(p), Color(1, 0, 0, 0.5f));
}

TEST_F(ParticleTest, ACopyTakesTheModulesButNotTheParticles) {
    auto* original = MakeSystem("Burst");
    original->main().startSpeedMultiplier = 4.0f;
    original->emission().rateOverTime = 0.0f;
    original->Emit(3);
    // Given a component, Instantiate returns the matching component of the copy. The copied
    // playOnAwake is false, so the copy does not start by itself.
    auto* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->main().startSpeedMultiplier, 4.0f);
    EXPECT_EQ(copy->particleCount(), 0);
    EXPECT_TRUE(copy->isStopped());
    copy->Emit(1);
    Application::Step(0.1f);
    EXPECT_EQ(copy->particleCount(), 1) << "the copy is simulated like any system";
}

TEST_F(ParticleTest, InactiveSystemsDoNotAdvance) {
    auto* system = MakeSystem("Off");
    system->Emit(1);
    system->gameObject()->SetActive(false);
    // Eight steps make 2 s, twice the lifetime, so the particle is left only if its system gets no
    // time while the object is inactive.
    for (int i = 0; i < 8; ++i) {
        Application::Step(0.25f);
    }
    EXPECT_EQ(system->particleCount(), 1);
}

} // namespace
} // namespace Engine
