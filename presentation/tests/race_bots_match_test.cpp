// A whole race on the race course played by bots alone: the player hosts and a bot controller takes over
// the player's own hero, so all six heroes are bots'. The bots run the course along its point lines,
// through the door puzzle, and the first across the finish ends the match with a result. The clock is
// scripted: nothing waits on real time beyond the loopback's pumping.

#include "LocalMatchFixture.h"
#include "bots/AI_Controller.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/markup/AI_RaceDoor.h"
#include "bots/markup/AI_RaceDoorGroup.h"
#include "bots/markup/AI_RacePath.h"
#include "bots/modes/AI_RaceBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Find.h"
#include "engine/math/Random.h"
#include "match/MatchResultBuilder.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "match/modes/race/RaceModeManager.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {
// Plays one seeded race from sign-in to result. The constructor fixes the random seed and names
// the mode and the scene, the test signs in, starts the match and hands the player's hero to a
// bot, and handlers on the race events then count progress while frames are played. The setup
// lives in statics, so the destructor resets it for later tests.
class RaceBotsMatchTest : public Testing::LocalMatchFixture {
protected:
    RaceBotsMatchTest() {
        Engine::Random::InitState(47);
        InstallBotBehaviours();
        Engine::SceneFiles::AddScene("RaceCourse", "assets/Scenes/RaceCourse.json");
        Testing::SelectModes({"race"});
        Networking::GameServerConnector::LocalGamePreferredSceneIds = {"RaceCourse"};
    }
    // Runs before the base fixture's destructor. The checkpoint handler added in the test refers
    // to that test's locals, so the race events are cleared here, once the body has ended.
    ~RaceBotsMatchTest() override {
        RaceModeEvents::ClearAll();
        BrawlModeManager::BotBehaviourFactory = {};
        RaceModeManager::BotBehaviourFactory = {};
        RaceModeManager::DisableBotController = {};
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
    }
};

TEST_F(RaceBotsMatchTest, SixBotsRunTheCourseToTheFinish) {
    MatchEventsHistory::MatchesStarted.SetValue(100);
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("race-bots-device");
    ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000));
    // Starting the match loads another scene, and the signed-in manager's object has to outlive
    // that load.
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();
    ASSERT_TRUE(Play(
        [] {
            // The order matters: each pointer is tested before the next call goes through it,
            // since the condition is polled from the first frames, when there may be no mode
            // manager or hero yet.
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active && Human() != nullptr &&
                   Human()->Character() != nullptr && Human()->Character()->Hero() != nullptr;
        },
        2000))
        << Dump();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "RaceCourse");
    auto* manager = dynamic_cast<RaceModeManager*>(ModeManagerBase::Inst());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(AI_RacePath::Spawned.size(), 2u);
    EXPECT_EQ(Engine::FindObjectsOfType<AI_RaceDoorGroup>().size(), 1u);

    // A bot takes over the player's hero.
    PlayerData* human = Human();
    auto* takeover = human->gameObject()->AddComponent<AI_Controller>();
    Networking::NetworkCharacter* character = human->Character();
    character->IgnoreNetworkInput = true;
    takeover->hero = dynamic_cast<Character::Hero*>(character->Hero());
    const std::vector<AI_Controller*> bots = Bots();
    ASSERT_EQ(bots.size(), 6u);
    // No frame is played between adding the takeover controller and this check, so its behaviour
    // must be set by the time the component has been added.
    for (const AI_Controller* bot : bots) {
        EXPECT_NE(dynamic_cast<AI_RaceBehaviour*>(bot->Behaviour.get()), nullptr) << "the race's behaviour";
    }

    std::set<PlayerData*> finishers;
    int checkpointsPassed = 0;
    // Counts passes, not checkpoints: two bots through the same one add two. The set keeps each
    // finisher once, however often the event comes.
    RaceModeEvents::OnPlayerReachedCheckpoint.Add([&](PlayerData* player, RaceCheckpoint* checkpoint, int) {
        if (player == nullptr || checkpoint == nullptr) {
            return;
        }
        ++checkpointsPassed;
        if (checkpoint->isFinalCheckpoint) {
            finishers.insert(player);
        }
    });
    int doorsRevealed = 0;
    for (AI_RaceDoorGroup* group : Engine::FindObjectsOfType<AI_RaceDoorGroup>()) {
        for (const auto& door : group->doors) {
            door->OnStateRevealed.Add([&doorsRevealed](AI_RaceDoor*) { ++doorsRevealed; });
        }
    }

    // The limit is the race's longest duration plus 20 s of slack, in frames. For instance, 180 s
    // at a 0.02 s step gives 200 / 0.02 = 10000 frames.
    const int frames = static_cast<int>((manager->MatchMaxDuration + 20.0) / Delta);
    ASSERT_TRUE(Play([&] { return manager->GetMatchStatus() == MatchStatus::Finished; }, frames))
        << "status " << static_cast<int>(manager->GetMatchStatus()) << ", checkpoints passed "
        << checkpointsPassed;
    std::printf("checkpoints passed %d, finishers %zu, doors revealed %d\n", checkpointsPassed,
                finishers.size(), doorsRevealed);
    // The Finished status alone doesn't tell how the match ended; an entry here shows that a
    // player reached the final checkpoint.
    EXPECT_FALSE(finishers.empty()) << "a bot crossed the finish line";
    // Players are summed over the teams, so the check doesn't depend on the split: six teams of
    // one and two of three both give 6.
    const auto result = BuildMatchResult(manager->GetHighestScoredPlayer());
    std::size_t players = 0;
    for (const auto& team : result.teams) {
        players += team.players.size();
    }
    EXPECT_EQ(players, 6u);
}

} // namespace
} // namespace Vorn::Gameplay
