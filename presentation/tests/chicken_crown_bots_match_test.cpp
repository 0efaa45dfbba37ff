// A whole crown match played by bots alone over a loopback host: the player hosts and a bot controller
// takes over the player's own hero, so all six heroes are bots'. Once a bot has put a crown on, the match
// is cut short and must still finish with a result for all six. The clock is scripted: nothing waits on
// real time beyond the loopback's pumping. (The chicken's deliveries vary too much over loopback to
// bound; they are proven on seeded matches in seeded_brawl_events_test.cpp.)

#include "LocalMatchFixture.h"
#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/modes/AI_CrownBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/crown/CrownBotFactory.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownModeManager.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {
class ChickenCrownBotsMatchTest : public Testing::LocalMatchFixture {
protected:
    ChickenCrownBotsMatchTest() {
        Engine::Random::InitState(47);
        InstallBotBehaviours();
        CrownModeEvents::OnCrownOwnerChanged.Add(CrownHandler());
    }
    ~ChickenCrownBotsMatchTest() override {
        CrownModeEvents::OnCrownOwnerChanged.Remove(CrownHandler());
        BrawlModeManager::BotBehaviourFactory = {};
        ChickenModeManager::BotBehaviourFactory = {};
        CrownBotFactory::Reset();
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
    }

    static bool IsBot(const PlayerData* record) {
        return record != nullptr && record->GetComponent<AI_Controller>() != nullptr;
    }

    void OnCrownOwner(PlayerData* owner, PlayerData*, CrownObject*) { crownsTaken += IsBot(owner); }
    Engine::Action<PlayerData*, PlayerData*, CrownObject*> CrownHandler() {
        return Engine::Action<PlayerData*, PlayerData*,
                              CrownObject*>::Bind<&ChickenCrownBotsMatchTest::OnCrownOwner>(this);
    }

    /// Hosts a match of `mode` on `scene`, hands the player's hero to a bot, plays until `achieved` or
    /// `seconds` of match time, then ends the match at its next check and plays it to Finished.
    void PlayWithBots(const std::string& scene, const std::string& mode,
                      const std::function<bool(AI_Controller&)>& kind, const std::function<bool()>& achieved,
                      float seconds) {
        Engine::SceneFiles::AddScene(scene, "assets/Scenes/" + scene + ".json");
        Networking::GameServerConnector::LocalGamePreferredSceneIds = {scene};
        Testing::SelectModes({mode});
        MatchEventsHistory::MatchesStarted.SetValue(100);
        StoreEndpoint();
        Networking::LumioManager* lumio = MakeSigningInManager(mode + "-bots-device");
        ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000));
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        Testing::StartLocalMatch();
        ASSERT_TRUE(Play(
            [] {
                return ModeManagerBase::Inst() &&
                       ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active &&
                       Human() != nullptr && Human()->Character() != nullptr &&
                       Human()->Character()->Hero() != nullptr;
            },
            2000))
            << Dump();
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), scene);
        ModeManagerBase* manager = ModeManagerBase::Inst();

        PlayerData* human = Human();
        auto* takeover = human->gameObject()->AddComponent<AI_Controller>();
        Networking::NetworkCharacter* character = human->Character();
        character->IgnoreNetworkInput = true;
        takeover->hero = dynamic_cast<Character::Hero*>(character->Hero());
        const std::vector<AI_Controller*> bots = Bots();
        ASSERT_EQ(bots.size(), 6u);
        for (AI_Controller* bot : bots) {
            EXPECT_TRUE(kind(*bot)) << "the mode's own bot behaviour";
        }
        EXPECT_GE(WalkPoint::OfType(WalkTargetType::SafeSpot).size(), 4u);
        EXPECT_GE(WalkPoint::OfType(WalkTargetType::KillSpot).size(), 2u);

        // The designed length may end the match first; the cut below ends it instead.
        manager->MatchMaxDuration = 1e9;
        EXPECT_TRUE(Play(achieved, static_cast<int>(seconds / Delta)));
        std::printf("achieved after %.1f s of match\n",
                    static_cast<double>(manager->ElapsedSinceStatusChange()));
        manager->MatchMaxDuration = 0.0;
        ASSERT_TRUE(Play([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, 200))
            << "status " << static_cast<int>(manager->GetMatchStatus());
        const auto result = BuildMatchResult(manager->GetHighestScoredPlayer());
        std::size_t players = 0;
        for (const auto& team : result.teams) {
            players += team.players.size();
        }
        EXPECT_EQ(players, 6u);
    }

    int crownsTaken = 0;
};

TEST_F(ChickenCrownBotsMatchTest, SixBotsPlayCrownUntilOneWearsACrown) {
    PlayWithBots(
        "CrownArena", "crown",
        [](AI_Controller& bot) { return dynamic_cast<AI_CrownBehaviour*>(bot.Behaviour.get()) != nullptr; },
        [this] { return crownsTaken > 0; }, 90.0f);
    std::printf("crowns taken by bots %d\n", crownsTaken);
    EXPECT_GT(crownsTaken, 0) << "a bot put a crown on";
}

} // namespace
} // namespace Vorn::Gameplay
