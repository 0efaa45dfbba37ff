/*
 * Signs in to the backend once, blocking the calling thread until the outcome is known. The hash
 * settings come first because the client is built from them; the client is then started on its own
 * transport and driven by hand until the link is up and the request has been answered. A failure
 * at any stage is printed to standard error and ends the run with 1.
 */
#include "apps/vorn-client/BackendSignIn.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/SignInHashSettings.h"

#include <cstdio>
#include <optional>
#include <thread>

namespace Vorn::Client {

int SignInAndReport(const std::string& endpoint, const std::string& deviceId, std::chrono::seconds timeout) {
    auto signIn = Lumio::Utility::SignInHashSettings::Load(Lumio::Utility::SignInHashSettings::DefaultPath);
    if (!signIn) {
        std::fprintf(stderr, "vorn-client: %s\n", signIn.GetError().message.c_str());
        return 1;
    }
    Lumio::Messaging::TcpClientTransport transport;
    Lumio::Client::LumioClient client(transport, signIn.Value());
    if (auto started = client.Start(endpoint); !started) {
        std::fprintf(stderr, "vorn-client: %s\n", started.GetError().message.c_str());
        return 1;
    }

    // Both waits share this deadline: with a timeout of 10 seconds, a connection that takes 7
    // leaves 3 for the answer.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds succeeds even past the
    // deadline.
    const auto pumpUntil = [&](const auto& done) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            client.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    if (!pumpUntil([&] { return transport.Connected(); })) {
        std::fprintf(stderr, "vorn-client: no connection to the backend at %s\n", endpoint.c_str());
        return 1;
    }

    Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
    request.type = Lumio::Shared::Queries::DeviceType::Android;
    request.deviceId = deviceId;
    request.createAccount = true;
    request.dataRequest = Lumio::Shared::Queries::CombinedDataParams(true);
    request.playerVariables = Lumio::Messaging::OrderedMap<std::string, std::string>{
        {"platform", "linux"}, {"version", "0.1"}, {"language", "en"}};

    // The two handlers fill these by reference, so both must stay in scope while the client is
    // pumped.
    std::optional<Lumio::Shared::Queries::LogInResponse> answer;
    std::optional<std::string> failure;
    client.Auth.LogIn(
        std::move(request), [&](const Lumio::Shared::Queries::LogInResponse& response) { answer = response; },
        [&](const Lumio::Messaging::InternalMessages::ErrorResponse& error) { failure = error.ToString(); });
    if (!pumpUntil([&] { return answer.has_value() || failure.has_value(); })) {
        std::fprintf(stderr, "vorn-client: the backend did not answer the sign-in\n");
        return 1;
    }
    if (failure) {
        std::fprintf(stderr, "vorn-client: sign-in refused: %s\n", failure->c_str());
        return 1;
    }

    // The wait ended with one of the two set and a failure has returned, so the answer is present
    // here.
    std::printf("vorn-client: signed in as player %s%s\n", answer->userId.value_or("").c_str(),
                answer->newlyCreated ? " (new account)" : "");
    // Each entry brings its own leading space, as in " gold=5 gems=2"; absent data leaves the
    // string empty.
    std::string currencies;
    if (answer->data && answer->data->userInventory) {
        for (const auto& [code, amount] : answer->data->userInventory->currency) {
            currencies += " " + code + "=" + std::to_string(amount);
        }
    }
    std::printf("vorn-client: currencies%s\n", currencies.empty() ? " (none sent)" : currencies.c_str());
    client.Auth.LogOut();
    // Nothing pumps the client after this function, so the log-out gets its turn here.
    client.Update();
    return 0;
}

} // namespace Vorn::Client
