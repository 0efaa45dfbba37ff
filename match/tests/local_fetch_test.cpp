// A phone hosting a match fills only its own player's record from the backend data it signed in with;
// any other human stays not ready, and so does every human on a machine without a client of its own.

#include "MatchWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Each test has a listening server, a local player called "me" and a record template; whether a
// joining record is filled depends on who joins, whether client a is the host's own, and whether a
// sign-in exists.
class LocalFetchTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Listen();
        Game::LocalData::SetPlayerID("me");
        recordTemplate = Template<PlayerBackendData, PlayerData>("record");
    }
    void TearDown() override {
        MatchWorld::TearDown();
        // The player ID is static and would outlast the fixture, so it is cleared once the world
        // is gone.
        Game::LocalData::ResetCache();
    }
    // Builds a sign-in with recognisable values: 7 key tokens and one hero with 40 trophies. The
    // test looks for the same numbers in the record.
    Networking::LumioManager* SignedIn() {
        auto* lumio = Engine::GameObject::Create("Lumio")->AddComponent<Networking::LumioManager>();
        auto user = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        user->displayName = "Rin";
        lumio->User.Data.UpdateValue(user);
        lumio->Inventory.KeyTokens.UpdateValue(7);
        lumio->Inventory.Heroes.UpdateValue(
            {std::make_shared<Lumio::Shared::Models::InventoryHero>(Testing::OwnedHero("h_panda", 2, 40))});
        return lumio;
    }
    PlayerBackendData* Join(const std::string& playerId) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        server.Spawn(object);
        // The ID is set only after the spawn, and the caller reads IsFetched right after this
        // function returns, so the fetch has to be decided without another frame.
        object->GetComponent<PlayerData>()->SetPlayerID(playerId);
        return object->GetComponent<PlayerBackendData>();
    }

    Engine::GameObject* recordTemplate = nullptr;
    Engine::Testing::LogCapture log;
};

TEST_F(LocalFetchTest, OnlyTheHostsOwnPlayerIsFilledFromItsSignIn) {
    struct Case {
        const char* name;
        bool hostClient;
        bool signedIn;
        std::string playerId;
        bool fetched;
        bool dedicated = false; // a batch-mode server: an unread record is an error there
    };
    const std::vector<Case> cases{
        {"the phone's own player", true, true, "me", true},
        {"another human on the phone's match", true, true, "other", false},
        {"not signed in", true, false, "me", false},
        {"a server without its own client", false, true, "me", false},
        {"a dedicated server not signed in to a backend", false, false, "me", false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The command line belongs to the whole process, so every row sets it, and does so before
        // the record joins.
        Engine::Application::SetCommandLine(row.dedicated
                                                ? std::vector<std::string>{"vorn-server", "-batchmode"}
                                                : std::vector<std::string>{"vorn-tests"});
        if (row.hostClient) {
            ASSERT_TRUE(a.ConnectHost(server));
        }
        Networking::LumioManager* lumio = row.signedIn ? SignedIn() : nullptr;
        // Drops what connecting and signing in may have logged, leaving only the messages caused
        // by the join.
        log.Clear();
        PlayerBackendData* backend = Join(row.playerId);
        EXPECT_EQ(backend->IsFetched, row.fetched);
        if (row.fetched) {
            EXPECT_EQ(backend->KeyTokens, 7);
            // The total is that of the single hero, 40.
            EXPECT_EQ(backend->TotalTrophies, 40);
            ASSERT_EQ(backend->Heroes.size(), 1u);
            EXPECT_EQ(backend->Heroes[0].id, "h_panda");
            EXPECT_EQ(backend->Player()->Data.Get("player_name"), "Rin");
        } else if (row.dedicated) {
            // The same missing data is reported at a different level here: exactly one error and
            // no warning, while the other unfilled rows expect exactly one warning.
            EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
            EXPECT_EQ(log.Messages(Engine::LogType::Error),
                      std::vector<std::string>{"No backend data for player " + row.playerId +
                                               ": the game server is not signed in to a backend"});
        } else {
            EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                      std::vector<std::string>{"No backend data for player " + row.playerId +
                                               ", the record stays not ready"});
        }
        if (lumio != nullptr) {
            // A sign-in left behind would serve the next row too, and the rows without one would
            // no longer test what they say.
            Engine::Object::DestroyImmediate(lumio->gameObject());
        }
        // Ends the host client so that the rows for a server without its own client really have
        // none. It also runs for rows that never connected.
        a.Disconnect();
    }
    // The last row leaves the batch-mode switch set, and later tests in this process would
    // otherwise run as a dedicated server.
    Engine::Application::SetCommandLine({"vorn-tests"});
}

} // namespace
} // namespace Vorn::Gameplay
