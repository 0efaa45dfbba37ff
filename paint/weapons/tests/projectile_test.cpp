// The paint shot's flight: sub-steps, its ends by time, speed and distance, hits that penetrate, ricochet
// or end it, ignored colliders, and how its listeners hear it.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"
#include "paint/weapons/Projectile.h"
#include "paint/weapons/ProjectileIgnoredColliders.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

constexpr int WallLayer = 9;
// The layer as a mask: layer 9 becomes bit 9, value 512. Layer masks in the settings take this
// form, while SetLayer takes the plain number.
constexpr std::int32_t WallBit = 1 << WallLayer;
// All 32 bits set, so a mask of this value meets every layer.
constexpr std::int32_t Everything = -1;

/// Writes what it hears into the test's journal.
class ProjectileJournal : public IProjectileListener {
public:
    // Keeps a reference to the test's vector, so the vector must outlive the journal. Several
    // journals can share one vector, which puts their calls in one order.
    ProjectileJournal(std::string name, std::vector<std::string>& lines)
        : name_(std::move(name)), lines_(lines) {}
    void OnProjectileStart(Projectile&) override { lines_.push_back(name_ + " start"); }
    void OnProjectileHit(Projectile&, Engine::RaycastHit hit) override {
        // The cast cuts toward zero, so a hit at 5.03 reads "5" and one at -5.07 reads "-5". The
        // line is written before the throw below, so a failing listener still leaves its trace.
        lines_.push_back(name_ + " hit " + std::to_string(static_cast<int>(hit.point.x)));
        if (throws) {
            throw std::runtime_error("listener fails");
        }
    }
    void OnProjectileEnd(Projectile& projectile) override {
        // Records whether the shot still counts as started while its end is announced. Tests
        // expect a bare "end", so a shot that cleared IsStarted too late would show up as "end
        // started".
        lines_.push_back(name_ + " end" + (projectile.IsStarted ? " started" : ""));
    }
    bool throws = false;

private:
    std::string name_;
    std::vector<std::string>& lines_;
};

/// The x of every hit it hears.
class HitPoints : public IProjectileListener {
public:
    void OnProjectileStart(Projectile&) override {}
    // Keeps the full float, unlike the journal, so a hit can be compared with a wall's face to a
    // tenth of a millimetre.
    void OnProjectileHit(Projectile&, Engine::RaycastHit hit) override { xs.push_back(hit.point.x); }
    void OnProjectileEnd(Projectile&) override {}
    std::vector<float> xs;
};

class ProjectileTest : public ::testing::Test {
protected:
    /// A wall across the x axis at `x`, 1 m thick, on `layer`.
    Engine::BoxCollider* WallAt(float x, int layer = WallLayer) {
        Engine::GameObject* wall = Engine::GameObject::Create("wall");
        wall->SetLayer(layer);
        // The box is centred on its transform, so half its thickness is added to put the near face
        // at x for a shot flying toward +x. A shot coming back from the right meets the other
        // face, at x + 1.
        wall->transform()->SetPosition({x + 0.5f, 0, 0});
        auto* box = wall->AddComponent<Engine::BoxCollider>();
        box->SetSize({1, 20, 20});
        return box;
    }
    // With no gravity the path is a straight line at constant speed: 10 m/s gives 0.1 m per 0.01 s
    // sub-step. The 1000 m limit lies far beyond what such a shot covers in three seconds, so
    // distance does not end it by accident.
    static BulletSettings Straight(float velocity = 10.0f) {
        BulletSettings settings;
        settings.velocity = velocity;
        settings.gravity = 0.0f;
        settings.minRaycastInterval = 0.05f;
        settings.maxDistance = 1000.0f;
        settings.layerMask = Everything;
        return settings;
    }
    /// Steps as a shooter does, 0.02 s per physics step in 0.01 s sub-steps, until the flight ends.
    static int FlyOut(Projectile& shot, int maxSteps = 1000) {
        int steps = 0;
        // The cap turns a flight that never ends into a failed expectation in the caller instead
        // of a hang. At the default it allows 20 s of flight.
        while (shot.IsStarted && steps < maxSteps) {
            shot.Update(0.02f, 0.01f);
            ++steps;
        }
        return steps;
    }

    Engine::Testing::PhysicsScope physics;
    std::vector<std::string> lines;
};

TEST_F(ProjectileTest, AnUpdateRunsWholeSubStepsThenTheRest) {
    BulletSettings settings = Straight();
    // Gravity makes the order within a sub-step visible. Vertical speed becomes -0.1, -0.2 and
    // -0.25, so the shot falls 0.001 + 0.002 + 0.00125 = 0.00425 m. Moving before updating the
    // velocity would give only 0.002 m.
    settings.gravity = -10.0f;
    BulletProjectile shot(settings);
    shot.Start({0, 0, 0}, {0, 0, 1}, 2.0f);
    // Two whole sub-steps of 0.01 s and a rest of 0.005 s, which must be flown too and not dropped
    // or carried over.
    shot.Update(0.025f, 0.01f);
    EXPECT_FLOAT_EQ(shot.Timestamp, 2.025f);
    // Velocity first, then position, per sub-step of 0.01, 0.01 and 0.005 s.
    EXPECT_NEAR(shot.Position().y, -(0.1f * 0.01f + 0.2f * 0.01f + 0.25f * 0.005f), 1e-7f);
    EXPECT_NEAR(shot.Position().z, 0.25f, 1e-6f);
    shot.Update(0.0f, 0.01f);
    shot.Update(-1.0f, 0.01f);
    EXPECT_FLOAT_EQ(shot.Timestamp, 2.025f) << "no time, no step";
}

TEST_F(ProjectileTest, AFlightEndsByTimeSpeedOrDistance) {
    struct Case {
        const char* name;
        float velocity;
        float maxDistance;
        // Upper bound on the final Timestamp, inclusive, while endsAfter is exclusive. The odd
        // 0.001 is slack for the rounding that builds up when many sub-steps of 0.01 s are summed.
        float endsBefore;
        float endsAfter;
    };
    // The checks come before the sub-step's move: past 100 m is seen the sub-step after the shot gets there.
    for (const Case& c : {Case{"three seconds", 10.0f, 1000.0f, 3.011f, 3.0f},
                          Case{"too slow at 0.03", 0.03f, 1000.0f, 0.011f, 0.0f},
                          Case{"beyond 100 m", 100.0f, 100.0f, 1.021f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        BulletSettings settings = Straight(c.velocity);
        // Each case leaves one limit within reach. At 10 m/s the shot has covered only 30 m of
        // 1000 when three seconds are up, and at 100 m/s it reaches 100 m after one second.
        settings.maxDistance = c.maxDistance;
        BulletProjectile shot(settings);
        ProjectileJournal journal("j", lines);
        shot.Listeners.push_back(&journal);
        shot.Start({0, 0, 0}, {0, 0, 1}, 0.0f);
        FlyOut(shot);
        EXPECT_FALSE(shot.IsStarted);
        EXPECT_GT(shot.Timestamp, c.endsAfter);
        EXPECT_LE(shot.Timestamp, c.endsBefore);
        EXPECT_EQ(lines.back(), "j end");
        // The journal's vector belongs to the fixture, so without this the next case would start
        // with old lines.
        lines.clear();
    }
}

TEST_F(ProjectileTest, AWallIsHitWhetherItsFaceLiesOnTheStepsOfTheFlightOrBetweenThem) {
    // 0.1 m a sub-step and a ray over each: where the shot stands after each sub-step, with no wall.
    const BulletSettings settings = Straight();
    // The stops are measured by flying, not computed as multiples of 0.1, so they carry the same
    // rounding as the shots below and a face can lie exactly where one ray ends and the next
    // begins.
    std::vector<float> stops;
    {
        BulletProjectile free(settings);
        free.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
        for (int i = 0; i < 40; ++i) {
            // One sub-step per call, so stops[i] is the position after i + 1 sub-steps and the 5th
            // stop is stops[4].
            free.Update(0.01f, 0.01f);
            stops.push_back(free.Position().x);
        }
    }
    struct Case {
        const char* name;
        float face;
    };
    const Case cases[] = {
        {"on the 5th stop", stops[4]},
        {"on the 10th stop", stops[9]},
        {"on the 17th stop", stops[16]},
        {"on the 30th stop", stops[29]},
        {"3 cm past the 10th", stops[9] + 0.03f},
        {"5 cm past the 17th", stops[16] + 0.05f},
        {"9 cm past the 30th", stops[29] + 0.09f},
        {"a hair before the 23rd", stops[22] - 1e-5f},
        {"a hair past the 23rd", stops[22] + 1e-5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* wall = WallAt(c.face)->gameObject();
        BulletProjectile shot(settings);
        HitPoints heard;
        shot.Listeners.push_back(&heard);
        shot.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
        // Forty updates of 0.02 s cover 8 m at 10 m/s, well past the farthest face at about 3.09
        // m. A shot still flying afterwards has gone through the wall.
        FlyOut(shot, 40);
        EXPECT_FALSE(shot.IsStarted) << "the wall ends the flight";
        // Exactly one hit: none would mean a gap between two rays, two would mean both rays
        // counted the face they share. It is an assertion because the next line reads the first
        // element.
        ASSERT_EQ(heard.xs.size(), 1u);
        EXPECT_NEAR(heard.xs[0], c.face, 1e-4f) << "on the face, not through it";
        // Removed before the next case, since the first wall at about 0.5 m would otherwise stop
        // every later shot.
        Engine::Object::DestroyImmediate(wall);
    }
}

TEST_F(ProjectileTest, ARicochetReflectsAndSlowsTheShotAndTheNextWallEndsIt) {
    WallAt(5.03f);
    // The returning shot meets the right side of this wall, at -6.07 + 1 = -5.07.
    WallAt(-6.07f);
    BulletSettings settings = Straight();
    // One ricochet, on the wall layer, keeping half the speed. The shot needs about 0.5 s to the
    // first wall and 10.1 m at 5 m/s, about 2 s, back to the second, so it arrives before the
    // three-second limit.
    settings.ricochets = {1, WallBit, 0.5f};
    BulletProjectile shot(settings);
    ProjectileJournal journal("j", lines);
    shot.Listeners.push_back(&journal);
    shot.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
    FlyOut(shot);
    EXPECT_EQ(lines, (std::vector<std::string>{"j start", "j hit 5", "j hit -5", "j end"}));
    EXPECT_EQ(shot.Ricochets(), 1);
    // The velocity is still readable after the end: the final hit stops the shot but leaves its
    // last speed of 10 × 0.5, reversed.
    EXPECT_NEAR(shot.Velocity().x, -5.0f, 1e-4f) << "reflected about the wall and halved";
    EXPECT_NEAR(shot.Position().x, -5.07f, 1e-4f) << "left at the hit point";
}

TEST_F(ProjectileTest, APenetrationComesBeforeARicochetWhileAnyRemain) {
    WallAt(3.04f);
    WallAt(8.09f);
    BulletSettings settings = Straight();
    // Both rules allow one use on the same layer, so the first wall qualifies for either and the
    // order of the checks decides.
    settings.penetrations = {1, WallBit, 0.5f};
    settings.ricochets = {1, WallBit, 1.0f};
    BulletProjectile shot(settings);
    ProjectileJournal journal("j", lines);
    shot.Listeners.push_back(&journal);
    shot.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
    // Through the first wall at half speed; the second, with no penetration left, bounces it back.
    while (shot.IsStarted && shot.Ricochets() == 0) {
        // Stops with the update that brings the first ricochet, so the journal holds no end. If no
        // ricochet came, the flight's time limit would still finish the loop.
        shot.Update(0.02f, 0.01f);
    }
    EXPECT_EQ(shot.Penetrations(), 1);
    EXPECT_EQ(shot.Ricochets(), 1);
    EXPECT_NEAR(shot.Velocity().x, -5.0f, 1e-4f);
    // One line per wall: leaving the first wall through its back face at 4.04 is not heard as
    // another hit.
    EXPECT_EQ(lines, (std::vector<std::string>{"j start", "j hit 3", "j hit 8"}));
}

TEST_F(ProjectileTest, OnlyWallsOfTheShotsMaskAndNotIgnoredStopIt) {
    Engine::BoxCollider* wall = WallAt(5.03f);
    // Nearer than the other wall but on layer 10, which the mask of layer 9 leaves out. A hit at 2
    // would mean the mask is not applied.
    WallAt(2.06f, WallLayer + 1);
    BulletSettings settings = Straight();
    settings.layerMask = WallBit;
    Engine::GameObject* ignorer = Engine::GameObject::Create("ignored");
    auto* ignored = ignorer->AddComponent<ProjectileIgnoredColliders>();
    ignored->colliders = {wall};
    // Awake ran before the list was set: an object made from a template has its list when it wakes.
    Engine::Object::DestroyImmediate(ignored);
    ignored = Engine::GameObject::Create("ignored")->AddComponent<ProjectileIgnoredColliders>();
    EXPECT_FALSE(ProjectileIgnoredColliders::Contains(wall));

    struct Pass {
        bool ignore;
        bool hits;
    };
    // The ignored pass goes first, so the second also shows that destroying the component makes
    // the same wall solid again.
    for (const Pass pass : {Pass{true, false}, Pass{false, true}}) {
        SCOPED_TRACE(pass.ignore ? "ignored" : "no longer ignored");
        Engine::GameObject* object = nullptr;
        if (pass.ignore) {
            object = Engine::GameObject::Create("ignorer", nullptr);
            // Switched off before the component is added, which holds back its Awake until the
            // object is activated with the list already filled.
            object->SetActive(false);
            object->AddComponent<ProjectileIgnoredColliders>()->colliders = {wall};
            object->SetActive(true);
            EXPECT_TRUE(ProjectileIgnoredColliders::Contains(wall));
        }
        BulletProjectile shot(settings);
        ProjectileJournal journal("j", lines);
        shot.Listeners.push_back(&journal);
        shot.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
        // One second is 10 m of flight, enough to pass the whole wall from 5.03 to 6.03.
        shot.Update(1.0f, 0.01f);
        // The size is tested first because an ignored wall leaves only the start line and lines[1]
        // would not exist.
        EXPECT_EQ(lines.size() > 1 && lines[1] == "j hit 5", pass.hits) << lines.size();
        if (object != nullptr) {
            Engine::Object::DestroyImmediate(object);
            EXPECT_FALSE(ProjectileIgnoredColliders::Contains(wall));
        }
        lines.clear();
    }
}

TEST_F(ProjectileTest, AFinalHitWithTimeLeftIsHeardOnceWithTheEndAndNothingMoves) {
    WallAt(1.07f);
    BulletProjectile shot(Straight());
    ProjectileJournal journal("j", lines);
    shot.Listeners.push_back(&journal);
    shot.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
    // The wall is reached after about 0.11 s, so nearly 1.9 s of this one update remain. The
    // sub-step loop has to stop at the end, or the shot would move on or be heard ending again.
    shot.Update(2.0f, 0.01f);
    EXPECT_EQ(lines, (std::vector<std::string>{"j start", "j hit 1", "j end"}))
        << "the end clears IsStarted first";
    EXPECT_NEAR(shot.Position().x, 1.07f, 1e-4f);
    const float ended = shot.Timestamp;
    shot.Update(1.0f, 0.01f);
    EXPECT_FLOAT_EQ(shot.Timestamp, ended);
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(ProjectileTest, ListenersAddedFirstHearLastAndAThrowingOneDoesNotSilenceTheOthers) {
    WallAt(1.07f);
    BulletProjectile shot(Straight());
    ProjectileJournal first("first", lines);
    ProjectileJournal second("second", lines);
    // Listeners are called from the back of the list, so the second one throws while the first
    // still waits for the same hit. A throw from the first would prove nothing, since nobody comes
    // after it.
    second.throws = true;
    shot.Listeners = {&first, &second};
    Engine::Testing::LogCapture log;
    shot.Start({0, 0, 0}, {1, 0, 0}, 0.0f);
    shot.Update(1.0f, 0.01f);
    EXPECT_EQ(lines, (std::vector<std::string>{"second start", "first start", "second hit 1", "first hit 1",
                                               "second end", "first end"}));
    // Only the hit throws, so its single exception is logged and the start and end add none.
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
}

TEST_F(ProjectileTest, ARestartedShotFliesAnewWithItsCountsReset) {
    WallAt(2.06f);
    BulletSettings settings = Straight();
    settings.ricochets = {1, WallBit, 1.0f};
    BulletProjectile shot(settings);
    for (int flight = 0; flight < 2; ++flight) {
        // The second Start comes while the shot is still flying back. It begins at 10 s, so a time
        // limit measured from zero and not from this start would end the flight at once.
        shot.Start({0, 0, 0}, {1, 0, 0}, 10.0f * static_cast<float>(flight));
        shot.Update(0.5f, 0.01f);
        // The bounce comes after about 0.21 s. If the count survived the restart, the second
        // flight would have no ricochet left and would end at the wall.
        EXPECT_EQ(shot.Ricochets(), 1) << flight;
        EXPECT_TRUE(shot.IsStarted) << flight;
        EXPECT_NEAR(shot.Velocity().x, -10.0f, 1e-4f) << flight;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
