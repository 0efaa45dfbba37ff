/*
 * Each test owns a complete backend and a list of players, and advances both from one thread.
 * AddPlayer builds a manager, sets up its modules, then connects and signs in; those last two
 * steps pump frames until the client reports success or the time limit passes. The same pumping
 * serves the tests' own waits through PumpUntil and PumpFor. Players rely on the running backend,
 * so teardown releases them before it.
 */
#pragma once
// The whole stand-in backend on loopback with an in-memory database, and players that are backend managers
// of their own (built directly, each with its own connection), signed in by device id. Frames are pumped on
// the test's thread: every manager's client, then the backend.

#include "backend/core/testing/BackendFixture.h"
#include "backend/server/LumioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/SignInMessages.h"
#include "online/LumioManager.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Vorn::Networking::Testing {

// Owns its manager, and both operators lead straight to it, so player->Client is the manager's
// client. It can be moved but not copied.
struct Player {
    std::unique_ptr<LumioManager> manager;
    std::string deviceId;

    LumioManager& operator*() const { return *manager; }
    LumioManager* operator->() const { return manager.get(); }
    std::string Id() const { return manager->Client.Auth.UserId(); }
};

class SocialTest : public ::testing::Test {
protected:
    SocialTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Vorn::Game::LocalData::ResetCache();
        Lumio::Backend::LumioBackendConfig config;
        config.database = ":memory:";
        auto signIn =
            Lumio::Utility::SignInHashSettings::Load(Lumio::Utility::SignInHashSettings::DefaultPath);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. The checks that follow keep a failed result from being read as a value.
        EXPECT_TRUE(signIn);
        if (signIn) {
            config.settings.signIn = signIn.Value();
        }
        auto created = Lumio::Backend::LumioBackend::Create(config);
        EXPECT_TRUE(created) << (created ? "" : created.GetError().message);
        if (created) {
            backend = std::move(created).Value();
            // Port 0 lets the system pick a free port; Connect asks the backend which one it got.
            EXPECT_TRUE(backend->Start(0, "127.0.0.1"));
        }
    }

    // Modules are destroyed and connections closed while the managers and the backend still exist.
    // Then the managers go, then the backend, then the engine's objects.
    ~SocialTest() override {
        for (Player& player : players) {
            TearDownModules(*player);
            player->Client.Client.Disconnect();
        }
        players.clear();
        backend.reset();
        Engine::Application::Shutdown();
        Vorn::Game::LocalData::ResetCache();
    }

    static void TearDownModules(LumioManager& manager) {
        manager.Friends.Destroy();
        manager.Teams.Destroy();
        manager.Rooms.Destroy();
        manager.Error.Destroy();
        manager.User.Destroy();
        manager.Inventory.Destroy();
    }

    // A new player, connected and signed in.
    Player& AddPlayer(const std::string& deviceId) {
        // A std::list never relocates its elements, so the returned reference stays valid when
        // more players are added.
        Player& player = players.emplace_back(Player{std::make_unique<LumioManager>(), deviceId});
        LumioManager& manager = *player;
        manager.User.SetUp(&manager);
        manager.Inventory.SetUp(&manager);
        manager.Friends.SetUp(&manager);
        manager.Teams.SetUp(&manager);
        manager.Rooms.SetUp(&manager);
        manager.Error.SetUp(&manager);
        Connect(player);
        SignIn(player);
        return player;
    }

    void Connect(Player& player) {
        player->Client.Start("127.0.0.1", backend->Port());
        ASSERT_TRUE(PumpUntil([&] { return player->Client.Client.Connected(); }));
    }

    void SignIn(Player& player) {
        Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
        request.deviceId = player.deviceId;
        request.createAccount = true;
        player->Client.Auth.LogIn(std::move(request));
        ASSERT_TRUE(PumpUntil([&] { return player->Client.Auth.IsLoggedIn(); }));
    }

    // The connection drops and comes back, with a new sign-in.
    void Reconnect(Player& player) {
        player->Client.Client.Disconnect();
        // The old sign-in has to be gone first, or the wait in SignIn could be met at once by the
        // earlier state.
        ASSERT_TRUE(PumpUntil([&] { return !player->Client.Auth.IsLoggedIn(); }));
        Connect(player);
        SignIn(player);
    }

    void Pump() {
        for (Player& player : players) {
            player->Client.Update();
        }
        backend->Update();
    }

    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        // The qualified name selects the backend's helper; an unqualified call would find this
        // method again.
        return Lumio::Backend::Testing::PumpUntil(done, [this] { Pump(); }, limit);
    }

    // For checks that something does not happen.
    void PumpFor(std::chrono::milliseconds duration) {
        // The condition never holds, so the full duration is pumped and the false result carries
        // no meaning.
        PumpUntil([] { return false; }, duration);
    }

    bool Logged(Engine::LogType type, const std::string& message) const {
        for (const std::string& line : log.Messages(type)) {
            if (line.find(message) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so the folder, engine and log outlive the backend
    // and the players.
    Engine::Testing::TempFolder folder;
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    std::unique_ptr<Lumio::Backend::LumioBackend> backend;
    std::list<Player> players;
};

} // namespace Vorn::Networking::Testing
