// What the authority keeps of the data a client sends for its own record: owned loadout items and
// unlocked actions only, never the backend's own values.

#include "HostWorld.h"
#include "engine/core/Testing.h"
#include "match/ClientPlayerData.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Checks the filter that stands between what a client claims and what its record keeps. The first
// test feeds CheckedClientData one entry at a time against a snapshot filled by Own. The second
// goes through SpawnPlayerData with a whole set of wishes and reads the finished record. In both,
// the backend snapshot decides: it says what is owned, and its own values win over the client's.
class ClientDataTest : public Testing::HostWorld {
protected:
    /// A snapshot owning one costume, two skins, one paint weapon and its skin, and two actions.
    static void Own(PlayerBackendData& snapshot) {
        snapshot.OwnedItems = {"cs_owned", "s_a", "s_b", "spw_owned"};
        // Level 0 counts as unlocked and -1 as locked, so the roller is the only paint weapon the
        // cases below may keep.
        for (auto& weapon : snapshot.PaintWeapons) {
            weapon.lvl = weapon.id == "pw_roller" ? 0 : -1;
        }
        snapshot.UnlockedActions = {"power_punch", "revive_teammates"};
    }
};

TEST_F(ClientDataTest, OnlyOwnedLoadoutAndUnlockedActionsAreKept) {
    struct Case {
        const char* name;
        std::string key;
        std::string value;
        std::optional<std::string> kept;
    };
    // A single value is kept whole or refused, while a list is filtered item by item in its own
    // order: s_a, s_x, s_b becomes s_a, s_b. A list with nothing left stays as an empty list, but
    // a value of the wrong shape loses its entry altogether.
    const std::vector<Case> cases{
        {"an owned costume", "costume", "cs_owned", "cs_owned"},
        {"a costume not owned", "costume", "cs_other", std::nullopt},
        {"an owned id of another kind as costume", "costume", "s_a", std::nullopt},
        {"a bare prefix", "costume", "cs_", std::nullopt},
        {"skins not owned are dropped", "skin", R"(["s_a","s_x","s_b"])", R"(["s_a","s_b"])"},
        {"skins that are no list", "skin", "s_a", std::nullopt},
        {"skins of another kind", "skin", R"(["cs_owned"])", "[]"},
        {"an unlocked paint weapon", "paint_weapon", "pw_roller", "pw_roller"},
        {"a locked paint weapon", "paint_weapon", "pw_shotgun", std::nullopt},
        {"an owned paint-weapon skin", "paint_weapon_skin", "spw_owned", "spw_owned"},
        {"a paint-weapon skin not owned", "paint_weapon_skin", "spw_gold", std::nullopt},
        {"actions not unlocked are dropped", "ragdoll_actions", R"(["power_punch","jump_kick","fly"])",
         R"(["power_punch"])"},
        {"actions that are no list of texts", "ragdoll_actions", "[1,2]", std::nullopt},
        {"the hero's level is the backend's", "hero_lvl", "9", std::nullopt},
        {"the hero's trophies are the backend's", "hero_trophy", "9999", std::nullopt},
        {"the name is the backend's", "player_name", "Admin", std::nullopt},
        {"an unknown key", "is_admin", "true", std::nullopt},
    };
    PlayerData* record = Record("p");
    PlayerBackendData& snapshot = *record->Backend();
    Own(snapshot);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new capture for each row, so a warning from an earlier row cannot satisfy or spoil
        // this one.
        Engine::Testing::LogCapture log;
        const PlayerDataEntries kept = CheckedClientData({{row.key, row.value}}, snapshot, "p");
        if (row.kept) {
            EXPECT_EQ(kept, (PlayerDataEntries{{row.key, *row.kept}}));
        } else {
            EXPECT_TRUE(kept.empty());
        }
        // A shortened list counts as refused as well, because what is kept differs from what was
        // sent.
        const bool refused = !row.kept || *row.kept != row.value;
        // One warning per key, not per item: the ragdoll_actions row loses both jump_kick and fly
        // but expects a single line.
        EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                  refused ? std::vector<std::string>{"Refused player data of p: " + row.key}
                          : std::vector<std::string>{});
    }
}

TEST_F(ClientDataTest, AJoiningPlayersWishesWaitForItsSnapshot) {
    // Set on the template before the host and the player exist, so the record made from it later
    // owns the costume.
    humanTemplate->GetComponent<Testing::FixedBackend>()->OwnedItems = {"cs_owned"};
    ASSERT_NE(Host(), nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("player");
    object->AddComponent<Netcode::NetworkIdentity>();
    auto* player = object->AddComponent<Networking::NetworkPlayer>();
    server.Spawn(object);
    player->SetPlayerID("p3");

    Networking::InitialPlayerDataSettings wishes;
    wishes.playerID = "p3";
    wishes.heroId = "h_a";
    wishes.SetData("costume", "cs_owned");
    wishes.SetData("hero_lvl", 9);
    wishes.SetData("hero_trophy", 9999);
    wishes.SetData("player_name", "Admin");
    // Called directly with a hand-made player, so no client connection takes part in this test.
    GameplayManager::Inst()->SpawnPlayerData(*player, wishes);

    PlayerData* record = PlayerData::FindById("p3");
    ASSERT_NE(record, nullptr);
    // Already fetched without a step in between, so the checks below see the record after the
    // snapshot was applied.
    ASSERT_TRUE(record->Backend()->IsFetched);
    EXPECT_EQ(record->Data.Get("costume"), std::optional<std::string>("cs_owned"));
    // The client asked for level 9, 9999 trophies and the name Admin. The record holds 3, 40 and a
    // name built from the player id instead, while the owned costume was let through.
    EXPECT_EQ(record->GetDataOrDefault<int>("hero_lvl", 0), 3);
    EXPECT_EQ(record->GetDataOrDefault<int>("hero_trophy", 0), 40);
    EXPECT_EQ(record->Data.Get("player_name"), std::optional<std::string>("name p3"));
}

} // namespace
} // namespace Vorn::Gameplay
