// The match start's bot filling and hero spawning: the bots' invented profiles around the humans'
// averages, one record per bot id, the bots' heroes by rarity, and spawning a record's hero.

#include "HostWorld.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Testing.h"
#include "hero/Hero.h"
#include "hero/HeroTypes.h"
#include "hero/StatusHandler.h"
#include "match/BotDifficulty.h"
#include "match/MatchRegistration.h"
#include "match/Prefabs.h"
#include "match/SpawnAIDataProperties.h"
#include "match/modes/ModeTypes.h"
#include "models/SharedCatalog.h"
#include "models/tests/catalog_fixture.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "online/containers/Title.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::Rarity;
using Testing::FakeBotBackend;

class SpawningTest : public Testing::HostWorld {
protected:
    void TearDown() override {
        HostWorld::TearDown();
        BotDifficulty::Reset();
        Networking::Title::Settings::Trophy().Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
    }
    ModeManagerBase* Manager() {
        if (manager == nullptr) {
            manager = Spawn<ModeManagerBase>(managerTemplate);
        }
        return manager;
    }
    /// A spawned human whose record carries these values.
    PlayerData* Human(const std::string& id, int lvl, int trophies, int weaponLvl) {
        Engine::GameObject* object = Engine::Instantiate(humanTemplate);
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_a");
        record->SetPlayerID(id);
        record->SetData("hero_lvl", lvl);
        record->SetData("hero_trophy", trophies);
        for (auto& weapon : record->Backend()->PaintWeapons) {
            weapon.lvl = weaponLvl;
        }
        return record;
    }
    static void RemoveAllRecords() {
        for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
            Engine::Object::DestroyImmediate(record->gameObject());
        }
    }
    static std::vector<FakeBotBackend*> Bots() {
        std::vector<FakeBotBackend*> bots;
        for (PlayerData* record : PlayerData::Spawned) {
            if (auto* bot = record->GetComponent<FakeBotBackend>()) {
                bots.push_back(bot);
            }
        }
        return bots;
    }
    static void Trophies(float multiplier, int kFactor = 0) {
        Lumio::Shared::Models::TrophySettings settings;
        settings.generateBotTrophyMultiplier = multiplier;
        settings.eloKFactor = kFactor;
        Networking::Title::Settings::Trophy().UpdateValue(settings);
    }

    ModeManagerBase* manager = nullptr;
};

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
        RemoveAllRecords();
        Trophies(row.multiplier);
        for (std::size_t i = 0; i < row.humans.size(); ++i) {
            Human("h" + std::to_string(i), row.humans[i].lvl, row.humans[i].trophies,
                  row.humans[i].weaponLvl);
        }
        Manager()->FillEmptyPlayerSlotsWithAI();
        const std::vector<FakeBotBackend*> bots = Bots();
        ASSERT_EQ(bots.size(), 6 - row.humans.size());
        for (const FakeBotBackend* bot : bots) {
            EXPECT_EQ(bot->lvl, row.lvl);
            EXPECT_EQ(bot->weaponLvl, row.weaponLvl);
            EXPECT_EQ(bot->trophies, row.trophies);
        }
    }
}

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
            EXPECT_EQ(record->TicketID(), std::optional<std::string>(""));
        }
    }
    EXPECT_EQ(PlayerData::FindById("2")->gameObject()->name(), "AI_2");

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
    BotDifficulty::levelSettings = [] { return std::vector<AILevelRange>{{50, {6, 6}}, {1000, {1, 2}}}; };
    Trophies(0.0f);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RemoveAllRecords();
        Human("h", 4, row.trophies, 0);
        Manager()->FillEmptyPlayerSlotsWithAI();
        ASSERT_FALSE(Bots().empty());
        for (const FakeBotBackend* bot : Bots()) {
            EXPECT_EQ(bot->lvl, row.lvl);
        }
    }
}

TEST_F(SpawningTest, BotHeroesAreDrawnOnlyFromTheRaritiesOfTheTable) {
    using Lumio::Shared::Models::Testing::Entry;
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
    const RarityTable legendaryOnly({Rarity::Legendary}, {1});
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
        GameModeSettings& mode = settings->allModes[0].m_Settings;
        mode.aiRarityForCommonPlayer = row.common;
        mode.aiRarityForRarePlayer = row.common;
        mode.aiRarityForEpicPlayer = row.epic;
        PlayerData* human = Record("human");
        human->SetHeroId(row.humanHero);
        // The pool is built once per manager.
        auto* fresh = Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
        std::set<std::string> drawn;
        for (int draw = 0; draw < 200; ++draw) {
            drawn.insert(fresh->GenerateAIHeroID());
        }
        EXPECT_EQ(drawn, row.drawn);
        Engine::Object::DestroyImmediate(fresh->gameObject());
    }
}

class HeroSpawningTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        Character::RegisterHeroTypes();
        RegisterMatchTypes();
        RegisterModeTypes();
        Engine::Resources::SetRoot("assets/Resources");
    }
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

    Engine::Testing::LogCapture log;
    EXPECT_EQ(Manager()->SpawnCharacter(*record), character);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Can't spawn character, Player already has one PlayerID : p"});
    EXPECT_EQ(Networking::NetworkCharacter::Spawned.size(), 1u);
    EXPECT_FALSE(Prefabs::GetCharacter<Networking::NetworkCharacter>("h_alien")->gameObject()->activeSelf());
}

TEST_F(HeroSpawningTest, WithoutAnUnlockedHeroNothingSpawns) {
    PlayerData* record = Ready("p", {Lumio::Shared::Models::InventoryHero("h_alien")});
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
    first->GetComponent<Character::StatusHandler>()->ModifyEnergy(30.0f);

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
    for (int team : {1, 2}) {
        for (int i = 0; i < 3; ++i) {
            auto* point = Engine::GameObject::Create("point")->AddComponent<Networking::NetworkSpawnPoint>();
            point->applicableIds = {team};
        }
    }
    humanTemplate->GetComponent<Testing::FixedBackend>()->heroes = {Testing::OwnedHero("h_alien", 3, 40)};
    botTemplate->GetComponent<Testing::FakeBotBackend>()->heroes = {Testing::OwnedHero("h_alien", 1, 0)};
    Cluster({"p1"});
    ASSERT_NE(Host(), nullptr);
    Join(a, "p1");
    ASSERT_TRUE(StepUntil([] { return ModeManagerBase::Inst() != nullptr && PlayerData::FindById("p1"); }));
    PlayerData::FindById("p1")->SetTeamID(1); // the host's own pre-match hero has a point too
    Engine::Testing::LogCapture log;
    ModeManagerBase::Inst()->StartMatch();
    EXPECT_EQ(ModeManagerBase::Inst()->GetMatchStatus(), MatchStatus::Active);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    EXPECT_EQ(Networking::NetworkCharacter::Spawned.size(), 6u);
}

} // namespace
} // namespace Vorn::Gameplay
