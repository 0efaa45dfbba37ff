// The difficulty bucket: how the fight rates move it, when it is checked, what each bot is given, and the
// fixed buckets of a headless server and of the practice mode.

#include "DifficultyWorld.h"
#include "bots/AI_ModeSettings.h"
#include "bots/IDifficultyManager.h"
#include "bots/difficulty/DifficultyManager.h"
#include "engine/core/Testing.h"
#include "match/BotDifficulty.h"
#include "match/ModeManagerBase.h"
#include "netplay/ServerSettings.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using AttackEvent = AttackEventsHistory::AttackEvent;

/// Three buckets of brawl bot settings, the middle one first; the practice mode has the same.
constexpr const char* ThreeBuckets = R"({"aiSettings": [
    {"Mode": 0, "defaultBucketIndex": 1, "levelSettings": [{"trophies": 100, "level": {"min": 2, "max": 2}}],
     "difficultyBuckets": [
        {"settings": [{"difficulty": 0, "agentSpeed": 1}, {"difficulty": 1, "agentSpeed": 2}, {"difficulty": 2, "agentSpeed": 3}]},
        {"settings": [{"difficulty": 0, "agentSpeed": 4}, {"difficulty": 1, "agentSpeed": 5}, {"difficulty": 2, "agentSpeed": 6}]},
        {"settings": [{"difficulty": 0, "agentSpeed": 7}, {"difficulty": 1, "agentSpeed": 8}]}]},
    {"Mode": 99, "defaultBucketIndex": 0, "difficultyBuckets": [
        {"settings": [{"difficulty": 1, "agentSpeed": 10}]}, {"settings": [{"difficulty": 1, "agentSpeed": 11}]}]}]})";

// Reports the practice mode, so the manager reads the test settings' second entry, whose two
// buckets give speeds 10 and 11.
class PracticeManager : public ModeManagerBase {
    ENGINE_TYPE("Tests.PracticeManager")
public:
    GameplayMode GetGameplayMode() const override { return GameplayMode::Practice; }
};

// Losses come first and wins last: BotFights(10, 9) is nine lost fights followed by ten won ones.
std::vector<AttackEvent> BotFights(int won, int lost) {
    std::vector<AttackEvent> list(static_cast<std::size_t>(lost), AttackEvent{false, true});
    list.insert(list.end(), static_cast<std::size_t>(won), AttackEvent{true, true});
    return list;
}

// Runs the manager on the settings above, where each speed belongs to one bucket and difficulty,
// so a bot's speed tells which settings it was given.
class DifficultyManagerTest : public DifficultyWorld {
protected:
    void SetUp() override {
        DifficultyWorld::SetUp();
        // Loaded before a test builds its arena, so the manager finds the buckets when it sets up;
        // a test that needs other settings replaces them first.
        ASSERT_TRUE(Networking::ServerSettings::Container().UpdateJsonValue(ThreeBuckets));
    }
    void TearDown() override {
        Networking::ServerSettings::Container().Destroy();
        DifficultyWorld::TearDown();
        // Reset last: a living manager keeps its hook in this static state, and the next test must
        // start without one.
        BotDifficulty::Reset();
    }
    /// A phone hosting a brawl (or another mode's manager) with its fight history and the manager.
    template <class Mode = ModeManagerBase>
    DifficultyManager* Arena() {
        // Hosting comes first, as the manager sets itself up only on a host. The mode and the
        // fight history exist before the manager, and Settle then lets the history's file work
        // finish and the objects start.
        HostAsMe();
        me = Player("me", false, 1);
        Engine::GameObject::Create("mode")->AddComponent<Mode>();
        Singleton<AttackEventsHistory>("attacks");
        DifficultyManager* manager = Singleton<DifficultyManager>("difficulty");
        Settle();
        return manager;
    }
    // Medium bots show the bucket directly: 2 is bucket 0, 5 is bucket 1 and 8 is bucket 2.
    static float SpeedOf(const AI_Controller* bot) { return bot->settings->agentSpeed; }

    PlayerData* me = nullptr;
};

TEST_F(DifficultyManagerTest, KnockingOutBotsRaisesTheBucketAndReassignsEveryBot) {
    struct Case {
        const char* name;
        int earlierFights;
        int knockOutsToRaise;
        float koRate;
    };
    // A check comes at once when a whole number of intervals has passed since the last change, and it can
    // move the bucket only once a whole interval of fights is in.
    const Case cases[] = {{"a fresh phone", 0, 31, 100.0f},
                          {"five fights since the last change", 5, 25, (5.0f + 25.0f) / 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the arena is built, because the manager works out its first check from it: 0
        // fights make a check due at once, 5 leave 25 to go.
        AttackEventsHistory::TotalAttackEventCount.SetValue(c.earlierFights);
        DifficultyManager* manager = Arena();
        ASSERT_TRUE(manager->inited);
        std::vector<AI_Controller*> bots = {Bot("easy", Difficulty::Easy), Bot("medium", Difficulty::Medium),
                                            Bot("hard", Difficulty::Hard)};
        EXPECT_EQ(DifficultyManager::BucketIndex, 1) << "the mode's default bucket";
        for (std::size_t i = 0; i < bots.size(); ++i) {
            EXPECT_EQ(SpeedOf(bots[i]), 4.0f + static_cast<float>(i));
        }
        PlayerData* victim = bots[0]->player.Get();
        // Starts at 1 and so stops one knock-out short. On the fresh phone the first knock-out
        // triggers a check that cannot move anything yet, and the next one is due 30 later, at the
        // 31st. With 5 earlier fights the 25th completes the interval.
        for (int i = 1; i < c.knockOutsToRaise; ++i) {
            ModeEventsBase::OnPlayerKnockedOut.Invoke(me, victim, 0, 0);
        }
        EXPECT_EQ(DifficultyManager::BucketIndex, 1);
        ModeEventsBase::OnPlayerKnockedOut.Invoke(me, victim, 0, 0);
        EXPECT_EQ(DifficultyManager::BucketIndex, 2);
        EXPECT_FLOAT_EQ(manager->AiKoRate, c.koRate);
        EXPECT_EQ(DifficultyManager::LastDifficultyBucketChange, AttackEventsHistory::TotalAttackEventCount);
        EXPECT_EQ(SpeedOf(bots[0]), 7.0f);
        EXPECT_EQ(SpeedOf(bots[1]), 8.0f);
        EXPECT_EQ(SpeedOf(bots[2]), 6.0f) << "a bucket without the difficulty leaves the bot's settings";
        // Starts the whole world over, since the bucket, the fight counts and the singletons would
        // otherwise carry into the next case.
        TearDown();
        SetUp();
    }
}

// Calls the check directly instead of playing out fights, with a fixed target range so the outcome
// does not hang on the mode's settings.
TEST_F(DifficultyManagerTest, ChecksMoveTheBucketOneStepWithinTheTable) {
    DifficultyManager* manager = Arena();
    manager->TargetDifficultyCoefficient = {0.9f, 1.3f};
    AI_Controller* bot = Bot("bot", Difficulty::Medium);
    struct Case {
        const char* name;
        int storedBucket;
        std::vector<AttackEvent> fights;
        int total;
        int lastChange;
        int bucket;
        int lastChangeAfter;
        float speed;
    };
    // A check counts once total minus last change reaches 30: 60 - 30 does, 59 - 30 does not. A
    // counted check moves the last change to 60 even when the bucket stays. Stored buckets are
    // clamped before the step: 7 becomes 2 and losing lowers it to 1, while -5 becomes 0 and
    // winning raises it to 1.
    const Case cases[] = {
        {"losing lowers the bucket", 1, BotFights(0, 30), 60, 30, 0, 60, 2.0f},
        {"the easiest bucket stays, the check still counts", 0, BotFights(0, 30), 60, 30, 0, 60, 2.0f},
        {"winning raises it", 1, BotFights(30, 0), 60, 30, 2, 60, 8.0f},
        {"the hardest bucket stays", 2, BotFights(30, 0), 60, 30, 2, 60, 8.0f},
        {"inside the target it stays", 1, BotFights(10, 9), 60, 30, 1, 60, 5.0f},
        {"before a whole interval nothing moves", 1, BotFights(30, 0), 59, 30, 1, 30, 5.0f},
        {"a stored bucket past the table is the hardest", 7, BotFights(0, 30), 60, 30, 1, 60, 5.0f},
        {"a negative one is the easiest", -5, BotFights(30, 0), 60, 30, 1, 60, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored state is overwritten for each case, so one arena serves them all without
        // starting over.
        DifficultyManager::BucketIndex.SetValue(c.storedBucket);
        AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS] = c.fights;
        AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KILL_EVENTS] = c.fights;
        AttackEventsHistory::TotalAttackEventCount.SetValue(c.total);
        DifficultyManager::LastDifficultyBucketChange.SetValue(c.lastChange);
        manager->UpdateCoefficients();
        EXPECT_EQ(manager->CurrentBucket(), c.bucket);
        EXPECT_EQ(DifficultyManager::LastDifficultyBucketChange, c.lastChangeAfter);
        EXPECT_EQ(SpeedOf(bot), c.speed);
    }
}

TEST_F(DifficultyManagerTest, ThePhonesFirstMatchesPlayTheFirstTimeBucket) {
    DifficultyManager* manager = Arena();
    AI_Controller* bot = Bot("bot", Difficulty::Medium);
    // Only its presence counts: the backend manager never starts here.
    Engine::GameObject::Create("Lumio")->AddComponent<Networking::LumioManager>();
    const auto& other = Networking::Title::Settings::Other().Value;
    // Above 1, so that one match fewer still means a phone that has started a match.
    ASSERT_GT(other.localFTUEMatchCount, 1);
    // A bucket other than the first-time one, with 30 won fights and a whole interval due, so that
    // an ordinary check would be seen if it ran.
    DifficultyManager::BucketIndex.SetValue(2);
    AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS] = BotFights(30, 0);
    AttackEventsHistory::TotalAttackEventCount.SetValue(60);
    DifficultyManager::LastDifficultyBucketChange.SetValue(30);

    // One match below the limit is still first-time play, which sets the bucket outright whatever
    // the fights say.
    MatchEventsHistory::MatchesStarted.SetValue(other.localFTUEMatchCount - 1);
    manager->UpdateCoefficients();
    EXPECT_EQ(DifficultyManager::BucketIndex, other.localFTUEMatchDifficultyIndex);
    EXPECT_EQ(DifficultyManager::LastDifficultyBucketChange, 30) << "the first-time bucket is no check";
    EXPECT_EQ(SpeedOf(bot), 2.0f);

    // At the limit itself the ordinary rules return. The 30 wins are still waiting to be counted,
    // so this check raises the bucket one step from the first-time one.
    MatchEventsHistory::MatchesStarted.SetValue(other.localFTUEMatchCount);
    manager->UpdateCoefficients();
    EXPECT_EQ(DifficultyManager::BucketIndex, other.localFTUEMatchDifficultyIndex + 1);
    EXPECT_EQ(DifficultyManager::LastDifficultyBucketChange, 60);
}

// The next check is the number of fights left to a whole number of intervals since the last
// change. For 100 fights and an interval of 30, 10 are over the third interval, so 20 remain; an
// exact multiple leaves 0.
TEST_F(DifficultyManagerTest, TheNextCheckCountsFromTheLastChange) {
    struct Case {
        int total;
        int lastChange;
        int interval;
        int next;
    };
    const Case cases[] = {{0, 0, 30, 0}, {5, 0, 30, 25}, {45, 30, 30, 15}, {100, 0, 30, 20}, {7, 7, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        AttackEventsHistory::TotalAttackEventCount.SetValue(c.total);
        DifficultyManager::LastDifficultyBucketChange.SetValue(c.lastChange);
        HostAsMe();
        Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
        Singleton<AttackEventsHistory>("attacks");
        DifficultyManager* manager =
            Engine::GameObject::Create("difficulty")->AddComponent<DifficultyManager>();
        // Set between adding the component and the first frame, because the start reads it.
        // Arena() runs frames itself and would be too late.
        manager->checkDifficultyInterval = c.interval;
        Step();
        EXPECT_EQ(manager->nextCoefficientCheck, c.next);
        TearDown();
        SetUp();
    }
}

TEST_F(DifficultyManagerTest, HeadlessServersAndThePracticeModeKeepTheirBucket) {
    // A headless server plays the default bucket whatever the phone stored, with neutral rates.
    Engine::Application::SetCommandLine({"-batchmode"});
    // Differs from the default bucket 1, so the speed of 5 below proves that the stored value was
    // passed over.
    DifficultyManager::BucketIndex.SetValue(2);
    DifficultyManager* manager = Arena();
    AI_Controller* bot = Bot("bot", Difficulty::Medium);
    EXPECT_EQ(SpeedOf(bot), 5.0f);
    EXPECT_FLOAT_EQ(manager->DifficultyCoefficient(), 1.0f);
    // TearDown also clears the command line, so the second half runs as a phone.
    TearDown();
    SetUp();

    // The practice uses the stored bucket and never moves it.
    DifficultyManager::BucketIndex.SetValue(1);
    // One fight short of an interval: the 40 knock-outs below would pass the marks at 30 and 60,
    // where another mode could move the bucket.
    AttackEventsHistory::TotalAttackEventCount.SetValue(29);
    manager = Arena<PracticeManager>();
    bot = Bot("bot", Difficulty::Medium);
    EXPECT_EQ(SpeedOf(bot), 11.0f);
    for (int i = 0; i < 40; ++i) {
        ModeEventsBase::OnPlayerKnockedOut.Invoke(me, bot->player.Get(), 0, 0);
    }
    EXPECT_EQ(DifficultyManager::BucketIndex, 1);
    EXPECT_EQ(DifficultyManager::LastDifficultyBucketChange, 0);
}

TEST_F(DifficultyManagerTest, WithoutSettingsOrBucketsTheBotsKeepTheirSettingsAndItIsLoggedOnce) {
    struct Case {
        const char* name;
        const char* serverSettings;
        const char* warning;
    };
    const Case cases[] = {
        {"no entry for the mode", R"({"aiSettings": [{"Mode": 3}]})",
         "DifficultyManager: bots keep their settings: no bot settings for the running mode"},
        {"no bucket", R"({"aiSettings": [{"Mode": 0, "defaultBucketIndex": 4}]})",
         "DifficultyManager: bots keep their settings: the running mode's bot settings have no difficulty "
         "bucket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Networking::ServerSettings::Container().UpdateJsonValue(c.serverSettings));
        Arena();
        // Capturing starts after the arena is up, so only what the bots cause is compared.
        Engine::Testing::LogCapture log;
        AI_Controller* first = Bot("first", Difficulty::Easy);
        AI_Controller* second = Bot("second", Difficulty::Hard);
        const auto* defaults = first->settings.get();
        // A direct call shows the refusal itself; the pointer comparison after it shows that the
        // bot keeps the very same settings object, not an equal copy.
        EXPECT_FALSE(DifficultyManager::Inst()->AssignSettings(*first));
        EXPECT_EQ(first->settings.get(), defaults);
        EXPECT_EQ(SpeedOf(second), 3.5f);
        // Compares the whole list, so a second warning from the other bot or from the direct call
        // would fail the test.
        EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{c.warning});
        TearDown();
        SetUp();
    }
}

// The filler goes through a static hook, not through the manager. The hook must be empty before
// the manager exists and again after it goes, or it would call into a destroyed object.
TEST_F(DifficultyManagerTest, TheBotFillerReadsTheModesLevelsWhileTheManagerLives) {
    EXPECT_FALSE(BotDifficulty::levelSettings);
    DifficultyManager* manager = Arena();
    ASSERT_TRUE(BotDifficulty::levelSettings);
    const std::vector<AILevelRange> levels = BotDifficulty::levelSettings();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].trophies, 100);
    EXPECT_EQ(IDifficultyManager::Current(), manager);
    // Destroyed immediately, so the hook can be checked without running a frame.
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(BotDifficulty::levelSettings);
    EXPECT_EQ(IDifficultyManager::Current(), nullptr);
}

TEST_F(DifficultyManagerTest, UpdatingBeforeTheHistoryIsReadyChangesNothing) {
    DifficultyManager* manager = Arena();
    // Arena() has already made the history ready, so this takes it back by hand. The 30 wins and
    // 90 fights would otherwise raise the bucket, which makes the unchanged 1 below meaningful.
    AttackEventsHistory::IsReady = false;
    DifficultyManager::BucketIndex.SetValue(1);
    AttackEventsHistory::AttackEvents.Value()[AttackEventsHistory::KO_EVENTS] = BotFights(30, 0);
    AttackEventsHistory::TotalAttackEventCount.SetValue(90);
    Engine::Testing::LogCapture log;
    manager->UpdateCoefficients();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"EventsHistoryStorage Is Not Ready"});
    EXPECT_EQ(DifficultyManager::BucketIndex, 1);
    EXPECT_FLOAT_EQ(manager->AiKoRate, 1.0f);
}

TEST_F(DifficultyManagerTest, AClientHasNoDifficultyManager) {
    // Bound to nothing: the client stays connecting, never hosting.
    ASSERT_TRUE(a.Connect("127.0.0.1", 9));
    // A Ref reads as null once its object is destroyed, where a raw pointer would dangle.
    const Engine::Ref<DifficultyManager> manager(Singleton<DifficultyManager>("difficulty"));
    Step();
    Step();
    EXPECT_FALSE(manager);
    EXPECT_EQ(IDifficultyManager::Current(), nullptr);
}

TEST_F(DifficultyManagerTest, AnArenaLoadedBeforeThePhoneHostsKeepsItsManagerForTheFirstBot) {
    // Created before any networking. The frames that follow must neither set it up nor remove it,
    // unlike on a client.
    const Engine::Ref<DifficultyManager> manager(Singleton<DifficultyManager>("difficulty"));
    Step();
    Step();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->inited);
    HostAsMe();
    me = Player("me", false, 1);
    Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
    Singleton<AttackEventsHistory>("attacks");
    Settle();
    // Made only after the history has settled, so the default bucket and its settings must be at
    // hand for this first bot.
    AI_Controller* bot = Bot("bot", Difficulty::Medium);
    EXPECT_TRUE(manager->inited);
    EXPECT_EQ(SpeedOf(bot), 5.0f) << "the Medium settings of the default bucket";
}

} // namespace
} // namespace Vorn::Gameplay::Testing
