// What bots do, proven on seeded matches of bots alone (a run is a function of its seed, see
// seeded_match_test.cpp): on the brawl arena they knock each other out, collect the scattered points,
// carry a knocked-out enemy to the gap's kill spots and ride the lift over the yoyo link; on the chicken
// arena they carry chickens into their own bases. The counters print for every match, so a tuning change
// that loses one of them shows what it lost.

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

TEST(SeededBrawlEventsTest, BotsKnockOutCollectCarryToTheKillSpotsAndRideTheLift) {
    // Three full-length matches: each of them shows most of it, together they show all of it with room
    // to spare (what one compiler's arithmetic plays a little differently, the others still show).
    BrawlCounts total;
    for (const std::int32_t seed : {5, 8, 9}) {
        const BrawlCounts c = Play(seed);
        total.knockOuts += c.knockOuts;
        total.pointsTaken += c.pointsTaken;
        total.carries += c.carries;
        total.rideFrames += c.rideFrames;
    }
    EXPECT_GT(total.knockOuts, 0);
    EXPECT_GT(total.pointsTaken, 0) << "scattered points collected";
    EXPECT_GT(total.carries, 0) << "a knocked-out enemy carried to the kill spots";
    EXPECT_GT(total.rideFrames, 0) << "a bot rode the lift over the yoyo link";
}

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

TEST(SeededChickenEventsTest, BotsCarryChickensIntoTheirOwnBases) {
    // One full-length match: it delivers eleven.
    int deliveries = 0;
    for (const std::int32_t seed : {1}) {
        Engine::Testing::EngineScope engine;
        Testing::BotMatchPlan plan;
        plan.arena = "ChickenArena";
        plan.scenePath = "assets/Scenes/ChickenArena.json";
        plan.mode = "chicken";
        plan.gameplayMode = GameplayMode::Chicken;
        plan.seed = seed;
        plan.seconds = 240.0;
        Testing::BotMatchRun run(plan);
        ChickenWatch watch;
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(run.PlayToFinish());
        std::printf("seed %d: chickens delivered %d\n", seed, watch.deliveries);
        deliveries += watch.deliveries;
    }
    EXPECT_GT(deliveries, 0) << "a bot carried a chicken into its own base";
}

} // namespace
} // namespace Vorn::Gameplay
