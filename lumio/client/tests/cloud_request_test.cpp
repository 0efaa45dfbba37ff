#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Messaging::InternalMessages::ErrorResponse;
using Shared::Queries::OkResponse;
using Shared::Queries::UpdateDisplayNameRequest;
using Utility::LogType;

class CloudRequestTest : public ClientFixture {
protected:
    // The global hook, recording what it heard.
    void HookErrors() {
        CloudRequestEvents::OnErrorResponse.Add(
            [this](const Messaging::Request& request, const ErrorResponse& error) {
                const auto* typed = dynamic_cast<const UpdateDisplayNameRequest*>(&request);
                calls.push_back("hook " + std::to_string(error.code) + " " +
                                (typed && typed->displayName ? *typed->displayName : "?"));
            });
    }

    void ExecuteRename(const std::string& name) {
        UpdateDisplayNameRequest request;
        request.displayName = name;
        client.Accounts.UpdateDisplayName.Execute(
            request, [this](const OkResponse&) { calls.push_back("callback"); },
            [this](const UpdateDisplayNameRequest& failed, const ErrorResponse& error) {
                calls.push_back("caller " + std::to_string(error.code) + " " +
                                failed.displayName.value_or("?"));
            });
    }

    std::vector<std::string> calls;
};

TEST_F(CloudRequestTest, BackendErrorReachesTheCallerThenTheGlobalHook) {
    Connect();
    HookErrors();
    HookErrors();
    peer.Fail<UpdateDisplayNameRequest>(403);
    ExecuteRename("Nova");
    ASSERT_TRUE(PumpUntil([this] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"caller 403 Nova", "hook 403 Nova", "hook 403 Nova"}));
}

TEST_F(CloudRequestTest, LocalTimeOutReachesTheCallerThenTheGlobalHook) {
    Connect();
    HoldOffKeepAlive();
    HookErrors();
    ExecuteRename("Nova");
    ASSERT_TRUE(PumpUntil([this] { return peer.Count<UpdateDisplayNameRequest>() == 1; }));
    AdvanceUntil([this] { return calls.size() == 2; }, 20.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"caller 408 Nova", "hook 408 Nova"}));
}

TEST_F(CloudRequestTest, UnsentRequestIsReportedAndStillEndsThroughTheChains) {
    HookErrors();
    UpdateDisplayNameRequest request;
    request.displayName = "Nova";
    EXPECT_FALSE(client.Accounts.UpdateDisplayName.Execute(request, {}, {}));
    EXPECT_EQ(CountLines(LogType::Error, "Unable to send CloudRequest<UpdateDisplayNameRequest, OkResponse>"),
              1u);
    EXPECT_TRUE(calls.empty());
    AdvanceUntil([this] { return !calls.empty(); }, 1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"hook 503 Nova"});
}

TEST_F(CloudRequestTest, ThrowingHookListenerIsLoggedAndTheOthersOfTheChainHaveRun) {
    Connect();
    CloudRequestEvents::OnErrorResponse.Add(
        [](const Messaging::Request&, const ErrorResponse&) { throw std::runtime_error("popup failed"); });
    peer.Fail<UpdateDisplayNameRequest>(403);
    ExecuteRename("Nova");
    ASSERT_TRUE(PumpUntil([this] { return CountLines(LogType::Exception, "popup failed") == 1; }));
    EXPECT_EQ(calls, std::vector<std::string>{"caller 403 Nova"});
}

TEST_F(CloudRequestTest, ResponseListenersHearEveryExecutionAfterItsCaller) {
    Connect();
    peer.Answer<UpdateDisplayNameRequest, OkResponse>(OkResponse{});
    client.Accounts.UpdateDisplayName.OnResponse.Add(
        [this](const OkResponse&) { calls.push_back("listener"); });
    ExecuteRename("Nova");
    ASSERT_TRUE(PumpUntil([this] { return calls.size() == 2; }));
    client.Accounts.UpdateDisplayName.Execute([this](const OkResponse&) { calls.push_back("other caller"); });
    ASSERT_TRUE(PumpUntil([this] { return calls.size() == 4; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "listener", "other caller", "listener"}));
}

TEST_F(CloudRequestTest, ExecuteWithOnlyACallbackSendsADefaultRequest) {
    Connect();
    client.Inventory.PurchaseItem.Execute([](const Shared::Queries::PurchaseItemResponse&) {});
    ASSERT_TRUE(PumpUntil([this] { return peer.Count<Shared::Queries::PurchaseItemRequest>() == 1; }));
    const auto sent = peer.Received<Shared::Queries::PurchaseItemRequest>().front();
    EXPECT_FALSE(sent.storeShelf.has_value());
    EXPECT_EQ(sent.storeId, 0);
    EXPECT_FALSE(sent.productId.has_value());
    EXPECT_NE(sent.QueryId, 0);
}

} // namespace
} // namespace Lumio::Client::Testing
