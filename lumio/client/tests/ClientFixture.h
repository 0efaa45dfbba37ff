#pragma once

// A facade over a real TCP client transport, wired to a scripted peer on loopback, with the framework's
// default query operator and a scripted clock for time-outs. Log lines are captured for the test to read.

#include "lumio/client/CloudRequestEvents.h"
#include "lumio/client/LumioClient.h"
#include "lumio/client/tests/ScriptedPeer.h"
#include "lumio/messaging/NetworkKeepAlive.h"
#include "lumio/messaging/ScriptedClock.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/Logger.h"
#include "models/utility/SignInHashSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {

// Constants of the tests' own: the module must sign with what it is given, never with a built-in value.
inline Utility::SignInHashSettings TestSignInSettings() {
    auto settings = Utility::SignInHashSettings::Parse(
        R"({"multiplier": 37, "modulus": 998244353, "secret": "TestOnlySecretTestOnlySecret0123",)"
        R"( "alphabet": "QWERTYUPASDFGHJKLZXCVBNM23456789"})");
    EXPECT_TRUE(settings) << (settings ? "" : settings.GetError().message);
    return settings ? settings.Value() : Utility::SignInHashSettings{};
}

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture() {
        transport.SetClock(clock);
        Utility::Logger::SetSink([this](Utility::LogType type, std::string_view line) {
            std::lock_guard lock(logMutex);
            logs.push_back({type, std::string(line)});
        });
    }

    ~ClientFixture() override {
        Utility::Logger::Reset();
        CloudRequestEvents::OnErrorResponse.Clear();
    }

    void Pump() {
        client.Update();
        peer.Pump();
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return Testing::PumpUntil([this] { Pump(); }, done);
    }

    // Connects the facade and waits until both ends see the connection.
    void Connect() {
        ASSERT_TRUE(client.Start(peer.Endpoint()));
        ASSERT_TRUE(PumpUntil([this] { return transport.Connected() && peer.ConnectionCount() == 1; }));
    }

    // Signs in as `userId` with a custom-id request; the peer answers every sign-in this way from now on.
    void SignIn(const std::string& userId) {
        Shared::Queries::LogInResponse answer;
        answer.userId = userId;
        peer.Answer<Shared::Queries::LogInWithCustomIDRequest, Shared::Queries::LogInResponse>(answer);
        Shared::Queries::LogInWithCustomIDRequest request;
        request.customId = "device-" + userId;
        client.Auth.LogIn(request);
        ASSERT_TRUE(PumpUntil([this] { return client.Auth.IsLoggedIn(); }));
    }

    // Time-outs run on the scripted clock only; keep-alive pings would add traffic of their own.
    void HoldOffKeepAlive() { transport.KeepAlive().KeepAliveInterval = 1e9; }

    // Moves the scripted clock in steps of `step` and pumps after each step until `done` holds or
    // `limit` seconds of scripted time have passed; returns the scripted seconds that passed.
    double AdvanceUntil(const std::function<bool()>& done, double limit, double step = 0.1) {
        const double start = clock->Now();
        while (!done() && clock->Now() - start < limit) {
            clock->Advance(step);
            Pump();
        }
        return clock->Now() - start;
    }

    std::vector<std::string> LinesOf(Utility::LogType type) {
        std::lock_guard lock(logMutex);
        std::vector<std::string> lines;
        for (const auto& [lineType, line] : logs) {
            if (lineType == type) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    std::size_t CountLines(Utility::LogType type, const std::string& part) {
        std::size_t count = 0;
        for (const std::string& line : LinesOf(type)) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The default operator sweeps only when the clock has passed its last check, which starts at 0.
    std::shared_ptr<Messaging::ScriptedClock> clock = std::make_shared<Messaging::ScriptedClock>(1000.0);
    ScriptedPeer peer;
    Messaging::TcpClientTransport transport;
    LumioClient client{transport, TestSignInSettings()};

    std::mutex logMutex;
    std::vector<std::pair<Utility::LogType, std::string>> logs;
};

} // namespace Lumio::Client::Testing
