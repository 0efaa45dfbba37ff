/*
 * Lets a test play both sides of the administration protocol, with a host listening on the
 * loopback address and client transports connected to it. Pump drives both ends by hand, PumpUntil
 * repeats it until a condition holds, and Connect, Ask and Admin build on that, so a test reads as
 * a row of plain blocking calls. Players are saved straight into the host's store, the database is
 * in memory, and the host's clock is the member `now`, which stands still unless a test changes
 * it.
 */
#pragma once

// A backend host whose settings carry an administrators' secret (or none), the administration service on
// it, and bare protocol connections standing in for the administration tool.

#include "backend/admin/AdminService.h"
#include "backend/core/testing/BackendFixture.h"
#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/ProofHash.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

namespace Lumio::Backend::Admin::Testing {

using namespace Lumio::Admin;
using Backend::Testing::TestContent;
using Backend::Testing::TestSettings;
using Messaging::InternalMessages::ErrorResponse;

inline constexpr char16_t kAdminSecret[] = u"admin secret for the tests";
inline constexpr char16_t kAdminAlphabet[] = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The rolling value is copied from the ordinary sign-in because Proof hashes with
// settings.signIn.rolling; with different values on the two sides the proofs would not match.
inline BackendSettings AdminSettings(bool withAdminSecret) {
    BackendSettings settings = TestSettings();
    if (withAdminSecret) {
        Utility::SignInHashSettings admin;
        admin.rolling = settings.signIn.rolling;
        admin.secret = kAdminSecret;
        admin.alphabet = kAdminAlphabet;
        settings.adminSignIn = admin;
    }
    return settings;
}

struct Tool {
    Messaging::TcpClientTransport transport;
    // The host's id for this connection, or -1 until Connect has found it.
    std::int32_t connection = -1;
};

// Holds either a response or an error's code and message. `done` is separate because an error
// leaves `response` empty. The code stays 0 on success, so a test expecting 400 also fails when
// the request went through.
template <class TResponse>
struct Answer {
    bool done = false;
    std::optional<TResponse> response;
    std::int32_t code = 0;
    std::string message;
};

class AdminFixture : public ::testing::Test {
protected:
    explicit AdminFixture(bool withAdminSecret = true) : settings(AdminSettings(withAdminSecret)) {
        // Port 0 lets the system choose a free port, so runs side by side do not collide;
        // host.Port() tells which one it was.
        EXPECT_TRUE(host.Start(0, "127.0.0.1"));
    }

    Tool& Connect() {
        Tool& tool = tools.emplace_back();
        // The client side does not supply the host's id for the connection, so the new id is found
        // as the one absent from this earlier list. That works as long as connections are made one
        // at a time.
        const auto before = host.Server().ConnectionIds();
        tool.transport.Connect("127.0.0.1", host.Port());
        EXPECT_TRUE(PumpUntil([&] {
            if (!tool.transport.Connected()) {
                return false;
            }
            for (const std::int32_t id : host.Server().ConnectionIds()) {
                if (std::find(before.begin(), before.end(), id) == before.end()) {
                    tool.connection = id;
                }
            }
            return tool.connection >= 0;
        }));
        return tool;
    }

    void Pump() {
        for (Tool& tool : tools) {
            tool.transport.Update();
        }
        host.Update();
    }

    // The condition is tested before the first pump, so one that already holds returns at once.
    // False means the limit ran out.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Sends the request as a query and waits for its answer or error.
    template <class TResponse, class TRequest>
    Answer<TResponse> Ask(Tool& tool, TRequest request) {
        // Shared with the callbacks because they can outlive this call: after a timeout a late
        // answer would otherwise write into a local that is gone.
        auto answer = std::make_shared<Answer<TResponse>>();
        tool.transport.Queries().Request<TRequest, TResponse>(
            std::move(request),
            [answer](const TResponse& response) {
                answer->response = response;
                answer->done = true;
            },
            [answer](const TRequest&, const ErrorResponse& error) {
                answer->code = error.code;
                answer->message = error.message.value_or("");
                answer->done = true;
            });
        EXPECT_TRUE(PumpUntil([&] { return answer->done; })) << TRequest::kFullTypeName << " got no answer";
        return *answer;
    }

    // The hash covers the time as decimal text. Passing another secret gives a proof made with the
    // wrong one.
    AdminLogInRequest Proof(std::int64_t utc, std::u16string_view secret = kAdminSecret) const {
        AdminLogInRequest request;
        request.utc = utc;
        auto hash = Shared::Queries::ProofHash(std::to_string(utc), secret, kAdminAlphabet, settings.signIn.rolling);
        EXPECT_TRUE(hash);
        request.hash = hash ? hash.Value() : std::string();
        return request;
    }

    // A connection signed in as an administrator.
    Tool& Admin() {
        Tool& tool = Connect();
        // Each log-in needs its own proof: step the proof's time so that two never coincide.
        const auto answer = Ask<AdminLogInResponse>(tool, Proof(now - static_cast<std::int64_t>(tools.size())));
        EXPECT_TRUE(answer.response) << answer.code << " " << answer.message;
        return tool;
    }

    // The reference is to the fixture's own copy, not to the stored record; a change to it reaches
    // the host only through another Save.
    PlayerRecord& AddPlayer(const std::string& id, const std::string& name, std::int32_t trophies,
                            std::int32_t coins) {
        PlayerRecord player;
        player.account.id = id;
        player.data.displayName = name;
        player.data.stats.totalTrophies = trophies;
        player.inventory.currency["CO"] = coins;
        host.Players().Save(player);
        return players.emplace_back(player);
    }

    // Order matters from here on: the host is built from the settings and the database and its
    // clock reads `now`, and the service is built on the host. Members are initialised from top to
    // bottom and destroyed in reverse.
    std::int64_t now = Utility::Time::UtcNow();
    BackendSettings settings;
    Database db{":memory:"};
    BackendHost host{db, TestContent(settings), settings, [this] { return now; }};
    AdminService service{host};
    // A list, because tests keep the references that Connect and Admin return; a vector would
    // invalidate them when it grows.
    std::list<Tool> tools;
    std::list<PlayerRecord> players;
};

} // namespace Lumio::Backend::Admin::Testing
