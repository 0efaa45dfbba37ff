// Gliding along the surface: speed by territory, standing still without input, the time limit of a
// territory, the choice of the nearest complete triangle over several grids, and the frames skipped (and
// reported once per swim) where no grid offers three swimmable points.

#include "engine/core/Log.h"
#include "paint/grid/PaintTag.h"
#include "paint/swim/tests/SwimWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

using Engine::Vector3;

/// Floor and deck spots with room for a couple of metres of swimming towards +x.
const std::vector<Vector3>& GlidePlacements() {
    // The order matters: swimmer i stands on entry i, and the glide test reads the expected height
    // back from the same index. At the expected 5 m/s, 0.5 s of easing in plus 0.3 s of measuring
    // covers up to about 4 m, so the first hero may come as far as x = 0.
    static const std::vector<Vector3> feet{{-4.0f, 0.0f, -2.0f}, {-3.5f, 0.0f, 3.0f}, {8.5f, 2.0f, 0.0f}};
    return feet;
}

class SwimSurfaceWorld : public SwimWorld {
protected:
    // Puts one hero of `team` on each placement, requests the swim and steps until they have
    // landed. The callers bake and paint the grid first, as the swimmers need its points to land.
    // A missing swimmer gives an empty vector, which the callers assert against; ADD_FAILURE is
    // used because a fatal ASSERT cannot leave a function that returns a value.
    std::vector<Swimmer> LandedEverywhere(std::uint8_t team) {
        std::vector<Swimmer> swimmers;
        for (std::size_t i = 0; i < GlidePlacements().size(); ++i) {
            swimmers.push_back(Standing(static_cast<std::uint8_t>(i + 1), team, GlidePlacements()[i]));
            if (swimmers.back().swim == nullptr) {
                ADD_FAILURE() << "no swimmer at placement " << i;
                return {};
            }
        }
        StepFor(0.5f);
        std::vector<Swimmer*> all;
        // Pointers are taken only once the vector is complete, since push_back may reallocate and
        // leave earlier ones dangling.
        for (Swimmer& each : swimmers) {
            all.push_back(&each);
        }
        Request(all, PaintWeapon::Swim);
        // A landing that does not come in time is recorded here but still returns the full vector,
        // so the caller's check for emptiness does not stop the test.
        EXPECT_TRUE(StepUntilSwimming(all));
        return swimmers;
    }
};

struct GlideCase {
    const char* name;
    std::uint8_t paint;
    bool steer;
    float speed; // expected metres per second
};

class SwimGlideTest : public SwimSurfaceWorld, public ::testing::WithParamInterface<GlideCase> {};

// Speed is measured as the change of OriginPos over a window that opens only after the easing in,
// so the start-up phase does not lower the average. Input is along x alone, which is why any drift
// in z counts as an error.
TEST_P(SwimGlideTest, GlidesAtItsTerritorysSpeedAndStaysPutWithoutInput) {
    const GlideCase& row = GetParam();
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, row.paint);
    std::vector<Swimmer> swimmers = LandedEverywhere(1);
    ASSERT_FALSE(swimmers.empty());
    for (Swimmer& each : swimmers) {
        each.hero->Input().move = row.steer ? Engine::Vector2(1.0f, 0.0f) : Engine::Vector2(0.0f, 0.0f);
    }
    StepFor(0.5f); // the speed eases in
    std::vector<Vector3> start;
    for (const Swimmer& each : swimmers) {
        start.push_back(each.swim->OriginPos);
    }
    const float seconds = 0.3f;
    StepFor(seconds);
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        const PaintSwim& swim = *swimmers[i].swim;
        EXPECT_EQ(swim.State(), &swim.Swim()) << i;
        const Vector3 moved = swim.OriginPos - start[i];
        // The tolerance is a tenth of the speed plus a small constant: 0.5 m/s around 5, 0.1 m/s
        // around 1. At speed 0 only the constant 1e-4 remains, which allows 0.00003 m of movement
        // over the 0.3 s.
        EXPECT_NEAR(moved.x / seconds, row.speed, 0.1f * row.speed + 1e-4f) << i;
        EXPECT_NEAR(moved.z, 0.0f, 1e-3f) << i;
        // The body keeps to its level's surface.
        EXPECT_NEAR(swim.transform()->position().y, GlidePlacements()[i].y, 1e-3f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Territories, SwimGlideTest,
                         ::testing::Values(GlideCase{"OwnPaintIsFast", 1, true, 5.0f},
                                           GlideCase{"UnpaintedIsSlow", 0, true, 1.0f},
                                           GlideCase{"OpponentPaintIsSlow", 2, true, 1.0f},
                                           GlideCase{"NoInputStaysPut", 1, false, 0.0f}),
                         Super::Testing::CaseName<GlideCase>);

struct DurationCase {
    const char* name;
    std::uint8_t paint;
    float ally, unpainted, opponent; // maxDuration of each territory
    float limit;                     // negative: none
};

class SwimDurationTest : public SwimSurfaceWorld, public ::testing::WithParamInterface<DurationCase> {};

// Sets a limit for each territory, lets the heroes rest in one of them and notes when each weapon
// leaves the swim. No move input is given, so they stay in the territory they landed in.
TEST_P(SwimDurationTest, ATerritorysTimeLimitPutsTheWeaponBackToActive) {
    const DurationCase& row = GetParam();
    Settings().ally.maxDuration = row.ally;
    Settings().unpainted.maxDuration = row.unpainted;
    Settings().opponent.maxDuration = row.opponent;
    Painting::PaintGrid* grid = BakeTwoLevels();
    PaintAll(*grid, row.paint);
    std::vector<Swimmer> swimmers = LandedEverywhere(1);
    ASSERT_FALSE(swimmers.empty());
    const float landed = Engine::Time::time();
    // Runs one second past the limit, so a late end is still seen and measured: 2.5 s for a limit
    // of 1.5. Without a limit it watches for 4 s, longer than any duration used in the cases.
    const float horizon = (row.limit < 0.0f ? 3.0f : row.limit) + 1.0f;
    // -1 marks a swimmer still in the swim; it is safe as a marker because the recorded times are
    // not negative.
    std::vector<float> ended(swimmers.size(), -1.0f);
    while (Engine::Time::time() < landed + horizon) {
        Step();
        for (std::size_t i = 0; i < swimmers.size(); ++i) {
            // Only the first frame outside the swim is recorded, so the state and the ragdoll are
            // checked at the moment of the change and not again later.
            if (ended[i] < 0.0f && swimmers[i].weapon->State() != PaintWeapon::Swim) {
                ended[i] = Engine::Time::time();
                EXPECT_EQ(swimmers[i].weapon->State(), PaintWeapon::Active) << i;
                EXPECT_TRUE(RagdollSimulated(*swimmers[i].hero)) << i;
            }
        }
    }
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        if (row.limit < 0.0f) {
            EXPECT_LT(ended[i], 0.0f) << i;
            continue;
        }
        ASSERT_GE(ended[i], 0.0f) << i;
        // Counted from the landing, which happened within the frame before `landed`.
        EXPECT_GE(ended[i] - landed, row.limit - Frame - 1e-3f) << i;
        EXPECT_LE(ended[i] - landed, row.limit + Frame + 1e-3f) << i;
    }
}

// In each row the other territories' limits differ from the expected one, so applying the wrong
// one fails. In the last row the heroes rest on unpainted ground with no limit, while the 1 s
// limits of ally and opponent must not end the swim during the 4 s watched.
INSTANTIATE_TEST_SUITE_P(Limits, SwimDurationTest,
                         ::testing::Values(DurationCase{"UnpaintedThreeSeconds", 0, -1, 3, -1, 3},
                                           DurationCase{"OpponentThreeSeconds", 2, -1, -1, 3, 3},
                                           DurationCase{"OwnPaintOneAndAHalf", 1, 1.5f, 3, 3, 1.5f},
                                           DurationCase{"OtherTerritorysLimit", 0, 1, -1, 1, -1}),
                         Super::Testing::CaseName<DurationCase>);

class SwimTerritoryTimerTest : public SwimSurfaceWorld {};

// The heroes start 1.5 m west of their own paint and swim east. At the 1 m/s the glide test
// expects on unpainted ground they arrive after roughly 1.5 s, inside the 2.5 s limit but already
// past the ally limit of 1 s. A timer that took the new limit without restarting would therefore
// end the swim at once.
TEST_F(SwimTerritoryTimerTest, SwimmingIntoOwnPaintRestartsTheTimerWithItsLimit) {
    Settings().unpainted.maxDuration = 2.5f;
    Settings().ally.maxDuration = 1.0f;
    Painting::PaintGrid* grid = BakeTwoLevels();
    for (std::size_t i = 0; i < grid->Data.points.size(); ++i) {
        if (grid->Data.points[i].x >= 0.0f) { // the floor's east half and the deck
            grid->SetTeamValue(static_cast<std::int32_t>(i), 1);
        }
    }
    std::vector<Swimmer> swimmers{Standing(1, 1, {-1.5f, 0.0f, -2.0f}), Standing(2, 1, {-1.5f, 0.0f, 2.5f})};
    std::vector<Swimmer*> all;
    for (Swimmer& each : swimmers) {
        ASSERT_NE(each.swim, nullptr);
        all.push_back(&each);
    }
    StepFor(0.5f);
    Request(all, PaintWeapon::Swim);
    ASSERT_TRUE(StepUntilSwimming(all));
    const float landed = Engine::Time::time();
    for (Swimmer& each : swimmers) {
        EXPECT_EQ(each.swim->Swim().Territory(), InkTerritory::Unpainted);
        each.hero->Input().move = Engine::Vector2(1.0f, 0.0f);
    }
    std::vector<float> entered(swimmers.size(), -1.0f);
    std::vector<float> ended(swimmers.size(), -1.0f);
    // Long enough for the latest valid run: entering own paint just before 2.5 s and staying there
    // for 1 s ends at about 3.5 s.
    while (Engine::Time::time() < landed + 4.0f) {
        Step();
        for (std::size_t i = 0; i < swimmers.size(); ++i) {
            const Swimmer& each = swimmers[i];
            if (ended[i] >= 0.0f) {
                continue;
            }
            // Leaving the swim is tested first, so the territory is only read while the weapon is
            // still swimming. A swimmer that ended without reaching own paint keeps entered at -1
            // and fails the assertion below.
            if (each.weapon->State() != PaintWeapon::Swim) {
                ended[i] = Engine::Time::time();
            } else if (entered[i] < 0.0f && each.swim->Swim().Territory() == InkTerritory::Ally) {
                entered[i] = Engine::Time::time();
            }
        }
    }
    for (std::size_t i = 0; i < swimmers.size(); ++i) {
        ASSERT_GE(entered[i], 0.0f) << i;
        EXPECT_LT(entered[i] - landed, 2.5f) << i;
        ASSERT_GE(ended[i], 0.0f) << i;
        // Measured from the entry, not from the landing: the lower bound catches a timer that was
        // not restarted, the upper one leaves a single frame for noticing the end.
        EXPECT_GE(ended[i] - entered[i], 1.0f - 1e-3f) << i;
        EXPECT_LE(ended[i] - entered[i], 1.0f + Frame + 1e-3f) << i;
        EXPECT_EQ(swimmers[i].weapon->State(), PaintWeapon::Active) << i;
    }
}

// ---- the nearest triangle over several grids ----

struct Patch {
    float y;        // height of the patch of points
    int count;      // points in it (a row along x, 0.5 m apart, centred on x = 0)
    Vector3 normal; // of every point
    bool noSwim;    // every point tagged NoSwim
};

struct CastCase {
    const char* name;
    std::vector<Patch> grids; // in registry order
    int chosen;               // index of the grid expected to win, -1 for none
};

class SwimCastTest : public SwimWorld, public ::testing::WithParamInterface<CastCase> {};

// Bakes one grid per patch and asks the same swimmer for its triangle from several origins. The
// patches are baked in row order, so grids[i] belongs to row.grids[i] and `chosen` can index both.
TEST_P(SwimCastTest, TheNearestCompleteTriangleWinsTiesGoingToTheLaterGrid) {
    const CastCase& row = GetParam();
    std::vector<Painting::PaintGrid*> grids;
    for (std::size_t g = 0; g < row.grids.size(); ++g) {
        const Patch& patch = row.grids[g];
        Painting::PaintGridData data;
        for (int i = 0; i < patch.count; ++i) {
            // Centres the row on x = 0: five points lie at -1, -0.5, 0, 0.5 and 1, two points at
            // -0.25 and 0.25.
            data.points.push_back(
                {0.5f * static_cast<float>(i) - 0.25f * static_cast<float>(patch.count - 1), patch.y, 0.0f});
            data.normals.push_back(patch.normal);
        }
        grids.push_back(Bake(data, "grid " + std::to_string(g)));
        if (patch.noSwim) {
            TagAll(*grids.back(), Painting::PaintTag::NoSwim);
        }
    }
    // A swimmer on no weapon: only its grid questions are asked here.
    auto* swim = Engine::GameObject::Create("swimmer")->AddComponent<PaintSwim>();
    // All origins are at height 0.4. Rows of five points share the same x and z, so between them
    // only the height decides which is nearer, also from the off-centre origins.
    for (const Vector3& origin :
         {Vector3{0.0f, 0.4f, 0.0f}, Vector3{0.3f, 0.4f, 0.2f}, Vector3{-0.2f, 0.4f, -0.3f}}) {
        swim->OriginPos = origin;
        // Set again for every origin because a successful cast leaves the chosen grid's normal
        // here, and the next cast must not start from it.
        swim->SurfaceNormal = Vector3::up;
        const bool found = swim->CastNearestTriangle();
        if (row.chosen < 0) {
            EXPECT_FALSE(found);
            // A failed cast has to leave both lists empty, so no indices of an earlier triangle
            // can be taken for a current one.
            EXPECT_TRUE(swim->KdIndices.empty());
            EXPECT_TRUE(swim->KdDistances.empty());
            continue;
        }
        ASSERT_TRUE(found);
        ASSERT_EQ(swim->Grid, grids[static_cast<std::size_t>(row.chosen)]);
        ASSERT_EQ(swim->KdIndices.size(), 3u);
        ASSERT_EQ(swim->KdDistances.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // KdDistances holds squared distances in the order of KdIndices. From (0, 0.4, 0) to a
            // row at height 0.2, the nearest point gives 0.04 and its neighbours 0.25 + 0.04 =
            // 0.29.
            const std::size_t index = static_cast<std::size_t>(swim->KdIndices[static_cast<std::size_t>(i)]);
            ASSERT_LT(index, swim->Grid->Data.points.size());
            EXPECT_NEAR((swim->Grid->Data.points[index] - origin).SqrMagnitude(),
                        swim->KdDistances[static_cast<std::size_t>(i)], 1e-4f);
        }
        const Vector3 normal = row.grids[static_cast<std::size_t>(row.chosen)].normal.Normalized();
        EXPECT_LT(Degrees(swim->SurfaceNormal, normal), 0.1f);
    }
}

const Vector3 Up{0.0f, 1.0f, 0.0f};
const Vector3 Down{0.0f, -1.0f, 0.0f};
// Not of unit length, hence the Normalized() in the test. It leans 45 degrees from Up, so the
// resulting surface normal also tells which of two otherwise equal grids was used.
const Vector3 Slope{0.0f, 1.0f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    Grids, SwimCastTest,
    ::testing::Values(
        CastCase{"TieGoesToTheLaterGrid", {{0.0f, 5, Up, false}, {0.0f, 5, Slope, false}}, 1},
        CastCase{"NearerFirstGrid", {{0.2f, 5, Up, false}, {0.0f, 5, Slope, false}}, 0},
        CastCase{"NearerSecondGrid", {{0.0f, 5, Up, false}, {0.2f, 5, Slope, false}}, 1},
        CastCase{"NearerTwoPointGridLeftOut", {{-1.0f, 5, Slope, false}, {0.3f, 2, Up, false}}, 0},
        CastCase{"NearerNoSwimGridLeftOut", {{0.3f, 5, Up, true}, {-1.0f, 5, Slope, false}}, 1},
        CastCase{"NearerOverturnedGridLeftOut", {{-1.0f, 5, Slope, false}, {0.3f, 5, Down, false}}, 0},
        CastCase{"NoCompleteTriangle", {{0.0f, 2, Up, false}, {0.3f, 5, Up, true}}, -1},
        CastCase{"NoGrid", {}, -1}),
    Super::Testing::CaseName<CastCase>);

// ---- too few points under a swimmer ----

enum class Scarce { NoGrid, AllNoSwim, TwoPoints };

struct ScarceCase {
    const char* name;
    Scarce ground;
};

class SwimScarceTest : public SwimWorld, public ::testing::WithParamInterface<ScarceCase> {};

// Both heroes request the swim over ground without a usable triangle, and each must stay airborne
// with the weapon still in the swim, logging one error rather than one per frame.
TEST_P(SwimScarceTest, FramesWithoutATriangleAreSkippedAndReportedOncePerSwim) {
    const ScarceCase& row = GetParam();
    // Painted for the heroes' own team, so the tag alone is what keeps them from swimming. NoGrid
    // takes neither branch and bakes nothing.
    if (row.ground == Scarce::AllNoSwim) {
        Painting::PaintGrid* grid = BakeTwoLevels();
        PaintAll(*grid, 1);
        TagAll(*grid, Painting::PaintTag::NoSwim);
    } else if (row.ground == Scarce::TwoPoints) {
        Painting::PaintGridData data;
        data.points = {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}};
        data.normals = {Up, Up};
        Bake(data);
    }
    std::vector<Swimmer> swimmers{Standing(1, 1, {0.0f, 0.0f, 0.0f}), Standing(2, 1, {3.0f, 0.0f, -2.0f})};
    for (const Swimmer& each : swimmers) {
        ASSERT_NE(each.swim, nullptr);
    }
    StepFor(0.5f);
    // Matches on part of the error's wording, so rewording that message makes the count 0 and
    // fails the test.
    auto reports = [](const Engine::Testing::LogCapture& log) {
        int count = 0;
        for (const std::string& message : log.Messages(Engine::LogType::Error)) {
            count += message.find("fewer than three") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // The second round shows that the report is given again for a new swim: a flag that is never
    // reset would pass the first round and give 0 in the second.
    for (int swim = 1; swim <= 2; ++swim) {
        // Created anew in each round, so the count covers this swim alone.
        const Engine::Testing::LogCapture log;
        std::vector<Swimmer*> all{&swimmers[0], &swimmers[1]};
        Request(all, PaintWeapon::Swim);
        StepFor(1.0f);
        EXPECT_EQ(reports(log), 2) << "swim " << swim; // once per swimmer
        for (const Swimmer& each : swimmers) {
            EXPECT_EQ(each.weapon->State(), PaintWeapon::Swim);
            EXPECT_EQ(each.swim->State(), &each.swim->Airborne());
            EXPECT_TRUE(each.swim->KdIndices.empty());
        }
        // Ending the swim here is also what lets the next round begin a fresh one.
        Request(all, PaintWeapon::Active);
        for (const Swimmer& each : swimmers) {
            EXPECT_EQ(each.swim->State(), nullptr);
            EXPECT_TRUE(RagdollSimulated(*each.hero));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ground, SwimScarceTest,
                         ::testing::Values(ScarceCase{"NoGrid", Scarce::NoGrid},
                                           ScarceCase{"AllNoSwim", Scarce::AllNoSwim},
                                           ScarceCase{"TwoPoints", Scarce::TwoPoints}),
                         Super::Testing::CaseName<ScarceCase>);

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
