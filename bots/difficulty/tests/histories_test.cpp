// The fight and match histories: what is recorded and counted, the rates the difficulty reads, the
// bounded lists, and the enciphered files kept across scenes and runs.

#include "DifficultyWorld.h"
#include "bots/difficulty/DifficultyRegistration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "match/MatchResultMessage.h"
#include "match/ModeEventsBase.h"
#include "models/JsonWriter.h"
#include "netplay/MatchHandoffSeams.h"

#include <fstream>
#include <iterator>

namespace Vorn::Gameplay::Testing {
namespace {

using AttackEvent = AttackEventsHistory::AttackEvent;
using Match = MatchEventsHistory::FinishedTeamMatchEvent;
using MatchResult = MatchEventsHistory::MatchResult;
using ResultStatus = Lumio::Shared::Models::MatchStatus;

// Builds a list in recorded order, oldest first: fights with humans, then lost ones, then won
// ones. The first flag of an event tells whether the local player was the aggressor, the second
// whether the opponent was a bot. The order matters to the rate cases: Fights(30, 30) ends in 30
// wins, so counting 30 back from the end never reaches a loss.
std::vector<AttackEvent> Fights(int won, int lost, int againstHumans = 0) {
    std::vector<AttackEvent> list;
    list.insert(list.end(), static_cast<std::size_t>(againstHumans), AttackEvent{true, false});
    list.insert(list.end(), static_cast<std::size_t>(lost), AttackEvent{false, true});
    list.insert(list.end(), static_cast<std::size_t>(won), AttackEvent{true, true});
    return list;
}

class HistoriesTest : public DifficultyWorld {
protected:
    // Opened as binary because an enciphered file can hold any byte, and a text read may alter
    // some of them on some platforms. A file that cannot be opened gives an empty string, which is
    // what the quitting test checks against.
    std::string ReadFile(const std::string& name) {
        std::ifstream in(folder.Path() + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Makes a result message from pairs of team id and status. The ids have to match the teams
    // handed to Player(), because the history looks for the local player's own team in the
    // message.
    static MatchResultMessage Result(std::vector<std::pair<std::uint8_t, ResultStatus>> teams) {
        MatchResultMessage message;
        for (const auto& [id, status] : teams) {
            Lumio::Shared::Queries::MatchResult::Team team;
            team.id = id;
            team.status = status;
            message.result.teams.push_back(team);
        }
        return message;
    }
};

// A rate is wins over losses among the newest fights with bots, and each fight short of the count
// adds one to both sides. With 10 won and 5 lost out of 30, 15 are short, so the rate is (10 + 15)
// / (5 + 15) = 1.25. A side left at zero gives the bounds 100 or 0.01, and a count of 0 gives 1.
TEST_F(HistoriesTest, FightRatesOverTheNewestFightsWithBots) {
    struct Case {
        const char* name;
        std::vector<AttackEvent> list;
        int eventCount;
        float rate;
    };
    // In the case with humans, the 30 newest entries include 15 human fights. Taken as wins they
    // would give 25 / 5 = 5 instead of 1.25.
    const Case cases[] = {
        {"empty", {}, 30, 1.0f},
        {"all won", Fights(30, 0), 30, 100.0f},
        {"all lost", Fights(0, 30), 30, 0.01f},
        {"missing fights count one for each side", Fights(10, 5), 30, 1.25f},
        {"fights with humans never count", Fights(10, 5, 40), 30, 1.25f},
        {"only the newest count", Fights(30, 30), 30, 100.0f},
        {"nothing to count", {}, 0, 1.0f},
    };
    // The storage is static and no history component runs in this test, so it is created by hand
    // before Value() is filled.
    AttackEventsHistory::AttackEvents.Create(AttackEventsHistory::FileName, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS] = c.list;
        AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KILL_EVENTS] = c.list;
        EXPECT_FLOAT_EQ(AttackEventsHistory::GetAIKnockOutRate(c.eventCount), c.rate);
        EXPECT_FLOAT_EQ(AttackEventsHistory::GetAIKillRate(c.eventCount), c.rate);
    }
    // This removes the lists themselves, unlike the first case, where they exist but are empty.
    // Asking for the rate then gives 1 and also leaves an empty list in the map, which the count
    // of 1 below confirms.
    AttackEventsHistory::AttackEvents.Value().clear();
    EXPECT_FLOAT_EQ(AttackEventsHistory::GetAIKillRate(30), 1.0f) << "a list the file lacked";
    EXPECT_EQ(AttackEventsHistory::AttackEvents.Value().count(AttackEventsHistory::KILL_EVENTS), 1u);
}

TEST_F(HistoriesTest, WinRateCountsDrawsOnBothSidesAndFiltersByMode) {
    MatchEventsHistory::FinishedTeamMatches.Create(MatchEventsHistory::FileName, {});
    // Oldest first, as the history appends: the ConcretePark win is the newest match.
    MatchEventsHistory::FinishedTeamMatches.Value() = {
        {MatchResult::Lost, GameplayMode::Crown, "CrownArena"},
        {MatchResult::Won, GameplayMode::Brawl, "Rooftop"},
        {MatchResult::Draw, GameplayMode::Brawl, "Rooftop"},
        {MatchResult::Won, GameplayMode::Brawl, "ConcretePark"},
    };
    struct Case {
        int eventCount;
        std::optional<GameplayMode> mode;
        float rate;
    };
    // With 15 asked for, Brawl has two wins and a draw, so 12 are short: (12 + 2 + 1) / (12 + 1).
    // Without a mode the Crown loss joins in and 11 are short: (11 + 3) / (11 + 2). With 2 asked
    // for, only the newest win and the draw count, giving 2 / 1; the mode filter comes before the
    // count. Race has no match, so both sides are equal.
    const Case cases[] = {
        {15, GameplayMode::Brawl, (12.0f + 3.0f) / (12.0f + 1.0f)},
        {15, std::nullopt, (11.0f + 3.0f) / (11.0f + 2.0f)},
        {2, GameplayMode::Brawl, 2.0f / 1.0f},
        {15, GameplayMode::Race, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MatchEventsHistory::GetWinRate(c.eventCount, c.mode), c.rate) << c.eventCount;
    }
    // The scenes come back newest first, the reverse of the stored order, and a scene played twice
    // stays twice.
    EXPECT_EQ(MatchEventsHistory::SceneHistory(),
              (std::vector<std::string>{"ConcretePark", "Rooftop", "Rooftop", "CrownArena"}));
}

// An event is written from the local player's side: the first flag is true when "me" is the
// aggressor, and the second describes the other fighter. Fights without "me", or without an
// aggressor, leave no entry, raise no event and do not move the total.
TEST_F(HistoriesTest, FightsOfTheLocalPlayerAreRecordedAndCounted) {
    HostAsMe();
    PlayerData* me = Player("me", false);
    PlayerData* bot = Player("bot", true, 2);
    PlayerData* human = Player("other", false, 2);
    PlayerData* otherBot = Player("bot2", true, 2);
    Singleton<AttackEventsHistory>("attacks");
    // The saved lists load in the background, so the test waits until they are ready before it
    // looks at single entries.
    Settle();
    ASSERT_TRUE(AttackEventsHistory::IsReady);
    std::vector<AttackEvent> raised;
    AttackEventsHistory::OnAttackEvent.Add([&raised](AttackEvent event) { raised.push_back(event); });

    struct Case {
        const char* name;
        PlayerData* aggressor;
        PlayerData* victim;
        std::optional<AttackEvent> recorded;
    };
    const Case cases[] = {
        {"the player knocks out a bot", me, bot, AttackEvent{true, true}},
        {"a bot knocks out the player", bot, me, AttackEvent{false, true}},
        {"the player and a human", me, human, AttackEvent{true, false}},
        {"a human knocks out the player", human, me, AttackEvent{false, false}},
        {"a bot and a remote player", otherBot, human, std::nullopt},
        {"no aggressor", nullptr, me, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied to a plain int before the event, so that the comparison below has the old total.
        const int total = AttackEventsHistory::TotalAttackEventCount;
        raised.clear();
        ModeEventsBase::OnPlayerKnockedOut.Invoke(c.aggressor, c.victim, 0, 0);
        const auto& list = AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS];
        if (c.recorded) {
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list.back(), *c.recorded);
            // The list was emptied just before the event, so this also proves that the event is
            // raised once, not repeated.
            EXPECT_EQ(raised, (std::vector<AttackEvent>{*c.recorded}));
            EXPECT_EQ(AttackEventsHistory::TotalAttackEventCount, total + 1);
        } else {
            EXPECT_TRUE(raised.empty());
            EXPECT_EQ(AttackEventsHistory::TotalAttackEventCount, total);
        }
    }
    ModeEventsBase::OnPlayerKilled.Invoke(bot, me, 0, 0);
    EXPECT_EQ(AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KILL_EVENTS],
              (std::vector<AttackEvent>{AttackEvent{false, true}}));
    // Four of the six cases above are recorded, and the kill went to its own list, so the
    // knock-outs stay at four.
    EXPECT_EQ(AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS].size(), 4u);
}

// Trimming happens before the append and only past a threshold, so a list is not cut on each new
// event. A fight list of 550 just grows to 551, while one of 551 first loses 50 and then gains
// one: 551 - 50 + 1 = 502. For matches the step lies between 165 and 166: 166 - 15 + 1 = 152.
TEST_F(HistoriesTest, AFullListLosesItsOldestTenthBeforeTheNextAppend) {
    HostAsMe();
    PlayerData* me = Player("me", false);
    PlayerData* bot = Player("bot", true, 2);
    Singleton<AttackEventsHistory>("attacks");
    Singleton<MatchEventsHistory>("matches");
    Settle();

    struct Case {
        std::size_t before;
        std::size_t after;
    };
    for (const Case c : {Case{550, 551}, Case{551, 502}}) {
        // The reference is taken before the event and read after it, so the checks rely on the
        // handler changing this same vector in place.
        auto& list = AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS];
        list = Fights(0, static_cast<int>(c.before));
        ModeEventsBase::OnPlayerKnockedOut.Invoke(me, bot, 0, 0);
        EXPECT_EQ(list.size(), c.after) << c.before;
        // The old entries are all losses and the new one is a win, so the last entry shows that
        // the trim did not take the new fight.
        EXPECT_EQ(list.back(), (AttackEvent{true, true}));
        EXPECT_EQ(list.front(), (AttackEvent{false, true}));
    }
    for (const Case c : {Case{165, 166}, Case{166, 152}}) {
        auto& list = MatchEventsHistory::FinishedTeamMatches.Value();
        list.assign(c.before, Match{MatchResult::Lost, GameplayMode::Brawl, "old"});
        // Calls the handler directly, without the game event; "me" is on team 1, so the result is
        // recorded as won.
        MatchEventsHistory::Inst()->OnMatchResultReceived(Result({{1, ResultStatus::Won}}));
        EXPECT_EQ(list.size(), c.after) << c.before;
        EXPECT_EQ(list.back().result, MatchResult::Won);
    }
}

// The result is taken from the local player's team. Team 1 is Won in each message while "me" is on
// team 2, so reading the wrong team would show in the cases that are not won. A draw raises only
// the finished count, and a status of None is stored and counted as a loss.
TEST_F(HistoriesTest, MatchResultsRaiseTheirCounters) {
    HostAsMe();
    Player("me", false, 2);
    Singleton<MatchEventsHistory>("matches");
    Settle();
    struct Case {
        ResultStatus status;
        MatchResult recorded;
        int won;
        int lost;
    };
    const Case cases[] = {
        {ResultStatus::Won, MatchResult::Won, 1, 0},
        {ResultStatus::Draw, MatchResult::Draw, 0, 0},
        {ResultStatus::Lost, MatchResult::Lost, 0, 1},
        {ResultStatus::None, MatchResult::Lost, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        const int finished = MatchEventsHistory::MatchesFinished;
        const int won = MatchEventsHistory::MatchesWon;
        const int lost = MatchEventsHistory::MatchesLost;
        Game::GameEvents::OnMatchResultReceived.Invoke(Result({{1, ResultStatus::Won}, {2, c.status}}));
        EXPECT_EQ(MatchEventsHistory::MatchesFinished, finished + 1);
        EXPECT_EQ(MatchEventsHistory::MatchesWon, won + c.won);
        EXPECT_EQ(MatchEventsHistory::MatchesLost, lost + c.lost);
        const Match& last = MatchEventsHistory::FinishedTeamMatches.Value().back();
        EXPECT_EQ(last.result, c.recorded);
        EXPECT_EQ(last.sceneId, Engine::SceneManager::GetActiveScene().name());
    }

    // This message has no entry for team 2. It logs an error and changes nothing, so the finished
    // count and the list both stay at the four cases above.
    Engine::Testing::LogCapture log;
    Game::GameEvents::OnMatchResultReceived.Invoke(Result({{1, ResultStatus::Won}}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"MatchResultMessage: Unable to find the local team result"});
    EXPECT_EQ(MatchEventsHistory::MatchesFinished, 4);
    EXPECT_EQ(MatchEventsHistory::FinishedTeamMatches.Value().size(), 4u);
}

TEST_F(HistoriesTest, HistoriesRoundTripEncipheredAcrossRuns) {
    HostAsMe();
    PlayerData* me = Player("me", false);
    PlayerData* bot = Player("bot", true, 2);
    auto* attacks = Singleton<AttackEventsHistory>("attacks");
    auto* matches = Singleton<MatchEventsHistory>("matches");
    Settle();
    ModeEventsBase::OnPlayerKnockedOut.Invoke(me, bot, 0, 0);
    ModeEventsBase::OnPlayerKilled.Invoke(bot, me, 0, 0);
    Game::GameEvents::OnMatchResultReceived.Invoke(Result({{1, ResultStatus::Draw}}));
    // Copies, not references, because the stored lists are dropped and loaded again before the
    // final comparison.
    const AttackEventsHistory::EventLists fights = AttackEventsHistory::AttackEvents.Value();
    const MatchEventsHistory::Matches played = MatchEventsHistory::FinishedTeamMatches.Value();
    // Destroying the components starts the save, which runs on a worker. The files may be read
    // only after WaitIdle, otherwise they could still be absent or half written.
    Engine::Object::DestroyImmediate(attacks->gameObject());
    Engine::Object::DestroyImmediate(matches->gameObject());
    EXPECT_FALSE(AttackEventsHistory::IsReady);
    Engine::WorkerTasks::WaitIdle();

    using Lumio::Utility::JsonWriter;
    // The exact text pins the file format: the key names, their order and the flags. Renaming a
    // key would make files already saved by players unreadable as the same lists.
    EXPECT_EQ(
        SharedUtility::SecurePlayerPrefs::Decrypt(ReadFile("att_evnts.ejs")),
        R"({"kill_events":[{"isLocal":false,"enemyIsAI":true}],"ko_events":[{"isLocal":true,"enemyIsAI":true}]})");
    // The draw is stored as the number 1, so renumbering the result enum would change the meaning
    // of files already saved.
    EXPECT_EQ(SharedUtility::SecurePlayerPrefs::Decrypt(ReadFile("t_mtch_evnts.ejs")),
              R"([{"result":1,"mode":0,"sceneId":")" + played.front().sceneId + R"("}])");
    EXPECT_NE(ReadFile("att_evnts.ejs").front(), '{') << "enciphered";

    // The lists are static and outlive their components. They have to be forgotten here, or the
    // comparisons at the end could pass on values left in memory instead of values read from the
    // files.
    ForgetHistories();
    int ready = 0;
    // Subscribed before the components exist, so that neither ready event can be missed.
    AttackEventsHistory::OnReady.Add([&ready] { ++ready; });
    MatchEventsHistory::OnReady.Add([&ready] { ++ready; });
    Singleton<AttackEventsHistory>("attacks");
    Singleton<MatchEventsHistory>("matches");
    Settle();
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(AttackEventsHistory::AttackEvents.Value(), fights);
    EXPECT_EQ(MatchEventsHistory::FinishedTeamMatches.Value(), played);
}

// A fight can happen before the file has been read. It must neither be lost nor replace what is
// loaded: the two saved losses come first and the new win is appended behind them.
TEST_F(HistoriesTest, FightsDuringTheLoadJoinTheLoadedHistory) {
    HostAsMe();
    PlayerData* me = Player("me", false);
    PlayerData* bot = Player("bot", true, 2);
    {
        // The inner scope ends this storage before the component opens the same file.
        Game::JsonFileStorage<AttackEventsHistory::EventLists> earlier("att_evnts.ejs", true);
        earlier.Value[AttackEventsHistory::KO_EVENTS] = Fights(0, 2);
        ASSERT_TRUE(earlier.Save());
    }
    Singleton<AttackEventsHistory>("attacks");
    ModeEventsBase::OnPlayerKnockedOut.Invoke(me, bot, 0, 0);
    // Shows that the knock-out above really came before the load had finished.
    EXPECT_FALSE(AttackEventsHistory::IsReady);
    Settle();
    EXPECT_TRUE(AttackEventsHistory::IsReady);
    EXPECT_EQ(AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS],
              (std::vector<AttackEvent>{{false, true}, {false, true}, {true, true}}));
}

// Nothing waits for the workers here: the files must exist as soon as the shutdown returns. The
// fight file is written even though no fight was recorded.
TEST_F(HistoriesTest, QuittingWritesTheHistoriesAtOnceAndTheKeysSurviveARestart) {
    HostAsMe();
    Player("me", false);
    Singleton<AttackEventsHistory>("attacks");
    Singleton<MatchEventsHistory>("matches");
    Settle();
    Game::GameEvents::OnMatchResultReceived.Invoke(Result({{1, ResultStatus::Won}}));
    AttackEventsHistory::TotalAttackEventCount.SetValue(7);
    Engine::Application::Quit();
    Engine::Application::Shutdown();
    EXPECT_NE(ReadFile("t_mtch_evnts.ejs"), "");
    EXPECT_NE(ReadFile("att_evnts.ejs"), "");

    // After the shutdown the folder is set again, as on a new start, and the counters below are
    // read back from it.
    Engine::Application::SetPersistentDataPath(folder.Path());
    EXPECT_EQ(MatchEventsHistory::MatchesStarted, 1);
    EXPECT_EQ(MatchEventsHistory::MatchesFinished, 1);
    EXPECT_EQ(MatchEventsHistory::MatchesWon, 1);
    EXPECT_EQ(AttackEventsHistory::TotalAttackEventCount, 7);
}

// The hooks come first, since they connect the history to the interface fetched on the next line.
TEST_F(HistoriesTest, TheLocalMatchStartReadsTheFinishedMatchesAndTheirArenas) {
    InstallDifficultyHooks();
    Networking::IMatchHistory& history = Networking::IMatchHistory::Get();
    MatchEventsHistory::FinishedTeamMatches.Create(MatchEventsHistory::FileName, {});
    MatchEventsHistory::FinishedTeamMatches.Value() = {
        {MatchResult::Won, GameplayMode::Brawl, "Rooftop"},
        {MatchResult::Lost, GameplayMode::Crown, "CrownArena"}};
    // Set to 5 while the list holds two matches, which shows that the number of finished matches
    // comes from the counter and not from the bounded list.
    MatchEventsHistory::MatchesFinished.SetValue(5);
    EXPECT_EQ(history.FinishedMatches(), 5);
    EXPECT_EQ(history.TeamMatchSceneHistory(), (std::vector<std::string>{"CrownArena", "Rooftop"}));
}

// The command line is set before the components are created, because they decide by it whether to
// stay. The Refs turn false once their objects are destroyed, which a step allows to happen. No
// storage is created and no started match is counted.
TEST_F(HistoriesTest, AHeadlessServerKeepsNoHistory) {
    Engine::Application::SetCommandLine({"-batchmode"});
    const Engine::Ref<AttackEventsHistory> attacks(Singleton<AttackEventsHistory>("attacks"));
    const Engine::Ref<MatchEventsHistory> matches(Singleton<MatchEventsHistory>("matches"));
    Step();
    EXPECT_FALSE(attacks);
    EXPECT_FALSE(matches);
    EXPECT_FALSE(AttackEventsHistory::AttackEvents.Exists());
    EXPECT_EQ(MatchEventsHistory::MatchesStarted, 0);
}

} // namespace
} // namespace Vorn::Gameplay::Testing
