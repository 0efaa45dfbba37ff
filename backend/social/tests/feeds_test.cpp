/*
 * Checks user feeds: client a publishes as UA, client b subscribes or fetches as UB, and sessions
 * are opened and closed to see what subscribers hear. A feed carries two kinds of event, published
 * statuses and bare session notices, and both are written to one ordered list of Event. Pushes to
 * b gather in `live` for the whole test, while Fetch refills `replayed` on each call. Tests that
 * expect silence call RoundTrip before looking at `live`, because a push still on its way would
 * otherwise go unnoticed.
 */
#include "backend/social/Limits.h"
#include "backend/social/tests/SocialFixture.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/UserFeedQueries.h"

#include <functional>
#include <gtest/gtest.h>

namespace Lumio::Backend::Social::Testing {
namespace {

namespace Queries = Shared::Queries;
using Client::FeedPublication;
using Custom::GameState;
using Custom::PlayerStatusMessage;
using Shared::SessionState;
using FeedHandler = Client::Modules::UserFeeds::Handler;

// Reduces both kinds of feed event to one comparable form, so their relative order survives in a
// single list.
struct Event {
    FeedPublication sender;
    // "status:<game state>" for a publication, "notice" for a bare session notice.
    std::string text;
};

class FeedsTest : public SocialTest {
protected:
    // Pushed and fetched events go through separate handlers, so a fetch by b cannot add to the
    // list of what it heard live.
    FeedsTest() {
        Listen(b.client.Feed.Handlers, live);
        Listen(fetched, replayed);
    }

    static void Listen(FeedHandler& handler, std::vector<Event>& into) {
        handler.AddListener<PlayerStatusMessage>(
            [&into](const FeedPublication& sender, const PlayerStatusMessage& status) {
                into.push_back({sender, "status:" + std::to_string(static_cast<int>(status.gameState))});
            });
        // A notice has no message type to listen for, so it comes through this event and not
        // through AddListener.
        handler.OnEmptyMessageReceived.Add([&into](const FeedPublication& sender) {
            into.push_back({sender, "notice"});
        });
    }

    // Gives 0 for an OK and the error code otherwise, so accepted and refused calls can be
    // compared in the same way. An empty target means the publisher's own feed.
    std::int32_t Publish(TestClient& client, std::optional<std::string> target, GameState state) {
        PlayerStatusMessage status;
        status.gameState = state;
        std::optional<std::int32_t> code;
        client.client.Feed.PushToUserFeed(
            std::move(target), status, [&](const Queries::OkResponse&) { code = 0; },
            [&](const Queries::PushToUserFeedRequest&, const ErrorResponse& error) { code = error.code; });
        return Await(code);
    }

    // Also returns 0 or the error code. Only subscribing passes an error callback; when `follow`
    // is false nothing but an OK fills `code`, so use that path for requests that should be
    // accepted.
    std::int32_t Subscribe(TestClient& client, std::vector<std::string> ids, bool follow = true) {
        std::optional<std::int32_t> code;
        const auto ok = [&](const Queries::OkResponse&) { code = 0; };
        if (follow) {
            client.client.Feed.SubscribeToUserFeeds(std::move(ids), ok,
                                                    [&](const Queries::SubsribeToUserFeedsRequest&,
                                                        const ErrorResponse& error) { code = error.code; });
        } else {
            client.client.Feed.UnsubscribeFromUserFeeds(std::move(ids), ok);
        }
        return Await(code);
    }

    // Asks for the whole of each feed, with -1 as the last index, and replays the feeds one after
    // another in answer order. A known player's feed with no publications still yields one event,
    // the bare notice, so an empty feed does not mean an empty result.
    std::vector<Event> Fetch(TestClient& client, std::vector<std::string> ids) {
        replayed.clear();
        Queries::FetchUserFeedRequest request;
        request.stopIndex = -1;
        request.publisherIds = std::move(ids);
        const auto answer = Ask<Queries::FetchUserFeedResponse>(client, request);
        EXPECT_TRUE(answer.response && answer.response->result);
        if (answer.response && answer.response->result) {
            for (const auto& feed : *answer.response->result) {
                Client::Modules::UserFeeds::InvokeHandlers(feed, fetched);
            }
        }
        return replayed;
    }

    // Whatever the backend pushed to the client before this answer has arrived once it is back.
    void RoundTrip(TestClient& client) {
        // The query has nothing to do with feeds and its answer is dropped; only its arrival
        // matters. This is how a test shows that something was not pushed, which cannot be waited
        // for directly.
        Ask<Queries::PartnerListResponse>(client, Queries::FetchInboxPartnersRequest{});
    }

    // Subscribers also hear sign-ins and sign-outs, so tests about publications filter those out
    // first.
    std::vector<Event> Statuses() const {
        std::vector<Event> statuses;
        for (const Event& event : live) {
            if (event.text != "notice") {
                statuses.push_back(event);
            }
        }
        return statuses;
    }

    // The session notices of UA's feed heard live, in order.
    std::vector<SessionState> Notices() const {
        std::vector<SessionState> states;
        for (const Event& event : live) {
            // A notice names no publisher, whereas a publication does, so the last condition
            // confirms that the event came from the session change alone.
            if (event.text == "notice" && event.sender.targetId == "UA" && !event.sender.publisherId) {
                states.push_back(event.sender.targetSession);
            }
        }
        return states;
    }

    FeedHandler fetched;
    std::vector<Event> live;
    std::vector<Event> replayed;
};

TEST_F(FeedsTest, APublicationReachesSubscribersAndStaysFetchable) {
    const auto before = Fetch(b, {"UA"});
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].text, "notice") << "a feed with nothing published tells the owner's session";
    EXPECT_EQ(before[0].sender, FeedPublication("UA", SessionState::LoggedIn, std::nullopt));

    ASSERT_EQ(Subscribe(b, {"UA"}), 0);
    ASSERT_EQ(Publish(a, std::nullopt, GameState::InMenu), 0);
    ASSERT_TRUE(PumpUntil([&] { return !Statuses().empty(); }));
    EXPECT_EQ(Statuses()[0].sender, FeedPublication("UA", SessionState::LoggedIn, "UA"));
    EXPECT_EQ(Statuses()[0].text, "status:1");

    // From here b no longer follows UA, so the next publication must be stored without being
    // pushed.
    ASSERT_EQ(Subscribe(b, {"UA"}, false), 0);
    ASSERT_EQ(Publish(a, std::string("UA"), GameState::Brawling), 0) << "naming the own feed is the same";
    RoundTrip(b);
    EXPECT_EQ(Statuses().size(), 1u) << "no pushes after unsubscribing";

    // Both statuses are returned, including the one published after b unsubscribed, in the order
    // they were published. The unknown id adds no event, not even a notice, which keeps the count
    // at two.
    const auto stored = Fetch(b, {"UA", "NOBODY"});
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].text, "status:1");
    EXPECT_EQ(stored[1].text, "status:3");
    EXPECT_EQ(stored[1].sender, FeedPublication("UA", SessionState::LoggedIn, "UA"));
}

TEST_F(FeedsTest, SubscribersHearTheOwnerSignInAndOutWhenItHappens) {
    ASSERT_EQ(Subscribe(b, {"UA"}), 0);
    // A second client for the same player, needed to show that notices follow the player and not
    // the single connection.
    TestClient& phone = AddClient();
    using State = SessionState;
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<State> heard;
    };
    // The steps depend on one another and must run in this order. Each `heard` is the full history
    // so far, since `live` is not cleared: a step that is no news repeats the previous list. The
    // first list holds only LoggedOut, so subscribing to a player who is online sends no notice by
    // itself.
    const Step steps[] = {
        {"the only session ends", [&] { host.GetSessions().Close(a.connection); }, {State::LoggedOut}},
        {"a sign-in is heard before the owner sends anything", [&] { SignInDirectly(a, "UA"); },
         {State::LoggedOut, State::LoggedIn}},
        {"a second phone is no news", [&] { SignInDirectly(phone, "UA"); }, {State::LoggedOut, State::LoggedIn}},
        {"one phone of two leaving is no news", [&] { host.GetSessions().Close(a.connection); },
         {State::LoggedOut, State::LoggedIn}},
        {"the last phone leaving is", [&] { host.GetSessions().Close(phone.connection); },
         {State::LoggedOut, State::LoggedIn, State::LoggedOut}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        RoundTrip(b);
        EXPECT_EQ(Notices(), step.heard);
    }
    EXPECT_EQ(Fetch(b, {"UA"})[0].sender.targetSession, SessionState::LoggedOut);
    EXPECT_TRUE(Statuses().empty());
}

TEST_F(FeedsTest, SubscriptionsEndWithTheSession) {
    ASSERT_EQ(Subscribe(b, {"UA"}), 0);
    // The same client signs in again as the same player but does not subscribe again, so anything
    // it hears would come from a subscription that outlived its session.
    host.GetSessions().Close(b.connection);
    SignInDirectly(b, "UB");

    ASSERT_EQ(Publish(a, std::nullopt, GameState::Matchmaking), 0);
    RoundTrip(b);
    EXPECT_TRUE(Statuses().empty());
    // Asks the backend's own list as well, because a stale entry could remain there without any
    // push reaching b.
    EXPECT_TRUE(social.Feeds().SubscribersOf("UA").empty());
}

TEST_F(FeedsTest, UnsoundFeedRequestsAreRefused) {
    // With b listening, a refused publication that was passed on anyway would appear in `live`.
    ASSERT_EQ(Subscribe(b, {"UA"}), 0);
    // Sends raw bytes and absent fields, which Publish cannot do because it starts from a complete
    // status message.
    const auto push = [&](std::optional<std::string> target,
                          std::optional<std::vector<std::vector<std::byte>>> messages) {
        Queries::PushToUserFeedRequest request;
        request.targetUserId = std::move(target);
        request.messages = std::move(messages);
        return Ask<Queries::OkResponse>(a, request).error;
    };
    const std::vector<std::byte> cut = {std::byte{1}, std::byte{2}, std::byte{9},
                                        std::byte{0}, std::byte{0}, std::byte{0}};
    struct Case {
        const char* name;
        std::int32_t code;
        std::int32_t expected;
    };
    // The requests run while the array is being filled, so all five have been answered before the
    // loop compares the first code.
    const Case cases[] = {
        {"another player's feed", Publish(a, std::string("UB"), GameState::InMenu), 403},
        {"no publications", push(std::nullopt, std::nullopt), 400},
        {"an empty publication", push(std::nullopt, std::vector<std::vector<std::byte>>{{}}), 400},
        {"a record cut short", push(std::nullopt, std::vector<std::vector<std::byte>>{cut}), 400},
        {"an overlong id", Subscribe(b, {std::string(100, 'x')}), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, c.expected);
    }
    RoundTrip(b);
    EXPECT_TRUE(Statuses().empty());
    EXPECT_EQ(Fetch(b, {"UA", "UB"}).size(), 2u) << "two bare notices: nothing was published";
}

TEST_F(FeedsTest, AFeedKeepsItsLatestPublications) {
    const GameState states[] = {GameState::InMenu, GameState::Matchmaking, GameState::Brawling};
    // Publishes two more than a feed keeps, so those with i = 0 and i = 1 must go. The oldest left
    // is i = 2, Brawling, which reads as status:3. Neighbouring states differ, so dropping one too
    // many or too few would change the first entry.
    for (std::int64_t i = 0; i < kMaxStoredPublications + 2; ++i) {
        ASSERT_EQ(Publish(a, std::nullopt, states[i % 3]), 0);
    }
    const auto stored = Fetch(b, {"UA"});
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kMaxStoredPublications));
    // The first two went: the oldest kept is the third published.
    EXPECT_EQ(stored.front().text, "status:3");
    // The last i is kMaxStoredPublications + 1, so its state is worked out with the same remainder
    // as in the loop and stays right if the limit changes.
    EXPECT_EQ(stored.back().text,
              "status:" + std::to_string(static_cast<int>(states[(kMaxStoredPublications + 1) % 3])));
}

} // namespace
} // namespace Lumio::Backend::Social::Testing
