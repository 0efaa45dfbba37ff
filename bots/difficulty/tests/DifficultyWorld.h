#pragma once
// The difficulty tests' world: an authority with its own client in one process (a phone hosting a local
// match), whose local network player is "me", player records built in code, a fresh data folder with a
// test cipher key, and the histories forgotten before and after each test.

#include "bots/AI_Controller.h"
#include "bots/difficulty/AttackEventsHistory.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/WorkerTasks.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecureCipher.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/tests/FakeMatchSeams.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {

class DifficultyWorld : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        ForgetHistories();
        // A test may start over inside itself: the files of its earlier run go too.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::PlayerPrefs::DeleteAll();
        // Test-only key material, made at run time so no secret stands in the sources.
        std::string key(16, 'k');
        std::string iv(16, 'v');
        for (std::size_t i = 0; i < key.size(); ++i) {
            key[i] = static_cast<char>('A' + i);
            iv[i] = static_cast<char>('a' + i);
        }
        SharedUtility::SecureCipher::Configure(key, iv);
    }
    void TearDown() override {
        Engine::WorkerTasks::WaitIdle();
        MatchWorld::TearDown();
        ForgetHistories();
        Game::LocalData::SetPlayerID(std::nullopt);
        Game::LocalData::ResetCache();
        Engine::Application::SetCommandLine({});
    }
    static void ForgetHistories() {
        Engine::WorkerTasks::WaitIdle();
        AttackEventsHistory::Reset();
        MatchEventsHistory::Reset();
    }

    /// Hosts with a local client whose network player plays as "me".
    void HostAsMe() {
        Listen();
        // The local network player finds its record among the match's records.
        match.records = [] {
            return std::vector<Networking::IPlayerData*>(PlayerData::Spawned.begin(), PlayerData::Spawned.end());
        };
        Networking::IMatchForNetplay::Install(&match);
        Engine::GameObject* player = Engine::GameObject::CreateTemplate("Player");
        player->AddComponent<Netcode::NetworkIdentity>();
        player->AddComponent<Networking::NetworkInput>();
        player->AddComponent<Networking::NetworkPlayer>();
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("player", player));
        server.SetPlayerTemplate(player);
        Game::LocalData::SetPlayerID("me");
        a.addPlayerOnReady = true;
        ASSERT_TRUE(a.ConnectHost(server));
        ASSERT_TRUE(StepUntil(
            [] {
                return Networking::NetworkPlayer::HasLocal() &&
                       Networking::NetworkPlayer::Local()->PlayerID() == "me";
            },
            50));
    }
    /// A record of a human (or of a bot) with the player id, on a team.
    static PlayerData* Player(const std::string& id, bool bot, std::uint8_t team = 1) {
        Engine::GameObject* object = Engine::GameObject::Create(id);
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<FixedBackend>()->bot = bot;
        auto* record = object->AddComponent<PlayerData>();
        record->SetPlayerID(id);
        record->SetTeamID(team);
        return record;
    }
    /// Lets the worker finish the file operations and runs their main-thread completions.
    void Settle() {
        Engine::WorkerTasks::WaitIdle();
        Step();
        Engine::WorkerTasks::WaitIdle();
        Step();
    }
    /// A bot's record with its controller, made while the authority runs.
    static AI_Controller* Bot(const std::string& id, Difficulty difficulty, std::uint8_t team = 2) {
        Engine::GameObject* object = Engine::GameObject::Create(id);
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<FixedBackend>()->bot = true;
        auto* record = object->AddComponent<PlayerData>();
        record->SetPlayerID(id);
        record->SetTeamID(team);
        auto* controller = object->AddComponent<AI_Controller>();
        controller->SetDifficulty(difficulty);
        return controller;
    }
    template <class T>
    static T* Singleton(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    Engine::Testing::TempFolder folder;
    Networking::Testing::FakeMatchForNetplay match;
};

} // namespace Vorn::Gameplay::Testing
