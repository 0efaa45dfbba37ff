// A whole local paint match on the paint arena played by six paint bots: the host's own hero is taken over
// by a bot too. Both teams' painted points keep rising through the match, some bot refills its ink by
// swimming in its own paint, and the match finishes. Every random source is seeded and the clock is
// scripted, so each seed of the table plays the same match every time.

#include "BotMatchRun.h"
#include "SuperBotMatch.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "match/MatchSpawnables.h"
#include "netplay/NetworkCharacter.h"
#include "paint/grid/PaintGrid.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/weapons/PaintWeapon.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Painting::PaintGrid;
using Weapons::PaintWeapon;

constexpr const char* PaintBotsArena = "PaintPark";

class PaintBotsMatchTest : public ::testing::TestWithParam<std::int32_t> {
protected:
    static Testing::BotMatchPlan Plan(std::int32_t seed) {
        Testing::BotMatchPlan plan;
        plan.arena = PaintBotsArena;
        plan.scenePath = std::string("assets/Scenes/") + PaintBotsArena + ".json";
        plan.mode = "paint";
        plan.gameplayMode = GameplayMode::Paint;
        plan.seed = seed;
        plan.seconds = 60.0;
        plan.paintBots = true;
        return plan;
    }
    /// The points each team's paint covers now, over every grid.
    static std::array<std::int32_t, 3> Painted() {
        std::array<std::int32_t, 3> painted{};
        for (const PaintGrid* grid : PaintGrid::Spawned) {
            for (std::size_t team = 1; team < painted.size(); ++team) {
                painted[team] += grid->TeamTotalScores[team];
            }
        }
        return painted;
    }

    Engine::Testing::EngineScope engine;
};

TEST_P(PaintBotsMatchTest, SixPaintBotsPaintRefillAndFinishAMatch) {
    Testing::BotMatchRun run(Plan(GetParam()));
    const Testing::SupersScope supers;
    RegisterMatchSpawnables();
    Painting::RegisterPaintModeSpawnables();
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(PlayerData::Created.size(), 6u);
    for (const PlayerData* record : PlayerData::Created) {
        const auto* bot = record->GetComponent<AI_Controller>();
        ASSERT_NE(bot, nullptr);
        EXPECT_NE(dynamic_cast<const AI_PaintBehaviour*>(bot->Behaviour.get()), nullptr)
            << "every hero is a paint bot's";
    }

    // Each second: the teams' painted points, and the ink of every weapon seen swimming. Ink also comes
    // back slowly by itself; ten points more a second after a swim is the swim's refill.
    std::vector<std::array<std::int32_t, 3>> bySecond;
    std::map<std::uint32_t, float> swimmingInk;
    std::set<std::uint32_t> refilled;
    const bool finished = run.PlayToFinish([&] {
        bySecond.push_back(Painted());
        for (PlayerData* record : PlayerData::Created) {
            const Networking::NetworkCharacter* character = record->Character();
            const auto* weapon =
                character != nullptr ? character->GetComponentInChildren<PaintWeapon>() : nullptr;
            const std::uint32_t id = record->ControllerID();
            if (weapon == nullptr) {
                swimmingInk.erase(id);
                continue;
            }
            if (const auto before = swimmingInk.find(id);
                before != swimmingInk.end() && weapon->Ink() >= before->second + 10.0f) {
                refilled.insert(id);
            }
            if (weapon->State() == PaintWeapon::Swim) {
                swimmingInk[id] = weapon->Ink();
            } else {
                swimmingInk.erase(id);
            }
        }
    });
    ASSERT_TRUE(finished) << "the match reaches its end";
    ASSERT_GE(bySecond.size(), 45u);
    std::string series;
    for (std::size_t i = 0; i < bySecond.size(); i += 5) {
        series += " " + std::to_string(bySecond[i][1]) + "/" + std::to_string(bySecond[i][2]);
    }
    SCOPED_TRACE("painted by team, every 5 s:" + series);
    // Paint may be painted over, so a team's count may fall for a while, and for a whole third when the
    // other team has the upper hand: each team paints in the first third and later gets past what it had
    // at the first third's end, and the ground painted by both grows in the second third and again in the
    // last.
    const std::size_t third = bySecond.size() / 3;
    // The most a team (0: both together) had over [from, to).
    const auto peak = [&](std::size_t team, std::size_t from, std::size_t to) {
        std::int32_t most = 0;
        for (std::size_t i = from; i < to; ++i) {
            most = std::max(most, team == 0 ? bySecond[i][1] + bySecond[i][2] : bySecond[i][team]);
        }
        return most;
    };
    for (std::size_t team = 1; team <= 2; ++team) {
        SCOPED_TRACE(team);
        EXPECT_GT(bySecond[third][team], bySecond[0][team]);
        EXPECT_GT(peak(team, third + 1, bySecond.size()), bySecond[third][team]);
    }
    const auto both = [&](std::size_t i) { return bySecond[i][1] + bySecond[i][2]; };
    EXPECT_GT(peak(0, third + 1, 2 * third + 1), both(third)) << "painted ground grows in the second third";
    EXPECT_GT(peak(0, 2 * third + 1, bySecond.size()), both(2 * third)) << "and again in the last";
    EXPECT_FALSE(refilled.empty()) << "some bot swims its tank fuller";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PaintBotsMatchTest, ::testing::Values(3, 11, 23));

} // namespace
} // namespace Vorn::Gameplay
