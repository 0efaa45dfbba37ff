/*
 * Tests the developer tools against live engine objects: handlers of the gameplay tool are called
 * directly or through its wake, and the effects are read back from the scene, the settings asset
 * and the stored switches. Tests that need objects use one fixture whose helpers build bots and a
 * tool that stays asleep, while pure rules such as the filter and the mode overrides run without
 * it. Most cases sit in tables run in a loop, and loops that build a scene first shut the engine
 * down so one case can't leak into the next. Switches and installed pointers outlive single
 * objects, so they are set before the tool acts.
 */
#include "bots/AI_Controller.h"
#include "bots/difficulty/DifficultyManager.h"
#include "bots/difficulty/MatchScenarioManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "hero/Hero.h"
#include "hero/SkinElement.h"
#include "match/GameModeSettings.h"
#include "match/GameplaySettings.h"
#include "match/ModeManagerBase.h"
#include "match/NetplayHooks.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "models/GDIDs.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "paint/mode/PaintModeManager.h"
#include "presentation/overlays/PlayerDamagePopUI.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/team/TeamGraphicsManager.h"
#include "telemetry/devtools/AIFilter.h"
#include "telemetry/devtools/ClientTestTool.h"
#include "telemetry/devtools/DebugSwitches.h"
#include "telemetry/devtools/DebugTestTool.h"
#include "telemetry/devtools/DevBots.h"
#include "telemetry/devtools/DeveloperConnectionUI.h"
#include "telemetry/devtools/DevtoolsTypeNames.h"
#include "telemetry/devtools/GameplayTestTool.h"
#include "telemetry/devtools/ModeOverrides.h"
#include "telemetry/devtools/NetworkConnectionUI.h"
#include "telemetry/devtools/SceneKeys.h"
#include "telemetry/devtools/SuperHighlightSwitch.h"
#include "telemetry/devtools/TestRuntimeDisableAIs.h"
#include "telemetry/devtools/UIDropdownFilter.h"
#include "telemetry/devtools/tests/DevtoolsFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Testing::Tests {
namespace {

using Engine::KeyCode;
using Gameplay::AI_Controller;

class GameplayToolsTest : public DevtoolsFixture {
protected:
    // Makes one object per flag and keeps the order of the flags, so a list from States can be
    // compared with the flags position by position.
    static std::vector<AI_Controller*> Bots(std::initializer_list<bool> enabled) {
        std::vector<AI_Controller*> bots;
        for (const bool on : enabled) {
            auto* bot = Engine::GameObject::Create("Bot")->AddComponent<AI_Controller>();
            bot->SetEnabled(on);
            bots.push_back(bot);
        }
        return bots;
    }
    /// A tool that never wakes (its object stays inactive), for calling its handlers directly.
    static GameplayTestTool* IdleTool() {
        Engine::GameObject* object = Engine::GameObject::Create("IdleTool");
        // Deactivated before the component is added: on an active object, adding the tool would
        // wake it and run its start-up as well as the handler under test.
        object->SetActive(false);
        return object->AddComponent<GameplayTestTool>();
    }
    static std::vector<bool> States(const std::vector<AI_Controller*>& bots) {
        std::vector<bool> states;
        for (const AI_Controller* bot : bots) {
            states.push_back(bot->enabled());
        }
        return states;
    }
};

TEST_F(GameplayToolsTest, ToggleTurnsEveryBotToTheInverseOfTheFirst) {
    // The first bot is on, so its inverse, off, goes to all three, including the second that was
    // off already. The next call finds the first bot off and turns all three on. Flipping each bot
    // by itself would give false, true, false instead.
    const auto bots = Bots({true, false, true});
    ToggleBots(bots);
    EXPECT_EQ(States(bots), std::vector<bool>({false, false, false}));
    ToggleBots(bots);
    EXPECT_EQ(States(bots), std::vector<bool>({true, true, true}));
    // With an empty list there is no first bot to read a state from; the call just has to return.
    ToggleBots({});
}

TEST_F(GameplayToolsTest, ADeveloperBotJoinsTheSmallestTeamWithThePlayerCountAsItsId) {
    struct Case {
        const char* name;
        std::vector<int> sizes;
        // Index into sizes of the team expected back, or nullopt where a null pointer is expected.
        std::optional<std::size_t> joins;
    };
    const Case cases[] = {
        {"2 and 3", {2, 3}, 0},
        {"3 and 2", {3, 2}, 1},
        {"equal: the first", {2, 2}, 0},
        {"no teams", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Gameplay::Team> teams;
        // Room for all teams is taken up front, so adding one doesn't move those already made.
        teams.reserve(c.sizes.size());
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            teams.emplace_back(static_cast<std::uint8_t>(i + 1));
            // Only the number of players matters to the choice, so default-made entries are
            // enough.
            teams.back().Players.resize(static_cast<std::size_t>(c.sizes[i]));
        }
        // Addresses are collected in a second pass, once the vector has stopped growing; a pointer
        // into a vector that reallocates would dangle.
        std::vector<Gameplay::Team*> list;
        for (Gameplay::Team& team : teams) {
            list.push_back(&team);
        }
        Gameplay::Team* chosen = SmallestTeam(list);
        // In the case of 2 and 2 the expected index is 0, so a later team must be strictly smaller
        // to replace the one already chosen.
        if (c.joins) {
            EXPECT_EQ(chosen, list[*c.joins]);
        } else {
            EXPECT_EQ(chosen, nullptr);
        }
    }

    const Gameplay::SpawnAIDataProperties props = DeveloperBotProperties(5);
    EXPECT_EQ(props.playerId, "5") << "the player count before spawning";
    // The hero may be any known id, so the test asks for membership in the list instead of one
    // fixed value.
    const auto& heroes = Lumio::Shared::Models::GD::IDs::HERO_IDS;
    EXPECT_NE(std::find(heroes.begin(), heroes.end(), props.heroId), heroes.end());
    EXPECT_TRUE(props.ticketId.empty());
    EXPECT_TRUE(props.paintWeaponId.empty());
    EXPECT_EQ(props.fakeLvl, 1);
    EXPECT_EQ(props.fakePaintWeaponLvl, 1);
    EXPECT_EQ(props.fakeTrophies, 10);
}

TEST(AIFilterRule, TakesBotsByTheirTeamSeenFromTheLocalPlayer) {
    struct Case {
        AIFilter filter;
        // nullopt stands for no local player, which leaves teammate and opponent without a
        // meaning.
        std::optional<std::uint8_t> localTeam;
        std::uint8_t botTeam;
        bool taken;
    };
    // This value takes teammates and opponents alike but is not the same as All. With local team 1
    // it takes bots of teams 1 and 2; without a local player it takes neither, while All still
    // takes the bot.
    const auto both = static_cast<AIFilter>(6);
    const Case cases[] = {
        {both, 1, 1, true},
        {both, 1, 2, true},
        {both, std::nullopt, 1, false},
        {both, std::nullopt, 2, false},
        {AIFilter::Teammates, 1, 1, true},
        {AIFilter::Teammates, 1, 2, false},
        {AIFilter::Opponents, 1, 1, false},
        {AIFilter::Opponents, 1, 2, true},
        {AIFilter::All, std::nullopt, 2, true},
        {AIFilter::None, 1, 1, false},
    };
    for (const Case& c : cases) {
        // The team numbers are cast to int because a uint8_t would be streamed as a character; -1
        // is printed where there is no local team.
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.filter) << " local " << (c.localTeam ? int(*c.localTeam) : -1)
                     << " bot " << int(c.botTeam));
        EXPECT_EQ(IsInFilter(c.filter, c.localTeam, c.botTeam), c.taken);
    }
}

TEST_F(GameplayToolsTest, ALiveBotWithoutALocalPlayerIsInOnlyTheAllFilter) {
    const auto bots = Bots({true});
    // This overload gets the live bot instead of team numbers. No local player is set up here, so
    // the results must match the table rows without a local team.
    EXPECT_TRUE(IsInFilter(AIFilter::All, bots[0]));
    EXPECT_FALSE(IsInFilter(static_cast<AIFilter>(6), bots[0]));
    EXPECT_FALSE(IsInFilter(AIFilter::None, bots[0]));
}

// One key combination: the keys held down, the digit pressed with them, the number of scenes in
// the build, the active scene's index and the index expected, nullopt meaning no scene is picked.
struct KeysCase {
    const char* name;
    std::vector<KeyCode> held;
    KeyCode pressed;
    int sceneCount;
    int activeIndex;
    std::optional<int> index;
};

TEST_F(GameplayToolsTest, SceneKeysPickABuildIndexWithinTheBuild) {
    // F1 to F4 choose a block of ten and the digit a place in it: F3 and 5 give 20 + 5 = 25, which
    // fits a build of 26 scenes but not one of 25, whose last index is 24. F5 chooses no block.
    // With F2 and F3 both held the lower key wins, so 1 gives 11 and not 21. R returns the active
    // index, 7, instead of 10 + 4 = 14.
    const KeysCase cases[] = {
        {"F3 and 5, 26 scenes", {KeyCode::F3}, KeyCode::Alpha5, 26, 0, 25},
        {"F3 and 5, 25 scenes", {KeyCode::F3}, KeyCode::Alpha5, 25, 0, std::nullopt},
        {"F3 and keypad 5", {KeyCode::F3}, KeyCode::Keypad5, 26, 0, 25},
        {"F1 and 3", {KeyCode::F1}, KeyCode::Alpha3, 11, 0, 3},
        {"F2 and keypad 0", {KeyCode::F2}, KeyCode::Keypad0, 11, 0, 10},
        {"F4 and 9", {KeyCode::F4}, KeyCode::Alpha9, 40, 0, 39},
        {"F5 and 1", {KeyCode::F5}, KeyCode::Alpha1, 40, 0, std::nullopt},
        {"F2 over F3", {KeyCode::F2, KeyCode::F3}, KeyCode::Alpha1, 30, 0, 11},
        {"R reloads", {KeyCode::F2, KeyCode::R}, KeyCode::Alpha4, 11, 7, 7},
        {"a digit alone", {}, KeyCode::Alpha2, 11, 0, std::nullopt},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys stay down until released, so without this reset an F3 held for one case would still
        // count in the next.
        Engine::Input::ResetState();
        for (const KeyCode key : c.held) {
            Engine::Input::SimulateKey(key, true);
        }
        Engine::Input::SimulateKey(c.pressed, true);
        Frame();
        EXPECT_EQ(SceneKeyIndex(c.activeIndex, c.sceneCount), c.index);
        // Nothing is released before this second frame, so the digit is still down. It must not
        // pick a scene again, or a held digit would ask for a load frame after frame.
        Frame();
        EXPECT_EQ(SceneKeyIndex(c.activeIndex, c.sceneCount), std::nullopt) << "a digit counts in one frame";
    }
}

struct OverrideCase {
    const char* name;
    bool accelerate;
    bool skipIntro;
    // 0 leaves the settings' own number in place; a number above 0 replaces it.
    int playersPerTeam;
};

TEST(ModeOverridesTest, RestoreGivesBackTheSettingsFoundIncludingThePlayersPerTeam) {
    const OverrideCase cases[] = {
        {"nothing", false, false, 0},       {"accelerated", true, false, 0},
        {"intros skipped", false, true, 0}, {"two per team", false, false, 2},
        {"everything", true, true, 1},
    };
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE(c.name);
        Gameplay::GameModeSettings settings;
        // The starting values are chosen so that a field that was skipped or changed by mistake
        // shows up in the comparisons below.
        settings.maxWaitDuration = 20.0;
        settings.maxPreperationDuration = 30.0f;
        settings.modeIntroDuration = 2.5f;
        settings.teamIntroDuration = 3.0f;
        settings.maxPossiblePlayersPerTeam = 5;
        ModeOverrides overrides;
        overrides.accelerateModeStart = c.accelerate;
        overrides.skipTeamIntro = c.skipIntro;
        overrides.maxPossiblePlayersPerTeam = c.playersPerTeam;
        overrides.Apply(settings);
        // The two waits shrink to a thousandth, 20.0 to 0.02 and 30.0 to 0.03, and the two intros
        // to a hundredth, 2.5 to 0.025 and 3.0 to 0.03. Each pair follows its own flag, so the
        // cases with one flag set also check that the other pair is left alone.
        EXPECT_DOUBLE_EQ(settings.maxWaitDuration, c.accelerate ? 0.02 : 20.0);
        EXPECT_FLOAT_EQ(settings.maxPreperationDuration, c.accelerate ? 0.03f : 30.0f);
        EXPECT_FLOAT_EQ(settings.modeIntroDuration, c.skipIntro ? 0.025f : 2.5f);
        EXPECT_FLOAT_EQ(settings.teamIntroDuration, c.skipIntro ? 0.03f : 3.0f);
        EXPECT_EQ(settings.maxPossiblePlayersPerTeam, c.playersPerTeam > 0 ? c.playersPerTeam : 5);

        // Restore runs in the case without overrides too, where it must leave the settings as they
        // are.
        overrides.Restore(settings);
        EXPECT_DOUBLE_EQ(settings.maxWaitDuration, 20.0);
        EXPECT_FLOAT_EQ(settings.maxPreperationDuration, 30.0f);
        EXPECT_FLOAT_EQ(settings.modeIntroDuration, 2.5f);
        EXPECT_FLOAT_EQ(settings.teamIntroDuration, 3.0f);
        EXPECT_EQ(settings.maxPossiblePlayersPerTeam, 5) << "the remembered value, not 3";

        // The settings already hold their first values here. Undoing by multiplication would turn
        // 20.0 into 20000 on this second call; putting back remembered values does not.
        overrides.Restore(settings);
        EXPECT_DOUBLE_EQ(settings.maxWaitDuration, 20.0) << "a second restore changes nothing";
    }
}

TEST_F(GameplayToolsTest, SwitchesLiveOnThePhoneUnderTheirKeys) {
    DebugSwitches::SetDisableGameplay(true);
    DebugSwitches::SetDisableMusic(true);
    DebugSwitches::SetSelectedHero("h_alien");
    DebugSwitches::SetDisableAIControllers(AIFilter::Opponents);
    DebugSwitches::SetMaxPossiblePlayersPerTeam(2);
    // The stored values are read by their raw keys, not through the getters, so renaming a key or
    // changing how a value is stored fails here even if setter and getter still agree.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("dbg_disable_gameplay"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("dbg_disable_music"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("dbg_selected_h"), "h_alien");
    // The filter is stored as its number, 4 for Opponents, so renumbering the enum would change
    // the meaning of values already saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("dbg_disable_ai"), 4);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("dbg_max_players_per_team"), 2);

    // Written elsewhere, read on every access: any integer above 0 is on.
    Engine::PlayerPrefs::SetInt("dbg_disable_h_rend", 7);
    Engine::PlayerPrefs::SetInt("dbg_disable_g_ui", -1);
    EXPECT_TRUE(DebugSwitches::DisableHeroRenderers());
    EXPECT_FALSE(DebugSwitches::DisableGameUI());
    // These two switches were not written in this test: the text one reads as empty and the on/off
    // one as off.
    EXPECT_TRUE(DebugSwitches::SelectedGameModeId().empty());
    EXPECT_FALSE(DebugSwitches::DisableParticleFX());
}

TEST_F(GameplayToolsTest, TheToolLeavesASceneWithoutArenaData) {
    Engine::GameObject* object = Engine::GameObject::Create("GameplayTestTool");
    // A Ref reads as null once its object is destroyed, whereas the raw pointer would dangle and
    // could not be checked.
    Engine::Ref<Engine::GameObject> kept = object;
    // The object is active, so the tool wakes with no SceneData in the scene and is expected to
    // take its whole object away, not just itself.
    object->AddComponent<GameplayTestTool>();
    Frame();
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(GameplayToolsTest, AHostPresetTunesTheRunningModeOnceAndPutsItBackAtDestroy) {
    struct Case {
        const char* name;
        // Cast to the preset's peer type below; 3 is used for the host and 1 for a client.
        int peer;
        bool enabled;
        bool tuned;
    };
    const Case cases[] = {
        {"host", 3, true, true},
        {"client", 1, true, false},
        {"host, preset off", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test, so the objects and the saved switches of the case before
        // are cleared first.
        Engine::Application::Shutdown();
        Engine::PlayerPrefs::DeleteAll();
        auto* asset = Engine::ScriptableObject::CreateInstance<Gameplay::GameplaySettings>();
        Gameplay::GameMode mode;
        mode.m_Settings.mode = Gameplay::GameplayMode::Brawl;
        mode.m_Settings.maxWaitDuration = 20.0;
        mode.m_Settings.maxPreperationDuration = 30.0f;
        mode.m_Settings.modeIntroDuration = 2.5f;
        mode.m_Settings.teamIntroDuration = 3.0f;
        mode.m_Settings.maxPossiblePlayersPerTeam = 5;
        asset->allModes.push_back(mode);
        Engine::GameObject::Create("scene")->AddComponent<Gameplay::SceneData>()->gameplaySettings = asset;
        Engine::GameObject::Create("mode")->AddComponent<Gameplay::ModeManagerBase>();
        // The player count comes from the saved switch, while the other two overrides are set as
        // fields on the tool; both ways have to reach the running mode.
        DebugSwitches::SetMaxPossiblePlayersPerTeam(2);

        Engine::GameObject* object = Engine::GameObject::Create("GameplayTestTool");
        // The tool stays asleep while its fields are filled in. Activating the object further down
        // wakes it, and by then the preset must be complete.
        object->SetActive(false);
        auto* tool = object->AddComponent<GameplayTestTool>();
        tool->autoconnectionPreset.enabled = c.enabled;
        tool->autoconnectionPreset.editorOnly = false;
        tool->autoconnectionPreset.peer = static_cast<Networking::NetworkPeer::Type>(c.peer);
        tool->accelerateModeStart = true;
        tool->skipTeamIntro = true;
        object->SetActive(true);
        Frame();
        Frame();
        ASSERT_TRUE(tool->inited);
        // A reference to the asset's own entry, not a copy, so both the tuning and the later
        // restore show through it.
        const Gameplay::GameModeSettings& running = asset->allModes.front().m_Settings;
        EXPECT_EQ(running.maxPossiblePlayersPerTeam, c.tuned ? 2 : 5);
        EXPECT_FLOAT_EQ(running.maxPreperationDuration, c.tuned ? 0.03f : 30.0f);
        EXPECT_FLOAT_EQ(running.teamIntroDuration, c.tuned ? 0.03f : 3.0f);
        // A second Init must not tune again. If it did, it could remember the tuned 2 as the value
        // it found, and destroying the tool would then put back 2 instead of 5.
        tool->Init();
        EXPECT_EQ(running.maxPossiblePlayersPerTeam, c.tuned ? 2 : 5) << "once per tool";

        // The destruction finishes within this call, so the restored values can be read at once.
        // The settings asset is a separate object and outlives the tool.
        Engine::Object::DestroyImmediate(object);
        EXPECT_EQ(running.maxPossiblePlayersPerTeam, 5) << "what it found, not 3";
        EXPECT_FLOAT_EQ(running.maxPreperationDuration, 30.0f);
        EXPECT_DOUBLE_EQ(running.maxWaitDuration, 20.0);
        EXPECT_FLOAT_EQ(running.modeIntroDuration, 2.5f);
        EXPECT_FLOAT_EQ(running.teamIntroDuration, 3.0f);
    }
}

TEST_F(GameplayToolsTest, AHostPresetsListsAreWhatTheBotsHeroesAndPaintWeaponsAreDrawnFrom) {
    struct Case {
        const char* name;
        bool paint;
        bool enabled;
        // Left empty where the tool's list is not expected to apply.
        std::set<std::string> heroes;  // drawn, when the list applies
        std::set<std::string> weapons; // drawn, when the list applies
    };
    const std::vector<std::string> heroList = {"H_BOT_A", "H_BOT_B"};
    const std::vector<std::string> weaponList = {"PW_BOT_A", "PW_BOT_B", "PW_BOT_C"};
    const Case cases[] = {
        {"paint", true, true, {heroList.begin(), heroList.end()}, {weaponList.begin(), weaponList.end()}},
        {"brawl: heroes only", false, true, {heroList.begin(), heroList.end()}, {}},
        {"preset off", true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::Shutdown();
        // A fixed seed makes the draws the same in every run, so the test can't pass once and fail
        // the next time.
        Lumio::Utility::RandomGenerator::Reset(7);
        Engine::GameObject::Create("scene")->AddComponent<Gameplay::SceneData>();
        Engine::GameObject* modeObject = Engine::GameObject::Create("mode");
        // Both kinds are held through the base type, since heroes are drawn from either; the paint
        // weapons need the cast further down.
        Gameplay::ModeManagerBase* manager =
            c.paint ? modeObject->AddComponent<Gameplay::Painting::PaintModeManager>()
                    : modeObject->AddComponent<Gameplay::ModeManagerBase>();
        Engine::GameObject* object = Engine::GameObject::Create("GameplayTestTool");
        object->SetActive(false);
        auto* tool = object->AddComponent<GameplayTestTool>();
        tool->autoconnectionPreset.enabled = c.enabled;
        tool->autoconnectionPreset.editorOnly = false;
        tool->autoconnectionPreset.peer = Networking::NetworkPeer::Type::Host;
        tool->aiHeroIds = heroList;
        tool->aiPaintWeaponIds = weaponList;
        object->SetActive(true);
        Frame();
        ASSERT_TRUE(tool->inited);

        if (!c.heroes.empty()) {
            std::set<std::string> drawn;
            // Sixty draws make a missing entry very unlikely: with even chances, one of two heroes
            // is missed with a probability of about 2 in 2^60, and one of three weapons in fewer
            // than 1 in a billion runs.
            for (int i = 0; i < 60; ++i) {
                drawn.insert(manager->GenerateAIHeroID());
            }
            EXPECT_EQ(drawn, c.heroes) << "every listed hero, and only those";
        }
        // The cast gives null for the brawl manager, so weapons are drawn in the paint cases only.
        if (auto* paint = dynamic_cast<Gameplay::Painting::PaintModeManager*>(manager)) {
            std::set<std::string> drawn;
            for (int i = 0; i < 60; ++i) {
                drawn.insert(paint->DrawBotPaintWeapon());
            }
            if (c.weapons.empty()) {
                EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const std::string& id) {
                    // True when the id starts with the prefix, as the search may match at position
                    // 0 only. The mode's own weapon ids are not spelled out here; it is enough
                    // that none comes from the tool's list.
                    return id.rfind("PW_BOT_", 0) == 0;
                })) << "the paint mode's own weapons";
            } else {
                EXPECT_EQ(drawn, c.weapons);
            }
        }
    }
}

TEST_F(GameplayToolsTest, ExtraEnergyGoesToThePhonesOwnHeroOnly) {
    Gameplay::InstallNetplayHooks();
    // The record ties the two sides together: it shares the id "me" with the player and controller
    // 1 with the second hero made below.
    auto* record = Engine::GameObject::Create("record")->AddComponent<Gameplay::PlayerData>();
    record->SetPlayerID("me");
    record->SetControllerID(1);
    Engine::GameObject* playerObject = Engine::GameObject::Create("player");
    playerObject->AddComponent<Netcode::NetworkIdentity>();
    auto* player = playerObject->AddComponent<Networking::NetworkPlayer>();
    player->SetPlayerID("me");
    std::vector<Networking::NetworkCharacter*> characters;
    // The other player's hero is made first and the phone's own second, so a tool that simply took
    // the first hero it found would fail.
    for (const std::uint8_t controller : {std::uint8_t{2}, std::uint8_t{1}}) {
        Engine::GameObject* object = Engine::GameObject::Create("hero");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* character = object->AddComponent<Networking::NetworkCharacter>();
        character->SetControllerID(controller);
        object->AddComponent<Character::Hero>();
        characters.push_back(character);
    }
    Frame();
    // As the heroes' start-up ends once their records are dressed: they are the match's heroes.
    for (auto* character : characters) {
        character->GetComponent<Character::Hero>()->Initialize();
    }
    GameplayTestTool& tool = *IdleTool();
    tool.ModifyEnergy(3.0f);
    EXPECT_EQ(characters[1]->Energy(), 0.0f) << "no local player yet";
    Networking::NetworkPlayer::SetLocal(player);
    // Stops the test here if player, record and hero are not linked, because the energy checks
    // below would then say nothing about the tool.
    ASSERT_TRUE(characters[1]->IsControlledLocally());
    tool.ModifyEnergy(3.0f);
    EXPECT_FLOAT_EQ(characters[1]->Energy(), 100.0f) << "100, whatever the value";
    EXPECT_EQ(characters[0]->Energy(), 0.0f);
    // The local player is held outside this test's objects, so it is cleared to keep later tests
    // from seeing a player that is gone.
    Networking::NetworkPlayer::SetLocal(nullptr);
}

// A backend snapshot that marks its record as a bot's.
class BotBackend : public Gameplay::PlayerBackendData {
    ENGINE_TYPE("Tests.Devtools.BotBackend")
public:
    bool IsAI() const override { return true; }
};

TEST_F(GameplayToolsTest, BotsInTheSkinFilterLoseTheirSkinsInAMatchHostedHere) {
    struct Case {
        const char* name;
        AIFilter filter;
        bool server;
        bool bot;
        bool stripped;
    };
    // The cases use All or None, because no local player exists here and the team filters would
    // take nobody.
    const Case cases[] = {
        {"every bot", AIFilter::All, true, true, true},
        {"no filter", AIFilter::None, true, true, false},
        {"no match hosted here", AIFilter::All, false, true, false},
        {"a human", AIFilter::All, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::Shutdown();
        Gameplay::InstallNetplayHooks();
        Netcode::NetworkServer server;
        if (c.server) {
            ASSERT_TRUE(server.Listen(0));
        }
        Engine::GameObject* recordObject = Engine::GameObject::Create("record");
        // A human is simply a record whose object has no bot backend on it.
        if (c.bot) {
            recordObject->AddComponent<BotBackend>();
        }
        auto* record = recordObject->AddComponent<Gameplay::PlayerData>();
        record->SetControllerID(3);
        record->SetData("skin", std::vector<std::string>{"s_top_hat"});
        Engine::GameObject* heroObject = Engine::GameObject::Create("hero");
        heroObject->AddComponent<Netcode::NetworkIdentity>();
        auto* character = heroObject->AddComponent<Networking::NetworkCharacter>();
        character->SetControllerID(3);
        Engine::Ref<Engine::GameObject> part = Engine::GameObject::Create("hat", heroObject->transform());
        part->AddComponent<Character::SkinElement>();
        // Record and hero sit on separate objects and are joined by controller 3. Without that
        // link the tool could not get from the hero to the skins, so the case stops here.
        ASSERT_EQ(character->Data(), record);

        GameplayTestTool& tool = *IdleTool();
        tool.disableAISkins = c.filter;
        tool.OnSpawnedHero(character);
        Frame();
        // Stripping has two halves that must agree: the skin list in the record is emptied, and
        // the hat already hanging on the hero is destroyed.
        EXPECT_EQ(record->GetDataOrDefault<std::vector<std::string>>("skin", {}).empty(), c.stripped);
        EXPECT_EQ(part.Get() == nullptr, c.stripped);
        server.Shutdown();
    }
}

// Stands in for the client's switch of the highlight cinematic.
struct CountingHighlightSwitch : ISuperHighlightSwitch {
    // A counter instead of a flag, so a highlight removed twice at one wake would show.
    int removed = 0;
    void RemoveHighlight() override { ++removed; }
};

TEST_F(GameplayToolsTest, TheHighlightGoesAtWakeOnlyWithItsSwitchAndOnlyWhereTheClientInstalledOne) {
    // Without scene data the tool would leave the scene at wake, as another test checks.
    Engine::GameObject::Create("scene")->AddComponent<Gameplay::SceneData>();
    CountingHighlightSwitch highlight;
    // Adding the component to an active object wakes the tool, and destroying it right away makes
    // each call a fresh wake with no tool left from the one before.
    const auto wake = [] {
        Engine::GameObject* object = Engine::GameObject::Create("GameplayTestTool");
        object->AddComponent<GameplayTestTool>();
        Engine::Object::DestroyImmediate(object);
    };
    wake();
    DebugSwitches::SetDisableSuperCoolEffect(true);
    wake(); // nothing installed: the dedicated server's case
    ISuperHighlightSwitch::Install(&highlight);
    DebugSwitches::SetDisableSuperCoolEffect(false);
    wake();
    // Covers the three wakes so far: neither switch nor installed object, the switch alone, and
    // the installed object alone.
    EXPECT_EQ(highlight.removed, 0);
    DebugSwitches::SetDisableSuperCoolEffect(true);
    wake();
    EXPECT_EQ(highlight.removed, 1);
    // The installed pointer refers to a local variable, so it is taken back before that variable
    // goes out of scope.
    ISuperHighlightSwitch::Install(nullptr);
}

TEST_F(GameplayToolsTest, TheParticleSwitchAlsoTakesTheGameplayParticlesObject) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        Engine::Application::Shutdown();
        DebugSwitches::SetDisableParticleFX(on);
        Engine::Ref<Engine::GameObject> particles = Engine::GameObject::Create("GameplayParticles");
        particles->AddComponent<Gameplay::Other::GameplayParticles>();
        auto* hero = Engine::GameObject::Create("Hero")->AddComponent<Networking::NetworkCharacter>();
        // The particles object is not a child of the hero. It is still removed by the handler for
        // a spawned hero, and kept when the switch is off.
        IdleTool()->OnSpawnedHero(hero);
        Frame();
        EXPECT_EQ(particles.Get() == nullptr, on);
    }
}

TEST_F(GameplayToolsTest, TheSkinAndColourSwitchesAreTheGamesOwnStores) {
    DebugSwitches::SetSelectedSkins({"s_cape"});
    EXPECT_TRUE(DebugSwitches::SelectedSkins().empty()) << "no hero selected: nothing to dress";
    // The cipher is configured before the hero is written to the secure store, and cleared again
    // once the skins are checked so later tests don't inherit the keys.
    SharedUtility::SecureCipher::Configure(std::string(16, 'K'), std::string(16, 'V'));
    ASSERT_TRUE(SharedUtility::SecurePlayerPrefs::SetString("hero", "h_alien"));
    DebugSwitches::SetSelectedSkins({"s_cape", "s_top_hat"});
    // Checked in both directions: skins set through the switch are read from the game's store,
    // then skins set in the store are read through the switch. A private copy kept by the switch
    // would fail the second check.
    EXPECT_EQ(Game::LocalData::GetSkins("h_alien"), (std::vector<std::string>{"s_cape", "s_top_hat"}));
    Game::LocalData::SetSkins("h_alien", {"s_sunglasses"});
    EXPECT_EQ(DebugSwitches::SelectedSkins(), std::vector<std::string>{"s_sunglasses"});
    SharedUtility::SecureCipher::Clear();

    EXPECT_EQ(DebugSwitches::SelectedColorPreset(), "");
    DebugSwitches::SetSelectedColorPreset("TeamGraphics/Classic");
    EXPECT_EQ(Gameplay::TeamGraphicsManager::SelectedPreset().Value(), "TeamGraphics/Classic");
}

TEST_F(GameplayToolsTest, HeroSwitchesActOnEverySpawnedHero) {
    struct Case {
        const char* name;
        bool renderers;
        bool particles;
        bool healthPop;
        bool worldUI;
    };
    const Case cases[] = {
        {"all off", false, false, false, false},       {"renderers", true, false, false, false},
        {"particles", false, true, false, false},      {"health pop", false, false, true, false},
        {"world space UI", false, false, false, true}, {"everything", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::Shutdown();
        Engine::PlayerPrefs::DeleteAll();
        DebugSwitches::SetDisableHeroRenderers(c.renderers);
        DebugSwitches::SetDisableParticleFX(c.particles);
        DebugSwitches::SetDisableHealthPopFX(c.healthPop);
        DebugSwitches::SetDisableWorldSpaceUI(c.worldUI);
        Engine::GameObject* heroObject = Engine::GameObject::Create("Hero");
        // The renderer and the particle system are held by plain pointers because they are
        // switched off but stay alive; the pop and the canvas are held by Refs because they are
        // destroyed.
        auto* renderer =
            Engine::GameObject::Create("Body", heroObject->transform())->AddComponent<Engine::MeshRenderer>();
        auto* particles = Engine::GameObject::Create("Dust", heroObject->transform())
                              ->AddComponent<Engine::ParticleSystem>();
        Engine::Ref<Engine::GameObject> pop = Engine::GameObject::Create("Pop", heroObject->transform());
        pop->AddComponent<Gameplay::PlayerDamagePopUI>();
        Engine::Ref<Engine::GameObject> canvas =
            Engine::GameObject::Create("Status", heroObject->transform());
        canvas->AddComponent<Engine::UI::Canvas>();
        auto* hero = heroObject->AddComponent<Networking::NetworkCharacter>();

        IdleTool()->OnSpawnedHero(hero);
        Frame();
        // Each effect is compared with its own switch, so the cases with a single switch on also
        // show that the other three parts are left untouched.
        EXPECT_EQ(renderer->enabled(), !c.renderers);
        EXPECT_EQ(particles->emission().enabled, !c.particles);
        EXPECT_EQ(pop.Get() == nullptr, c.healthPop);
        EXPECT_EQ(canvas.Get() == nullptr, c.worldUI);
    }
}

TEST_F(GameplayToolsTest, AForcedDifficultySwitchesOffTheScenarioAndTheAdaptiveDifficultyWhenTheMatchStarts) {
    auto* scenario = Engine::GameObject::Create("Scenario")->AddComponent<Gameplay::MatchScenarioManager>();
    auto* adaptive = Engine::GameObject::Create("Difficulty")->AddComponent<Gameplay::DifficultyManager>();
    GameplayTestTool& tool = *IdleTool();
    tool.OnMatchStatusChange(Gameplay::MatchStatus::Idle, Gameplay::MatchStatus::Active);
    EXPECT_TRUE(scenario->enabled() && adaptive->enabled()) << "without the override";
    tool.overrideAiDifficulty = true;
    // With the override on, neither leaving Active nor entering Preparation may switch the
    // managers off; the new status has to be Active.
    tool.OnMatchStatusChange(Gameplay::MatchStatus::Active, Gameplay::MatchStatus::Finished);
    tool.OnMatchStatusChange(Gameplay::MatchStatus::Idle, Gameplay::MatchStatus::Preparation);
    EXPECT_TRUE(scenario->enabled() && adaptive->enabled()) << "only on Active";
    tool.OnMatchStatusChange(Gameplay::MatchStatus::Preparation, Gameplay::MatchStatus::Active);
    EXPECT_FALSE(scenario->enabled());
    EXPECT_FALSE(adaptive->enabled());
}

TEST_F(GameplayToolsTest, TheBotSwitchOffWaitsForAMatchHostedHere) {
    const auto bots = Bots({true, true});
    Engine::GameObject::Create("Disable")->AddComponent<TestRuntimeDisableAIs>();
    Frame();
    // No server was started, so both bots stay on even though the component has been through a
    // frame.
    EXPECT_EQ(States(bots), std::vector<bool>({true, true}));
}

TEST_F(GameplayToolsTest, TheListedNamesAreExactlyTheRegisteredTools) {
    // A set drops repeated names, so a name listed twice makes it smaller than the list it was
    // built from.
    const std::set<std::string> listed(DevtoolsTypeNames.begin(), DevtoolsTypeNames.end());
    EXPECT_EQ(listed.size(), DevtoolsTypeNames.size()) << "a name listed twice";
    // Kept by hand: a tool added to the name list has to be added here too, and the other way
    // round, or the two sets differ. The names come from the types themselves, so renaming a type
    // in one place only is caught.
    const std::set<std::string> registered = {
        std::string(Engine::ComponentType::Of<ClientTestTool>().fullName),
        std::string(Engine::ComponentType::Of<GameplayTestTool>().fullName),
        std::string(Engine::ComponentType::Of<TestRuntimeDisableAIs>().fullName),
        std::string(Engine::ComponentType::Of<DebugTestTool>().fullName),
        std::string(Engine::ComponentType::Of<UIDropdownFilter>().fullName),
        std::string(Engine::ComponentType::Of<NetworkConnectionUI>().fullName),
        std::string(Engine::ComponentType::Of<DeveloperConnectionUI>().fullName),
    };
    EXPECT_EQ(listed, registered);
    // The names must also resolve through the registry, since a matching text alone does not prove
    // that a component can be found by it.
    for (const std::string& name : listed) {
        EXPECT_NE(Engine::ComponentType::Find(name), nullptr) << name;
    }
}

} // namespace
} // namespace Vorn::Testing::Tests
