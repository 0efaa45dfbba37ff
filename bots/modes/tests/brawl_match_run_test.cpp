// Whole brawls run by bots alone, on the brawl arena's markup: every hero of the match is a bot's, the
// match goes from active to finished with a result, and on the way bots knock each other out, carry
// bodies to the gap's kill spots and collect the scattered points. The clock is stepped; nothing waits
// on real time.

#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

/// What the bots did during a match, sampled every frame.
struct MatchLog {
    int knockOuts = 0;
    int pointsTaken = 0;
    int killPhases = 0;
    /// Carried bodies that reached a kill spot.
    int bodiesAtKillSpots = 0;
    std::set<MatchStatus> statuses;
};

class BrawlMatchRunTest : public Testing::ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        Engine::Random::InitState(41);
        BrawlPointObject::ActivePoints.clear();
        WalkPoint::Reset();
        InstallBotBehaviours();
        LoadArena("BrawlArena");
        ModeEventsBase::OnPlayerKnockedOut.Add(
            Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>::Bind<&BrawlMatchRunTest::OnKnockOut>(
                this));
        BrawlModeEvents::OnPointActivityChanged.Add(
            Engine::Action<BrawlPointObject*>::Bind<&BrawlMatchRunTest::OnPointChanged>(this));
    }
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        BrawlModeManager::BotBehaviourFactory = {};
        BrawlPointObject::ActivePoints.clear();
        WalkPoint::Reset();
        Engine::Random::InitState(0);
    }

    void OnKnockOut(PlayerData*, PlayerData*, std::uint8_t, std::uint8_t) { ++log.knockOuts; }
    void OnPointChanged(BrawlPointObject* point) {
        // A point switched off before it expires was taken.
        if (point != nullptr && !point->IsActive() && point->TimeElapsedSinceActiveChanged() < 20.0f) {
            ++log.pointsTaken;
        }
    }

    static std::vector<AI_Controller*> Bots() {
        std::vector<AI_Controller*> bots;
        for (PlayerData* record : PlayerData::Created) {
            if (auto* bot = record->GetComponent<AI_Controller>()) {
                bots.push_back(bot);
            }
        }
        return bots;
    }

    /// Counts kill phases as they start and bodies carried to within a metre and a half of a kill spot.
    void Watch(std::vector<bool>& wasKilling, std::vector<bool>& delivered) {
        const std::vector<AI_Controller*> bots = Bots();
        wasKilling.resize(bots.size());
        delivered.resize(bots.size());
        for (std::size_t i = 0; i < bots.size(); ++i) {
            const AI_Controller* bot = bots[i];
            const bool killing = bot->Attack.State() == AttackState::Kill;
            log.killPhases += killing && !wasKilling[i];
            wasKilling[i] = killing;
            if (!killing) {
                delivered[i] = false;
                continue;
            }
            const Character::Hero* target = bot->Attack.Target();
            if (target == nullptr || target->Body.Breast.trans == nullptr || delivered[i]) {
                continue;
            }
            const Engine::Vector3 body = target->Body.Breast.trans->position();
            for (const auto& spot : WalkPoint::OfType(WalkTargetType::KillSpot)) {
                const float dx = body.x - spot->position.x;
                const float dz = body.z - spot->position.z;
                if (dx * dx + dz * dz < 1.5f * 1.5f) {
                    delivered[i] = true;
                    ++log.bodiesAtKillSpots;
                    break;
                }
            }
        }
    }

    /// Long enough for knock-outs, carries and pickups to happen, short enough to run in seconds.
    static constexpr double MatchLength = 90.0;

    MatchLog log;
};

TEST_F(BrawlMatchRunTest, SixBotsPlayABrawlFromStartToFinish) {
    Step();
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    const GameMode* brawl = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
    ASSERT_NE(brawl, nullptr);
    auto* manager = Spawn<BrawlModeManager>(brawl->modeManagerPrefab.Get());
    ASSERT_NE(manager, nullptr);
    manager->MatchMaxDuration = MatchLength;
    // The one record that starts the match plays as a bot too.
    PlayerData* starter = Player("a", 1, 1);
    starter->gameObject()->AddComponent<AI_Controller>();
    ASSERT_TRUE(StepUntil([&] { return manager->GetMatchStatus() == MatchStatus::Active; }, 400));
    const std::vector<AI_Controller*> bots = Bots();
    ASSERT_EQ(bots.size(), 6u);
    for (const AI_Controller* bot : bots) {
        EXPECT_NE(dynamic_cast<AI_BrawlBehaviour*>(bot->Behaviour.get()), nullptr);
    }
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::SafeSpot).size(), 3u);
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::KillSpot).size(), 2u);

    std::vector<bool> wasKilling;
    std::vector<bool> delivered;
    const int frames = static_cast<int>((MatchLength + 30.0) / Frame);
    const bool finished = StepUntil(
        [&] {
            Watch(wasKilling, delivered);
            log.statuses.insert(manager->GetMatchStatus());
            return manager->GetMatchStatus() == MatchStatus::Finished;
        },
        frames);
    ASSERT_TRUE(finished) << "status " << static_cast<int>(manager->GetMatchStatus());
    EXPECT_TRUE(log.statuses.count(MatchStatus::Active));
    const auto result = BuildMatchResult(manager->GetHighestScoredPlayer());
    std::size_t players = 0;
    for (const auto& team : result.teams) {
        players += team.players.size();
    }
    EXPECT_EQ(players, 6u);
    EXPECT_GT(log.knockOuts, 0);
    EXPECT_GT(log.killPhases, 0);
    EXPECT_GT(log.bodiesAtKillSpots, 0);
    EXPECT_GT(log.pointsTaken, 0);
    std::printf("knock-outs %d, kill phases %d, bodies at kill spots %d, points taken %d\n", log.knockOuts,
                log.killPhases, log.bodiesAtKillSpots, log.pointsTaken);
}

} // namespace
} // namespace Vorn::Gameplay
