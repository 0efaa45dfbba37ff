// The bot framework without a match: the module and state throttles, the state machine's rules, the Super
// module chosen by consumer kind, and the bot settings read from title data.

#include "bots/AI_Behaviour.h"
#include "bots/AI_ModeSettings.h"
#include "bots/AI_ModeSettingsPreset.h"
#include "bots/AI_Module.h"
#include "bots/AI_Superpower.h"
#include "bots/BotRegistration.h"
#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Drives bot modules, states and settings directly, stepping the engine clock by hand where time
// matters. CountingModule and NamedState record the calls the framework makes to them, and the
// tests compare those records with expected frame gaps or exact call sequences. The timed tests
// open an EngineScope, step the application and only then update the module or behaviour, so an
// update sees the new frame's time. The settings tests feed JSON through two readers,
// AI_ModeSettings::FromJson and the asset reader behind a preset component, and expect keys left
// out of a record to keep their defaults in both.
class CountingModule : public AI_Module<AI_Controller> {
public:
    explicit CountingModule(float seconds) : interval(seconds) {}
    float UpdateInterval() const override { return interval; }
    void OnUpdate() override {
        frames.push_back(Engine::Time::frameCount());
        times.push_back(Engine::Time::time());
    }
    float interval;
    std::vector<int> frames;
    std::vector<float> times;
};

TEST(ModuleThrottle, RunsCountFromTheLastRunNotFromAGrid) {
    struct Case {
        const char* name;
        float interval;
        /// Frame lengths, repeated.
        std::vector<float> deltas;
        // Bounds on the frames between two runs. At 60 frames per second six frames add up to
        // about 0.1 s, so float rounding decides whether the sixth or the seventh frame is the
        // first one past the interval.
        int minGap;
        int maxGap;
    };
    const std::vector<Case> cases{
        {"0.1 s at 60 frames per second", 0.1f, {1.0f / 60.0f}, 6, 7},
        {"no interval runs every frame", 0.0f, {1.0f / 60.0f}, 1, 1},
        // After a long frame the next run still waits a whole interval, with no catching up.
        {"a long frame shifts the later runs", 0.1f, {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f, 0.25f}, 1, 7},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Testing::EngineScope engine;
        CountingModule module(row.interval);
        for (int i = 0; i < 600; ++i) {
            // The remainder repeats the row's frame lengths. In the long-frame row three short
            // frames add only 0.05 s, so the 0.25 s frame after them is the one that lets the
            // module run.
            Engine::Application::Step(row.deltas[static_cast<std::size_t>(i) % row.deltas.size()]);
            module.Update();
        }
        // Guards the loop below, which would pass without checking anything if the module had
        // hardly run.
        ASSERT_GT(module.frames.size(), 10u);
        for (std::size_t k = 1; k < module.frames.size(); ++k) {
            const int gap = module.frames[k] - module.frames[k - 1];
            EXPECT_GE(gap, row.minGap);
            EXPECT_LE(gap, row.maxGap);
            // This strict check is what tells the two kinds of throttle apart. On a fixed 0.1 s
            // grid a run delayed to 0.25 s would be followed by one at 0.3 s, a gap of 0.05 s, and
            // would fail here.
            EXPECT_GT(module.times[k] - module.times[k - 1], row.interval);
        }
    }
}

class TestBehaviour;

// Writes each call it gets into a log shared with the other states of its behaviour, so that one
// list shows the order of calls across states.
class NamedState : public AI_State<TestBehaviour> {
public:
    NamedState(TestBehaviour* behaviour, std::string stateName, std::vector<std::string>& log)
        : AI_State(behaviour), name(std::move(stateName)), lines(log) {}
    void Start() override { lines.push_back("start " + name); }
    // Defined after TestBehaviour, because it calls SetState through a pointer to a class that is
    // only forward-declared here.
    void Finish() override;
    void OnUpdate() override { lines.push_back("update " + name); }

    std::string name;
    // Refers to the log of the owning behaviour, so a state must not outlive it.
    std::vector<std::string>& lines;
    /// Where Finish sends the behaviour, if anywhere.
    NamedState* finishTo = nullptr;
};

class TestBehaviour : public AI_Behaviour<TestBehaviour> {
public:
    // The state that a null assignment or a Reset ends up in.
    AI_State<TestBehaviour>* Idle() override { return &idle; }
    // Logged after the new state's start, which fixes "changed" as the last entry of each switch.
    void OnStateChanged() override { log.push_back("changed"); }

    // Declared before the states that refer to it, so it is built before them and destroyed after
    // them.
    std::vector<std::string> log;
    // The order of these three members matters: states enter AllStates as they are constructed,
    // and a test below compares that order.
    NamedState idle{this, "idle", log};
    NamedState walk{this, "walk", log};
    NamedState fight{this, "fight", log};
};

void NamedState::Finish() {
    lines.push_back("finish " + name);
    if (finishTo != nullptr) {
        // Cleared before the nested SetState, so the redirect happens once and a later Finish of
        // the same state ends normally.
        NamedState* to = std::exchange(finishTo, nullptr);
        Behaviour->SetState(to);
    }
}

TEST(BehaviourStates, AssignmentsFinishTheOldStateAndStartTheNewOnce) {
    enum class Write { None, Walk, Fight, Reset, TryStartFight };
    struct Case {
        const char* name;
        // A pointer to member rather than to a state, because each row builds a fresh behaviour
        // and picks the state out of that one.
        NamedState TestBehaviour::*from;
        Write write;
        std::vector<std::string> log;
        NamedState TestBehaviour::*now;
    };
    const std::vector<Case> cases{
        {"none while idle does nothing", &TestBehaviour::idle, Write::None, {}, &TestBehaviour::idle},
        {"the current state again is not restarted",
         &TestBehaviour::walk,
         Write::Walk,
         {},
         &TestBehaviour::walk},
        {"another state",
         &TestBehaviour::walk,
         Write::Fight,
         {"finish walk", "start fight", "changed"},
         &TestBehaviour::fight},
        {"none means idle",
         &TestBehaviour::fight,
         Write::None,
         {"finish fight", "start idle", "changed"},
         &TestBehaviour::idle},
        {"a reset goes idle",
         &TestBehaviour::fight,
         Write::Reset,
         {"finish fight", "start idle", "changed"},
         &TestBehaviour::idle},
        {"a state that can start takes over",
         &TestBehaviour::walk,
         Write::TryStartFight,
         {"finish walk", "start fight", "changed"},
         &TestBehaviour::fight},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TestBehaviour behaviour;
        behaviour.SetUp(nullptr);
        behaviour.SetState(&(behaviour.*row.from));
        // Drops what setting up and entering the first state logged, leaving only the calls caused
        // by the write under test.
        behaviour.log.clear();
        switch (row.write) {
        case Write::None:
            behaviour.SetState(nullptr);
            break;
        case Write::Walk:
            behaviour.SetState(&behaviour.walk);
            break;
        case Write::Fight:
            behaviour.SetState(&behaviour.fight);
            break;
        case Write::Reset:
            behaviour.Reset();
            break;
        case Write::TryStartFight:
            // TryStart makes the switch itself: the walk is finished and the fight started without
            // a SetState call from here.
            EXPECT_TRUE(behaviour.fight.TryStart());
            break;
        }
        EXPECT_EQ(behaviour.log, row.log);
        EXPECT_EQ(behaviour.State(), &(behaviour.*row.now));
    }
}

TEST(BehaviourStates, AFinishThatChangesStateRunsTheRuleAgainInside) {
    TestBehaviour behaviour;
    behaviour.SetUp(nullptr);
    behaviour.SetState(&behaviour.walk);
    // Set once walk is already current, so the next change away from it triggers the redirect.
    behaviour.walk.finishTo = &behaviour.idle;
    behaviour.log.clear();
    behaviour.SetState(&behaviour.fight);
    // The outer SetState(fight) finishes walk, whose Finish completes a whole switch to idle. The
    // outer call then finishes idle, the state that is current by now, and not walk a second time,
    // before it starts fight. The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(behaviour.log, (std::vector<std::string>{"finish walk", "start idle", "changed", "finish idle",
                                                       "start fight", "changed"}));
    EXPECT_EQ(behaviour.State(), &behaviour.fight);
}

TEST(BehaviourStates, StatesRunBehindTheirIntervalAndLeaveOnDestroy) {
    Engine::Testing::EngineScope engine;
    TestBehaviour behaviour;
    behaviour.SetUp(nullptr);
    // Walked in the order they were made; the action state is made when the behaviour is set up.
    const std::vector<AI_State<TestBehaviour>*> made{&behaviour.idle, &behaviour.walk, &behaviour.fight,
                                                     behaviour.CoroutineAction.get()};
    EXPECT_EQ(behaviour.AllStates, made);

    behaviour.SetState(&behaviour.walk);
    behaviour.log.clear();
    int updates = 0;
    for (int i = 0; i < 60; ++i) {
        Engine::Application::Step(1.0f / 120.0f);
        behaviour.Update();
    }
    for (const std::string& line : behaviour.log) {
        updates += line == "update walk" ? 1 : 0;
    }
    // Half a second behind the state's 1/30 s: every fifth frame of 1/120 s, not all 60.
    EXPECT_GE(updates, 11);
    // Four frames only equal 1/30 s, so the fifth is the first beyond it and 60 / 5 gives 12 runs,
    // with one either way for where the first falls. Running on every fourth frame would give 15
    // and fail.
    EXPECT_LE(updates, 13);

    behaviour.Destroy();
    // Destroy empties the list although idle, walk and fight still exist as members of the
    // behaviour.
    EXPECT_TRUE(behaviour.AllStates.empty());
}

// Kinds are flags that can be combined, so the rows with two flags check precedence: activation
// wins over plain per-use payment, and taking over the body wins over per-second payment and
// yields the base module.
TEST(SuperModuleChoice, TheConsumerKindPicksTheModuleSubclassesFirst) {
    using K = EnergyConsumerKind;
    struct Case {
        const char* name;
        EnergyConsumerKind kinds;
        // A reference, since type_info cannot be copied; the objects typeid yields live until the
        // program ends.
        const std::type_info& module;
    };
    const std::vector<Case> cases{
        {"no consumer never presses Super", K::None, typeid(AI_Superpower)},
        {"paid per use", K::PerUsage, typeid(AI_SuperpowerPerUsage)},
        {"paid per second", K::PerSecond, typeid(AI_SuperpowerPerSecond)},
        {"activated, also per use", K::PerUsage | K::ActivatedPerUsage, typeid(AI_SuperpowerActivateAndHit)},
        {"taking over the body, also per second", K::PerSecond | K::OverrideBody, typeid(AI_Superpower)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<AI_Superpower> module = AI_Superpower::For(row.kinds);
        ASSERT_NE(module, nullptr);
        // typeid gives the dynamic type only for an object of a polymorphic class, hence the
        // reference to the module instead of the smart pointer. Comparing it demands the exact
        // class, so a subclass would not pass for its base.
        const AI_Superpower& chosen = *module;
        EXPECT_EQ(typeid(chosen), row.module);
    }
}

TEST(BotSettings, TitleDataFillsTheGivenKeysAndKeepsTheDefaults) {
    struct Case {
        const char* name;
        const char* json;
        // When false, the values after it in the row are fillers that are never compared.
        bool reads;
        // Spelled exactly like the key in the data. The corrected spelling is ignored without an
        // error and leaves the default 0.7 in place.
        float slefReviveSpeed;
        int pickAgressor;
        float attackMin;
        float attackMax;
        bool singleValue;
    };
    const std::vector<Case> cases{
        {"nothing given", "{}", true, 0.7f, 70, 0.05f, 0.15f, false},
        {"the data's own spellings", R"({"slefReviveSpeed": 0.4, "pickAgressorAsAttackTargetChance": 20})",
         true, 0.4f, 20, 0.05f, 0.15f, false},
        {"corrected spellings are not the data's",
         R"({"selfReviveSpeed": 0.4, "pickAggressorAsAttackTargetChance": 20})", true, 0.7f, 70, 0.05f, 0.15f,
         false},
        {"half a random value", R"({"attackFrequency": {"max": 0.5}})", true, 0.7f, 70, 0.05f, 0.5f, false},
        {"a fixed random value", R"({"attackFrequency": {"min": 0.2, "singleValue": true}})", true, 0.7f, 70,
         0.2f, 0.15f, true},
        {"a text for a number", R"({"slefReviveSpeed": "slow"})", false, 0, 0, 0, 0, false},
        {"a number for a random value", R"({"attackFrequency": 2})", false, 0, 0, 0, 0, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const nlohmann::json settings = nlohmann::json::parse(row.json);
        // Builds {"difficultyBuckets": [{"settings": [record]}]}. The JSON library turns a brace
        // list of string-led pairs into an object and other lists into arrays, so each brace level
        // counts.
        const nlohmann::json entry = {{"difficultyBuckets", {{{"settings", {settings}}}}}};
        Engine::Testing::LogCapture log;
        const std::optional<AI_ModeSettings> read = AI_ModeSettings::FromJson(entry);
        ASSERT_EQ(read.has_value(), row.reads);
        if (!row.reads) {
            // One wrongly typed value deep in a record refuses the entire entry, and is reported
            // once.
            EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
            continue;
        }
        const AI_Settings& s = *read->difficultyBuckets.at(0).settings.at(0);
        EXPECT_FLOAT_EQ(s.slefReviveSpeed, row.slefReviveSpeed);
        EXPECT_EQ(s.pickAgressorAsAttackTargetChance, row.pickAgressor);
        EXPECT_FLOAT_EQ(s.attackFrequency.min, row.attackMin);
        // Defaults apply to each member, not to the pair: giving only max 0.5 keeps min at 0.05.
        // Reading does not reorder the two either, so the fixed-value row ends with min 0.2 above
        // max 0.15.
        EXPECT_FLOAT_EQ(s.attackFrequency.max, row.attackMax);
        EXPECT_EQ(s.attackFrequency.singleValue, row.singleValue);
        // Untouched members keep the constructor's defaults.
        EXPECT_EQ(s.difficulty, Difficulty::Easy);
        EXPECT_FLOAT_EQ(s.emoteDelay.min, 40.0f);
        EXPECT_FLOAT_EQ(s.emoteDelay.max, 180.0f);
        EXPECT_EQ(s.reviveTeammateChance, 70);
    }
}

TEST(BotSettings, ABucketServesEachDifficultyItHolds) {
    // Enums are given as numbers here, 4 for Football and 0 and 2 for Easy and Hard, while the
    // preset test below gives them by name.
    const nlohmann::json entry = nlohmann::json::parse(R"({
        "Mode": 4, "defaultBucketIndex": 1,
        "difficultyBuckets": [
            {"settings": [{"difficulty": 0, "randomActionChance": 30}, {"difficulty": 2, "randomActionChance": 5}]}
        ],
        "levelSettings": [{"trophies": 100, "level": {"min": 1, "max": 3}}, {"trophies": 400}]
    })");
    const std::optional<AI_ModeSettings> read = AI_ModeSettings::FromJson(entry);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Mode, GameplayMode::Football);
    // Kept as given although the entry has a single bucket, so the index alone does not prove that
    // such a bucket exists.
    EXPECT_EQ(read->defaultBucketIndex, 1);
    const AI_DifficultySettingsBucket& bucket = read->difficultyBuckets.at(0);
    ASSERT_NE(bucket.Find(Difficulty::Easy), nullptr);
    EXPECT_EQ(bucket.Find(Difficulty::Easy)->randomActionChance, 30);
    EXPECT_EQ(bucket.Find(Difficulty::Hard)->randomActionChance, 5);
    // A difficulty the bucket lacks gives null, with no fallback to a neighbouring one, so callers
    // must check the result.
    EXPECT_EQ(bucket.Find(Difficulty::Medium), nullptr);
    // The same record every time: bots of one difficulty share it.
    EXPECT_EQ(bucket.Find(Difficulty::Hard), bucket.Find(Difficulty::Hard));
    ASSERT_EQ(read->levelSettings.size(), 2u);
    EXPECT_EQ(read->levelSettings[0].trophies, 100);
    EXPECT_EQ(read->levelSettings[0].level, (Lumio::Shared::Models::MinMaxInt{1, 3}));
    // The second entry gives no level and gets a default-constructed range, not the range of the
    // entry before it.
    EXPECT_EQ(read->levelSettings[1].level, (Lumio::Shared::Models::MinMaxInt{}));

    const AI_ModeSettings fresh(GameplayMode::Race);
    EXPECT_EQ(fresh.Mode, GameplayMode::Race);
    EXPECT_EQ(fresh.defaultBucketIndex, 0);
    EXPECT_TRUE(fresh.difficultyBuckets.empty());
    EXPECT_TRUE(fresh.levelSettings.empty());
}

TEST(BotSettings, AScenePresetReadsTheSameRecordsFromItsFields) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::RegisterEngineTypes();
    // Both registrations come before the read, because the text names its component type by
    // string.
    RegisterBotTypes();
    const char* text = R"({"template": {"id": 1, "name": "Preset", "components": [
        {"type": "Vorn.Gameplay.AI_ModeSettingsPreset", "fields": {"settings": {
            "Mode": "Crown", "defaultBucketIndex": 1,
            "difficultyBuckets": [{"settings": [
                {"difficulty": "Hard", "slefReviveSpeed": 0.4, "emoteDelay": {"min": 5, "max": 9}}, null]}],
            "levelSettings": [{"trophies": 200, "level": {"min": 2, "max": 4}}]}}}]}})";
    // The cast gives null both when reading fails and when the root is not a GameObject; the
    // assertion then prints the captured log to show why.
    auto* root = dynamic_cast<Engine::GameObject*>(Engine::Detail::ReadAssetFile("Preset.json", text));
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(log.Lines());
    const AI_ModeSettings& settings = root->GetComponent<AI_ModeSettingsPreset>()->settings;
    EXPECT_EQ(settings.Mode, GameplayMode::Crown);
    EXPECT_EQ(settings.defaultBucketIndex, 1);
    ASSERT_EQ(settings.difficultyBuckets.size(), 1u);
    const auto& entries = settings.difficultyBuckets[0].settings;
    // The null in the list keeps its slot instead of being dropped, so code that walks these
    // records must expect empty entries.
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_NE(entries[0], nullptr);
    EXPECT_EQ(entries[0]->difficulty, Difficulty::Hard);
    EXPECT_FLOAT_EQ(entries[0]->slefReviveSpeed, 0.4f);
    EXPECT_FLOAT_EQ(entries[0]->emoteDelay.min, 5.0f);
    EXPECT_FLOAT_EQ(entries[0]->emoteDelay.max, 9.0f);
    // Not given in the text, so it shows that the field reader also leaves the constructor's
    // defaults alone.
    EXPECT_EQ(entries[0]->reviveTeammateChance, 70);
    EXPECT_EQ(entries[1], nullptr);
    ASSERT_EQ(settings.levelSettings.size(), 1u);
    EXPECT_EQ(settings.levelSettings[0].trophies, 200);
    EXPECT_EQ(settings.levelSettings[0].level, (Lumio::Shared::Models::MinMaxInt{2, 4}));

    // Without a file the preset serves the brawl with nothing in it.
    const AI_ModeSettingsPreset fresh;
    EXPECT_EQ(fresh.settings.Mode, GameplayMode::Brawl);
    EXPECT_TRUE(fresh.settings.difficultyBuckets.empty());
}

} // namespace
} // namespace Vorn::Gameplay
