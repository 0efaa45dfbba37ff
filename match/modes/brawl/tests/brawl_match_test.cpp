// A brawl on the brawl arena between an authority and a window-less client over loopback: hero A kills
// hero B, the client sees B's score fly out as pickups, A walks through them and its score rises.

#include "bots/BotRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroTypes.h"
#include "match/MatchRegistration.h"
#include "match/MatchSpawnables.h"
#include "match/ModeManagerBase.h"
#include "match/NetplayHooks.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/brawl/BrawlPointObjectFX.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/football/FootballRegistration.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class BrawlMatchTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        BrawlPointObject::ActivePoints.clear();
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        Character::RegisterHeroTypes();
        RegisterMatchTypes();
        RegisterBrawlTypes();
        RegisterFootballTypes();
        RegisterBotTypes();
        Engine::Resources::SetRoot("assets/Resources");
        InstallNetplayHooks();
        RegisterMatchSpawnables();
        RegisterBrawlSpawnables();
        recordTemplate = Template<Testing::FixedBackend, PlayerData>("record");
        Listen();
        Engine::SceneFiles::AddScene("BrawlArena", "assets/Scenes/BrawlArena.json");
        Engine::SceneManager::LoadScene("BrawlArena");
    }
    void TearDown() override {
        MatchWorld::TearDown();
        BrawlPointObject::ActivePoints.clear();
    }
    /// A ready record owning the hero, on team 1.
    PlayerData* Player(const std::string& id, std::uint8_t controller) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        object->GetComponent<Testing::FixedBackend>()->heroes = {Testing::OwnedHero("h_alien", 0, 0)};
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_alien");
        record->SetControllerID(controller);
        record->SetTeamID(1);
        record->SetPlayerID(id);
        return record;
    }
    static Character::Hero* HeroOf(PlayerData* record) {
        Networking::NetworkCharacter* character = record->Character();
        return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    }

    Engine::GameObject* recordTemplate = nullptr;
};

TEST_F(BrawlMatchTest, AKillScattersTheVictimsScoreAndTheKillerCollectsIt) {
    Step();
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    const GameMode* brawl = nullptr;
    for (const GameMode& mode : SceneData::Inst()->gameplaySettings->allModes) {
        brawl = mode.m_Settings.mode == GameplayMode::Brawl ? &mode : brawl;
    }
    ASSERT_NE(brawl, nullptr);
    auto* manager = Spawn<BrawlModeManager>(brawl->modeManager.Get());
    ASSERT_NE(manager, nullptr);
    PlayerData* killer = Player("a", 1);
    PlayerData* victim = Player("b", 2);
    ASSERT_TRUE(killer->IsReady() && victim->IsReady());
    // Two ready players start the match: bots fill it and the heroes spawn at their teams' points. The
    // heroes start up as the authority's before a client joins this process.
    const auto ready = [](PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        return hero != nullptr && hero->IsReady();
    };
    ASSERT_TRUE(StepUntil(
        [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(killer) && ready(victim); }, 200));
    Connect(a);

    victim->SetScore(3.0f);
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
        ASSERT_TRUE(copy->effects);
        EXPECT_GT(copy->effects->tweenTimeline.max, 0.0f);
        EXPECT_TRUE(copy->effects->IsVisible);
    }

    // A walks through them, one after the other.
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
                walker->Input().move = length > 0.05f ? Engine::Vector2(dx / length, dz / length) : Engine::Vector2();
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
