// A brawl on the brawl arena between an authority and a window-less client over loopback: hero A kills
// hero B, the client sees B's score fly out as pickups, A walks through them and its score rises.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/effects/BrawlPointObjectFX.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class BrawlMatchTest : public Testing::ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        BrawlPointObject::ActivePoints.clear();
        LoadArena("BrawlArena");
    }
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        BrawlPointObject::ActivePoints.clear();
    }
};

TEST_F(BrawlMatchTest, AKillScattersTheVictimsScoreAndTheKillerCollectsIt) {
    Step();
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    const GameMode* brawl = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
    ASSERT_NE(brawl, nullptr);
    auto* manager = Spawn<BrawlModeManager>(brawl->modeManagerPrefab.Get());
    ASSERT_NE(manager, nullptr);
    PlayerData* killer = Player("a", 1, 1);
    PlayerData* victim = Player("b", 2, 1);
    ASSERT_TRUE(killer->IsReady() && victim->IsReady());
    // Two ready players start the match: bots fill it and the heroes spawn at their teams' points. The
    // heroes start up as the authority's before a client joins this process.
    const auto ready = [](PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        return hero != nullptr && hero->IsReady();
    };
    ASSERT_TRUE(StepUntil(
        [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(killer) && ready(victim); },
        200));
    Connect(a);

    victim->SetScore(3.0f);
    // A killed hero lies dead where it fell and takes none of its own pickups.
    HeroOf(victim)->Status()->SetHealthState(Character::HealthState::Dead);
    // Straight to the brawl's rule: in one process the client's copy of the hub would hand the
    // authority's manager the kill a second time.
    manager->OnPlayerKilled(killer, victim, 0, 0);
    ASSERT_EQ(BrawlPointObject::ActivePoints.size(), 3u);
    EXPECT_FLOAT_EQ(victim->Score(), 0.0f);
    const std::vector<BrawlPointObject*> points = BrawlPointObject::ActivePoints;

    // The client sees each pickup fly out of B.
    for (BrawlPointObject* point : points) {
        BrawlPointObject* copy = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            copy = CopyOn<BrawlPointObject>(a, point->netId());
            return copy != nullptr && copy->IsActive();
        }));
        const auto* fx = dynamic_cast<const BrawlPointObjectFX*>(copy->effects.Get());
        ASSERT_NE(fx, nullptr);
        EXPECT_GT(fx->tweenTimeline.max, 0.0f);
        EXPECT_TRUE(fx->IsVisible);
    }

    // A walks through them, one after the other, in straight lines: the arena's sweeper, which a bot
    // would walk around, is put away for it.
    while (Engine::GameObject* sweeper = Engine::GameObject::Find("Sweeper")) {
        sweeper->SetActive(false);
    }
    for (BrawlPointObject* point : points) {
        const bool taken = StepUntil(
            [&] {
                // Looked up each frame: the match may have given the record a new hero meanwhile.
                Character::Hero* walker = HeroOf(killer);
                if (walker == nullptr || walker->Body.Pelvis.trans == nullptr) {
                    return !point->IsActive();
                }
                // The test steers: the hero takes no input from the network.
                killer->Character()->IgnoreNetworkInput = true;
                const Engine::Vector3 from = walker->Body.Pelvis.trans->position();
                const Engine::Vector3 to = point->WorldPosition();
                const float dx = to.x - from.x;
                const float dz = to.z - from.z;
                const float length = std::sqrt(dx * dx + dz * dz);
                walker->Input().move =
                    length > 0.05f ? Engine::Vector2(dx / length, dz / length) : Engine::Vector2();
                return !point->IsActive();
            },
            400);
        ASSERT_TRUE(taken);
    }
    HeroOf(killer)->Input().move = {};
    EXPECT_FLOAT_EQ(killer->Score(), 5.0f);
    PlayerData* seen = CopyOn<PlayerData>(a, killer->netId());
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(StepUntil([&] { return seen->Score() == 5.0f; }));
}

} // namespace
} // namespace Vorn::Gameplay
