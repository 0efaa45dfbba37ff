// A whole football match on the football arena played by bots alone: the player hosts and a bot
// controller takes over the player's own hero, so all six heroes are bots'. The bots chase, dribble and
// shoot until the match finishes with a result; every goal on the way is credited to the newest shooter
// of the 4 s before it when that shooter played against the goal's side, and the heroes kick off again
// 4 s after each goal. The clock is scripted: nothing waits on real time beyond the loopback's pumping.

#include "LocalMatchFixture.h"
#include "bots/AI_Controller.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/modes/AI_FootballBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallControllerEvents.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Vorn::Gameplay {
namespace {
class FootballBotsMatchTest : public Testing::LocalMatchFixture {
protected:
    FootballBotsMatchTest() {
        Engine::Random::InitState(47);
        InstallBotBehaviours();
        Engine::SceneFiles::AddScene("FootballArena", "assets/Scenes/FootballArena.json");
        Networking::GameServerConnector::LocalGamePreferredSceneIds = {"FootballArena"};
        Testing::SelectModes({"football"});
        BallControllerEvents::OnEvent.Add(BallHandler());
        FootballModeEvents::OnRoundReset.Add(ResetHandler());
    }
    ~FootballBotsMatchTest() override {
        BallControllerEvents::OnEvent.Remove(BallHandler());
        FootballModeEvents::OnRoundReset.Remove(ResetHandler());
        FootballModeManager::BotBehaviourFactory = {};
        BrawlModeManager::BotBehaviourFactory = {};
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
    }

    struct Kick {
        std::uint8_t controllerId;
        float at;
    };
    struct Goal {
        std::uint8_t scorer;
        std::uint8_t side;
        /// The newest shot or strike of the 4 s before, if any.
        std::optional<Kick> kick;
        float at;
    };

    void OnBallEvent(BallController*, const IFootballEventRecord& record) {
        const float now = Engine::Time::time();
        switch (record.Type()) {
        case FootballEventType::Shoot:
        case FootballEventType::Strike:
            kicks.push_back({record.ActorControllerId(), now});
            break;
        case FootballEventType::Goal: {
            // The goal is credited while the ball is in it.
            std::uint8_t side = 0;
            for (const Goalpost* post : Goalpost::Spawned) {
                side = post != nullptr && post->IsInside() ? post->teamId : side;
            }
            Goal goal{record.ActorControllerId(), side, std::nullopt, now};
            if (!kicks.empty() && now - kicks.back().at <= FootballModeManager::ScorerWindow) {
                goal.kick = kicks.back();
            }
            goals.push_back(goal);
            break;
        }
        default:
            break;
        }
    }
    void OnRoundReset() {
        resets.push_back(Engine::Time::time());
        // Every hero stands on its spawn point: its pelvis at standing height over the floor (top at 0).
        for (const AI_Controller* bot : Bots()) {
            const Character::Hero* hero = bot->hero.Get();
            if (hero != nullptr && hero->Body.Pelvis.trans != nullptr) {
                lowestKickOffPelvis = std::min(lowestKickOffPelvis, hero->Body.Pelvis.trans->position().y);
            }
        }
    }

    Engine::Action<BallController*, const IFootballEventRecord&> BallHandler() {
        return Engine::Action<BallController*,
                              const IFootballEventRecord&>::Bind<&FootballBotsMatchTest::OnBallEvent>(this);
    }
    Engine::Action<> ResetHandler() {
        return Engine::Action<>::Bind<&FootballBotsMatchTest::OnRoundReset>(this);
    }

    std::vector<Kick> kicks;
    std::vector<Goal> goals;
    std::vector<float> resets;
    float lowestKickOffPelvis = 1e9f;
};

TEST_F(FootballBotsMatchTest, SixBotsPlayAFootballMatchOnTheArenaFromStartToFinish) {
    MatchEventsHistory::MatchesStarted.SetValue(100);
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("football-bots-device");
    ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();
    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active && Human() != nullptr &&
                   Human()->Character() != nullptr && Human()->Character()->Hero() != nullptr;
        },
        2000))
        << Dump();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "FootballArena");
    auto* manager = dynamic_cast<FootballModeManager*>(ModeManagerBase::Inst());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(Play([] { return BallController::Inst() != nullptr; }, 20)) << "the field spawns the ball";

    // A bot takes over the player's hero.
    PlayerData* human = Human();
    auto* takeover = human->gameObject()->AddComponent<AI_Controller>();
    Networking::NetworkCharacter* character = human->Character();
    character->IgnoreNetworkInput = true;
    takeover->hero = dynamic_cast<Character::Hero*>(character->Hero());
    const std::vector<AI_Controller*> bots = Bots();
    ASSERT_EQ(bots.size(), 6u);
    for (const AI_Controller* bot : bots) {
        EXPECT_NE(dynamic_cast<AI_FootballBehaviour*>(bot->Behaviour.get()), nullptr)
            << "the football's behaviour";
    }

    const int frames = static_cast<int>((manager->MatchMaxDuration + 20.0) / Delta);
    ASSERT_TRUE(Play([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, frames))
        << "status " << static_cast<int>(manager->GetMatchStatus());
    const auto result = BuildMatchResult(manager->GetHighestScoredPlayer());
    std::size_t players = 0;
    for (const auto& team : result.teams) {
        players += team.players.size();
    }
    EXPECT_EQ(players, 6u);

    int creditedToShooter = 0;
    for (const Goal& goal : goals) {
        const PlayerData* kicker =
            goal.kick ? PlayerData::FindByController(goal.kick->controllerId) : nullptr;
        if (kicker != nullptr && kicker->TeamID() != goal.side && !kicker->IsIgnored()) {
            EXPECT_EQ(goal.scorer, goal.kick->controllerId) << "the newest shooter of the last 4 s scores";
            ++creditedToShooter;
        }
    }
    std::printf("kicks %zu, goals %zu (%d credited to their shooter), kick-offs %zu\n", kicks.size(),
                goals.size(), creditedToShooter, resets.size());
    EXPECT_GT(kicks.size(), 0u) << "the bots shoot";
    EXPECT_GT(creditedToShooter, 0) << "a shot went in";
    // Each goal is followed by a kick-off 4 s later, unless the match finished first.
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (i < resets.size()) {
            // The reset comes at the first frame past the delay.
            EXPECT_GT(resets[i] - goals[i].at, FootballModeManager::ROUND_RESET_DELAY - 1e-3f);
            EXPECT_LT(resets[i] - goals[i].at, FootballModeManager::ROUND_RESET_DELAY + 2.0f * Delta + 1e-3f);
        }
    }
    EXPECT_GE(resets.size() + 1, goals.size());
    EXPECT_GT(resets.size(), 0u);
    EXPECT_GT(lowestKickOffPelvis, 0.6f) << "heroes kick off on their feet, not sunk into the floor";
}

} // namespace
} // namespace Vorn::Gameplay
