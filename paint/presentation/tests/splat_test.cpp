// Splats: where they stand and turn, when they end and go back to their pool, what they paint into the
// textures and how often, and that two clients showing the same shot paint and turn them alike.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/paintkit/NullPaintLog.h"
#include "engine/paintkit/PaintTool.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "foundation/gameplay/TemplatePoolExtended.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/TeamGraphics.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/presentation/SplatLooks.h"
#include "paint/presentation/SplatMotion.h"
#include "paint/presentation/SplatPaint.h"
#include "paint/presentation/SplatVisualizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Presentation {
namespace {

using Engine::Vector3;

// Step length used to turn durations into frame counts: 0.1 seconds is 6 frames, 0.5 seconds is
// 30.
constexpr float Frame = 1.0f / 60.0f;

class SplatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::NullPaintLog::Clear();
        RegisterPaintPresentationTypes();
        // A fixed start makes unseeded draws repeat from one run to the next.
        Engine::Random::InitState(11);
    }
    void TearDown() override {
        // The team test installs a lookup that captures its own local vector by reference, so it
        // must not outlive that test.
        Character::TeamGraphics::Reset();
        pools.clear();
        Engine::NullPaintLog::Clear();
        SharedUtility::Tools::ResetRandomSeedStates();
    }

    /// A splat parked in a pool of its own, as the resource pool hands them out.
    SplatVisualizer* Splat(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* splat = object->AddComponent<SplatVisualizer>();
        auto* pooled = object->AddComponent<PooledGameObject>();
        // One pool for each splat, so the size of a pool tells about that splat alone.
        auto pool = std::make_unique<TemplatePoolExtended<PooledGameObject>>(nullptr);
        // The raw pointer stays valid when the owner is moved into the vector, or when the vector
        // grows, because only the unique_ptr moves and not the pool.
        pooled->SetPool(pool.get());
        pools.push_back(std::move(pool));
        // Starts inactive like a parked object; Visualize has to switch it on.
        object->SetActive(false);
        return splat;
    }
    template <class T>
    T* Part(SplatVisualizer* splat) {
        T* part = splat->gameObject()->AddComponent<T>();
        part->visualizer = splat;
        // The splat runs what is in this list, so adding the component to the object alone would
        // not be enough.
        splat->components.emplace_back(part);
        return part;
    }
    /// A sphere paint choosing among three painters named after the splat.
    SplatSpherePaint* Painters(SplatVisualizer* splat) {
        auto* paint = Part<SplatSpherePaint>(splat);
        for (int i = 0; i < 3; ++i) {
            // The names are painter0 to painter2 under whichever splat, so nothing in them can
            // differ between the two machines of the client test.
            Engine::GameObject* child = Engine::GameObject::Create("painter" + std::to_string(i));
            child->transform()->SetParent(splat->transform());
            paint->painters.emplace_back(child->AddComponent<Engine::PaintSphere>());
        }
        return paint;
    }
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(Frame);
        }
    }
    // Keeps only the stamps from the paint log. Searching backwards from position 0 can match only
    // at the start of the line, so this is a prefix test.
    static std::vector<std::string> Painted() {
        std::vector<std::string> lines;
        for (const std::string& line : Engine::NullPaintLog::Events()) {
            if (line.rfind("sphere", 0) == 0 || line.rfind("decal", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Declared before the pools so that it is built first and destroyed last; the pools never
    // outlive the engine they belong to.
    Engine::Testing::EngineScope engine;
    std::vector<std::unique_ptr<TemplatePoolExtended<PooledGameObject>>> pools;
};

TEST_F(SplatTest, ASplatWithoutComponentsEndsOnItsFirstFrameAndGoesBackToItsPool) {
    SplatVisualizer* splat = Splat("bare");
    // The arguments, as the tests use them, are side, position, surface normal, size, seed and
    // painted area. With no component to wait for, the splat still stays active until the next
    // frame.
    splat->Visualize(1, {1, 0, 2}, Vector3::up, 0.5f, 0, 1.0f);
    EXPECT_TRUE(splat->gameObject()->activeSelf());
    EXPECT_EQ(splat->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    Steps(1);
    EXPECT_FALSE(splat->gameObject()->activeSelf());
    EXPECT_EQ(pools[0]->Pool.size(), 1u) << "parked for the next hit";
}

TEST_F(SplatTest, WithoutAPoolHandleTheSplatIsLoggedAndDestroyed) {
    Engine::GameObject* object = Engine::GameObject::Create("orphan");
    auto* splat = object->AddComponent<SplatVisualizer>();
    // Turns false once the object is destroyed, which a plain pointer could not show.
    const Engine::Ref<Engine::GameObject> alive(object);
    Engine::Testing::LogCapture log;
    // The object was given no PooledGameObject, so there is nowhere to return it when it ends.
    splat->Visualize(0, {}, Vector3::up, 1, 0, 0);
    Steps(2);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"PooledGameObject component was not found"});
    EXPECT_FALSE(alive);
}

TEST_F(SplatTest, GravityEndsASplatOnTheGroundButLetsOneOnAWallSlideForItsWholeDuration) {
    struct Case {
        const char* name;
        Vector3 normal;
        bool ground;
    };
    // The slope and the steep case bracket the limit: a normal with y of about 0.71 still counts
    // as ground, one with about 0.44 does not. A ceiling, pointing down, is not ground either.
    for (const Case& c : {Case{"floor", {0, 1, 0}, true}, Case{"slope", {0.7f, 0.71414f, 0}, true},
                          Case{"wall", {1, 0, 0}, false}, Case{"steep", {0.9f, 0.43589f, 0}, false},
                          Case{"ceiling", {0, -1, 0}, false}}) {
        SCOPED_TRACE(c.name);
        SplatVisualizer* splat = Splat(c.name);
        auto* gravity = Part<SplatGravity>(splat);
        gravity->maxDuration = 0.5f;
        gravity->maxDurationWhenHitGround = 0.2f;
        const float start = Engine::Time::time();
        splat->Visualize(1, {0, 5, 0}, c.normal, 1, 0, 1);
        if (c.ground) {
            // The finish time is a point on the engine's clock and not a length, hence the start
            // is added. The largest float means that no early end is set.
            EXPECT_FLOAT_EQ(gravity->ForceFinishTime(), start + 0.2f);
        } else {
            EXPECT_EQ(gravity->ForceFinishTime(), std::numeric_limits<float>::max());
        }
        // The division is truncated, giving 17 or 18 frames. Either way about 0.28 to 0.3 seconds
        // have passed, between the ground limit of 0.2 and the whole 0.5; the second batch brings
        // the total past 0.5.
        Steps(static_cast<int>(0.3f / Frame));
        EXPECT_EQ(splat->IsRunning(), !c.ground) << "the ground ends it after its own limit";
        EXPECT_LT(splat->transform()->position().y, 5.0f) << "it dripped meanwhile";
        Steps(static_cast<int>(0.3f / Frame));
        EXPECT_FALSE(splat->IsRunning()) << "past its whole duration";
    }
}

TEST_F(SplatTest, AnExplosionPaintsOnceWhetherItCompletesOrIsEndedEarly) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "ended early" : "completed");
        Engine::NullPaintLog::Clear();
        SplatVisualizer* splat = Splat(early ? "cut" : "full");
        auto* paint = Painters(splat);
        // The paint component must not stamp by itself here, so that every stamp in the log comes
        // through the explosion.
        paint->whenToPaint = SplatPaintComponent::WhenToPaint::None;
        auto* explosion = Part<SplatExplosion>(splat);
        explosion->splatPaint = paint;
        explosion->duration = 0.15f;
        splat->Visualize(1, {0, 0, 0}, Vector3::up, 4, 9, 1);
        EXPECT_EQ(splat->transform()->localScale(), Vector3{}) << "it grows from its start scale";
        // The duration of 0.15 seconds is 9 frames. The early case stops after 3, well before the
        // end, while the other runs 4 + 10 = 14.
        Steps(early ? 3 : 4);
        if (early) {
            EXPECT_TRUE(Painted().empty());
            // Cutting the explosion short must still leave its paint, or the textures would miss a
            // shot that did land.
            splat->ForceFinish();
        } else {
            Steps(10);
            EXPECT_EQ(splat->transform()->localScale(), (Vector3{4, 4, 4}));
        }
        // Further frames after the end give a second stamp the chance to show up; the count must
        // stay at one.
        Steps(3);
        EXPECT_EQ(Painted().size(), 1u);
        EXPECT_FALSE(splat->IsRunning());
    }
}

TEST_F(SplatTest, TwoClientsShowingOneShotChooseThePainterAndTheTurnAlike) {
    for (const int seed : {1, 77, -5, 123456}) {
        SCOPED_TRACE(seed);
        std::vector<std::string> painted;
        std::vector<Engine::Quaternion> turns;
        for (const int machine : {1, 2}) {
            Engine::NullPaintLog::Clear();
            // The two machines start from different sequences, 1077 and 2077 for seed 77, so a
            // choice drawn from the shared generator instead of the shot's seed would be likely to
            // differ.
            Engine::Random::InitState(machine * 1000 + seed); // whatever else each machine drew
            SplatVisualizer* splat = Splat("splat");
            splat->randomizeRotation = true;
            Painters(splat);
            // Saved just before the call to show that the seeded draws put the generator back as
            // they found it.
            const auto state = Engine::Random::GetState();
            splat->Visualize(2, {1, 2, 3}, Vector3::up, 0.7f, seed, 1);
            EXPECT_EQ(Engine::Random::GetState(), state) << "seeded draws leave the machine's sequence";
            // The stamp is made inside Visualize; no frame has been stepped.
            ASSERT_EQ(Painted().size(), 1u);
            // Only the text before " hit" is compared between the machines.
            painted.push_back(Painted()[0].substr(0, Painted()[0].find(" hit")));
            turns.push_back(splat->transform()->rotation());
            Engine::Object::DestroyImmediate(splat->gameObject());
        }
        EXPECT_EQ(painted[0], painted[1]);
        EXPECT_EQ(turns[0], turns[1]);
    }
}

TEST_F(SplatTest, TexturePaintTakesTheSplatsSizeAndSkipsAHitThatPaintedNoGrid) {
    struct Case {
        const char* name;
        float area;
        bool skip;
        bool painted;
    };
    // With skipping on, an area of 0.005 counts as no grid while 0.5 counts as painted. With
    // skipping off, even an area of zero is stamped.
    for (const Case& c : {Case{"painted", 0.5f, true, true}, Case{"no grid", 0.005f, true, false},
                          Case{"no grid, not skipped", 0.0f, false, true}}) {
        SCOPED_TRACE(c.name);
        Engine::NullPaintLog::Clear();
        SplatVisualizer* splat = Splat(c.name);
        auto* paint = Painters(splat);
        paint->skipIfUnpaintedGrid = c.skip;
        splat->Visualize(1, {0, 0, 0}, {0, 0, -1}, 0.8f, 3, c.area);
        ASSERT_EQ(Painted().size(), c.painted ? 1u : 0u);
        if (c.painted) {
            // The stamp faces against the surface normal: (0, 0, -1) becomes (0, 0, 1).
            EXPECT_NE(Painted()[0].find("facing (0.00, 0.00, 1.00)"), std::string::npos) << "into the wall";
        }
        // Checks all three painters, chosen or not, and also after a skipped hit. A radius left at
        // the splat's size would carry over into the next use of a pooled splat.
        for (const auto& painter : paint->painters) {
            EXPECT_FLOAT_EQ(painter->radius(), 0.5f) << "its own radius back after the stamp";
        }
    }
}

TEST_F(SplatTest, AScalePopGrowsTowardsTheSplatsSizeAndEndsWithIt) {
    SplatVisualizer* splat = Splat("pop");
    auto* scale = Part<SplatScale>(splat);
    scale->duration = 0.1f;
    splat->Visualize(0, {}, Vector3::up, 2, 0, 0);
    EXPECT_EQ(splat->transform()->localScale(), Vector3{}) << "from its start value";
    // Three frames are 0.05 seconds, half of the duration, so the scale must lie strictly between
    // its start and the full size of 2.
    Steps(3);
    EXPECT_TRUE(splat->IsRunning());
    const float midway = splat->transform()->localScale().x;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 2.0f);
    Steps(3);
    EXPECT_GT(splat->transform()->localScale().x, midway) << "on towards the splat's size";
    // Ten frames in all, about 0.17 seconds, are clearly past the 0.1 second duration.
    Steps(4);
    EXPECT_FALSE(splat->IsRunning());
}

TEST_F(SplatTest, TeamMaterialsAreSetOnlyWhenAPooledSplatChangesSides) {
    std::vector<std::string> lookups;
    Character::TeamGraphics::Inst().materialLookup =
        [&](const Character::TeamGraphics::MaterialReference& reference, int team) {
            lookups.push_back(reference.id + " " + std::to_string(team));
            // The name carries both the reference id and the side, so the material left on the
            // renderer shows which lookup made it.
            return Engine::Material::Create(reference.id + " " + std::to_string(team), nullptr);
        };
    SplatVisualizer* splat = Splat("blob");
    auto* look = Part<SplatRenderer>(splat);
    look->rend = splat->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    struct Use {
        std::uint8_t team;
        std::vector<std::string> lookups;
    };
    // One splat goes through all five uses and remembers its last side. Starting from 0, the sides
    // 0, 1, 1, 2, 0 give changes only at the second, fourth and fifth use.
    for (const Use& use :
         {Use{0, {}}, Use{1, {"splat 1"}}, Use{1, {}}, Use{2, {"splat 2"}}, Use{0, {"splat 0"}}}) {
        SCOPED_TRACE(static_cast<int>(use.team));
        lookups.clear();
        splat->Visualize(use.team, {}, Vector3::up, 1, 0, 1);
        // Lets the splat end before it is used again, as a pool would.
        Steps(1);
        EXPECT_EQ(lookups, use.lookups) << "a fresh splat is already side 0's";
        EXPECT_FALSE(splat->IsRunning());
    }
    EXPECT_EQ(look->rend->sharedMaterial()->name(), "splat 0");
}

TEST_F(SplatTest, ABlobOutOfSightEndsItsSplatAfterALittleMoreThanATenthOfASecond) {
    for (const bool seen : {true, false}) {
        SCOPED_TRACE(seen ? "seen" : "out of sight");
        SplatVisualizer* splat = Splat("blob");
        auto* blob = Part<SplatBlendShape>(splat);
        blob->skinnedMesh = splat->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
        // A disabled renderer plays the part of a blob that is not seen.
        blob->skinnedMesh->SetEnabled(seen);
        blob->duration = 0.5f;
        const float start = Engine::Time::time();
        splat->Visualize(1, {}, Vector3::up, 1, 0, 1);
        // The cap of two seconds turns a splat that never ends into a failed check instead of an
        // endless loop.
        while (splat->IsRunning() && Engine::Time::time() - start < 2.0f) {
            Steps(1);
        }
        const float lasted = Engine::Time::time() - start;
        if (seen) {
            EXPECT_GT(lasted, 0.5f) << "its whole swell";
        } else {
            EXPECT_GT(lasted, 0.1f);
            // Leaves two frames of slack, so the end must fall between 0.1 and about 0.133
            // seconds, far short of the 0.5 second swell.
            EXPECT_LT(lasted, 0.1f + 2 * Frame);
        }
    }
}

TEST_F(SplatTest, ParticlesTurnAlongTheirFlightAtTheStart) {
    SplatVisualizer* splat = Splat("spray");
    auto* particles = splat->gameObject()->AddComponent<Engine::ParticleSystem>();
    auto* align = Part<SplatAlignParticlesToVelocity>(splat);
    align->particleFX = particles;
    Engine::Particle moving;
    moving.velocity = {1, 0, 0};
    moving.remainingLifetime = 5;
    Engine::Particle still;
    // Its velocity stays zero, which gives no direction to turn to, so its own rotation must
    // survive.
    still.rotation3D = {10, 20, 30};
    still.remainingLifetime = 5;
    const std::vector<Engine::Particle> both{moving, still};
    particles->SetParticles(both);
    // The particles are in the system before this call, and the result is read without stepping a
    // frame, so the turn happens at the start itself.
    splat->Visualize(0, {}, Vector3::up, 1, 0, 1);
    const std::vector<Engine::Particle> turned = particles->GetParticles();
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_NEAR(turned[0].rotation3D.y, 90.0f, 1e-3f) << "facing along +x";
    EXPECT_EQ(turned[1].rotation3D, (Vector3{10, 20, 30})) << "a still particle keeps its turn";
}

} // namespace
} // namespace Vorn::Gameplay::Presentation
