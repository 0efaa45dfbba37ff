// The practice manager's spawning: a human's hero gets the room's selections, team 1 and the ball
// action; a bot's hero keeps only what the designer allows; finishing only ends the match.

#include "PracticeWorld.h"
#include "engine/core/Testing.h"
#include "hero/Hero.h"
#include "hero/MovementModule.h"
#include "match/SpawnAIDataProperties.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/football/FootballActions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::InventoryHero;

/// Stands in for the football's ball-kick action.
class KickStandIn : public Character::RagdollAction {
public:
    using RagdollAction::RagdollAction;
    // Fixed number the action reports for its place among a hero's actions; the tests here do not
    // depend on it.
    int ExecutionOrder() const override { return 126; }
    void Update() override {}
    void FixedUpdate() override {}
};

// Installs a factory for the ball action that counts its calls, so a test can tell both that a
// hero got the action and that it was made just once.
class PracticeSpawnTest : public Testing::PracticeWorld {
protected:
    void SetUp() override {
        PracticeWorld::SetUp();
        practice.createDartBallAction = [this](Character::Hero& hero) {
            ++kicksMade;
            return std::make_unique<KickStandIn>(hero);
        };
    }
    int kicksMade = 0;
};

using PracticeWorldSpawnTest = Testing::PracticeWorld;

// One inventory a player may arrive with, and the number of heroes it must hold after the spawn.
struct OverrideCase {
    const char* name;
    std::vector<InventoryHero> owned;
    std::size_t heroCount;
};

class PracticeOverrideTest : public PracticeSpawnTest, public ::testing::WithParamInterface<OverrideCase> {};

// Gives the manager every kind of selection and checks what the spawn writes to the player's
// record. The chosen hero enters the inventory at level 0, and the rest goes into the record's
// data under one key each.
TEST_P(PracticeOverrideTest, AHumansHeroSpawnsWithTheSelections) {
    const OverrideCase& row = GetParam();
    InventoryHero chosen("h_alien");
    chosen.lvl = 0;
    Manager()->overrideHero = chosen;
    Manager()->overrideSkins = std::vector<std::string>{"skin_a", "skin_b"};
    Manager()->overrideCostume = "costume_x";
    Manager()->extraRagdollActions = {"double_jump", "jump_kick"};
    Manager()->overridePaintWeaponSkinId = "pws_red";
    PlayerData* record = Human("p", row.owned, [](PlayerData& pd) {
        // Starts on team 2 on purpose, so that team 1 after the spawn can only come from the
        // practice manager.
        pd.SetTeamID(2);
        pd.SetData("ragdoll_actions", std::vector<std::string>{"jump_kick"});
    });

    ASSERT_NE(HeroFor(record), nullptr);
    const auto& heroes = record->Backend()->Heroes;
    // Both rows end at two heroes by different ways: h_bunny with h_alien at level 7 has the
    // latter replaced by level 0, while h_bunny alone gets h_alien appended.
    ASSERT_EQ(heroes.size(), row.heroCount);
    const InventoryHero* used = record->Backend()->FindHero("h_alien");
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->lvl, 0);
    EXPECT_EQ(record->HeroId(), "h_alien");
    // Several skins share one data entry as JSON array text, whereas the costume is stored as the
    // bare id.
    EXPECT_EQ(record->Data.Get("skin"), std::optional<std::string>(R"(["skin_a","skin_b"])"));
    EXPECT_EQ(record->Data.Get("costume"), std::optional<std::string>("costume_x"));
    // The extras are merged into what the player had: jump_kick is already there and keeps its
    // place, so from double_jump and jump_kick only double_jump is appended.
    EXPECT_EQ(record->GetDataOrDefault("ragdoll_actions", std::vector<std::string>{}),
              (std::vector<std::string>{"jump_kick", "double_jump"}));
    EXPECT_EQ(record->Data.Get("paint_weapon_skin"), std::optional<std::string>("pws_red"));
    EXPECT_EQ(record->TeamID(), 1);
    Character::Hero* hero = HeroOf(record);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->SpawnSuperpower);
    // One spawn asks the factory once; a second call would give the hero two ball actions.
    EXPECT_EQ(kicksMade, 1);
    EXPECT_NE(hero->Movement.GetAction<KickStandIn>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Inventories, PracticeOverrideTest,
    ::testing::Values(OverrideCase{"OwnedHeroIsReplaced",
                                   {Testing::OwnedHero("h_bunny", 2, 0), Testing::OwnedHero("h_alien", 7, 90)},
                                   2},
                      OverrideCase{"MissingHeroIsAppended", {Testing::OwnedHero("h_bunny", 2, 0)}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// Unset selections must leave the record alone: the owned hero keeps level 5, and the data keys
// stay absent instead of being written with empty values.
TEST_F(PracticeSpawnTest, WithoutSelectionsTheHumansRecordKeepsItsData) {
    Manager();
    PlayerData* record = Human("p", {Testing::OwnedHero("h_alien", 5, 0)});
    ASSERT_NE(HeroFor(record), nullptr);
    EXPECT_EQ(record->Backend()->FindHero("h_alien")->lvl, 5);
    EXPECT_FALSE(record->Data.Get("skin").has_value());
    EXPECT_FALSE(record->Data.Get("costume").has_value());
    EXPECT_FALSE(record->Data.Get("ragdoll_actions").has_value());
    EXPECT_FALSE(record->Data.Get("paint_weapon_skin").has_value());
}

// The kind of record, the two designer flags and whether the hero should come with a Super.
struct SuperCase {
    const char* name;
    bool bot;
    bool playerSuper;
    bool aiSuper;
    bool expected;
};

class PracticeSuperTest : public PracticeSpawnTest, public ::testing::WithParamInterface<SuperCase> {};

// Each row sets the two flags to opposite values, so reading the flag of the wrong kind gives the
// wrong answer. BotWithSuper, for example, has the player flag false and the AI flag true, and
// expects a Super.
TEST_P(PracticeSuperTest, TheSuperFollowsTheDesignerFlagOfTheRecordsKind) {
    const SuperCase& row = GetParam();
    Manager()->spawnPlayerSuperpower = row.playerSuper;
    Manager()->spawnAISuperpower = row.aiSuper;
    InventoryHero chosen("h_alien");
    chosen.lvl = 0;
    // Selections are set in the bot rows too; otherwise the last check could not show that a bot
    // is passed over.
    Manager()->overrideHero = chosen;
    Manager()->overrideCostume = "costume_x";
    PlayerData* record = nullptr;
    if (row.bot) {
        SpawnAIDataProperties props;
        props.playerId = "bot";
        props.heroId = "h_alien";
        record = Manager()->SpawnAI(props);
        ASSERT_NE(record, nullptr);
        // SpawnAI hands back the record before it is ready, so the test steps until it is, within
        // a bound of 20, before asking for the hero.
        ASSERT_TRUE(StepUntil([record] { return record->IsReady(); }, 20));
    } else {
        record = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    }
    ASSERT_NE(HeroFor(record), nullptr);
    EXPECT_EQ(HeroOf(record)->SpawnSuperpower, row.expected);
    // A bot gets none of the human's selections.
    EXPECT_EQ(record->Data.Get("costume").has_value(), !row.bot);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PracticeSuperTest,
                         ::testing::Values(SuperCase{"HumanWithSuper", false, true, false, true},
                                           SuperCase{"HumanWithoutSuper", false, false, true, false},
                                           SuperCase{"BotWithoutSuper", true, true, false, false},
                                           SuperCase{"BotWithSuper", true, false, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The early return comes before any selection is applied: the same character is handed back, one
// error is logged, and neither the record nor the ball action count changes.
TEST_F(PracticeSpawnTest, ASecondSpawnReturnsTheExistingHeroUntouched) {
    Manager();
    PlayerData* record = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    Networking::NetworkCharacter* first = HeroFor(record);
    ASSERT_NE(first, nullptr);
    // Set only after the first spawn, so this value could reach the record through the second call
    // alone.
    Manager()->overrideCostume = "late";
    // The capture begins here to compare only what the second call logs.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Manager()->SpawnCharacter(*record), first);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Can't spawn character, Player already has one PlayerID : p"});
    EXPECT_FALSE(record->Data.Get("costume").has_value());
    EXPECT_EQ(kicksMade, 1);
}

// An unknown weapon id costs the player the weapon and nothing more: one error names the id, the
// set-up hook is never reached and the hero still spawns.
TEST_F(PracticeSpawnTest, AMissingPaintWeaponTemplateGivesNoWeapon) {
    int setUps = 0;
    practice.setUpPaintWeapon = [&setUps](Engine::GameObject&, Character::Hero&) { ++setUps; };
    Manager()->overridePaintWeaponId = "pw_missing";
    // Has to exist before the player is made, since the error is logged while the hero spawns.
    Engine::Testing::LogCapture log;
    PlayerData* record = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    ASSERT_NE(HeroFor(record), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"No paint weapon template for pw_missing"});
    EXPECT_EQ(setUps, 0);
    EXPECT_NE(HeroOf(record), nullptr);
}

// Built on the plain practice world because PracticeSpawnTest installs its own factory, which
// would put KickStandIn where the real DartBallAction is expected.
TEST_F(PracticeWorldSpawnTest, EveryModesRegistrationGivesAPracticeHeroTheDartBallAction) {
    RegisterModeTypes();
    Manager();
    PlayerData* record = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    ASSERT_NE(HeroFor(record), nullptr);
    EXPECT_NE(HeroOf(record)->Movement.GetAction<DartBallAction>(), nullptr);
    // Only the dart: intercepting belongs to the football match.
    EXPECT_EQ(HeroOf(record)->Movement.GetAction<InterceptBallAction>(), nullptr);
}

// Counterpart of the test above without RegisterModeTypes: with no factory installed the spawn
// must still succeed and simply leave the action out.
TEST_F(PracticeWorldSpawnTest, WithoutFootballAPracticeHeroHasNoBallAction) {
    Manager();
    PlayerData* record = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    ASSERT_NE(HeroFor(record), nullptr);
    EXPECT_EQ(HeroOf(record)->Movement.GetAction<DartBallAction>(), nullptr);
}

// A starting status, the status after FinishMatch and whether the call must log an error.
struct FinishCase {
    const char* name;
    MatchStatus from;
    MatchStatus after;
    bool logged;
};

class PracticeFinishTest : public Testing::PracticeWorld, public ::testing::WithParamInterface<FinishCase> {};

// Covers a refused finish as well as a good one: only Active moves on to Finished. A second finish
// of a finished match is refused like one that comes too early.
TEST_P(PracticeFinishTest, OnlyAnActiveMatchFinishes) {
    const FinishCase& row = GetParam();
    Manager()->SetStatus(row.from);
    // Created after SetStatus, so that anything logged while preparing the status stays out of the
    // comparison.
    Engine::Testing::LogCapture log;
    Manager()->FinishMatch();
    EXPECT_EQ(Manager()->GetMatchStatus(), row.after);
    const std::vector<std::string> expected =
        row.logged ? std::vector<std::string>{"Match Status should be Active in order to Finish the match!"}
                   : std::vector<std::string>{};
    // Compares the full list, so a good finish must log no error at all and a refused one exactly
    // this message once.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, PracticeFinishTest,
    ::testing::Values(FinishCase{"Active", MatchStatus::Active, MatchStatus::Finished, false},
                      FinishCase{"Preparation", MatchStatus::Preparation, MatchStatus::Preparation, true},
                      FinishCase{"WaitingForPlayers", MatchStatus::WaitingForPlayers,
                                 MatchStatus::WaitingForPlayers, true},
                      FinishCase{"Finished", MatchStatus::Finished, MatchStatus::Finished, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PracticeSpawnTest, ThePracticeModeIsNinetyNineAndHasNoOwnTeamSorting) {
    // Pins the number itself, so that reordering or renumbering the enum's entries shows up here.
    EXPECT_EQ(static_cast<int>(Manager()->GetGameplayMode()), 99);
    PlayerData* record = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    // Set after the record is made, so SortPlayers is the only call left that could move the
    // player off team 2.
    record->SetTeamID(2);
    Manager()->SortPlayers();
    EXPECT_EQ(record->TeamID(), 2);
}

} // namespace
} // namespace Vorn::Gameplay
