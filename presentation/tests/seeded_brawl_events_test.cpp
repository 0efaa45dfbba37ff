// What bots do, proven on seeded matches of bots alone (a run is a function of its seed, see
// seeded_match_test.cpp): on the brawl arena they knock each other out, collect the scattered points,
// carry a knocked-out enemy to the gap's kill spots and ride the lift over the yoyo link; on the chicken
// arena they carry chickens into their own bases. Each seed's counters are the ones its match gives, so a
// change that loses or adds one of them shows which; the counters print for every match, and a tuning or
// physics change that moves them is read back from that line into the table.

#include "BotMatchRun.h"
#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "match/ModeEventsBase.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

struct BrawlCounts {
    int knockOuts = 0;
    int pointsTaken = 0;
    int carries = 0;
    int rideFrames = 0;
};

class BrawlWatch {
public:
    BrawlWatch() {
        ModeEventsBase::OnPlayerKnockedOut.Add(KnockOutHandler());
        BrawlModeEvents::OnPointActivityChanged.Add(PointHandler());
    }
    ~BrawlWatch() {
        ModeEventsBase::OnPlayerKnockedOut.Remove(KnockOutHandler());
        BrawlModeEvents::OnPointActivityChanged.Remove(PointHandler());
    }
    BrawlWatch(const BrawlWatch&) = delete;
    BrawlWatch& operator=(const BrawlWatch&) = delete;

    /// Once a frame: carries as they start, and bots standing on the lift while it is up.
    void Frame() {
        std::vector<AI_Controller*> bots;
        for (PlayerData* record : PlayerData::Created) {
            if (auto* bot = record->GetComponent<AI_Controller>()) {
                bots.push_back(bot);
            }
        }
        carrying.resize(bots.size());
        for (std::size_t i = 0; i < bots.size(); ++i) {
            const bool carry = bots[i]->Attack.State() == AttackState::Kill &&
                               bots[i]->Relocate.State == AI_Relocate::RelocateState::Relocating;
            counts.carries += carry && !carrying[i];
            carrying[i] = carry;
        }
        const Engine::GameObject* lift = Engine::GameObject::Find("YoyoLift");
        if (lift == nullptr || lift->transform()->position().y < 1.0f) {
            return;
        }
        const Engine::Vector3 at = lift->transform()->position();
        for (const AI_Controller* bot : bots) {
            const Character::Hero* hero = bot->hero.Get();
            if (hero != nullptr && hero->Body.Pelvis.trans != nullptr) {
                const Engine::Vector3 pelvis = hero->Body.Pelvis.trans->position();
                counts.rideFrames +=
                    std::abs(pelvis.x - at.x) < 0.8f && std::abs(pelvis.z - at.z) < 1.3f && pelvis.y > at.y;
            }
        }
    }

    BrawlCounts counts;

private:
    void OnKnockOut(PlayerData*, PlayerData*, std::uint8_t, std::uint8_t) { ++counts.knockOuts; }
    void OnPointChanged(BrawlPointObject* point) {
        // A point switched off before it expires was taken.
        counts.pointsTaken +=
            point != nullptr && !point->IsActive() && point->TimeElapsedSinceActiveChanged() < 20.0f;
    }
    Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> KnockOutHandler() {
        return Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                              std::uint8_t>::Bind<&BrawlWatch::OnKnockOut>(this);
    }
    Engine::Action<BrawlPointObject*> PointHandler() {
        return Engine::Action<BrawlPointObject*>::Bind<&BrawlWatch::OnPointChanged>(this);
    }

    std::vector<bool> carrying;
};

/// One seeded match of bots alone on the brawl arena, to its end.
BrawlCounts Play(std::int32_t seed) {
    Engine::Testing::EngineScope engine;
    Testing::BotMatchPlan plan;
    plan.seed = seed;
    plan.seconds = 180.0;
    Testing::BotMatchRun run(plan);
    BrawlWatch watch;
    EXPECT_TRUE(run.Start());
    const int frames = static_cast<int>((plan.seconds + 30.0) / Testing::BotMatchRun::Delta);
    for (int i = 0; i < frames && !Testing::BotMatchRun::Finished(); ++i) {
        run.Step();
        watch.Frame();
    }
    EXPECT_TRUE(Testing::BotMatchRun::Finished());
    const BrawlCounts& c = watch.counts;
    std::printf("seed %d: knock-outs %d, points taken %d, carries %d, frames riding the lift %d\n", seed,
                c.knockOuts, c.pointsTaken, c.carries, c.rideFrames);
    return c;
}

/// One seed's match and what it must show.
struct BrawlCase {
    std::int32_t seed;
    BrawlCounts counts;
};

void PrintTo(const BrawlCase& c, std::ostream* out) {
    *out << "seed " << c.seed;
}

class SeededBrawlEventsTest : public ::testing::TestWithParam<BrawlCase> {};

TEST_P(SeededBrawlEventsTest, BotsKnockOutCollectCarryToTheKillSpotsAndRideTheLift) {
    // Each seed shows some of it (a carry, points taken, a ride on the lift); together they show all of it.
    const BrawlCase& expected = GetParam();
    const BrawlCounts c = Play(expected.seed);
    EXPECT_EQ(c.knockOuts, expected.counts.knockOuts);
    EXPECT_EQ(c.pointsTaken, expected.counts.pointsTaken) << "scattered points collected";
    EXPECT_EQ(c.carries, expected.counts.carries) << "knocked-out enemies carried to the kill spots";
    EXPECT_EQ(c.rideFrames, expected.counts.rideFrames) << "frames a bot rode the lift over the yoyo link";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededBrawlEventsTest,
                         ::testing::Values(BrawlCase{5, {11, 3, 2, 89}}, BrawlCase{7, {14, 7, 2, 0}},
                                           BrawlCase{8, {11, 1, 4, 0}}, BrawlCase{9, {11, 13, 3, 50}}),
                         [](const ::testing::TestParamInfo<BrawlCase>& row) {
                             return "seed" + std::to_string(row.param.seed);
                         });

/// Bots' chickens carried into their own side's base.
class ChickenWatch {
public:
    ChickenWatch() { ChickenModeEvents::OnChickenEnteredBase.Add(Handler()); }
    ~ChickenWatch() { ChickenModeEvents::OnChickenEnteredBase.Remove(Handler()); }
    ChickenWatch(const ChickenWatch&) = delete;
    ChickenWatch& operator=(const ChickenWatch&) = delete;

    int deliveries = 0;

private:
    void OnDelivered(PlayerData* carrier, ChickenObject*, ChickenArenaBase* base) {
        deliveries += carrier != nullptr && carrier->GetComponent<AI_Controller>() != nullptr &&
                      base != nullptr && base->ownerId == carrier->TeamID();
    }
    Engine::Action<PlayerData*, ChickenObject*, ChickenArenaBase*> Handler() {
        return Engine::Action<PlayerData*, ChickenObject*,
                              ChickenArenaBase*>::Bind<&ChickenWatch::OnDelivered>(this);
    }
};

/// One seed's chicken match and the chickens its bots deliver.
struct ChickenCase {
    std::int32_t seed;
    int deliveries;
};

void PrintTo(const ChickenCase& c, std::ostream* out) {
    *out << "seed " << c.seed;
}

class SeededChickenEventsTest : public ::testing::TestWithParam<ChickenCase> {};

TEST_P(SeededChickenEventsTest, BotsCarryChickensIntoTheirOwnBases) {
    Engine::Testing::EngineScope engine;
    Testing::BotMatchPlan plan;
    plan.arena = "ChickenArena";
    plan.scenePath = "assets/Scenes/ChickenArena.json";
    plan.mode = "chicken";
    plan.gameplayMode = GameplayMode::Chicken;
    plan.seed = GetParam().seed;
    plan.seconds = 240.0;
    Testing::BotMatchRun run(plan);
    ChickenWatch watch;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.PlayToFinish());
    std::printf("seed %d: chickens delivered %d\n", plan.seed, watch.deliveries);
    EXPECT_EQ(watch.deliveries, GetParam().deliveries) << "chickens bots carried into their own bases";
}

// One full-length match.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededChickenEventsTest, ::testing::Values(ChickenCase{1, 66}),
                         [](const ::testing::TestParamInfo<ChickenCase>& row) {
                             return "seed" + std::to_string(row.param.seed);
                         });

} // namespace
} // namespace Vorn::Gameplay
