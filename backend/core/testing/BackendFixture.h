#pragma once

// For the backend's tests: a backend host on loopback (an ephemeral port) with an in-memory database, the
// content of assets/backend (empty content when it cannot be read), the game's sign-in constants and a
// clock the test sets; and real game clients (lumio/client over TCP) to drive it. Everything runs on the
// test's thread inside Pump. Tests that use it link vorn_lumio_client.

#include "backend/core/BackendHost.h"
#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "models/utility/SignInHashSettings.h"
#include "models/utility/Time.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <string>
#include <thread>

namespace Lumio::Backend::Testing {

// Runs `pump` until `done` holds or `limit` of real time has passed; true when it held. The loop of
// every fixture that waits on clients and a backend over loopback.
inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& pump,
                      std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

inline BackendSettings TestSettings() {
    BackendSettings settings;
    auto signIn = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
    EXPECT_TRUE(signIn) << (signIn ? "" : signIn.GetError().message);
    if (signIn) {
        settings.signIn = signIn.Value();
    }
    return settings;
}

inline Content TestContent(const BackendSettings& settings) {
    auto content = Content::Load(settings.contentDir);
    return content ? std::move(content).Value() : Content{};
}

struct TestClient {
    explicit TestClient(const Utility::SignInHashSettings& signIn) : client(transport, signIn) {}

    Messaging::TcpClientTransport transport;
    Client::LumioClient client;
    // This client's connection on the backend's side; -1 before Connect.
    std::int32_t connection = -1;
};

class BackendFixture : public ::testing::Test {
protected:
    BackendFixture() { EXPECT_TRUE(host.Start(0, "127.0.0.1")); }

    // A new client, connected (both ends see the connection).
    TestClient& AddClient() {
        TestClient& added = clients.emplace_back(settings.signIn);
        Connect(added);
        return added;
    }

    void Connect(TestClient& client) {
        const auto before = host.Server().ConnectionIds();
        client.client.Start("127.0.0.1", host.Port());
        std::int32_t found = -1;
        ASSERT_TRUE(PumpUntil([&] {
            if (!client.transport.Connected()) {
                return false;
            }
            for (const std::int32_t id : host.Server().ConnectionIds()) {
                if (std::find(before.begin(), before.end(), id) == before.end()) {
                    found = id;
                }
            }
            return found >= 0;
        }));
        client.connection = found;
    }

    // Signs the client in as `userId` without the sign-in exchange: the player is created (with the
    // content's new-player inventory) when missing, and the session opened on the backend's side.
    void SignInDirectly(TestClient& client, const std::string& userId) {
        if (!host.Players().Exists(userId)) {
            PlayerRecord player;
            player.account.id = userId;
            player.data.displayName = "Player " + userId;
            player.inventory = host.GetContent().newPlayerInventory;
            host.Players().Save(player);
        }
        host.GetSessions().Open({client.connection, userId, "", {}, host.NowUtcMs()});
    }

    void Pump() {
        for (TestClient& client : clients) {
            client.client.Update();
        }
        host.Update();
    }

    // Pumps until `done` holds or `limit` of real time has passed; true when it held.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        return Testing::PumpUntil(done, [this] { Pump(); }, limit);
    }

    // Pumps for a while, for checks that something does not happen.
    void PumpFor(std::chrono::milliseconds duration) {
        PumpUntil([] { return false; }, duration);
    }

    // The backend's wall clock; starts at the real time, since clients sign their proofs with it.
    std::int64_t now = Utility::Time::UtcNow();
    BackendSettings settings = TestSettings();
    Database db{":memory:"};
    BackendHost host{db, TestContent(settings), settings, [this] { return now; }};
    std::list<TestClient> clients;
};

} // namespace Lumio::Backend::Testing
