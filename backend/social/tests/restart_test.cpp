#include "backend/social/tests/SocialFixture.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Social::Testing {
namespace {

namespace Queries = Shared::Queries;

using RestartTest = SocialTest;

// A second backend over the same database, as after a restart: what the first stored is served again.
TEST_F(RestartTest, StoredMessagesAndSavesAreServedByTheNextBackend) {
    Custom::FriendRequestMessage message;
    message.displayName = "before the restart";
    std::optional<bool> sent;
    a.client.DirectMessages.Send("UB", message, Queries::DirectMessageOptions::None, [&] { sent = true; });
    ASSERT_TRUE(Await(sent));
    Queries::CloudSaveRequest save;
    save.data.emplace();
    save.data->insert_or_assign("daily_missions", std::vector<std::byte>{std::byte{5}, std::byte{6}});
    ASSERT_EQ(Ask<Queries::OkResponse>(b, save).error, 0);

    BackendHost next{db, host.GetContent(), settings, [this] { return now; }};
    SocialService again{next};
    ASSERT_TRUE(next.Start(0, "127.0.0.1"));
    TestClient& c = clients.emplace_back(settings.signIn);
    c.client.Start("127.0.0.1", next.Port());
    const auto pump = [&](const std::function<bool()>& done) {
        return PumpUntil([&] {
            next.Update();
            return done();
        });
    };
    ASSERT_TRUE(pump([&] { return c.transport.Connected() && next.Server().ConnectionCount() == 1; }));
    next.GetSessions().Open({next.Server().ConnectionIds().front(), "UB", "", {}, now});

    std::vector<std::string> received;
    c.client.DirectMessages.Inbox.AddListener<Custom::FriendRequestMessage>(
        [&](const Client::DirectMessageInfo& info, const Custom::FriendRequestMessage& got) {
            received.push_back(info.userId + ":" + got.displayName.value_or(""));
        });
    c.client.DirectMessages.FetchInbox(std::nullopt);
    ASSERT_TRUE(pump([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{"UA:before the restart"});

    Queries::LoadCloudSaveRequest load;
    load.keys = std::vector<std::string>{"daily_missions"};
    std::optional<std::vector<std::byte>> loaded;
    c.client.CloudSave.Load(load, [&](const Queries::LoadCloudSaveResponse& response) {
        const auto* value = response.data ? response.data->Find("daily_missions") : nullptr;
        loaded = value != nullptr ? value->value_or(std::vector<std::byte>{}) : std::vector<std::byte>{};
    });
    ASSERT_TRUE(pump([&] { return loaded.has_value(); }));
    EXPECT_EQ(*loaded, (std::vector<std::byte>{std::byte{5}, std::byte{6}}));
}

} // namespace
} // namespace Lumio::Backend::Social::Testing
