#pragma once

// The accounts service on the test backend, with helpers to sign in through the real client module or
// with crafted requests (chosen proof times, keys and query ids) and to wait for the answers.

#include "backend/accounts/AccountService.h"
#include "backend/accounts/SocialVerifier.h"
#include "backend/core/testing/BackendFixture.h"
#include "lumio/schema/ProofHash.h"
#include "lumio/schema/PushMessages.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Accounts::Testing {

using Backend::Testing::TestClient;
using Messaging::InternalMessages::ErrorResponse;
using namespace Shared::Queries;

// Everything a client's connection receives that these tests look at.
struct Inbox {
    explicit Inbox(TestClient& client) {
        client.transport.Messages().AddListener<LogInResponse>(
            [this](const std::int32_t&, const LogInResponse& response) { logIns.push_back(response); });
        client.transport.Messages().AddListener<ErrorResponse>(
            [this](const std::int32_t&, const ErrorResponse& error) { errors.push_back(error); });
        client.transport.Messages().AddListener<Shared::Messages::MultipleSessionsDetectedMessage>(
            [this](const std::int32_t&, const Shared::Messages::MultipleSessionsDetectedMessage&) {
                ++multipleSessions;
            });
        client.transport.Messages().AddListener<Shared::Messages::CombinedDataMessage>(
            [this](const std::int32_t&, const Shared::Messages::CombinedDataMessage& pushed) {
                pushes.push_back(pushed);
            });
    }

    std::vector<LogInResponse> logIns;
    std::vector<ErrorResponse> errors;
    std::vector<Shared::Messages::CombinedDataMessage> pushes;
    int multipleSessions = 0;
};

// A sign-in's answer: the response, or the error code.
struct SignInOutcome {
    std::optional<LogInResponse> response;
    std::int32_t errorCode = 0;
    std::string errorText;
};

class AccountsTest : public Backend::Testing::BackendFixture {
protected:
    struct Participant {
        TestClient* client = nullptr;
        Inbox* inbox = nullptr;
    };

    Participant AddParticipant() {
        TestClient& client = AddClient();
        Inbox& inbox = inboxes.emplace_back(client);
        return {&client, &inbox};
    }

    static LogInWithDeviceIDRequest DeviceRequest(const std::string& deviceId, bool createAccount = true,
                                                  CombinedDataParams parts = CombinedDataParams(true)) {
        LogInWithDeviceIDRequest request;
        request.deviceId = deviceId;
        request.createAccount = createAccount;
        request.dataRequest = parts;
        return request;
    }

    // Signs with the game's constants as of `signedAtMs`.
    void Sign(LogInRequestBase& request, std::int64_t signedAtMs) {
        ASSERT_TRUE(request.GenerateHash(settings.signIn.secret, settings.signIn.alphabet,
                                         settings.signIn.rolling, signedAtMs));
    }

    // A proof over a key of the test's choosing, hashed correctly.
    void SignKey(LogInRequestBase& request, const std::string& key) {
        auto hash = ProofHash(key, settings.signIn.secret, settings.signIn.alphabet, settings.signIn.rolling);
        ASSERT_TRUE(hash);
        request.key = key;
        request.hash = hash.Value();
    }

    // Sends a signed request as it stands under `queryId` and waits for its answer.
    template <class T>
    SignInOutcome Send(Participant who, T request, std::uint16_t queryId) {
        request.QueryId = queryId;
        Inbox& inbox = *who.inbox;
        const std::size_t logIns = inbox.logIns.size();
        const std::size_t errors = inbox.errors.size();
        EXPECT_TRUE(who.client->transport.Send(request));
        EXPECT_TRUE(PumpUntil([&] { return inbox.logIns.size() > logIns || inbox.errors.size() > errors; }));
        SignInOutcome outcome;
        for (std::size_t i = logIns; i < inbox.logIns.size(); ++i) {
            if (inbox.logIns[i].QueryId == queryId) {
                outcome.response = inbox.logIns[i];
            }
        }
        for (std::size_t i = errors; i < inbox.errors.size(); ++i) {
            if (inbox.errors[i].QueryId == queryId) {
                outcome.errorCode = inbox.errors[i].code;
                outcome.errorText = inbox.errors[i].message.value_or("");
            }
        }
        return outcome;
    }

    // Signs `request` at the backend's time and sends it.
    template <class T>
    SignInOutcome SignAndSend(Participant who, T request, std::uint16_t queryId) {
        Sign(request, now);
        return Send(who, std::move(request), queryId);
    }

    // Signs in through the game's own authentication module; the user id, or empty on failure.
    std::string SignInWithModule(Participant who, const std::string& deviceId) {
        std::optional<LogInResponse> answer;
        bool failed = false;
        LogInWithDeviceIDRequest request = DeviceRequest(deviceId);
        // As the game fills them, plus one the backend has no use for.
        Messaging::OrderedMap<std::string, std::string> variables;
        variables.insert_or_assign("platform", "android");
        variables.insert_or_assign("version", "1.0.3");
        variables.insert_or_assign("language", "en");
        variables.insert_or_assign("favourite", "blue");
        request.playerVariables = variables;
        who.client->client.Auth.LogIn(
            std::move(request), [&](const LogInResponse& response) { answer = response; },
            [&](const ErrorResponse&) { failed = true; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value() || failed; }));
        return answer ? answer->userId.value_or("") : std::string();
    }

    // Waits for a cloud request's outcome; the response, or the error code in `errorCode`.
    template <class TResponse, class Wrapper, class TRequest>
    std::optional<TResponse> Execute(Wrapper& wrapper, TRequest request, std::int32_t* errorCode = nullptr) {
        std::optional<TResponse> answer;
        std::optional<std::int32_t> code;
        wrapper.Execute(
            std::move(request), [&](const TResponse& response) { answer = response; },
            [&](const TRequest&, const ErrorResponse& error) { code = error.code; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value() || code.has_value(); }));
        if (errorCode != nullptr) {
            *errorCode = code.value_or(0);
        }
        return answer;
    }

    PlayerRecord Player(const std::string& userId) {
        auto player = host.Players().Load(userId);
        EXPECT_TRUE(player.has_value()) << userId;
        return player.value_or(PlayerRecord{});
    }

    ConfiguredSocialVerifier verifier;
    AccountService service{host, verifier};
    std::list<Inbox> inboxes;
};

} // namespace Lumio::Backend::Accounts::Testing
