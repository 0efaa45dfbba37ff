// Leaving the paint: the ragdoll comes back 0.6 m along the surface normal, or where an exit override
// puts it; a knocked-out swimmer is put back to Active, or Idle when the weapon refuses; a trapped one
// goes Idle at once and cannot swim again until half a second after the trap.

#include "paint/swim/PaintSwimExitOverride.h"
#include "paint/swim/tests/SwimWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

using Engine::Vector3;

// Two placements on the floor and one on the deck, which is why the last has y 2. Their z values
// also matter to the line override: with the segment ending at z 2, only the second placement, at
// z 3.5, gets clamped.
const std::vector<Vector3>& ExitPlacements() {
    static const std::vector<Vector3> feet{{1.0f, 0.0f, -1.0f}, {-4.0f, 0.0f, 3.5f}, {9.5f, 2.0f, -0.5f}};
    return feet;
}

// Shared by the exit, knock-out and trap tests. An empty result from SwimmingEverywhere means the
// setup failed, so callers assert that it is not empty before they use it.
class SwimExitWorld : public SwimWorld {
protected:
    /// Heroes of team 1 at every placement, swimming in their own paint (landed in it unless `land` is
    /// false: just asked to swim).
    std::vector<Swimmer> SwimmingEverywhere(const Vector3& normal = Vector3::up, bool land = true) {
        Painting::PaintGrid* grid = BakeTwoLevels(normal);
        // Painted in team 1's colour before any hero stands on it, so each swimmer is in its own
        // team's paint from the start.
        PaintAll(*grid, 1);
        std::vector<Swimmer> swimmers;
        for (std::size_t i = 0; i < ExitPlacements().size(); ++i) {
            // Controllers are numbered from 1, so placement 0 gets controller 1.
            swimmers.push_back(Standing(static_cast<std::uint8_t>(i + 1), 1, ExitPlacements()[i]));
            if (swimmers.back().swim == nullptr) {
                ADD_FAILURE() << "no swimmer at placement " << i;
                // ADD_FAILURE records the failure but does not stop the test. The empty vector is
                // what makes the caller's ASSERT_FALSE end it.
                return {};
            }
        }
        StepFor(0.5f);
        // The addresses are taken only once the vector has stopped growing, since a push_back
        // could move the swimmers and leave the pointers dangling.
        Request(Pointers(swimmers), PaintWeapon::Swim);
        if (land) {
            EXPECT_TRUE(StepUntilSwimming(Pointers(swimmers)));
        }
        return swimmers;
    }
    // Takes the vector by reference so that the pointers lead to the caller's own elements. They
    // hold only while that vector lives and does not grow.
    static std::vector<Swimmer*> Pointers(std::vector<Swimmer>& swimmers) {
        std::vector<Swimmer*> all;
        for (Swimmer& each : swimmers) {
            all.push_back(&each);
        }
        return all;
    }
    // Out of the paint means three things together: no swimming state, a ragdoll that is active
    // and not kinematic, and the swimming collider off. The index only labels the failing
    // placement.
    static void ExpectOutOfThePaint(const Swimmer& swimmer, std::size_t i) {
        EXPECT_EQ(swimmer.swim->State(), nullptr) << i;
        EXPECT_TRUE(RagdollSimulated(*swimmer.hero)) << i;
        EXPECT_FALSE(swimmer.swim->colliders.front()->enabled()) << i;
    }
};

// None creates no override object, Line projects onto a segment, Plain uses the base class, and
// Elsewhere is the base class with a volume that no placement lies in.
enum class Override { None, Line, Plain, Elsewhere };

struct ExitCase {
    const char* name;
    // Degrees from up towards +z, given to every normal of the grid while the floor and deck
    // colliders stay level.
    float tilt;
    Override override;
};

class SwimExitTest : public SwimExitWorld, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(SwimExitTest, SurfacesAlongTheNormalOrWhereTheOverrideSays) {
    const ExitCase& row = GetParam();
    // Segment over the floor's x = 0 line, 3 m up; every placement lies within its volume.
    const Vector3 lineA{0.0f, 3.0f, -2.0f};
    const Vector3 lineB{0.0f, 3.0f, 2.0f};
    // The override exists before the heroes do, so it is in place well before any of them
    // surfaces.
    if (row.override != Override::None) {
        Engine::GameObject* object = Engine::GameObject::Create("exit override");
        PaintSwimExitOverride* exit = nullptr;
        if (row.override == Override::Line) {
            auto* line = object->AddComponent<PaintSwimExitOverridePointOnLine>();
            line->linePointA = lineA;
            line->linePointB = lineB;
            exit = line;
        } else {
            exit = object->AddComponent<PaintSwimExitOverride>();
        }
        const bool elsewhere = row.override == Override::Elsewhere;
        // The wide box runs from x -8 to 14 so that it takes in the deck swimmer at x 9.5 as well.
        // The other box starts at x 20, beyond both levels.
        exit->volume.box.min = elsewhere ? Vector3{20.0f, -1.0f, 20.0f} : Vector3{-8.0f, -1.0f, -8.0f};
        exit->volume.box.max = elsewhere ? Vector3{30.0f, 5.0f, 30.0f} : Vector3{14.0f, 5.0f, 8.0f};
    }
    std::vector<Swimmer> swimmers = SwimmingEverywhere(Tilted(row.tilt));
    ASSERT_FALSE(swimmers.empty());
    StepFor(0.3f);
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        const Swimmer& each = swimmers[i];
        // No step runs between the two readings of the pelvis, so their difference is the exit's
        // own displacement and holds no swimming or falling.
        const Vector3 before = Pelvis(*each.hero);
        ASSERT_TRUE(each.weapon->TrySetState(PaintWeapon::Active)) << i;
        const Vector3 after = Pelvis(*each.hero);
        // At 40 degrees the normal is about (0, 0.766, 0.643), so the pelvis should move by about
        // (0, 0.46, 0.386).
        Vector3 expected = before + Tilted(row.tilt) * 0.6f;
        if (row.override == Override::Line) {
            // The segment runs along z, so its nearest point keeps the pelvis's z within the ends:
            // z 3.5 gives 2, z -1 stays -1. The tilt has no part in it.
            expected = {0.0f, 3.0f, std::clamp(before.z, lineA.z, lineB.z)};
        } else if (row.override == Override::Plain) {
            // A base override that contains the swimmer replaces the 0.6 m push with no move at
            // all.
            expected = before;
        }
        EXPECT_NEAR(after.x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(after.y, expected.y, 1e-3f) << i;
        EXPECT_NEAR(after.z, expected.z, 1e-3f) << i;
        ExpectOutOfThePaint(each, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Exits, SwimExitTest,
                         ::testing::Values(ExitCase{"FlatNormal", 0.0f, Override::None},
                                           ExitCase{"TiltedNormal", 40.0f, Override::None},
                                           ExitCase{"OntoTheLine", 0.0f, Override::Line},
                                           ExitCase{"OntoTheLineOverATiltedNormal", 40.0f, Override::Line},
                                           ExitCase{"PlainOverrideKeepsThePelvis", 0.0f, Override::Plain},
                                           ExitCase{"OverrideElsewhere", 20.0f, Override::Elsewhere}),
                         Super::Testing::CaseName<ExitCase>);

struct KnockOutCase {
    const char* name;
    float swimFor; // seconds since the swim began (in the air at first, then in the paint)
    std::uint16_t expected;
};

class SwimKnockOutTest : public SwimExitWorld, public ::testing::WithParamInterface<KnockOutCase> {};

TEST_P(SwimKnockOutTest, AKnockedOutSwimmerLeavesThePaint) {
    const KnockOutCase& row = GetParam();
    // Landing is not waited for, because that wait could use up the short 0.1 s case before the
    // knock-out.
    std::vector<Swimmer> swimmers = SwimmingEverywhere(Vector3::up, false);
    ASSERT_FALSE(swimmers.empty());
    // Request changes all the weapons in the same frame, so the age of one swimmer's state serves
    // for all of them.
    StepToSinceChange(swimmers.back().weapon, row.swimFor);
    for (const Swimmer& each : swimmers) {
        ASSERT_NE(each.swim->State(), nullptr);
    }
    for (Swimmer& each : swimmers) {
        each.hero->Status()->SetHealthState(Character::HealthState::Unconscious);
    }
    Step();
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        // The two times fall on either side of the weapon's state change interval: at 0.5 s Active
        // is accepted, at 0.1 s it is refused and the weapon falls back to Idle. The swimmer must
        // be out of the paint in both cases.
        EXPECT_EQ(swimmers[i].weapon->State(), row.expected) << i;
        ExpectOutOfThePaint(swimmers[i], i);
    }
}

INSTANTIATE_TEST_SUITE_P(Timing, SwimKnockOutTest,
                         ::testing::Values(KnockOutCase{"AfterTheInterval", 0.5f, PaintWeapon::Active},
                                           KnockOutCase{"WithinTheInterval", 0.1f, PaintWeapon::Idle}),
                         Super::Testing::CaseName<KnockOutCase>);

class SwimTrappedTest : public SwimExitWorld, public ::testing::WithParamInterface<float> {};

// The trapping Supers switch the weapon off each trapped frame until half a second ahead.
TEST_P(SwimTrappedTest, ATrappedSwimmerIsIdleAtOnceAndUntilHalfASecondAfter) {
    const float trapFor = GetParam();
    std::vector<Swimmer> swimmers = SwimmingEverywhere();
    ASSERT_FALSE(swimmers.empty());
    StepFor(0.3f);
    const float trapEnd = Engine::Time::time() + trapFor;
    bool first = true;
    while (Engine::Time::time() < trapEnd) {
        for (std::size_t i = 0; i < swimmers.size(); ++i) {
            PaintWeapon& weapon = *swimmers[i].weapon;
            // The maximum keeps a longer switch-off that is already set from being cut short.
            weapon.SetDisableUntil(std::max(weapon.DisableUntil(), Engine::Time::time() + 0.5f));
            // Checked before any step, so switching the weapon off must end the swim within the
            // call itself.
            EXPECT_EQ(weapon.State(), PaintWeapon::Idle) << i;
            if (first) {
                // The first pass checks the way out of the paint, and later passes check that a
                // new swim is refused.
                ExpectOutOfThePaint(swimmers[i], i);
            } else {
                EXPECT_FALSE(weapon.TrySetState(PaintWeapon::Swim)) << i;
            }
        }
        first = false;
        Step();
    }
    // The loop ends with a step, so the last switch-off was set one frame before the present time.
    const float lastTrapped = Engine::Time::time() - Frame;
    // Looks one frame ahead so that each checked step still ends inside the switch-off. If the
    // last trapped frame was at 10.0 s, steps are taken only while they end before 10.5 s.
    while (Engine::Time::time() + Frame < lastTrapped + 0.5f) {
        Step();
        for (std::size_t i = 0; i < swimmers.size(); ++i) {
            EXPECT_FALSE(swimmers[i].weapon->TrySetState(PaintWeapon::Swim)) << i;
            EXPECT_EQ(swimmers[i].swim->State(), nullptr) << i;
        }
    }
    // Less than about a frame of the switch-off is left here, so two frames carry the time past
    // its end.
    StepFor(2.0f * Frame);
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        EXPECT_TRUE(swimmers[i].weapon->TrySetState(PaintWeapon::Swim)) << i;
        // An accepted swim starts in the airborne state at once, before any step.
        EXPECT_EQ(swimmers[i].swim->State(), &swimmers[i].swim->Airborne()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TrapLengths, SwimTrappedTest, ::testing::Values(0.05f, 1.0f, 3.0f));

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
