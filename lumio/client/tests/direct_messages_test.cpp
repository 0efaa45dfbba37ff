#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Custom::FriendRequestMessage;
using Custom::FriendResponseMessage;
using Messaging::InternalMessages::ErrorResponse;
using Shared::Queries::DirectMessageOptions;
namespace Records = Shared::Queries;

// 2024-01-01 00:00:00 UTC: the first id of that second is 126230400001.
constexpr std::int64_t kNewYear2024 = 1704067200000;
constexpr std::int64_t kFirstId = 126230400001;
const std::vector<std::uint8_t> kFirstIdBytes = {0x01, 0x0c, 0xeb, 0x63, 0x1d, 0x00, 0x00, 0x00};

std::vector<std::uint8_t> Octets(std::span<const std::byte> bytes) {
    const auto octets = AsOctets(bytes);
    return {octets.begin(), octets.end()};
}

FriendRequestMessage Request(std::string name) {
    FriendRequestMessage message;
    message.displayName = std::move(name);
    return message;
}

FriendResponseMessage Answer(std::string name) {
    FriendResponseMessage message;
    message.displayName = std::move(name);
    message.accepted = true;
    return message;
}

class DirectMessagesTest : public ClientFixture {
protected:
    void SetUp() override {
        Connect();
        dm.IdGenerator().SetClock([] { return kNewYear2024; });
        // Every delivery, whichever handler and type, in arrival order.
        for (Modules::UserDirectMessages::Handler* handler : {&dm.Inbox, &dm.Outbox, &custom}) {
            handler->AddListener<FriendRequestMessage>(
                [this, handler](const DirectMessageInfo& info, const FriendRequestMessage& message) {
                    deliveries.push_back({handler, info, message.displayName.value_or("")});
                });
            handler->AddListener<FriendResponseMessage>(
                [this, handler](const DirectMessageInfo& info, const FriendResponseMessage& message) {
                    deliveries.push_back({handler, info, "answer:" + message.displayName.value_or("")});
                });
        }
    }

    // One stored payload: the id, then the message's record.
    template <class T>
    std::vector<std::byte> Item(std::int64_t id, const T& message) {
        std::vector<std::byte> item = Records::DirectMessageIdPrefix(id);
        const auto record = dm.Inbox.Serializer().SerializeWithIdPrefix(message);
        const auto bytes = ToByteArray(record);
        item.insert(item.end(), bytes.begin(), bytes.end());
        return item;
    }

    struct Delivery {
        Modules::UserDirectMessages::Handler* handler;
        DirectMessageInfo info;
        std::string text;
    };

    Modules::UserDirectMessages& dm = client.DirectMessages;
    Modules::UserDirectMessages::Handler custom;
    std::vector<Delivery> deliveries;
};

TEST_F(DirectMessagesTest, SentMessageCarriesItsIdAndReachesTheOutboxOnlyAfterTheOk) {
    std::optional<Records::SendDirectMessageRequest> received;
    std::int32_t connection = -1;
    peer.On<Records::SendDirectMessageRequest>(
        [&](std::int32_t from, const Records::SendDirectMessageRequest& request) {
            connection = from;
            received = request;
        });
    std::vector<std::string> order;
    const FriendRequestMessage message = Request("Ann");

    const std::int64_t id = dm.Send("u2", message, DirectMessageOptions::DoNotStoreIfOnline, [&] {
        order.push_back("callback:" + std::to_string(deliveries.size()));
    });

    EXPECT_EQ(id, kFirstId);
    ASSERT_TRUE(PumpUntil([&] { return received.has_value(); }));
    EXPECT_EQ(received->targetUser, "u2");
    EXPECT_EQ(received->options, DirectMessageOptions::DoNotStoreIfOnline);
    ASSERT_TRUE(received->messages.has_value());
    ASSERT_EQ(received->messages->size(), 1u);
    std::vector<std::uint8_t> expected = kFirstIdBytes;
    const auto record = dm.Outbox.Serializer().SerializeWithIdPrefix(message);
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(Octets(received->messages->front()), expected);
    for (int i = 0; i < 20; ++i) {
        Pump();
    }
    EXPECT_TRUE(deliveries.empty()) << "the outbox hears of a message only once the backend took it";

    peer.Server().Queries().Respond<Records::SendDirectMessageRequest, Records::OkResponse>(
        connection, Records::OkResponse(), *received);
    ASSERT_TRUE(PumpUntil([&] { return !order.empty(); }));
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].handler, &dm.Outbox);
    EXPECT_EQ(deliveries[0].info, DirectMessageInfo("u2", kFirstId));
    EXPECT_EQ(deliveries[0].text, "Ann");
    EXPECT_EQ(order, std::vector<std::string>{"callback:1"})
        << "the outbox listeners run before the callback";
}

TEST_F(DirectMessagesTest, ConfirmedMessageGoesToCustomHandlersInsteadOfTheOutbox) {
    peer.Answer<Records::SendDirectMessageRequest, Records::OkResponse>(Records::OkResponse());
    dm.Send("u3", Answer("Bo"), DirectMessageOptions::DoNotStore, &custom);
    ASSERT_TRUE(PumpUntil([&] { return !deliveries.empty(); }));
    EXPECT_EQ(deliveries[0].handler, &custom);
    EXPECT_EQ(deliveries[0].info, DirectMessageInfo("u3", kFirstId));
    EXPECT_EQ(deliveries[0].text, "answer:Bo");
}

TEST_F(DirectMessagesTest, FailedSendReachesOnlyTheErrorCallback) {
    struct Case {
        const char* name;
        bool answered; // false: the peer stays silent and the query times out
        std::int32_t code;
    };
    const Case cases[] = {{"backend refusal", true, 403}, {"time-out", false, 408}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answered) {
            peer.Fail<Records::SendDirectMessageRequest>(c.code);
        } else {
            peer.Silence<Records::SendDirectMessageRequest>();
            HoldOffKeepAlive();
        }
        bool called = false;
        std::optional<std::int32_t> failure;
        dm.Send(
            "u4", Request("Cy"), DirectMessageOptions::None, [&] { called = true; },
            [&](const Records::SendDirectMessageRequest& request, const ErrorResponse& error) {
                EXPECT_EQ(request.targetUser, "u4");
                failure = error.code;
            });
        if (c.answered) {
            ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));
        } else {
            AdvanceUntil([&] { return failure.has_value(); }, 20.0);
        }
        EXPECT_EQ(failure, c.code);
        EXPECT_FALSE(called);
        EXPECT_TRUE(deliveries.empty());
    }
}

TEST_F(DirectMessagesTest, PushedItemsReachTheInboxInOrderWithTheirOwnIds) {
    Shared::Messages::DirectMessage empty;
    empty.senderId = "u5";
    ASSERT_TRUE(peer.Push(empty)); // carries nothing; must not stop the pump

    Shared::Messages::DirectMessage push;
    push.senderId = "u5";
    push.messages = Shared::Messages::DirectMessageItems{
        Item(kFirstId, Request("one")),
        {std::byte{1}, std::byte{2}, std::byte{3}}, // shorter than its id: dropped
        Item(kFirstId + 1, Answer("two")),
        Item(kFirstId + 1000, Request("three")),
    };
    ASSERT_TRUE(peer.Push(push));
    ASSERT_TRUE(PumpUntil([&] { return deliveries.size() == 3; }));

    EXPECT_EQ(deliveries[0].info, DirectMessageInfo("u5", kFirstId));
    EXPECT_EQ(deliveries[0].text, "one");
    EXPECT_EQ(deliveries[1].info, DirectMessageInfo("u5", kFirstId + 1));
    EXPECT_EQ(deliveries[1].text, "answer:two");
    EXPECT_EQ(deliveries[2].info, DirectMessageInfo("u5", kFirstId + 1000));
    EXPECT_EQ(deliveries[2].text, "three");
    for (const Delivery& delivery : deliveries) {
        EXPECT_EQ(delivery.handler, &dm.Inbox);
    }
    EXPECT_EQ(CountLines(Utility::LogType::Warning, "shorter than its id"), 1u);
}

TEST_F(DirectMessagesTest, FetchReplaysEveryMessageOfOnePartnerBeforeTheNext) {
    std::optional<Records::FetchInboxRequest> received;
    peer.Answer<Records::FetchInboxRequest, Records::FetchMessagesResponse>(
        [&](const Records::FetchInboxRequest& request) {
            received = request;
            Shared::Messages::DirectMessageCollection first;
            first.partnerId = "p1";
            first.messages = Shared::Messages::DirectMessageItems{Item(kFirstId + 5, Request("a")),
                                                                  Item(kFirstId + 2, Answer("b"))};
            Shared::Messages::DirectMessageCollection second;
            second.partnerId = "p2";
            second.messages = Shared::Messages::DirectMessageItems{Item(kFirstId, Request("c"))};
            Records::FetchMessagesResponse response;
            response.result = std::vector{first, second};
            return response;
        });

    dm.FetchInbox(std::nullopt);

    ASSERT_TRUE(PumpUntil([&] { return deliveries.size() == 3; }));
    EXPECT_EQ(received->startIndex, 0);
    EXPECT_EQ(received->stopIndex, -1);
    EXPECT_FALSE(received->partnerIds.has_value());
    EXPECT_EQ(deliveries[0].info, DirectMessageInfo("p1", kFirstId + 5));
    EXPECT_EQ(deliveries[1].info, DirectMessageInfo("p1", kFirstId + 2));
    EXPECT_EQ(deliveries[2].info, DirectMessageInfo("p2", kFirstId));
    EXPECT_EQ(deliveries[2].text, "c");
    for (const Delivery& delivery : deliveries) {
        EXPECT_EQ(delivery.handler, &dm.Inbox);
    }
}

TEST_F(DirectMessagesTest, FetchIntoCustomHandlersLeavesTheModulesOwnAlone) {
    std::optional<Records::FetchOutboxRequest> received;
    peer.Answer<Records::FetchOutboxRequest, Records::FetchMessagesResponse>(
        [&](const Records::FetchOutboxRequest& request) {
            received = request;
            Shared::Messages::DirectMessageCollection collection;
            collection.partnerId = "p3";
            collection.messages = Shared::Messages::DirectMessageItems{Item(kFirstId, Request("d"))};
            Records::FetchMessagesResponse response;
            response.result = std::vector{collection};
            return response;
        });

    dm.FetchOutbox(std::vector<std::string>{"p3"}, 1, 4, &custom);

    ASSERT_TRUE(PumpUntil([&] { return deliveries.size() == 1; }));
    EXPECT_EQ(deliveries[0].handler, &custom);
    EXPECT_EQ(deliveries[0].info, DirectMessageInfo("p3", kFirstId));
    EXPECT_EQ(received->startIndex, 1);
    EXPECT_EQ(received->stopIndex, 4);
    EXPECT_EQ(received->partnerIds, std::vector<std::string>{"p3"});
}

TEST_F(DirectMessagesTest, PartnerFetchWithoutCallbackSendsNothing) {
    Records::PartnerListResponse partners;
    partners.partnerIds = std::vector<std::string>{"a", "b"};
    peer.Answer<Records::FetchInboxPartnersRequest, Records::PartnerListResponse>(partners);
    peer.Answer<Records::FetchOutboxPartnersRequest, Records::PartnerListResponse>(partners);

    dm.FetchInboxPartners({});
    EXPECT_EQ(CountLines(Utility::LogType::Error, "You should provide a callback."), 1u);

    std::optional<std::vector<std::string>> answer;
    dm.FetchOutboxPartners(
        [&](const Records::PartnerListResponse& response) { answer = response.partnerIds; });
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, (std::vector<std::string>{"a", "b"}));
    // The stream is ordered: a request made first would have arrived first.
    EXPECT_EQ(peer.Count<Records::FetchInboxPartnersRequest>(), 0u);
}

TEST_F(DirectMessagesTest, RemoveSelectsTheMessageByItsIdPrefix) {
    std::optional<Records::RemoveInboxMessageRequest> received;
    peer.Answer<Records::RemoveInboxMessageRequest, Records::RemoveDirectMessageResponse>(
        [&](const Records::RemoveInboxMessageRequest& request) {
            received = request;
            Records::RemoveDirectMessageResponse response;
            response.removedCount = 1;
            return response;
        });
    std::optional<std::int64_t> removed;

    dm.RemoveInboxMessage("p1", kFirstId, [&](const Records::RemoveDirectMessageResponse& response) {
        removed = response.removedCount;
    });

    ASSERT_TRUE(PumpUntil([&] { return removed.has_value(); }));
    EXPECT_EQ(*removed, 1);
    EXPECT_EQ(received->partnerId, "p1");
    ASSERT_TRUE(received->prefix.has_value());
    EXPECT_EQ(Octets(*received->prefix), kFirstIdBytes);
}

TEST_F(DirectMessagesTest, TrimPassesTheRangeUnchanged) {
    std::optional<Records::TrimOutboxRequest> received;
    peer.Answer<Records::TrimOutboxRequest, Records::OkResponse>(
        [&](const Records::TrimOutboxRequest& request) {
            received = request;
            return Records::OkResponse();
        });
    bool done = false;

    dm.TrimOutbox(std::vector<std::string>{"p1", "p2"}, 0, -1,
                  [&](const Records::OkResponse&) { done = true; });

    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(received->startIndex, 0);
    EXPECT_EQ(received->stopIndex, -1);
    EXPECT_EQ(received->partnerIds, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(deliveries.empty());
}

TEST(UserDirectMessagesTimeTest, MessageUtcTimeIsTheSendingSecond) {
    EXPECT_EQ(Modules::UserDirectMessages::GetMessageUTCTime(126230400001), 1704067200000);
}

} // namespace
} // namespace Lumio::Client::Testing
