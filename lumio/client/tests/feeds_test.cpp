#include "lumio/client/tests/ClientFixture.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/UserFeedQueries.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Client::Testing {
namespace {

using Custom::FriendRemovedMessage;
using Custom::TeamInviteMessage;
using Shared::SessionState;
using Shared::Messages::PublisherMessage;
using Shared::Messages::UserFeed;
namespace Records = Shared::Queries;

TeamInviteMessage Invite(std::string code) {
    TeamInviteMessage message;
    message.teamCode = std::move(code);
    return message;
}

FriendRemovedMessage Removed(std::string name) {
    FriendRemovedMessage message;
    message.displayName = std::move(name);
    return message;
}

class FeedsTest : public ClientFixture {
protected:
    void SetUp() override {
        Connect();
        for (Modules::UserFeeds::Handler* handler : {&feeds.Handlers, &custom}) {
            handler->AddListener<TeamInviteMessage>(
                [this, handler](const FeedPublication& sender, const TeamInviteMessage& message) {
                    events.push_back({handler, sender, message.teamCode.value_or("")});
                });
            handler->AddListener<FriendRemovedMessage>(
                [this, handler](const FeedPublication& sender, const FriendRemovedMessage& message) {
                    events.push_back({handler, sender, "removed:" + message.displayName.value_or("")});
                });
            handler->OnEmptyMessageReceived.Add([this, handler](const FeedPublication& sender) {
                events.push_back({handler, sender, "<empty>"});
            });
        }
    }

    template <class T>
    PublisherMessage Publication(std::string publisher, const T& message) {
        PublisherMessage publication;
        publication.publisherId = std::move(publisher);
        publication.message = ToByteArray(feeds.Handlers.Serializer().SerializeWithIdPrefix(message));
        return publication;
    }

    struct Event {
        Modules::UserFeeds::Handler* handler;
        FeedPublication sender;
        std::string text;
    };

    Modules::UserFeeds& feeds = client.Feed;
    Modules::UserFeeds::Handler custom;
    std::vector<Event> events;
};

TEST_F(FeedsTest, FeedWithoutMessagesRaisesOneEmptyPublicationAndAnEmptyArrayNothing) {
    ASSERT_TRUE(peer.Push(UserFeed::Create("f1", SessionState::LoggedIn, std::nullopt)));
    ASSERT_TRUE(peer.Push(UserFeed::Create("f2", SessionState::LoggedIn, std::vector<PublisherMessage>{})));
    // A last feed with content tells that the two before have been handled.
    ASSERT_TRUE(peer.Push(
        UserFeed::Create("f3", SessionState::LoggedOut, std::vector{Publication("f3", Invite("T:end"))})));
    ASSERT_TRUE(PumpUntil([&] { return events.size() >= 2; }));

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, "<empty>");
    EXPECT_EQ(events[0].sender, FeedPublication("f1", SessionState::LoggedIn, std::nullopt));
    EXPECT_EQ(events[1].text, "T:end");
    EXPECT_EQ(events[1].sender, FeedPublication("f3", SessionState::LoggedOut, "f3"));
}

TEST_F(FeedsTest, EachPublicationIsDispatchedWithItsPublisher) {
    PublisherMessage blank;
    blank.publisherId = "p4";
    blank.message = std::vector<std::byte>{};
    ASSERT_TRUE(peer.Push(
        UserFeed::Create("owner", SessionState::LoggedIn,
                         std::vector{Publication("p1", Invite("T:a")), Publication("p2", Removed("b")),
                                     Publication("p3", Invite("T:c")), blank})));
    ASSERT_TRUE(PumpUntil([&] { return events.size() >= 4; }));

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"p1", "T:a"}, {"p2", "removed:b"}, {"p3", "T:c"}, {"p4", "<empty>"}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].handler, &feeds.Handlers);
        EXPECT_EQ(events[i].sender, FeedPublication("owner", SessionState::LoggedIn, expected[i].first));
        EXPECT_EQ(events[i].text, expected[i].second);
    }
}

TEST_F(FeedsTest, FetchedFeedsAreDispatchedLikePushedOnes) {
    std::vector<Records::FetchUserFeedRequest> received;
    peer.Answer<Records::FetchUserFeedRequest, Records::FetchUserFeedResponse>(
        [&](const Records::FetchUserFeedRequest& request) {
            received.push_back(request);
            Records::FetchUserFeedResponse response;
            if (received.size() == 1) {
                response.result =
                    std::vector{UserFeed::Create("f1", SessionState::LoggedOut, std::nullopt),
                                UserFeed::Create("f2", SessionState::LoggedIn,
                                                 std::vector{Publication("f2", Invite("T:x"))})};
            } // the second answer carries no result at all
            return response;
        });

    feeds.FetchUserFeeds({"f1", "f2"}, 0, -1, &custom);
    ASSERT_TRUE(PumpUntil([&] { return events.size() >= 2; }));
    feeds.FetchUserFeeds({"f3"});
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 2; }));
    for (int i = 0; i < 10; ++i) {
        Pump();
    }

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].handler, &custom);
    EXPECT_EQ(events[0].sender, FeedPublication("f1", SessionState::LoggedOut, std::nullopt));
    EXPECT_EQ(events[0].text, "<empty>");
    EXPECT_EQ(events[1].handler, &custom);
    EXPECT_EQ(events[1].sender, FeedPublication("f2", SessionState::LoggedIn, "f2"));
    EXPECT_EQ(received[0].startIndex, 0);
    EXPECT_EQ(received[0].stopIndex, -1);
    EXPECT_EQ(received[0].publisherIds, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(received[1].stopIndex, 0);
}

TEST_F(FeedsTest, PushSendsOneRecordPerMessageInOrder) {
    std::vector<Records::PushToUserFeedRequest> received;
    peer.Answer<Records::PushToUserFeedRequest, Records::OkResponse>(
        [&](const Records::PushToUserFeedRequest& request) {
            received.push_back(request);
            return Records::OkResponse();
        });
    int answered = 0;
    const auto onOk = [&](const Records::OkResponse&) { ++answered; };

    feeds.PushToUserFeed(std::nullopt, Invite("T:own"), onOk);
    feeds.PushToUserFeed(std::string("f9"), std::vector{Removed("x"), Removed("y")}, onOk);
    ASSERT_TRUE(PumpUntil([&] { return answered == 2; }));

    const auto& serializer = feeds.Handlers.Serializer();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].targetUserId.has_value()) << "no target: the user's own feed";
    EXPECT_EQ(received[0].messages, std::vector<std::vector<std::byte>>{
                                        ToByteArray(serializer.SerializeWithIdPrefix(Invite("T:own")))});
    EXPECT_EQ(received[1].targetUserId, "f9");
    EXPECT_EQ(received[1].messages, (std::vector<std::vector<std::byte>>{
                                        ToByteArray(serializer.SerializeWithIdPrefix(Removed("x"))),
                                        ToByteArray(serializer.SerializeWithIdPrefix(Removed("y")))}));
}

TEST_F(FeedsTest, SubscriptionsSendThePublisherIds) {
    std::vector<std::string> log;
    peer.Answer<Records::SubsribeToUserFeedsRequest, Records::OkResponse>(
        [&](const Records::SubsribeToUserFeedsRequest& request) {
            log.push_back("sub:" + request.publisherIds->front());
            return Records::OkResponse();
        });
    peer.Answer<Records::UnsubsribeFromUserFeedsRequest, Records::OkResponse>(
        [&](const Records::UnsubsribeFromUserFeedsRequest& request) {
            log.push_back("unsub:" + request.publisherIds->front());
            return Records::OkResponse();
        });
    int answered = 0;
    const auto onOk = [&](const Records::OkResponse&) { ++answered; };

    feeds.SubscribeToUserFeeds({"a"}, onOk);
    feeds.UnsubscribeFromUserFeeds({"b"}, onOk);
    ASSERT_TRUE(PumpUntil([&] { return answered == 2; }));

    EXPECT_EQ(log, (std::vector<std::string>{"sub:a", "unsub:b"}));
}

} // namespace
} // namespace Lumio::Client::Testing
