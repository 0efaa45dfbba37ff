// The match start's bot filling and hero spawning: the bots' invented profiles around the humans'
// averages, one record per bot id, the seats a dedicated server's room leaves to bots, the bots' heroes
// by rarity, and spawning a record's hero.

#include "HostWorld.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "hero/Hero.h"
#include "hero/HeroTypes.h"
#include "hero/StatusHandler.h"
#include "match/BotDifficulty.h"
#include "match/MatchRegistration.h"
#include "match/Prefabs.h"
#include "match/SpawnAIDataProperties.h"
#include "match/modes/ModeTypes.h"
#include "models/RoomModel.h"
#include "models/SharedCatalog.h"
#include "models/tests/catalog_fixture.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "online/containers/Title.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::Rarity;
using Testing::FakeBotBackend;

// Shared fixture for the bot and hero tests: it creates human records with chosen values, lets a
// lazily spawned mode manager fill the remaining seats, and finds the bots again through the
// static record lists. The trophy settings, the bot difficulty and the catalog are process-wide,
// so a test may change them freely and leave the clearing to TearDown.
class SpawningTest : public Testing::HostWorld {
protected:
    void TearDown() override {
        // The world goes first and the static state after it. These statics outlive the fixture
        // object, so a value left behind would reach the next test run in the same process.
        HostWorld::TearDown();
        BotDifficulty::Reset();
        Networking::Title::Settings::Trophy().Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
    }
    // Spawns the manager on first use and then returns the same one, so the rows of a table test
    // share it. Settings that must be in place when it spawns have to be set before the first
    // call.
    ModeManagerBase* Manager() {
        if (manager == nullptr) {
            manager = Spawn<ModeManagerBase>(managerTemplate);
        }
        return manager;
    }
    /// A spawned human whose record carries these values.
    PlayerData* Human(const std::string& id, int lvl, int trophies, int weaponLvl) {
        Engine::GameObject* object = Engine::Instantiate(humanTemplate);
        // The object is spawned first and the values are written to the live record afterwards, so
        // the fill that follows reads what is set here.
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_a");
        record->SetPlayerID(id);
        record->SetData("hero_lvl", lvl);
        record->SetData("hero_trophy", trophies);
        // Every paint weapon gets the same level, which makes this human's own weapon average
        // equal to weaponLvl however many weapons there are. The cases use -1 for locked weapons.
        for (auto& weapon : record->Backend()->PaintWeapons) {
            weapon.lvl = weaponLvl;
        }
        return record;
    }
    static void RemoveAllRecords() {
        // Walks a copy, because destroying a record takes it out of PlayerData::Spawned and would
        // disturb a loop over the live list.
        for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
            Engine::Object::DestroyImmediate(record->gameObject());
        }
    }
    // Tells bots from humans by the fake backend component that the bot template carries. The
    // pointers belong to the spawned objects, so they must not be used after RemoveAllRecords.
    static std::vector<FakeBotBackend*> Bots() {
        std::vector<FakeBotBackend*> bots;
        for (PlayerData* record : PlayerData::Spawned) {
            if (auto* bot = record->GetComponent<FakeBotBackend>()) {
                bots.push_back(bot);
            }
        }
        return bots;
    }
    // Publishes a freshly built settings object, so fields not named here return to their defaults
    // at each call instead of keeping an earlier test value.
    static void Trophies(float multiplier, int kFactor = 0) {
        Lumio::Shared::Models::TrophySettings settings;
        settings.generateBotTrophyMultiplier = multiplier;
        settings.eloKFactor = kFactor;
        Networking::Title::Settings::Trophy().UpdateValue(settings);
    }

    // Null until Manager() is first called. GoogleTest builds a new fixture object for each test,
    // so the cached pointer does not carry over from one test to another.
    ModeManagerBase* manager = nullptr;
};

// No room is assigned here, so the bots' trophies carry no random spread and can be compared
// exactly: the humans' average times the multiplier, rounded to nearest with ties going to the
// even number, and no more than 350.
TEST_F(SpawningTest, BotsAreInventedAroundTheHumansAverages) {
    struct Person {
        int lvl;
        int trophies;
        int weaponLvl;
    };
    struct Case {
        const char* name;
        std::vector<Person> humans;
        float multiplier;
        int lvl;
        int weaponLvl;
        int trophies;
    };
    // In the second row levels 3 and 4 average 3.5 and give 3, weapons at 10 and 5 average 7.5 and
    // give 7, and trophies 10 and 11 average 10.5 and give 10. The 0.5 multiplier is exact in
    // binary, so 205 and 207 produce true ties, while 1.05f lies slightly below 1.05, so cutting
    // instead of rounding would turn 105 into 104.
    const std::vector<Case> cases{
        {"levels averaging 12 give 9", {{12, 0, 0}, {12, 0, 0}}, 1.0f, 9, 0, 0},
        {"averages are cut to whole numbers", {{3, 10, 10}, {4, 11, 5}}, 1.0f, 3, 7, 10},
        {"every paint weapon locked gives 0", {{1, 0, -1}}, 1.0f, 1, 0, 0},
        {"paint weapons at 25 give 19", {{1, 0, 25}}, 1.0f, 1, 19, 0},
        {"100 trophies times 1.05 give 105", {{1, 100, 0}}, 1.05f, 1, 0, 105},
        {"102.5 trophies round down to the even 102", {{1, 205, 0}}, 0.5f, 1, 0, 102},
        {"103.5 trophies round up to the even 104", {{1, 207, 0}}, 0.5f, 1, 0, 104},
        {"the bots' trophies stay within the range", {{1, 1000, 0}}, 1.0f, 1, 0, 350},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Records of the previous row must go first: its humans would count in the averages, and
        // its bots would already occupy the seats that this row expects to be filled.
        RemoveAllRecords();
        Trophies(row.multiplier);
        for (std::size_t i = 0; i < row.humans.size(); ++i) {
            Human("h" + std::to_string(i), row.humans[i].lvl, row.humans[i].trophies,
                  row.humans[i].weaponLvl);
        }
        Manager()->FillEmptyPlayerSlotsWithAI();
        const std::vector<FakeBotBackend*> bots = Bots();
        // The match seats six, so one human leaves five bots and two humans leave four. The check
        // is fatal because the loop below would pass without comparing anything if no bot existed.
        ASSERT_EQ(bots.size(), 6 - row.humans.size());
        for (const FakeBotBackend* bot : bots) {
            EXPECT_EQ(bot->lvl, row.lvl);
            EXPECT_EQ(bot->weaponLvl, row.weaponLvl);
            EXPECT_EQ(bot->trophies, row.trophies);
        }
    }
}

// With one human in a match of six, five seats are missing, and their ids run from 4 down to 0.
// PlayerData::Created keeps creation order, so the human comes first in the list.
TEST_F(SpawningTest, BotIdsCountDownAndATakenIdKeepsItsRecord) {
    Trophies(1.0f);
    Human("h", 1, 0, 0);
    Manager()->FillEmptyPlayerSlotsWithAI();
    std::vector<std::string> ids;
    for (PlayerData* record : PlayerData::Created) {
        ids.push_back(record->PlayerID());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"h", "4", "3", "2", "1", "0"}));
    for (PlayerData* record : PlayerData::Created) {
        if (record->IsBot()) {
            EXPECT_TRUE(record->IsConnected());
            // The ticket is present but empty, which differs from an optional without a value.
            EXPECT_EQ(record->TicketID(), std::optional<std::string>(""));
        }
    }
    EXPECT_EQ(PlayerData::FindById("2")->gameObject()->name(), "AI_2");

    // Asking for a bot under an id that is already taken returns the existing record. The call is
    // made twice to show that repeating it adds no second record for "2".
    SpawnAIDataProperties again;
    again.playerId = "2";
    PlayerData* before = PlayerData::FindById("2");
    EXPECT_EQ(Manager()->SpawnAI(again), before);
    EXPECT_EQ(Manager()->SpawnAI(again), before);
    EXPECT_EQ(RecordsOf("2"), 1);
    // A full match asks for no more.
    Manager()->FillEmptyPlayerSlotsWithAI();
    EXPECT_EQ(PlayerData::Created.size(), 6u);
}

// A threshold is the excluded upper end of its range: 10 is below 50 and takes {6, 6}, while
// exactly 50 falls through to {1, 2}. Each bot is expected at level 1 there, so the range's upper
// level is not drawn. With 5000 no range matches and the human's level 4 is kept.
TEST_F(SpawningTest, TheAdaptiveDifficultyPicksTheLevelByTrophies) {
    struct Case {
        const char* name;
        int trophies;
        int lvl;
    };
    const std::vector<Case> cases{
        {"below the first threshold", 10, 6},
        {"exactly at a threshold takes the next range", 50, 1},
        {"between the thresholds", 100, 1},
        {"above every threshold keeps the average", 5000, 4},
    };
    // The level table comes from a replaceable static function, which stays installed for the
    // whole test until TearDown calls BotDifficulty::Reset.
    BotDifficulty::levelSettings = [] { return std::vector<AILevelRange>{{50, {6, 6}}, {1000, {1, 2}}}; };
    // A multiplier of 0 leaves the bots with no trophies, so the expected levels can come only
    // from the human's trophies. Looking up the bots' own would give level 6 in every row.
    Trophies(0.0f);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RemoveAllRecords();
        Human("h", 4, row.trophies, 0);
        Manager()->FillEmptyPlayerSlotsWithAI();
        // An empty list would make the loop below pass without checking a single level.
        ASSERT_FALSE(Bots().empty());
        for (const FakeBotBackend* bot : Bots()) {
            EXPECT_EQ(bot->lvl, row.lvl);
        }
    }
}

// Repeated draws are collected in a set and compared with the exact set of heroes allowed, which
// catches both a forbidden hero and one that is wrongly left out. The catalog holds one hero per
// rarity, so a drawn id reveals the rarity that was picked.
TEST_F(SpawningTest, BotHeroesAreDrawnOnlyFromTheRaritiesOfTheTable) {
    using Lumio::Shared::Models::Testing::Entry;
    // Builds a minimal hero entry whose stats carry nothing but the rarity.
    const auto hero = [](const std::string& id, const char* rarity) {
        return Entry(id, "hero", std::string(R"({"stats": {"rarity": ")") + rarity + R"("}})");
    };
    ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update({hero("h_common", "Common"),
                                                              hero("h_rare", "Rare"), hero("h_epic", "Epic"),
                                                              hero("h_legend", "Legendary")}));
    struct Case {
        const char* name;
        std::string humanHero;
        RarityTable common;
        RarityTable epic;
        std::set<std::string> drawn;
    };
    // Serves as the epic table in each row, so picking the wrong table shows up: h_legend would
    // appear for the common and rare humans, and h_common for the epic one.
    const RarityTable legendaryOnly({Rarity::Legendary}, {1});
    // In the last row Epic is listed with weight 0 and again with 5. Only the first counts, so
    // Common holds the entire weight of 1 and h_epic must not appear. Adding the weights, or
    // taking the last, would let it in.
    const std::vector<Case> cases{
        {"rarities missing from the table are never drawn",
         "h_common",
         RarityTable({Rarity::Common, Rarity::Rare}, {1, 1}),
         legendaryOnly,
         {"h_common", "h_rare"}},
        {"an epic human's bots use the epic table",
         "h_epic",
         RarityTable({Rarity::Common}, {1}),
         legendaryOnly,
         {"h_legend"}},
        {"a rarity listed twice takes its first weight",
         "h_rare",
         RarityTable({Rarity::Epic, Rarity::Common, Rarity::Epic}, {0, 1, 5}),
         legendaryOnly,
         {"h_common"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RemoveAllRecords();
        // The settings are edited in place through a reference and must be complete before this
        // row's manager makes its first draw.
        GameModeSettings& mode = settings->allModes[0].m_Settings;
        mode.aiRarityForCommonPlayer = row.common;
        mode.aiRarityForRarePlayer = row.common;
        mode.aiRarityForEpicPlayer = row.epic;
        PlayerData* human = Record("human");
        human->SetHeroId(row.humanHero);
        // The pool is built once per manager.
        auto* fresh = Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
        std::set<std::string> drawn;
        // With two rarities of equal weight, the chance that 200 independent draws miss one of
        // them is 2 in 2^200, so comparing the whole set is reliable without fixing a seed.
        for (int draw = 0; draw < 200; ++draw) {
            drawn.insert(fresh->GenerateAIHeroID());
        }
        EXPECT_EQ(drawn, row.drawn);
        Engine::Object::DestroyImmediate(fresh->gameObject());
    }
}

// On a dedicated server with a room the bots take the room's seats: every placeholder member becomes a
// bot under its own id, then every group with fewer members present than the mode's minimum gets a bot
// per missing member, with the group's room ticket.
class RoomSeatsTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        // The command line is process-wide and makes the fill take its dedicated server path. It
        // is set before the cluster is created and cleared again in TearDown.
        Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
        cluster = Cluster();
    }
    void TearDown() override {
        Engine::Application::SetCommandLine({});
        SpawningTest::TearDown();
    }
    /// A room "R:ROOM" of these groups of member ids ("" a free spot).
    void AssignRoom(const std::optional<std::vector<std::vector<std::string>>>& groups) {
        Lumio::Shared::Models::RoomModel room;
        room.id = "R:ROOM";
        // Without a value the room's groups stay unset, which is not the same as an empty list:
        // unset groups fall back to filling the required player count, while an empty list asks
        // for no bots.
        if (groups) {
            room.groups.emplace();
            for (const std::vector<std::string>& ids : *groups) {
                // The group is created with one member per id, all of them free spots. An empty id
                // leaves its spot untouched, so the group keeps its size.
                Lumio::Shared::Models::RoomMemberGroup& group = room.groups->emplace_back(ids.size());
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    if (!ids[i].empty()) {
                        (*group.members)[i].Set(ids[i]);
                    }
                }
            }
        }
        // Publishes a complete new room, replacing the one assigned for the previous row.
        cluster->AssignedRoom.UpdateValue(room);
    }

    Networking::ClusterManager* cluster = nullptr;
};

// Compares ids and tickets in creation order, because placeholders must be turned into bots before
// the short groups are counted and filled.
TEST_F(RoomSeatsTest, BotsTakeTheRoomsPlaceholdersAndFillItsShortGroups) {
    struct Bot {
        std::string id;
        std::string ticket;
        bool operator==(const Bot&) const = default;
    };
    using Groups = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::optional<Groups> groups;
        int minPerTeam;
        std::vector<Bot> bots; // in creation order
    };
    // In the second row the minimum is 2. Group 0 has u1 present and lacks one, giving rg0; group
    // 1 has nobody and lacks two, giving rg1 and then rg1_1, both with the ticket R:ROOM:1. In the
    // third row u2 is named by the room but has no record, so it does not count as present and rg0
    // takes the seat.
    const std::vector<Case> cases{
        {"placeholders of either kind become bots under their ids",
         Groups{{"u1", "m.a"}, {"i.b", "m.c"}},
         1,
         {{"m.a", ""}, {"i.b", ""}, {"m.c", ""}}},
        {"groups below the minimum get a bot per missing member",
         Groups{{"u1", ""}, {"", "", ""}},
         2,
         {{"rg0", "R:ROOM:0"}, {"rg1", "R:ROOM:1"}, {"rg1_1", "R:ROOM:1"}}},
        {"a user without a record leaves a seat", Groups{{"u1", "u2"}}, 2, {{"rg0", "R:ROOM:0"}}},
        {"placeholders count as present", Groups{{"m.a", "", ""}}, 2, {{"m.a", ""}, {"rg0", "R:ROOM:0"}}},
        {"a room without groups brings no bot", Groups{}, 3, {}},
        {"a room whose groups are unknown fills the required count",
         std::nullopt,
         1,
         {{"4", ""}, {"3", ""}, {"2", ""}, {"1", ""}, {"0", ""}}},
    };
    Trophies(1.0f);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RemoveAllRecords();
        settings->allModes[0].m_Settings.minRequiredPlayersPerTeam = row.minPerTeam;
        // This human exists in every row, even where the room does not name it. In the row with
        // only m.a and free spots it does not count towards the group, so one more bot is still
        // needed to reach 2.
        Human("u1", 2, 30, 4);
        AssignRoom(row.groups);
        Manager()->FillEmptyPlayerSlotsWithAI();
        std::vector<Bot> bots;
        for (PlayerData* record : PlayerData::Created) {
            if (record->IsBot()) {
                // The fallback text keeps a record without any ticket distinguishable from one
                // whose ticket is the empty string.
                bots.push_back({record->PlayerID(), record->TicketID().value_or("none")});
            }
        }
        EXPECT_EQ(bots, row.bots);
        // Whichever way a bot got its seat, its level and weapon level follow the single human's
        // values of 2 and 4.
        for (const FakeBotBackend* bot : Bots()) {
            SCOPED_TRACE(bot->GetComponent<PlayerData>()->PlayerID());
            EXPECT_EQ(bot->lvl, 2);
            EXPECT_EQ(bot->weaponLvl, 4);
        }
    }
}

// Group 0 has u1 and two placeholders and so meets the minimum of 1; group 1 is empty and gets
// rg1. That makes three bots per pass. A third of 30 is 10, so the placeholder bots must land from
// 20 up to 39, while rg1 stays at 0.
TEST_F(RoomSeatsTest, APlaceholdersBotTakesTrophiesAroundTheHumansAndAGroupsBotNone) {
    Trophies(1.0f);
    AssignRoom(std::vector<std::vector<std::string>>{{"u1", "m.a", "m.b"}, {"", ""}});
    settings->allModes[0].m_Settings.minRequiredPlayersPerTeam = 1;
    Human("u1", 1, 30, 0);
    // Over seeds: 30 trophies spread by a third, the upper end excluded.
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        // Only the bots are removed, so the human's averages stay the same from pass to pass. They
        // have to go because a taken id keeps its record, and no new trophies would be drawn. The
        // loop walks a copy since destroying changes the list.
        for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
            if (record->IsBot()) {
                Engine::Object::DestroyImmediate(record->gameObject());
            }
        }
        // Seeding right before the fill makes each pass repeatable.
        Lumio::Utility::RandomGenerator::Reset(seed);
        Manager()->FillEmptyPlayerSlotsWithAI();
        ASSERT_EQ(Bots().size(), 3u);
        for (const FakeBotBackend* bot : Bots()) {
            const std::string id = bot->GetComponent<PlayerData>()->PlayerID();
            SCOPED_TRACE(id);
            if (id == "rg1") {
                EXPECT_EQ(bot->trophies, 0);
            } else {
                EXPECT_GE(bot->trophies, 20);
                EXPECT_LT(bot->trophies, 40);
            }
        }
    }
}

// Spawns real hero templates from the resource folder, where the other fixtures need only bot and
// human records.
class HeroSpawningTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        // The component types of each layer are registered before the resource root is set, so
        // they are known by the time a hero template is loaded.
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        Character::RegisterHeroTypes();
        RegisterMatchTypes();
        RegisterModeTypes();
        Engine::Resources::SetRoot("assets/Resources");
    }
    // Puts the given heroes on the backend before the object is spawned, then sets hero and player
    // id on the live record. It does not check that the record became ready; a test that depends
    // on this asserts it itself.
    PlayerData* Ready(const std::string& id, std::vector<Lumio::Shared::Models::InventoryHero> heroes) {
        Engine::GameObject* object = Engine::Instantiate(humanTemplate);
        object->GetComponent<Testing::FixedBackend>()->heroes = std::move(heroes);
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_alien");
        record->SetPlayerID(id);
        return record;
    }
};

TEST_F(HeroSpawningTest, AHeroSpawnsOnceAtItsTeamsPointFromAnInactiveTemplate) {
    auto* point = Engine::GameObject::Create("point")->AddComponent<Networking::NetworkSpawnPoint>();
    // The record is never given a team, so the point has to apply to id 0 for the hero to appear
    // at its position.
    point->applicableIds = {0};
    point->transform()->SetPosition({5.0f, 0.0f, 7.0f});
    PlayerData* record = Ready("p", {Testing::OwnedHero("h_alien", 0, 0)});
    ASSERT_TRUE(record->IsReady());

    Networking::NetworkCharacter* character = Manager()->SpawnCharacter(*record);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->ControllerID(), record->ControllerID());
    EXPECT_EQ(character->gameObject()->name(), "h_alien");
    EXPECT_TRUE(character->gameObject()->activeSelf());
    EXPECT_EQ(character->transform()->position(), Engine::Vector3(5.0f, 0.0f, 7.0f));
    EXPECT_EQ(record->Character(), character);

    // Capturing starts after the first spawn, so the list holds only what the repeated call logs.
    // That call returns the existing character instead of null and creates nothing.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Manager()->SpawnCharacter(*record), character);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Can't spawn character, Player already has one PlayerID : p"});
    EXPECT_EQ(Networking::NetworkCharacter::Spawned.size(), 1u);
    // The template is left as it was: a loopback client in this process makes its copy from it and wakes it.
    EXPECT_TRUE(Prefabs::GetCharacter<Networking::NetworkCharacter>("h_alien")->gameObject()->activeSelf());
}

TEST_F(HeroSpawningTest, WithoutAnUnlockedHeroNothingSpawns) {
    // An inventory entry built from an id alone is not unlocked, unlike the ones from OwnedHero,
    // so the record has a hero but none that may be spawned.
    PlayerData* record = Ready("p", {Lumio::Shared::Models::InventoryHero("h_alien")});
    // The manager is spawned before the capture starts, so anything logged while it starts up
    // stays out of the comparison.
    Manager();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Manager()->SpawnCharacter(*record), nullptr);
    EXPECT_TRUE(Networking::NetworkCharacter::Spawned.empty());
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        std::vector<std::string>{"Can't spawn character, no unlocked hero with a template. PlayerID : p"});
}

TEST_F(HeroSpawningTest, AHerosSuperEnergyOutlivesItsRespawn) {
    ASSERT_NE(Host(), nullptr);
    GameplayOptions* options = GameplayOptions::Inst();
    ASSERT_NE(options, nullptr);
    PlayerData* record = Ready("p", {Testing::OwnedHero("h_alien", 0, 0)});
    record->SetControllerID(1);
    // A hero counts as spawned once its start-up has seen its ready record.
    const auto spawned = [](Networking::NetworkCharacter* character) {
        return [character] { return character->GetComponent<Character::Hero>()->IsReady(); };
    };
    Networking::NetworkCharacter* first = Manager()->SpawnCharacter(*record);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(StepUntil(spawned(first), 30));
    // Energy is changed only once the hero is ready. The 30 is the value that has to survive the
    // destruction below.
    first->GetComponent<Character::StatusHandler>()->ModifyEnergy(30.0f);

    // Destroying the hero stores its energy under the player id. The next hero of the same player
    // takes the value over and removes the entry, so it cannot be applied a second time.
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(options->CachedHeroEnergyValues, (std::map<std::string, float>{{"p", 30.0f}}));
    Networking::NetworkCharacter* second = Manager()->SpawnCharacter(*record);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(StepUntil(spawned(second), 30));
    EXPECT_FLOAT_EQ(second->GetComponent<Character::StatusHandler>()->Energy(), 30.0f);
    EXPECT_TRUE(options->CachedHeroEnergyValues.empty());
}

// Bots filled in when the match starts turn ready inside the start; they get their heroes once, at their
// team's points, not first at a spawn point for no team.
TEST_F(HeroSpawningTest, StartingAMatchSpawnsEachHeroOnceAtItsTeamsPoints) {
    // Three points per team match the three heroes each side gets. None applies to team 0.
    for (int team : {1, 2}) {
        for (int i = 0; i < 3; ++i) {
            auto* point = Engine::GameObject::Create("point")->AddComponent<Networking::NetworkSpawnPoint>();
            point->applicableIds = {team};
        }
    }
    // The templates are changed rather than instances, because the records are created from them
    // later, when the client joins and when the match fills up with bots.
    humanTemplate->GetComponent<Testing::FixedBackend>()->heroes = {Testing::OwnedHero("h_alien", 3, 40)};
    botTemplate->GetComponent<Testing::FakeBotBackend>()->heroes = {Testing::OwnedHero("h_alien", 1, 0)};
    Cluster({"p1"});
    ASSERT_NE(Host(), nullptr);
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([] { return ModeManagerBase::Inst() != nullptr && PlayerData::FindById("p1"); }));
    PlayerData::FindById("p1")->SetTeamID(1); // the host's own pre-match hero has a point too
    // Capturing begins after the joining is done, so the empty error list covers just the start of
    // the match.
    Engine::Testing::LogCapture log;
    ModeManagerBase::Inst()->StartMatch();
    EXPECT_EQ(ModeManagerBase::Inst()->GetMatchStatus(), MatchStatus::Active);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    // One human and five bots make six. A hero spawned twice would raise the count.
    EXPECT_EQ(Networking::NetworkCharacter::Spawned.size(), 6u);
}

} // namespace
} // namespace Vorn::Gameplay
