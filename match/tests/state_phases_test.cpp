// The state machine around the match itself: how many bots a match asks for, giving up on waiting,
// the housekeeping of dead heroes and respawns, and what follows the finish.

#include "StateMachineWorld.h"
#include "match/GameplayManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Testing::CountingMode;

/// The host's calls, counted.
class CountingHost : public GameplayManager {
    ENGINE_TYPE("Tests.CountingHost")
public:
    // Counting in place of passing the call on lets the test run past the kill and check how often
    // it came.
    void KillServer() override { ++kills; }
    bool MatchFinishedAction() override {
        ++finishedActions;
        return true;
    }
    int kills = 0;
    int finishedActions = 0;
};

/// A mode that waits for players until told otherwise.
class WaitingMode : public CountingMode {
    ENGINE_TYPE("Tests.WaitingMode")
public:
    bool ShouldWaitForPlayers() override { return wait; }
    bool wait = true;
};

// Builds the two kinds of object these tests need: bare records that only have to be counted, and
// spawned characters that the match can destroy.
class StatePhasesTest : public Testing::StateMachineTest {
protected:
    /// An unspawned record: a bot or a human on a ticket.
    PlayerData* Unspawned(bool bot, const std::string& ticket) {
        Engine::GameObject* object = Engine::GameObject::Create(bot ? "bot" : "human");
        object->AddComponent<Netcode::NetworkIdentity>();
        // The bot flag is set before the record is added, so the record never sits beside a
        // backend with the default answer.
        object->AddComponent<Testing::FixedBackend>()->bot = bot;
        auto* record = object->AddComponent<PlayerData>();
        record->SetTicketID(ticket);
        return record;
    }
    /// A live character carrying the record's controller id.
    Engine::Ref<Engine::GameObject> CharacterOf(PlayerData* record) {
        Engine::GameObject* object = Engine::Instantiate(characterTemplate);
        // The controller id ties the character to its record and is set before the spawn, so the
        // character is never live without it.
        object->GetComponent<Networking::NetworkCharacter>()->SetControllerID(record->ControllerID());
        server.Spawn(object);
        // A Ref turns false once the object is destroyed, which is what the tests wait for with
        // `!hero`.
        return Engine::Ref<Engine::GameObject>(object);
    }
    Engine::GameObject* characterTemplate = Template<Networking::NetworkCharacter>("character");
};

TEST_F(StatePhasesTest, BotsFillTheMatchToAnEvenCount) {
    struct Case {
        const char* name;
        std::vector<std::string> humans; // their tickets
        int bots;
        int maxBots;
        int preferred;
        int required;
    };
    // Plain rows are the preferred total less the records present: 6 - 1 = 5 for one human, 6 - 5
    // = 1 for three humans and two bots, 6 - 8 = -2 when there are too many. In the odd row the
    // limit of 2 bots leaves room for one more, which would make five records, so none is asked
    // for. The group of three needs two teams of three, so 6 - 3 = 3 although only 4 are
    // preferred.
    const std::vector<Case> cases{
        {"one human", {""}, 0, 5, 6, 5},
        {"two humans on their own", {"a", "b"}, 0, 5, 6, 4},
        {"three humans and two bots", {"", "", ""}, 2, 5, 6, 1},
        {"three humans and one bot", {"", "", ""}, 1, 5, 6, 2},
        {"an odd total gives one less", {"", "", ""}, 1, 2, 6, 0},
        {"a group of three wants room in both teams", {"g", "g", "g"}, 0, 5, 4, 3},
        {"more records than the target", {"", "", "", "", ""}, 3, 5, 6, -2},
    };
    CountingMode* mode = Engine::GameObject::Create("mode")->AddComponent<CountingMode>();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Records of the row before would otherwise be counted into this one.
        PlayerData::ResetRegistries();
        Mode().MaxPossibleAIPlayers = row.maxBots;
        Arena().preferredTotalPlayerCount = row.preferred;
        for (const std::string& ticket : row.humans) {
            Unspawned(false, ticket);
        }
        for (int i = 0; i < row.bots; ++i) {
            Unspawned(true, "");
        }
        EXPECT_EQ(mode->RequiredAICount(), row.required);
    }
}

TEST_F(StatePhasesTest, GivingUpOnWaitingFollowsTheModesAction) {
    auto* host = Engine::GameObject::Create("host")->AddComponent<CountingHost>();
    WaitingMode* mode = Spawn<WaitingMode>(Template<WaitingMode>("waiting"));
    // Each bot the mode asks for becomes a real player record, which the count at the end of the
    // test relies on.
    mode->addBot = [this](const std::string& id) { Player("bot" + id, true); };
    Player("human");
    ASSERT_EQ(mode->GetMatchStatus(), MatchStatus::WaitingForPlayers);

    mode->wait = false;
    // Capturing starts only here, so errors logged during the setup stay out of the exact
    // comparison below.
    Engine::Testing::LogCapture log;
    // The result is not asserted here: if the steps run out, the kill count below is still 0 and
    // fails.
    StepUntil([&] { return host->kills > 0; }, 10);
    EXPECT_EQ(host->kills, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"ShouldWaitForPlayers is false, KillServer()."});

    // `wait` is still false, so putting the status back makes the mode give up a second time, now
    // with the other action.
    Mode().maxWaitTimeElapsedAction = InvalidMatchAction::SpawnAIsAndStartTheMatch;
    mode->SetStatus(MatchStatus::WaitingForPlayers);
    StepUntil([&] { return mode->GetMatchStatus() == MatchStatus::Active; }, 10);
    EXPECT_EQ(mode->GetMatchStatus(), MatchStatus::Active);
    // One human and five bots.
    EXPECT_EQ(PlayerData::Created.size(), 6u);
}

TEST_F(StatePhasesTest, DeadHeroesGoAndReadyPlayersRespawnAfterTheDelay) {
    StartManager();
    PlayerData* human = Player("human");
    // No bots: only the human's respawn is counted.
    manager->addBot = nullptr;
    manager->StartMatch();
    ASSERT_EQ(manager->GetMatchStatus(), MatchStatus::Active);
    Engine::Ref<Engine::GameObject> hero = CharacterOf(human);
    hero->GetComponent<Networking::NetworkCharacter>()->SetHealthState(Character::HealthState::Dead);
    // Taken after the start, so spawns made by the start itself do not pass for the respawn.
    const int spawns = manager->spawns;

    const float killedAt = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !hero; }, 200));
    EXPECT_GT(Engine::Time::time() - killedAt, Arena().onKilledDestroyCharactersDelay);
    // Allows twenty frames beyond the delay, and a millisecond for float rounding.
    EXPECT_LE(Engine::Time::time() - killedAt, Arena().onKilledDestroyCharactersDelay + 20 * Frame + 1e-3f);

    const float destroyedAt = Engine::Time::time();
    // The test stamps the destruction itself, so the respawn delay is measured from a known
    // moment.
    human->SetCharacterDestroyTimestamp(destroyedAt);
    ASSERT_TRUE(StepUntil([&] { return manager->spawns > spawns; }, 400));
    EXPECT_GT(Engine::Time::time() - destroyedAt, Mode().respawnDelay);
}

TEST_F(StatePhasesTest, AfterTheFinishHeroesGoThenTheHostActs) {
    auto* host = Engine::GameObject::Create("host")->AddComponent<CountingHost>();
    StartManager();
    PlayerData* human = Player("human");
    manager->StartMatch();
    Engine::Ref<Engine::GameObject> hero = CharacterOf(human);
    // Makes sure the record has its character before the finish; the steps below are about a
    // player with a living hero.
    ASSERT_NE(human->Character(), nullptr);
    manager->FinishMatch();
    const double finishedAt = clock;

    ASSERT_TRUE(StepUntil([&] { return !hero; }, 200));
    EXPECT_GT(clock - finishedAt, Arena().onFinishedDestroyCharactersDelay);
    // Checks the order: when the hero goes, the host has not been called yet.
    EXPECT_EQ(host->finishedActions, 0);
    ASSERT_TRUE(StepUntil([&] { return host->finishedActions > 0; }, 200));
    // Both delays are measured from the finish, not one after the other.
    EXPECT_GT(clock - finishedAt, Arena().onFinishedActionDelay);
    EXPECT_EQ(manager->GetMatchStatus(), MatchStatus::Finished);
}

} // namespace
} // namespace Vorn::Gameplay
