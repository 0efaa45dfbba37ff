// The tracker's figures (frame rate, matchmaking time, the match's human players), the application
// events it turns match status changes into, and the snapshot it keeps of where the player was.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "online/LastGameState.h"
#include "online/tests/ManagerFixture.h"
#include "telemetry/analytics/AnalyticsTracker.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Analytics {
namespace {

using Gameplay::GameplayMode;
using Gameplay::MatchStatus;
using Gameplay::ModeEventsBase;
using Ticket = AnalyticsTracker::Ticket;

// A mode manager whose mode and status a test sets directly, with no match rules running behind
// them.
class ScriptedMode : public Gameplay::ModeManagerBase {
    ENGINE_TYPE("Tests.ScriptedMode")
public:
    void Set(GameplayMode mode, MatchStatus status) {
        // The mode is written first, so it is in place by the time the status changes.
        m_GameplayMode = mode;
        SetMatchStatus(status);
    }
};

// The tracker's figures, the selected hero, the event handlers and the clock are static, so the
// fixture sets them up before each test and puts them back after it. Otherwise one test's counts
// would leak into the next.
class AnalyticsTrackerTest : public Networking::Testing::ManagerFixture {
protected:
    AnalyticsTrackerTest() {
        AnalyticsTracker::ResetMatchFigures();
        Gameplay::PracticeRoomManager::SelectedHeroId.reset();
        // Reads the member at each call, so a test moves time by changing now.
        Engine::Time::SetUtcClock([this] { return now; });
        tracker = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsTracker>();
        // The handlers log what was raised as text, in order, so a test can compare a whole
        // sequence with one expected list.
        Game::GameEvents::OnMatchStarted.Add(
            [this](GameplayMode mode) { raised.push_back("started " + Name(mode)); });
        Game::GameEvents::OnMatchFinished.Add(
            [this](GameplayMode mode) { raised.push_back("finished " + Name(mode)); });
        Game::GameEvents::OnPracticeStarted.Add(
            [this](std::string hero) { raised.push_back("practice " + hero); });
    }
    // The handlers and the clock capture this fixture and must go before its members do. The clock
    // is removed after Shutdown, so components going down still see the test's time, and the
    // figures are reset last to wipe whatever the shutdown wrote.
    ~AnalyticsTrackerTest() override {
        Game::GameEvents::OnMatchStarted.Clear();
        Game::GameEvents::OnMatchFinished.Clear();
        Game::GameEvents::OnPracticeStarted.Clear();
        Engine::Application::Shutdown();
        Engine::Time::SetUtcClock({});
        Gameplay::PracticeRoomManager::SelectedHeroId.reset();
        AnalyticsTracker::ResetMatchFigures();
    }
    // The mode's number as text. The expected strings further down depend on it: Brawl is 0 and
    // Paint is 5.
    static std::string Name(GameplayMode mode) { return std::to_string(static_cast<int>(mode)); }
    static ScriptedMode* Mode(GameplayMode mode, MatchStatus status) {
        auto* manager = Engine::GameObject::Create("mode")->AddComponent<ScriptedMode>();
        manager->Set(mode, status);
        return manager;
    }
    // A ticket whose timestamp lies the given age before nowMs: 12.34 seconds becomes 12340
    // milliseconds. Rounding, not truncating, keeps a product just under a whole number from
    // losing a millisecond.
    static Ticket MadeSecondsAgo(std::int64_t nowMs, double seconds) {
        Ticket ticket;
        ticket.id = "ticket";
        ticket.timestamp = nowMs - static_cast<std::int64_t>(std::llround(seconds * 1000.0));
        return ticket;
    }

    // In milliseconds, the unit of the ticket timestamps and of the snapshot's utc.
    std::int64_t now = 1'800'000'000'000;
    AnalyticsTracker* tracker = nullptr;
    std::vector<std::string> raised;
};

TEST_F(AnalyticsTrackerTest, TheLowFrameRateIsTheMeanOfTheLowestTwoPercentAndMeansRoundHalvesToEven) {
    // Gives count * 10 down to 10, so ramp(50) runs 500, 490 and on to 10, with a mean of 255.
    const auto ramp = [](int count) {
        std::vector<float> samples;
        for (int i = count; i > 0; --i) {
            samples.push_back(static_cast<float>(i * 10)); // newest lowest, so the copy must be sorted
        }
        return samples;
    };
    // The low figure averages two percent of the samples, with the count rounded up and at least
    // one taken. 50 samples give 1, the value 10; 51 give 1.02, so 2, and (10 + 20) / 2 = 15; 120
    // give 2.4, so 3, and (10 + 20 + 30) / 3 = 20. The last two cases belong together: 2.5 going
    // to 2 excludes rounding halves up, 3.5 going to 4 excludes rounding them down.
    const struct {
        const char* name;
        std::vector<float> samples;
        std::int32_t avg;
        std::int32_t min;
    } cases[] = {
        {"no samples", {}, 0, 0},
        {"one sample", {42.4f}, 42, 42},
        {"50 samples take the lowest", ramp(50), 255, 10},
        {"51 samples take the lowest two", ramp(51), 260, 15},
        {"100 samples take the lowest two", ramp(100), 505, 15},
        {"120 samples take the lowest three", ramp(120), 605, 20},
        {"a mean of 2.5 rounds down to even", {2.0f, 3.0f}, 2, 2},
        {"a mean of 3.5 rounds up to even", {3.0f, 4.0f}, 4, 3},
    };
    for (const auto& c : cases) {
        // Set directly, past Sample and its windows, so that each case holds exactly these values.
        tracker->FpsHistory = c.samples;
        EXPECT_EQ(tracker->GetAvgFPS(), c.avg) << c.name;
        EXPECT_EQ(tracker->GetMinFPS(), c.min) << c.name;
        // Finding the lowest samples needs sorting; sorting the history itself would lose its
        // order by age, which decides what is dropped first.
        EXPECT_EQ(tracker->FpsHistory, c.samples) << c.name << ": the history is left as it was";
    }
}

TEST_F(AnalyticsTrackerTest, AWindowClosesPastOneSecondAndCarriesTheExcess) {
    tracker->trackFPS = false; // the engine's own frames stay out of the window
    // One frame in 1.5 seconds: the window closes at 1 / 1.5 frames per second, and 0.5 seconds
    // pass into the next one.
    tracker->Sample(1.5f);
    EXPECT_FLOAT_EQ(tracker->FPS, 1.0f / 1.5f);
    EXPECT_FLOAT_EQ(tracker->fpsDeltaTime, 0.5f);
    EXPECT_EQ(tracker->frameCount, 0.0f);
    ASSERT_EQ(tracker->FpsHistory.size(), 1u);

    // Exactly one second more does not close the window; the next frame does.
    tracker->Sample(0.25f);
    // The carried 0.5 and two frames of 0.25 add up to exactly 1.0 in binary floating point, so
    // this truly tests the limit itself.
    tracker->Sample(0.25f);
    EXPECT_EQ(tracker->FpsHistory.size(), 1u);
    tracker->Sample(0.1f);
    ASSERT_EQ(tracker->FpsHistory.size(), 2u);
    // Three frames over 0.5 + 0.25 + 0.25 + 0.1 = 1.1 seconds. The carried time counts in full,
    // though its frame was counted in the window before.
    EXPECT_FLOAT_EQ(tracker->FPS, 3.0f / 1.1f);
    // Compared with a tolerance because taking 1 from 1.1 in floats leaves a small rounding error.
    EXPECT_NEAR(tracker->fpsDeltaTime, 0.1f, 1e-5f);
}

TEST_F(AnalyticsTrackerTest, TheHistoryKeepsTheNewest300SamplesOfTheSceneOnly) {
    tracker->trackFPS = false;
    for (int i = 0; i < 300; ++i) {
        // Drops the carried excess so that each window holds one frame and its rate depends on
        // that frame alone.
        tracker->fpsDeltaTime = 0.0f;
        // Frame times climb from 1.001 to 1.3 seconds, so neighbouring samples differ and the test
        // can tell which one was dropped.
        tracker->Sample(1.0f + static_cast<float>(i + 1) / 1000.0f); // each frame closes a window
    }
    ASSERT_EQ(tracker->FpsHistory.size(), AnalyticsTracker::MaxFpsSamples);
    // The second oldest sample, which must move to the front once one more arrives at the full
    // history.
    const float second = tracker->FpsHistory[1];
    tracker->fpsDeltaTime = 0.0f;
    // One frame of 2 seconds gives 1 / 2 = 0.5, lower than any sample before it and so easy to
    // recognise at the back.
    tracker->Sample(2.0f);
    ASSERT_EQ(tracker->FpsHistory.size(), AnalyticsTracker::MaxFpsSamples);
    EXPECT_FLOAT_EQ(tracker->FpsHistory.front(), second) << "the oldest went";
    EXPECT_FLOAT_EQ(tracker->FpsHistory.back(), 0.5f);

    const float carried = tracker->fpsDeltaTime;
    Engine::SceneManager::AddToBuild("Next", [](Engine::Scene) {});
    // The tracker has to survive the scene change, or there would be no history left to look at.
    Engine::Object::DontDestroyOnLoad(tracker->gameObject());
    Engine::SceneManager::LoadScene("Next");
    // A step of no length lets the load take effect without adding time to the window.
    Engine::Application::Step(0.0f);
    EXPECT_TRUE(tracker->FpsHistory.empty());
    EXPECT_FLOAT_EQ(tracker->fpsDeltaTime, carried) << "the window runs on across scenes";
}

TEST_F(AnalyticsTrackerTest, MatchmakingTakesTheTicketsAgeOnThePhonesClockToOneDecimalAndAtMost999) {
    // The age is now minus the ticket's timestamp. 12.25 can be held exactly in binary, so it is a
    // true half and must go to 12.2; 2000 is cut to the limit of 999. The last case expects 5, the
    // value planted before each call.
    const struct {
        const char* name;
        double age;
        bool unassigned;
        bool assigned;
        float expected;
    } cases[] = {
        {"a created match", 12.34, false, false, 12.3f},
        {"a created match rounds half to even", 12.25, false, false, 12.2f},
        {"a ticket 2000 s old", 2000.0, false, false, 999.0f},
        {"an unassigned ticket without a match", 7.0, true, false, 7.0f},
        {"an unassigned ticket with a match keeps the value", 7.0, true, true, 5.0f},
    };
    for (const auto& c : cases) {
        // A value that no case's age would produce, so an untouched duration can be told from a
        // newly written one.
        AnalyticsTracker::MatchmakingDuration = 5.0f;
        Ticket ticket = MadeSecondsAgo(now, c.age);
        if (c.assigned) {
            // An empty match is enough: the case turns on the match being present, not on its
            // contents.
            ticket.assignedMatch = Lumio::Shared::Queries::AssignedMatch{};
        }
        if (c.unassigned) {
            tracker->OnTicketUnassigned(ticket);
        } else {
            tracker->OnMatchCreated(ticket);
        }
        EXPECT_FLOAT_EQ(AnalyticsTracker::MatchmakingDuration, c.expected) << c.name;
    }
}

TEST_F(AnalyticsTrackerTest, StatusChangesRaiseTheMatchEventsAndPracticeRaisesOnlyItsOwn) {
    // Each case feeds its statuses in order and lists all the events it expects. Active brings the
    // start and Finished the end, while WaitingForPlayers and Preparation bring nothing. Practice
    // gives just its own event, at Active and with the hero's id, and needs the room for it.
    const struct {
        const char* name;
        bool manager;
        GameplayMode mode;
        bool practiceRoom;
        std::vector<MatchStatus> statuses;
        std::vector<std::string> raised;
    } cases[] = {
        {"a brawl from start to end",
         true,
         GameplayMode::Brawl,
         false,
         {MatchStatus::WaitingForPlayers, MatchStatus::Preparation, MatchStatus::Active,
          MatchStatus::Finished},
         {"started 0", "finished 0"}},
        {"a paint match",
         true,
         GameplayMode::Paint,
         false,
         {MatchStatus::Active, MatchStatus::Finished},
         {"started 5", "finished 5"}},
        {"practice in its room",
         true,
         GameplayMode::Practice,
         true,
         {MatchStatus::Preparation, MatchStatus::Active, MatchStatus::Finished},
         {"practice h_panda"}},
        {"practice without its room",
         true,
         GameplayMode::Practice,
         false,
         {MatchStatus::Active, MatchStatus::Finished},
         {}},
        {"no mode manager",
         false,
         GameplayMode::Brawl,
         false,
         {MatchStatus::Active, MatchStatus::Finished},
         {}},
    };
    for (const auto& c : cases) {
        raised.clear();
        Engine::GameObject* room = nullptr;
        if (c.practiceRoom) {
            // Chosen before the room component is added, so the room finds a hero from its first
            // moment.
            Gameplay::PracticeRoomManager::SelectedHeroId = "h_panda";
            room = Engine::GameObject::Create("practice");
            room->AddComponent<Gameplay::PracticeRoomManager>();
        }
        // The manager keeps the status None throughout; the changes are raised by hand below, so
        // it serves to tell the tracker the mode.
        ScriptedMode* manager = c.manager ? Mode(c.mode, MatchStatus::None) : nullptr;
        MatchStatus previous = MatchStatus::None;
        for (MatchStatus status : c.statuses) {
            // Each status is passed on as the next call's previous one, as in a real match.
            ModeEventsBase::RaiseOnMatchStatusChange(previous, status);
            previous = status;
        }
        EXPECT_EQ(raised, c.raised) << c.name;
        if (manager != nullptr) {
            // Destroyed at once, not at the end of a frame: the case without a manager must not
            // find one left over from an earlier case.
            Engine::Object::DestroyImmediate(manager->gameObject());
        }
        if (room != nullptr) {
            Engine::Object::DestroyImmediate(room);
        }
    }
}

TEST_F(AnalyticsTrackerTest, AnActiveMatchStartsItsFiguresAfreshAndTheyOutliveTheMatch) {
    // Four different values above zero, so that a reset shows in each counter.
    AnalyticsTracker::MatchKOCount = 3;
    AnalyticsTracker::MatchKillCount = 2;
    AnalyticsTracker::MatchGotKOCount = 1;
    AnalyticsTracker::MatchGotKilledCount = 4;
    AnalyticsTracker::LastMatchUserIds = {"someone"};
    Mode(GameplayMode::Brawl, MatchStatus::Preparation);

    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::WaitingForPlayers, MatchStatus::Preparation);
    EXPECT_EQ(AnalyticsTracker::MatchKOCount, 3) << "only Active resets";

    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::Preparation, MatchStatus::Active);
    ModeEventsBase::OnPlayerKnockedOut.Invoke(nullptr, nullptr, 0, 0); // an arena hazard on nobody's phone
    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::Active, MatchStatus::Finished);
    // Zero proves two things: the planted 3, 2, 1 and 4 were wiped at Active, and the knock-out
    // with no players counted for neither side. It is read after Finished, so the end of the match
    // did not bring the old figures back.
    EXPECT_EQ(AnalyticsTracker::MatchKOCount + AnalyticsTracker::MatchKillCount +
                  AnalyticsTracker::MatchGotKOCount + AnalyticsTracker::MatchGotKilledCount,
              0);
    // The planted id is gone because the list now reflects the match's player records, and this
    // test spawns none.
    EXPECT_TRUE(AnalyticsTracker::LastMatchUserIds.empty()) << "no spawned player records";
}

TEST_F(AnalyticsTrackerTest, TheSnapshotSaysWhatThePlayerWasDoing) {
    using enum GameplayState;
    // The scene is looked at before any manager, so a menu is Idle even during an active mode.
    // With a mode manager, None and Idle both come out as Finished; the state Idle outside a menu
    // takes the absence of both managers.
    const struct {
        const char* name;
        const char* scene;
        std::optional<MatchStatus> mode;      // none: no mode manager
        std::optional<bool> tutorialFinished; // none: no tutorial manager
        GameplayState expected;
    } cases[] = {
        {"a menu in any case, even with a mode manager", "mainMENU", MatchStatus::Active, std::nullopt, Idle},
        {"waiting for players", "Arena", MatchStatus::WaitingForPlayers, std::nullopt, Starting},
        {"preparing", "Arena", MatchStatus::Preparation, std::nullopt, Starting},
        {"playing", "Arena", MatchStatus::Active, std::nullopt, InProgress},
        {"finished", "Arena", MatchStatus::Finished, std::nullopt, Finished},
        {"a mode with no status yet", "Arena", MatchStatus::None, std::nullopt, Finished},
        {"an idle mode", "Arena", MatchStatus::Idle, std::nullopt, Finished},
        {"the tutorial under way", "Tutorial", std::nullopt, false, InProgress},
        {"the tutorial done", "Tutorial", std::nullopt, true, Finished},
        {"nothing running", "Loading", std::nullopt, std::nullopt, Idle},
    };
    for (const auto& c : cases) {
        Engine::GameObject* mode = c.mode ? Mode(GameplayMode::Brawl, *c.mode)->gameObject() : nullptr;
        Engine::GameObject* tutorial = nullptr;
        if (c.tutorialFinished) {
            // The flag is stored outside the manager, so each tutorial case writes its own value
            // before creating one and does not depend on the case before.
            Gameplay::Tutorial::TutorialManager::IsTutorialFinished().SetValue(*c.tutorialFinished);
            tutorial = Engine::GameObject::Create("tutorial");
            tutorial->AddComponent<Gameplay::Tutorial::TutorialManager>();
        }
        EXPECT_EQ(GameState::StateOf(c.scene), c.expected) << c.name;
        // Either pointer may be null. What was created goes at once, since a leftover manager
        // would decide the next case's state.
        for (Engine::GameObject* object : {mode, tutorial}) {
            if (object != nullptr) {
                Engine::Object::DestroyImmediate(object);
            }
        }
    }
}

TEST_F(AnalyticsTrackerTest, APauseWritesTheSnapshotToTheStoresFileAtOnceForTheNextRunToRead) {
    Networking::LumioManager* lumio = MakeManager();
    // The first member is also passed on its own, so the list must not be empty.
    const auto group = [&](const char* id, std::vector<std::string> members) {
        auto made = std::make_shared<Lumio::Client::Modules::Group>(&lumio->Client, id, members.front(),
                                                                    std::nullopt);
        for (const std::string& member : members) {
            made->Members.Add(member);
        }
        return made;
    };
    // A team of two and a room of one: the first must be remembered and the second left out,
    // though both groups are current.
    lumio->Teams.Current = group("T:team", {"me", "friend"});
    lumio->Rooms.Current = group("R:alone", {"me"});
    Mode(GameplayMode::Crown, MatchStatus::Active);
    // Reads the file itself, past the values the store holds in memory, so a match means that the
    // text is on disk.
    const auto stored = [] {
        std::ifstream file(Engine::PlayerPrefs::FilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };

    Frame(0.02f); // the app pauses only what has started
    Engine::Application::SetPaused(true);
    EXPECT_NE(stored().find(GameState::Key), std::string::npos) << "on disk without a later save";
    // A minute passes before the resume. Had resuming stored a snapshot too, its utc would be the
    // new time and not now - 60'000.
    now += 60'000;
    Engine::Application::SetPaused(false); // resuming stores nothing

    // With the live groups gone and the store reloaded, the team id read below can come from
    // nowhere but the file, as in a fresh run.
    lumio->Teams.Current.reset();
    lumio->Rooms.Current.reset();
    Engine::PlayerPrefs::Reload();
    const std::shared_ptr<GameState> state = AnalyticsTracker::LastGameState.Value();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->gameplayState, GameplayState::InProgress);
    EXPECT_EQ(state->modeId, std::optional<std::string>("Crown"));
    EXPECT_EQ(state->utc, now - 60'000);

    // The second reader of the same snapshot: the tracker's typed value and this one must agree on
    // the time.
    const std::optional<Networking::LastGameState> read = Networking::LastGameState::Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->utc, now - 60'000);
    EXPECT_EQ(read->teamId, "T:team");
    EXPECT_EQ(read->roomId, "") << "a room of one is no room to go back to";
}

} // namespace
} // namespace Vorn::Analytics
