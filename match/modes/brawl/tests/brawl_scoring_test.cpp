// Knock-outs and kills in the brawl: what the aggressor gains, what the victim loses and how many pickups
// it drops where, and the aggressor's short immunity.

#include "BrawlWorld.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "hero/StatusHandler.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// With None the attacker still joins, but a null aggressor is reported.
enum class Aggressor { Human, Bot, None };

// The rows below fill the fields by position, so a new or moved field means changing every row.
struct ScoringCase {
    const char* name;
    bool kill;
    bool countdown;
    float victimScore;
    Aggressor aggressor;
    Engine::Vector3 victimFeet;
    bool walkable;
    int drops;
    float victimAfter;
    float aggressorAfter;
    /// Seconds of ignored damage; 0 for none.
    float immunity;
};

// gtest prints a parameter through this operator; without it a failing row would show up as raw
// bytes instead of its name.
std::ostream& operator<<(std::ostream& out, const ScoringCase& row) {
    return out << row.name;
}

// A kill brings the aggressor 2 points and 1 second of immunity, a knock-out 1 point and half a
// second. Only whole points become pickups, at most 8, and a drop empties the score: 5.7 points
// give 5 pickups and the remaining 0.7 is lost. Below one point nothing drops and the score stays,
// yet a victim with nowhere to drop still loses its points.
const std::vector<ScoringCase> Cases{
    {"a kill of 5.7 points drops 5", true, false, 5.7f, Aggressor::Human, {}, true, 5, 0.0f, 2.0f, 1.0f},
    {"a kill of 20 points drops 8 and loses 12",
     true,
     false,
     20.0f,
     Aggressor::Human,
     {},
     true,
     8,
     0.0f,
     2.0f,
     1.0f},
    {"a knock-out without countdown drops nothing",
     false,
     false,
     3.0f,
     Aggressor::Human,
     {},
     true,
     0,
     3.0f,
     1.0f,
     0.5f},
    {"a knock-out in the countdown drops",
     false,
     true,
     3.0f,
     Aggressor::Human,
     {},
     true,
     3,
     0.0f,
     1.0f,
     0.5f},
    {"0.4 points stay", true, false, 0.4f, Aggressor::Human, {}, true, 0, 0.4f, 2.0f, 1.0f},
    {"a bot aggressor gets no immunity", true, false, 2.0f, Aggressor::Bot, {}, true, 2, 0.0f, 2.0f, 0.0f},
    {"a kill without aggressor still drops",
     true,
     false,
     2.0f,
     Aggressor::None,
     {},
     true,
     2,
     0.0f,
     0.0f,
     0.0f},
    {"a chest near the box is clamped into it",
     true,
     false,
     2.0f,
     Aggressor::Human,
     {13.0f, 0.0f, 0.0f},
     true,
     2,
     0.0f,
     2.0f,
     1.0f},
    {"a chest far from every box drops nothing",
     true,
     false,
     2.0f,
     Aggressor::Human,
     {30.0f, 0.0f, 0.0f},
     true,
     0,
     0.0f,
     2.0f,
     1.0f},
    {"an arena without walkable box drops nothing",
     true,
     false,
     2.0f,
     Aggressor::Human,
     {},
     false,
     0,
     0.0f,
     2.0f,
     1.0f},
};

// The world fixture is not a parameterised one, so the parameter interface is mixed in beside it.
class BrawlScoringTest : public Testing::BrawlWorld, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(BrawlScoringTest, TheAggressorScoresAndTheVictimDropsItsScore) {
    const ScoringCase& row = GetParam();
    if (!row.walkable) {
        // Emptied before anyone joins or dies, so the kill finds an arena without a box.
        gameplay->allScenes[0].walkable.clear();
    }
    Fighter victim = Join(1, row.victimFeet);
    // Joins in every row, so that a kill without aggressor can be shown to leave its score and
    // immunity untouched.
    Fighter attacker = Join(2, {-8.0f, 0.0f, -8.0f}, row.aggressor == Aggressor::Bot);
    Step();
    victim.record->SetScore(row.victimScore);
    if (row.countdown) {
        // Set ten seconds ahead, so the countdown is still running when the knock-out is reported.
        manager->SetTargetScoreCountdown(clock + 10.0);
    }
    PlayerData* aggressor = row.aggressor == Aggressor::None ? nullptr : attacker.record;

    Engine::Testing::LogCapture log;
    if (row.kill) {
        hub->RaiseOnPlayerKilled(aggressor, victim.record, 0, 0);
    } else {
        hub->RaiseOnPlayerKnockOut(aggressor, victim.record, 0, 0);
    }

    EXPECT_EQ(static_cast<int>(BrawlPointObject::ActivePoints.size()), row.drops);
    EXPECT_FLOAT_EQ(victim.record->Score(), row.victimAfter);
    EXPECT_FLOAT_EQ(attacker.record->Score(), row.aggressorAfter);
    // Read without a step after the event, so the clock still shows the moment at which the
    // immunity was granted.
    const float until = attacker.hero->Status()->ignoreDamageUntil;
    if (row.immunity > 0.0f) {
        EXPECT_FLOAT_EQ(until, Engine::Time::time() + row.immunity);
    } else {
        EXPECT_EQ(until, 0.0f);
    }
    const std::vector<std::string> warnings = log.Messages(Engine::LogType::Warning);
    // Only the arena without a box warns; a victim too far from an existing box drops nothing in
    // silence.
    EXPECT_EQ(warnings.size(), row.walkable ? 0u : 1u);

    // Every pickup rests on the ground inside the walkable box, around the (clamped) chest.
    const Engine::Vector3 chest = row.victimFeet + Engine::Vector3(0.0f, 1.3f, 0.0f);
    // Repeats the clamping for a box reaching from -10 to 10 on both ground axes: a victim at x =
    // 13 has its centre moved to x = 10, while the height is kept.
    const Engine::Vector3 center{std::clamp(chest.x, -10.0f, 10.0f), chest.y,
                                 std::clamp(chest.z, -10.0f, 10.0f)};
    for (BrawlPointObject* point : BrawlPointObject::ActivePoints) {
        const Engine::Vector3 at = point->WorldPosition();
        EXPECT_NEAR(at.y, 0.0f, 1e-3f);
        EXPECT_TRUE(gameplay->allScenes[0].walkable[0].Contains(at + Engine::Vector3(0.0f, 0.5f, 0.0f)));
        const float distance = std::hypot(at.x - center.x, at.z - center.z);
        EXPECT_LE(distance, 3.0f + 1e-3f);
        // The lower bound holds for a chest that was not moved. One clamped in x sits on the edge
        // of the box, where only the upper bound is asked for.
        if (center.x == chest.x) {
            EXPECT_GE(distance, 1.5f - 1e-3f);
        }
        EXPECT_EQ(point->transform()->position(), at);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrawlScoringTest, ::testing::ValuesIn(Cases));

} // namespace
} // namespace Vorn::Gameplay
