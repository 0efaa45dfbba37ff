// The player record: its wire state, the setters' registries and events, the Data values, and the
// readiness rule on the authority with the backend snapshot.

#include "MatchWorld.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "match/ModeManagerBase.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerInputManager.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the player record from its bytes on the wire up to the moment it counts as ready. The
// plain tests write through the setters or the Data dictionary and then look at the serialized
// bytes, the lookups by id, the raised events or the typed reads. The readiness tests add a
// listening server and a backend with a fixed list of heroes, because there the id, ticket and
// hero set on the record combine with the inventory to decide the outcome. Registries and events
// are static and shared, so tests that create several records destroy them or give them different
// ids.
class PlayerDataTest : public Testing::MatchWorld {};

TEST_F(PlayerDataTest, FullStateIsDataThenTheTenFields) {
    PlayerData* record = Record();
    record->Data.Set("player_name", "p1");
    record->SetIsReady(true);
    record->SetPlayerID("p1");
    record->SetHeroId("h_a");
    // An empty ticket is still a ticket: it goes out as a present string of length zero, the bytes
    // 01 00 below.
    record->SetTicketID(std::string());
    record->SetControllerID(3);
    record->SetTeamID(2);
    record->SetScore(1.5f);
    // 300 needs two bytes and is written low byte first: 0x012C becomes 2C 01.
    record->SetHitpoints(300);
    record->SetAttack(40);

    Netcode::NetworkWriter writer;
    record->OnSerialize(writer, true);
    const Bytes expected{
        0x01, // one Data entry
        0x01, 0x0B, 'p',  'l',  'a',  'y',  'e', 'r', '_',
        'n',  'a',  'm',  'e',  0x01, 0x02, 'p', '1', // key, value
        0x00, 0x01,                                   // ignored, ready
        0x01, 0x02, 'p',  '1',                        // player id
        0x01, 0x03, 'h',  '_',  'a',                  // hero id
        0x01, 0x00,                                   // empty ticket
        0x03, 0x02,                                   // controller, team
        0x00, 0x00, 0xC0, 0x3F,                       // score 1.5
        0x2C, 0x01, 0x28, 0x00,                       // hit points, attack
    };
    EXPECT_EQ(writer.ToArray(), expected);
}

TEST_F(PlayerDataTest, DeltaCarriesTheDataChangeFirst) {
    // Only the authority's copy records Data changes.
    Listen();
    PlayerData* record = Spawn<PlayerData>(Template<PlayerBackendData, PlayerData>("record"));
    record->SetScore(1.0f);
    // Drops the first score and whatever spawning marked as changed, so the delta holds just the
    // two writes that follow.
    record->ClearAllDirtyBits();
    record->Data.Set("costume", "c1");
    record->SetScore(2.0f);

    Netcode::NetworkWriter writer;
    // A delta reports through its return value that it had something to write.
    EXPECT_TRUE(record->OnSerialize(writer, false));
    const Bytes expected{
        0x01,                                            // collections: Data changed
        0x01, 0x00,                                      // one operation: Add
        0x01, 0x07, 'c',  'o',  's', 't', 'u', 'm', 'e', // key
        0x01, 0x02, 'c',  '1',                           // value
        0x80,                                            // field mask: score
        0x00, 0x00, 0x00, 0x40,                          // score 2.0
    };
    EXPECT_EQ(writer.ToArray(), expected);
}

TEST_F(PlayerDataTest, EveryScoreWriteRaisesItsEvent) {
    PlayerData* record = Record();
    struct Change {
        float score;
        float old;
    };
    // Keeps both values of each event, because the checks compare the old score with the new one
    // and not just the number of events.
    std::vector<Change> changes;
    ModeEventsBase::OnPlayerScoreChange.Add([&](PlayerData*, float score, float old) {
        changes.push_back({score, old});
    });
    // Without a mode manager nothing is raised.
    record->SetScore(2.0f);
    EXPECT_TRUE(changes.empty());

    Engine::GameObject::Create("manager")->AddComponent<ModeManagerBase>();
    // The score is already 2.0, yet this write must raise the event too, with old and new equal.
    // Skipping equal values in the setter would leave one event instead of two.
    record->SetScore(2.0f);
    record->SetScore(3.0f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].score, changes[0].old);
    EXPECT_EQ(changes[1].old, 2.0f);
}

TEST_F(PlayerDataTest, ControllerIdsFindTheirRecord) {
    PlayerData* record = Record();
    record->SetControllerID(4);
    EXPECT_EQ(PlayerData::FindByController(4), record);
    // Taking a new controller id has to release the old one, or a lookup of 4 would still return
    // this record.
    record->SetControllerID(5);
    EXPECT_EQ(PlayerData::FindByController(4), nullptr);
    EXPECT_EQ(PlayerData::FindByController(5), record);
    // Zero finds nothing, just as an empty player id does further down.
    EXPECT_EQ(PlayerData::FindByController(0), nullptr);

    record->SetPlayerID("p7");
    EXPECT_EQ(PlayerData::FindById("p7"), record);
    EXPECT_EQ(PlayerData::FindById(""), nullptr);
    // Destroying the object must take the record out of both registries; otherwise the lookups
    // below would return a dangling pointer.
    Engine::Object::DestroyImmediate(record->gameObject());
    EXPECT_EQ(PlayerData::FindByController(5), nullptr);
    EXPECT_EQ(PlayerData::FindById("p7"), nullptr);
}

TEST_F(PlayerDataTest, OnlyAnIdentifiedHumanFindsTheNetworkedPlayerOfItsId) {
    struct Case {
        const char* name;
        bool bot;
        const char* id;
        // The first two rows share the id "p1" and differ only in the bot flag, so the flag alone
        // breaks the link. The last two show that a pair of empty ids does not count as a match.
        bool bound;
    } cases[] = {{"human", false, "p1", true},
                 {"bot of a player's id", true, "p1", false},
                 {"unidentified bot", true, "", false},
                 {"unidentified human", false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* playerObject = Engine::GameObject::Create("player");
        playerObject->AddComponent<Netcode::NetworkIdentity>();
        auto* player = playerObject->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID(c.id);
        Engine::GameObject* recordObject = Engine::GameObject::Create("record");
        recordObject->AddComponent<Netcode::NetworkIdentity>();
        recordObject->AddComponent<Testing::FixedBackend>()->bot = c.bot;
        auto* record = recordObject->AddComponent<PlayerData>();
        record->SetPlayerID(c.id);

        EXPECT_EQ(record->GetNetPlayer(), c.bound ? player : nullptr);
        EXPECT_EQ(record->HasNetPlayer(), c.bound);
        // Finding the networked player is not enough for local control: even the bound human row
        // answers false.
        EXPECT_FALSE(record->IsControlledLocally());
        // Both objects go before the next row, since the second row reuses "p1" and must not meet
        // the first row's player.
        Engine::Object::DestroyImmediate(recordObject);
        Engine::Object::DestroyImmediate(playerObject);
    }
}

TEST_F(PlayerDataTest, DataValuesAreJsonAndDefaultsRemoveTheirKey) {
    PlayerData* record = Record();
    record->SetData("hero_lvl", 3);
    EXPECT_EQ(record->Data.Get("hero_lvl"), "3");
    EXPECT_EQ(record->GetDataOrDefault("hero_lvl", 0), 3);
    // Zero is the default of an int, so storing it removes the key. A reader then gets its own
    // fallback, which here happens to be 0 as well.
    record->SetData("hero_lvl", 0);
    EXPECT_FALSE(record->Data.ContainsKey("hero_lvl"));
    EXPECT_EQ(record->GetDataOrDefault("hero_lvl", 0), 0);

    record->Data.Set("ragdoll_actions", "not json");
    // Starts non-empty to show that a failed read overwrites the output with the given default and
    // does not leave it untouched.
    std::vector<std::string> actions{"x"};
    EXPECT_FALSE(record->TryGetData<std::vector<std::string>>("ragdoll_actions", actions, {}));
    EXPECT_TRUE(actions.empty());
    record->SetData("ragdoll_actions", std::vector<std::string>{"revive_teammates"});
    EXPECT_EQ(record->GetDataOrDefault<std::vector<std::string>>("ragdoll_actions", {}),
              std::vector<std::string>{"revive_teammates"});

    // An empty list is not treated like zero: the key stays, with the text "[]".
    record->SetData("skin", std::vector<std::string>{});
    EXPECT_EQ(record->Data.Get("skin"), "[]");

    // Rewriting an unchanged value records nothing to send.
    record->ClearAllDirtyBits();
    record->SetData("ragdoll_actions", std::vector<std::string>{"revive_teammates"});
    EXPECT_FALSE(record->HasChanges());
}

TEST_F(PlayerDataTest, DataTextsReadOnlyWhenTheirJsonFitsTheType) {
    PlayerData* record = Record();
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        bool asList;
    };
    // The type asked for decides whether a text is readable. 2.5 is no int, and 3000000000 lies
    // above the int limit of 2147483647, but both read as floats. A quoted number stays a string,
    // a list must hold strings, and null is accepted for a list though not for a number.
    const std::vector<Case> cases{
        {"250", 250, 250.0f, false},
        {"-3", -3, -3.0f, false},
        {"2.5", std::nullopt, 2.5f, false},
        {"3000000000", std::nullopt, 3.0e9f, false},
        {"\"7\"", std::nullopt, std::nullopt, false},
        {"[\"a\"]", std::nullopt, std::nullopt, true},
        {"[1]", std::nullopt, std::nullopt, false},
        {"true", std::nullopt, std::nullopt, false},
        {"null", std::nullopt, std::nullopt, true},
        {"{", std::nullopt, std::nullopt, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        record->Data.Set("value", row.text);
        int number = 0;
        EXPECT_EQ(record->TryGetData("value", number, -1), row.asInt.has_value());
        // On failure the output holds the default of -1, not the 0 it started with.
        EXPECT_EQ(number, row.asInt.value_or(-1));
        EXPECT_EQ(record->GetDataOrDefault("value", -1.0f), row.asFloat.value_or(-1.0f));
        std::vector<std::string> list;
        EXPECT_EQ(record->TryGetData<std::vector<std::string>>("value", list, {"default"}), row.asList);
    }
}

TEST_F(PlayerDataTest, AttackFollowsItsMultipliers) {
    PlayerData* record = Record();
    Engine::Application::Step(Frame);
    record->SetAttack(10);
    // The value follows a change on either side: 10 times 1.5 gives 15 when the multiplier is set,
    // and 20 times 1.5 gives 30 when the base attack changes later.
    record->AttackMultipliers.Set("rage", 1.5f);
    EXPECT_FLOAT_EQ(record->AttackValue, 15.0f);
    record->SetAttack(20);
    EXPECT_FLOAT_EQ(record->AttackValue, 30.0f);
}

using Testing::FixedBackend;

// Adds a listening server and a counter of ready events to the record tests, so that spawned
// records are the authority's copies.
class PlayerReadinessTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        Listen();
        Networking::ServerInputManager::Init();
        // The template carries the fixed backend in place of the real one, so heroes and fetch
        // counts are under the test's control.
        recordTemplate = Template<FixedBackend, PlayerData>("record");
        ModeEventsBase::OnPlayerReady.Add([this](PlayerData*) { ++ready; });
    }
    // The heroes are filled in between creating and spawning the object, so the inventory is
    // already complete when the server spawns the record.
    PlayerData* Spawned(std::vector<Lumio::Shared::Models::InventoryHero> heroes) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        object->GetComponent<FixedBackend>()->heroes = std::move(heroes);
        server.Spawn(object);
        return object->GetComponent<PlayerData>();
    }
    static Lumio::Shared::Models::InventoryHero Hero(const std::string& id, int lvl, int trophy) {
        return Testing::OwnedHero(id, lvl, trophy);
    }
    FixedBackend* BackendOf(PlayerData* record) { return record->GetComponent<FixedBackend>(); }

    Engine::GameObject* recordTemplate = nullptr;
    int ready = 0;
};

TEST_F(PlayerReadinessTest, TheAuthorityWritesTicketHeroAndIdThenTheRecordIsReady) {
    // A level of -1 marks a locked hero. The trophies of the three add up to 0 + 120 + 30 = 150,
    // the total checked below.
    PlayerData* record = Spawned({Hero("h_a", -1, 0), Hero("h_b", 4, 120), Hero("h_c", 2, 30)});
    EXPECT_NE(record->ControllerID(), 0);
    record->SetTicketID(std::string());
    record->SetHeroId("h_a");
    // The player id comes last, when the ticket and the hero are already in place, so the record
    // can become ready straight away.
    record->SetPlayerID("p1");

    // The locked hero gives way to the first unlocked one.
    EXPECT_EQ(record->HeroId(), "h_b");
    EXPECT_EQ(record->GetDataOrDefault("hero_lvl", -1), 4);
    EXPECT_EQ(record->GetDataOrDefault("hero_trophy", -1), 120);
    EXPECT_EQ(record->Data.Get("player_name"), "name p1");
    EXPECT_EQ(BackendOf(record)->TotalTrophies, 150);
    EXPECT_TRUE(record->IsReady());
    EXPECT_EQ(ready, 1);

    // A later id change must neither fetch the backend data again nor raise the ready event a
    // second time; both counts stay at 1.
    record->SetPlayerID("p2");
    EXPECT_EQ(BackendOf(record)->fetches, 1);
    EXPECT_EQ(ready, 1);
}

TEST_F(PlayerReadinessTest, AMissingTicketOrHeroKeepsTheRecordWaiting) {
    // Level 0 counts as unlocked, so the ticket is the one thing this record still lacks.
    PlayerData* noTicket = Spawned({Hero("h_a", 0, 0)});
    noTicket->SetHeroId("h_a");
    noTicket->SetPlayerID("p1");
    EXPECT_FALSE(noTicket->IsReady());
    // The setter itself completes the readiness, without a frame step or another write of the id.
    noTicket->SetTicketID(std::string("t1"));
    EXPECT_TRUE(noTicket->IsReady());

    PlayerData* nothingUnlocked = Spawned({Hero("h_a", -1, 0)});
    nothingUnlocked->SetTicketID(std::string());
    nothingUnlocked->SetHeroId("h_a");
    nothingUnlocked->SetPlayerID("p2");
    // Logged; the hero and its level keys stay as they were.
    EXPECT_EQ(nothingUnlocked->HeroId(), "h_a");
    EXPECT_FALSE(nothingUnlocked->Data.ContainsKey("hero_lvl"));
}

TEST_F(PlayerReadinessTest, HeroesSpawnFromTheTemplateOfAnUnlockedHero) {
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    Networking::RegisterNetplayTypes();
    Engine::Resources::SetRoot("match/tests/data/Resources");
    // The chosen hero is locked and the next has level 0, so the template has to come from "h_b".
    PlayerData* locked = Spawned({Hero("h_a", -1, 0), Hero("h_b", 0, 0)});
    locked->SetTicketID(std::string());
    locked->SetHeroId("h_a");
    locked->SetPlayerID("p1");
    const Networking::NetworkCharacter* character = BackendOf(locked)->CharacterTemplate();
    PlayerData* none = Spawned({Hero("h_a", -1, 0)});
    const Networking::NetworkCharacter* nothing = BackendOf(none)->CharacterTemplate();
    // The resources root is global. It is put back before the assertions, because a failing ASSERT
    // leaves the test at once and would pass the test folder on to later tests.
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->gameObject()->name(), "h_b");
    EXPECT_EQ(nothing, nullptr);
}

} // namespace
} // namespace Vorn::Gameplay
