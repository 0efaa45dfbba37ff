#pragma once

// Two real game clients signed in as UA and UB against a backend running the social service, and a way to
// send a request exactly as given (with its own query id) and read its answer or error code.

#include "backend/core/testing/BackendFixture.h"
#include "backend/social/SocialService.h"
#include "lumio/client/PayloadBytes.h"
#include "lumio/schema/InternalMessages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Lumio::Backend::Social::Testing {

using Backend::Testing::TestClient;
using Messaging::InternalMessages::ErrorResponse;

template <class TResponse>
struct Answer {
    std::optional<TResponse> response;
    // The error answer's code; 0 when the request was answered with TResponse.
    std::int32_t error = 0;
};

class SocialTest : public Backend::Testing::BackendFixture {
protected:
    SocialTest() {
        SignInDirectly(a, "UA");
        SignInDirectly(b, "UB");
    }

    template <class TResponse, class TRequest>
    Answer<TResponse> Ask(TestClient& client, TRequest request) {
        request.QueryId = nextQueryId_++;
        const std::uint16_t id = request.QueryId;
        auto answer = std::make_shared<Answer<TResponse>>();
        auto done = std::make_shared<bool>(false);
        client.transport.Messages().template AddListener<TResponse>(
            [answer, done, id](const std::int32_t&, const TResponse& response) {
                if (response.QueryId == id) {
                    answer->response = response;
                    *done = true;
                }
            });
        client.transport.Messages().template AddListener<ErrorResponse>(
            [answer, done, id](const std::int32_t&, const ErrorResponse& error) {
                if (error.QueryId == id) {
                    answer->error = error.code;
                    *done = true;
                }
            });
        EXPECT_TRUE(client.transport.Send(request));
        EXPECT_TRUE(PumpUntil([&] { return *done; }));
        return *answer;
    }

    // Waits for a client-module callback that records an outcome.
    template <class T>
    T Await(std::optional<T>& outcome) {
        EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(T{});
    }

    PlayerRecord Player(const std::string& userId) {
        return host.Players().Load(userId).value_or(PlayerRecord{});
    }

    // A player who exists but is not signed in anywhere.
    void AddOfflinePlayer(const std::string& userId) {
        PlayerRecord player;
        player.account.id = userId;
        player.data.displayName = "Player " + userId;
        host.Players().Save(player);
    }

    SocialService social{host};
    TestClient& a = AddClient();
    TestClient& b = AddClient();

private:
    std::uint16_t nextQueryId_ = 40000;
};

} // namespace Lumio::Backend::Social::Testing
