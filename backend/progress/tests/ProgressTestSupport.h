#pragma once

// Helpers of the progression tests: asking through the game's own client wrappers and reading the answer
// or the error, resending a request with a chosen query id, and a backend host of the test's own (its own
// content or settings) with real clients, for what the shared content does not hold.

#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/core/testing/BackendFixture.h"
#include "lumio/client/CloudRequest.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/MissionRecords.h"

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Lumio::Backend::Progress::Testing {

using Backend::Testing::TestClient;
using Messaging::InternalMessages::ErrorResponse;

template <class TResponse>
using Answer = std::variant<TResponse, ErrorResponse>;

// 0 for an answer, else the error's code.
template <class TResponse>
std::int32_t Code(const Answer<TResponse>& answer) {
    return std::holds_alternative<TResponse>(answer) ? 0 : std::get<ErrorResponse>(answer).code;
}

using Pumper = std::function<bool(const std::function<bool()>&)>;

// Sends through a client wrapper and waits for its answer.
template <class TRequest, class TResponse>
Answer<TResponse> Ask(const Pumper& pumpUntil, Client::CloudRequest<TRequest, TResponse>& wrapper,
                      TRequest request) {
    std::optional<Answer<TResponse>> got;
    wrapper.Execute(
        std::move(request), [&](const TResponse& response) { got = response; },
        [&](const TRequest&, const ErrorResponse& error) { got = error; });
    EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
    return got.value_or(ErrorResponse::Create(-1));
}

// Sends the request as it is on the client's transport (a query id of 0 becomes one of the test's own, as
// answers to 0 are not delivered) and waits for the answer to that query id.
template <class TResponse, class TRequest>
Answer<TResponse> SendRaw(const Pumper& pumpUntil, TestClient& client, TRequest request) {
    if (request.QueryId == 0) {
        request.QueryId = 65000;
    }
    std::optional<Answer<TResponse>> got;
    const Messaging::MessageListener<TResponse, std::int32_t> onAnswer(
        [&](const std::int32_t&, const TResponse& response) {
            if (response.QueryId == request.QueryId) {
                got = response;
            }
        });
    const Messaging::MessageListener<ErrorResponse, std::int32_t> onError(
        [&](const std::int32_t&, const ErrorResponse& error) {
            if (error.QueryId == request.QueryId) {
                got = error;
            }
        });
    client.transport.Messages().AddListener<TResponse>(onAnswer);
    client.transport.Messages().AddListener<ErrorResponse>(onError);
    EXPECT_TRUE(client.transport.Send(request));
    EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
    client.transport.Messages().RemoveListener<TResponse>(onAnswer);
    client.transport.Messages().RemoveListener<ErrorResponse>(onError);
    return got.value_or(ErrorResponse::Create(-1));
}

// A backend host of the test's own on loopback, with the progression service and real clients; everything
// runs on the test's thread inside PumpUntil.
class OwnHost {
public:
    OwnHost(Content content, BackendSettings hostSettings, LeaderboardRanks ranks = {})
        : settings(std::move(hostSettings)), host(db, std::move(content), settings, [this] { return now; }),
          service(host, std::move(ranks), 7) {
        EXPECT_TRUE(host.Start(0, "127.0.0.1"));
    }

    TestClient& AddClient() {
        TestClient& added = clients.emplace_back(settings.signIn);
        const auto before = host.Server().ConnectionIds();
        added.client.Start("127.0.0.1", host.Port());
        EXPECT_TRUE(PumpUntil([&] {
            if (!added.transport.Connected()) {
                return false;
            }
            for (const std::int32_t id : host.Server().ConnectionIds()) {
                if (std::find(before.begin(), before.end(), id) == before.end()) {
                    added.connection = id;
                }
            }
            return added.connection >= 0;
        }));
        return added;
    }

    void SignInDirectly(TestClient& client, const std::string& userId) {
        PlayerRecord player;
        player.account.id = userId;
        player.inventory = host.GetContent().newPlayerInventory;
        host.Players().Save(player);
        host.GetSessions().Open({client.connection, userId, "", {}, host.NowUtcMs()});
    }

    // Also pumps what the test adds (a game-server client).
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            for (TestClient& client : clients) {
                client.client.Update();
            }
            for (const auto& pump : extraPumps) {
                pump();
            }
            host.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    Pumper Pump() {
        return [this](const std::function<bool()>& done) { return PumpUntil(done); };
    }

    std::int64_t now = Utility::Time::UtcNow();
    BackendSettings settings;
    Database db{":memory:"};
    BackendHost host;
    ProgressService service;
    std::list<TestClient> clients;
    std::vector<std::function<void()>> extraPumps;
};

// A mission as the phone stores it: target 3, finished or one short of it, paying one reward.
inline Custom::Mission StoredMission(std::int32_t id, const std::string& tracker, const std::string& currency,
                                     std::int32_t amount, bool finished) {
    Custom::Mission mission;
    mission.id = id;
    mission.tracker = tracker;
    mission.target = 3;
    mission.progress = finished ? 3 : 2;
    Custom::MissionReward reward;
    reward.id = currency;
    reward.amount = amount;
    mission.rewards = std::vector{reward};
    return mission;
}

// Saves a mission set under its key through the cloud save, as the phone does before it claims.
inline void StoreMissions(const Pumper& pumpUntil, TestClient& client, const std::string& key,
                          std::vector<Custom::Mission> missions, std::int64_t nextResetUtc, bool deflated) {
    Custom::MissionCollection set;
    set.missions = std::move(missions);
    set.nextResetUTC = nextResetUtc;
    const auto bytes = Messaging::MessageSerializer::CreateDefault()->Serialize(set);
    std::vector<std::byte> value(bytes.size());
    std::transform(bytes.begin(), bytes.end(), value.begin(), [](std::uint8_t b) { return std::byte{b}; });
    Q::CloudSaveRequest request;
    request.data.emplace();
    request.data->insert_or_assign(key, std::move(value));
    Q::CloudSaveOptions options;
    options.ttl = 172800;
    options.compression =
        deflated ? Shared::Utility::CompressionType::Deflate : Shared::Utility::CompressionType::None;
    request.options.emplace();
    request.options->insert_or_assign(key, options);
    EXPECT_EQ(Code(SendRaw<Q::OkResponse>(pumpUntil, client, request)), 0);
}

} // namespace Lumio::Backend::Progress::Testing
