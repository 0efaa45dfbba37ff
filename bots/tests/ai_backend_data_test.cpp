// A bot's record: what a bot description writes into it, and the invented profile its snapshot builds
// when the authority names it.

#include "bots/AI_BackendData.h"
#include "bots/AI_Controller.h"
#include "bots/BotRegistration.h"
#include "engine/assets/Resources.h"
#include "match/PlayerData.h"
#include "match/SpawnAIDataProperties.h"
#include "match/tests/MatchWorld.h"
#include "models/GDIDs.h"
#include "netplay/ServerInputManager.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Spawns bot records from a description and checks what they hold afterwards. SpawnBot
// instantiates the shared template, applies the description and only then spawns the object on the
// server, so each test reads a record that was filled in before it went out. The tests follow the
// data from the description into the record, its object name and the profile held by
// AI_BackendData on the same object. The last test needs no spawn and reads the shipped templates
// and the item catalog instead.
class BotRecordTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Engine::Resources::SetRoot("assets/Resources");
        Listen();
        Networking::ServerInputManager::Init();
        botTemplate = Template<AI_BackendData, PlayerData>("bot");
    }
    /// A bot record described by `props`, spawned the way the mode manager spawns one.
    PlayerData* SpawnBot(const SpawnAIDataProperties& props) {
        Engine::GameObject* object = Engine::Instantiate(botTemplate);
        auto* record = object->GetComponent<PlayerData>();
        // The description has to be in the record before the server spawns it, because the checks
        // on the profile follow directly after the spawn, with no frame in between.
        props.ApplyTo(*record);
        server.Spawn(object);
        return record;
    }
    // The three numbers differ from each other, so a hero level written as a weapon level or as
    // trophies shows up. The hero is the one at index 2, which the profile test relies on.
    static SpawnAIDataProperties Bot(const std::string& id) {
        SpawnAIDataProperties props;
        props.playerId = id;
        props.heroId = std::string(Lumio::Shared::Models::GD::IDs::HERO_IDS[2]);
        props.fakeLvl = 4;
        props.fakePaintWeaponLvl = 7;
        props.fakeTrophies = 130;
        return props;
    }

    Engine::GameObject* botTemplate = nullptr;
};

TEST_F(BotRecordTest, TheDescriptionIsWrittenBeforeTheIdStartsTheProfile) {
    SpawnAIDataProperties props = Bot("3");
    std::string heroSeenByInitialize;
    // Starts as a word that no id uses, so a hook that never ran cannot be mistaken for one that
    // saw an empty id.
    std::string idSeenByInitialize = "unset";
    // The hook marks a point in the middle of ApplyTo: the hero is already written and the player
    // id is still empty. Whatever it puts into the record is therefore there when the id arrives.
    props.initialize = [&](PlayerData* record) {
        heroSeenByInitialize = record->HeroId();
        idSeenByInitialize = record->PlayerID();
    };
    PlayerData* record = SpawnBot(props);

    EXPECT_EQ(heroSeenByInitialize, props.heroId);
    EXPECT_EQ(idSeenByInitialize, "");
    EXPECT_EQ(record->PlayerID(), "3");
    EXPECT_EQ(record->gameObject()->name(), "AI_3");
    // No ticket is an empty ticket, so the bot can become ready.
    EXPECT_EQ(record->TicketID(), std::optional<std::string>(""));
    // A description without a paint weapon leaves the key out altogether; it does not store an
    // empty string.
    EXPECT_FALSE(record->Data.Get("paint_weapon").has_value());
    EXPECT_EQ(record->GetDataOrDefault<std::vector<std::string>>("ragdoll_actions", {}),
              (std::vector<std::string>{"double_jump", "jump_kick", "throw_objects", "power_punch",
                                        "revive_teammates"}));
    EXPECT_TRUE(record->IsBot());

    props.paintWeaponId = "pw_roller";
    EXPECT_EQ(SpawnBot(props)->Data.Get("paint_weapon"), std::optional<std::string>("pw_roller"));
}

TEST_F(BotRecordTest, TheInventedProfileHoldsEveryHeroAndWeaponAtTheInventedLevels) {
    PlayerData* record = SpawnBot(Bot("0"));
    auto* backend = record->GetComponent<AI_BackendData>();
    ASSERT_TRUE(backend->IsFetched);

    const auto& heroIds = Lumio::Shared::Models::GD::IDs::HERO_IDS;
    // The sizes must match before the loop, which indexes both lists with the same `i`.
    ASSERT_EQ(backend->Heroes.size(), heroIds.size());
    for (std::size_t i = 0; i < heroIds.size(); ++i) {
        SCOPED_TRACE(backend->Heroes[i].id);
        EXPECT_EQ(backend->Heroes[i].id, heroIds[i]);
        EXPECT_EQ(backend->Heroes[i].lvl, 4);
        // Only the described hero carries trophies: index 2 has 130 and the others 0, which is why
        // the total below is 130 as well.
        EXPECT_EQ(backend->Heroes[i].trophy, i == 2 ? 130 : 0);
    }
    EXPECT_EQ(backend->TotalTrophies, 130);
    const auto& weaponIds = Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS;
    ASSERT_EQ(backend->PaintWeapons.size(), weaponIds.size());
    for (const auto& weapon : backend->PaintWeapons) {
        EXPECT_EQ(weapon.lvl, 7);
    }
    // The default of -1 is no valid level, so a missing entry fails here.
    EXPECT_EQ(record->GetDataOrDefault<int>("hero_lvl", -1), 4);
    EXPECT_TRUE(record->IsReady());

    // A hero outside the catalog's list: every hero is still there, none with trophies.
    SpawnAIDataProperties stranger = Bot("1");
    stranger.heroId = "h_nobody";
    auto* other = SpawnBot(stranger)->GetComponent<AI_BackendData>();
    EXPECT_EQ(other->Heroes.size(), heroIds.size());
    EXPECT_EQ(other->TotalTrophies, 0);
}

TEST_F(BotRecordTest, ABotKeepsANameOfItsOwnAndOtherwiseGetsOneFromTheList) {
    const std::vector<std::string>& names = AI_BackendData::DisplayNames();
    ASSERT_EQ(names.size(), 100u);
    const auto listed = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    struct Case {
        const char* name;
        std::optional<std::string> given;
        bool keeps;
    };
    const std::vector<Case> cases{
        {"no name", std::nullopt, false},
        {"an empty name", std::string(), false},
        {"the player id as its name", std::string("7"), false},
        {"a name of its own", std::string("Clone of Ana"), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SpawnAIDataProperties props = Bot("7");
        // The name goes in through the hook, before the player id is written. With "7" given, the
        // name equals the id that follows and counts as no name, so one from the list replaces it.
        props.initialize = [&](PlayerData* record) {
            if (row.given) {
                record->Data.Set("player_name", *row.given);
            }
        };
        PlayerData* record = SpawnBot(props);
        const std::string name = record->Data.Get("player_name").value_or("");
        if (row.keeps) {
            EXPECT_EQ(name, *row.given);
        } else {
            EXPECT_TRUE(listed(name)) << name;
        }
        // Each row uses player id 7 again, so the record goes before the next one is spawned.
        Engine::Object::DestroyImmediate(record->gameObject());
    }
}

TEST_F(BotRecordTest, TheBotRecordTemplatesAreBotsWithABrain) {
    // The bot types are registered and the cache is emptied before the first Load, so the
    // templates are read afresh with those types known.
    RegisterBotTypes();
    Engine::Resources::ClearCache();
    std::set<std::string> emotes;
    std::ifstream file("assets/backend/catalog.json");
    for (const auto& item : nlohmann::json::parse(file)) {
        // An item without a class reads as an empty string and is passed over, while an emote
        // without an id throws and fails the test.
        if (item.value("itemClass", "") == "emote") {
            emotes.insert(item.at("id").get<std::string>());
        }
    }
    ASSERT_FALSE(emotes.empty());
    for (const char* path : {"Prefabs/Gameplay/Brawl/AIPlayer", "Prefabs/Gameplay/Football/AIPlayer",
                             "Prefabs/Gameplay/Crown/AIPlayer"}) {
        SCOPED_TRACE(path);
        auto* record = Engine::Resources::Load<PlayerData>(path);
        ASSERT_NE(record, nullptr);
        EXPECT_NE(record->GetComponent<AI_BackendData>(), nullptr);
        auto* brain = record->GetComponent<AI_Controller>();
        ASSERT_NE(brain, nullptr);
        // Without this check an empty list would pass the loop below without comparing anything.
        EXPECT_FALSE(brain->emoteIds.empty());
        for (const std::string& id : brain->emoteIds) {
            EXPECT_TRUE(emotes.count(id)) << id;
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
