/*
 * Drives direct messages from client a, signed in as UA, to client b, signed in as UB, and checks
 * what is delivered live, what each box keeps and which sends are refused. Well-formed traffic
 * goes through the client module, while malformed or repeated requests are built by hand and put
 * on the connection directly. Results are read in three ways: `live` records pushes to b,
 * `replayed` records what a fetch returns, and Stored counts rows in the database. Each Fetch
 * empties `replayed` first, whereas `live` grows for the whole test, so checks on it must allow
 * for earlier sends.
 */
#include "backend/social/Limits.h"
#include "backend/social/tests/SocialFixture.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Social::Testing {
namespace {

namespace Queries = Shared::Queries;
using Client::DirectMessageInfo;
using Custom::FriendRequestMessage;
using Queries::DirectMessageOptions;
using DeliveryHandler = Client::Modules::UserDirectMessages::Handler;

// Only the display name is set, so it serves as the marker by which a test recognises its message
// on arrival.
FriendRequestMessage Request(std::string name) {
    FriendRequestMessage message;
    message.displayName = std::move(name);
    return message;
}

struct Delivery {
    DirectMessageInfo info;
    std::string name;
};

class DirectMessagesTest : public SocialTest {
protected:
    // Two handlers feed two lists: b's own inbox handler fills `live`, and the separate `fetched`
    // handler fills `replayed`. Sharing one handler would mix replayed messages with pushed ones
    // and spoil the counts of live deliveries.
    DirectMessagesTest() {
        Listen(b.client.DirectMessages.Inbox, live);
        Listen(fetched, replayed);
    }

    // The listener keeps a reference to `into`, so the list must outlive any dispatch through the
    // handler. A message without a display name is recorded with an empty name rather than
    // dropped, which keeps the counts right.
    static void Listen(DeliveryHandler& handler, std::vector<Delivery>& into) {
        handler.AddListener<FriendRequestMessage>(
            [&into](const DirectMessageInfo& info, const FriendRequestMessage& message) {
                into.push_back({info, message.displayName.value_or("")});
            });
    }

    // Sends through the client module; the message id, once the backend said OK (else the error code).
    std::variant<std::int64_t, std::int32_t> Send(TestClient& from, const std::string& to,
                                                  const std::string& name,
                                                  DirectMessageOptions options = DirectMessageOptions::None) {
        // Stays empty until one of the two callbacks fills it, which is how Await can tell a
        // pending send from an answered one.
        std::optional<std::variant<std::int64_t, std::int32_t>> outcome;
        // Declared before the call because the success callback captures it by reference. The
        // callback copies the id when the OK arrives, by which time the assignment from Send has
        // to have happened; an answer handled inside Send itself would record 0.
        std::int64_t id = 0;
        id = from.client.DirectMessages.Send(
            to, Request(name), options, [&] { outcome = id; },
            [&](const Queries::SendDirectMessageRequest&, const ErrorResponse& error) {
                outcome = error.code;
            });
        return Await(outcome);
    }

    // For sends that are expected to succeed. A refusal fails the test but does not end it, and
    // yields 0, which a caller can test for.
    std::int64_t SentId(TestClient& from, const std::string& to, const std::string& name,
                        DirectMessageOptions options = DirectMessageOptions::None) {
        const auto outcome = Send(from, to, name, options);
        EXPECT_TRUE(std::holds_alternative<std::int64_t>(outcome));
        return std::holds_alternative<std::int64_t>(outcome) ? std::get<std::int64_t>(outcome) : 0;
    }

    // Replays a box into `replayed` and returns what came, in order.
    std::vector<Delivery> Fetch(TestClient& client, bool inbox) {
        replayed.clear();
        // A stop index of -1 means the last message, so with the start index left at its default
        // the request covers the whole box. The lambda is generic because inbox and outbox
        // requests are different types with the same field.
        const auto everything = [](auto request) {
            request.stopIndex = -1;
            return request;
        };
        const auto answer =
            inbox ? Ask<Queries::FetchMessagesResponse>(client, everything(Queries::FetchInboxRequest{}))
                  : Ask<Queries::FetchMessagesResponse>(client, everything(Queries::FetchOutboxRequest{}));
        EXPECT_TRUE(answer.response.has_value());
        if (answer.response) {
            Client::Modules::UserDirectMessages::InvokeHandlers(*answer.response, fetched);
        }
        return replayed;
    }

    // A response without a partner list counts as an empty list. Otherwise `got` would stay unset
    // and the wait could not end on an answer that did arrive.
    std::vector<std::string> Partners(TestClient& client, bool inbox) {
        std::optional<std::vector<std::string>> got;
        const auto keep = [&](const Queries::PartnerListResponse& response) {
            got = response.partnerIds.value_or(std::vector<std::string>{});
        };
        if (inbox) {
            client.client.DirectMessages.FetchInboxPartners(keep);
        } else {
            client.client.DirectMessages.FetchOutboxPartners(keep);
        }
        return Await(got);
    }

    // Counts rows in the table itself, so a test can tell what was kept without relying on the
    // fetch queries. The count is read before Reset, which ends the statement's current run and
    // leaves it ready for another use.
    std::int64_t Stored(const std::string& owner, Box box) {
        Statement& count = db.Prepare("SELECT COUNT(*) FROM social_messages WHERE owner = ?1 AND box = ?2");
        count.Bind(1, owner).Bind(2, static_cast<std::int32_t>(box));
        count.Step();
        const std::int64_t n = count.Int64(0);
        count.Reset();
        return n;
    }

    // One item as the client builds it: the id, then the message's record.
    std::vector<std::byte> Item(std::int64_t id, const FriendRequestMessage& message) {
        std::vector<std::byte> item = Queries::DirectMessageIdPrefix(id);
        const auto record = Client::ToByteArray(fetched.Serializer().SerializeWithIdPrefix(message));
        item.insert(item.end(), record.begin(), record.end());
        return item;
    }

    // Integer division cuts the time since START_UTC down to a whole thousand, and the counter
    // fills the last three digits. With 123456 elapsed and counter 500 the result is 123000 + 500
    // = 123500. Counters must stay within 0 to 999, or they spill into the time part.
    std::int64_t FreshId(std::int64_t counter) const {
        return (now - Client::DirectMessageIdGenerator::START_UTC) / 1000 * 1000 + counter;
    }

    // Used for replays and, through its serializer, for building raw items in Item. It is not
    // attached to a client, so pushes do not reach it.
    DeliveryHandler fetched;
    std::vector<Delivery> live;
    std::vector<Delivery> replayed;
};

TEST_F(DirectMessagesTest, AMessageReachesTheReceiverLiveAndBothBoxes) {
    const std::int64_t id = SentId(a, "UB", "Ann");

    // The OK that ended SentId went to a, and says nothing about whether b has handled its push
    // yet, so the test pumps until it has.
    ASSERT_TRUE(PumpUntil([&] { return !live.empty(); }));
    EXPECT_EQ(live[0].info, DirectMessageInfo("UA", id));
    EXPECT_EQ(live[0].name, "Ann");

    const auto inbox = Fetch(b, true);
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].info, DirectMessageInfo("UA", id));
    EXPECT_EQ(inbox[0].name, "Ann");
    const auto outbox = Fetch(a, false);
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].info, DirectMessageInfo("UB", id)) << "the outbox names the receiver";
    EXPECT_TRUE(Fetch(a, true).empty());
    EXPECT_TRUE(Fetch(b, false).empty());

    EXPECT_EQ(Partners(b, true), std::vector<std::string>{"UA"});
    EXPECT_EQ(Partners(a, false), std::vector<std::string>{"UB"});
    EXPECT_TRUE(Partners(a, true).empty());
}

// Each row sends one message from a. UB is signed in and UC has only a stored record, so every
// option meets both an online and an offline receiver.
TEST_F(DirectMessagesTest, OptionsDecideWhatIsKeptForOnlineAndOfflineReceivers) {
    AddOfflinePlayer("UC");
    struct Case {
        const char* name;
        DirectMessageOptions options;
        const char* to;
        std::int64_t kept;
    };
    const Case cases[] = {
        {"always kept, online", DirectMessageOptions::None, "UB", 1},
        {"always kept, offline", DirectMessageOptions::None, "UC", 1},
        {"kept while offline, online", DirectMessageOptions::DoNotStoreIfOnline, "UB", 0},
        {"kept while offline, offline", DirectMessageOptions::DoNotStoreIfOnline, "UC", 1},
        {"never kept, online", DirectMessageOptions::DoNotStore, "UB", 0},
        {"never kept, offline", DirectMessageOptions::DoNotStore, "UC", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows pile up from case to case, so each case compares counts before and after. UA's
        // outbox, for instance, goes 1, 2, 2, 3, 3, 3 over the six cases.
        const std::int64_t inboxBefore = Stored(c.to, Box::Inbox);
        const std::int64_t outboxBefore = Stored("UA", Box::Outbox);
        const std::size_t liveBefore = live.size();

        ASSERT_NE(SentId(a, c.to, c.name, c.options), 0);

        EXPECT_EQ(Stored(c.to, Box::Inbox) - inboxBefore, c.kept);
        // The sender's copy follows the same rule as the receiver's: a message is kept in both
        // boxes or in neither.
        EXPECT_EQ(Stored("UA", Box::Outbox) - outboxBefore, c.kept);
        // Only UB has a client listening. Delivery is expected even for the cases that keep
        // nothing, since the options govern storage and not the push.
        if (std::string(c.to) == "UB") {
            EXPECT_TRUE(PumpUntil([&] { return live.size() == liveBefore + 1; }))
                << "an online receiver hears it";
        }
    }
}

TEST_F(DirectMessagesTest, UnsoundSendsAreRefusedAndNothingIsKept) {
    // Builds the request by hand, because the client module makes its own ids and records and
    // could not produce these inputs. The result is the error code, with 0 standing for an
    // accepted send.
    const auto send = [&](std::string to, std::vector<std::vector<std::byte>> items,
                          DirectMessageOptions options = DirectMessageOptions::None) {
        Queries::SendDirectMessageRequest request;
        request.targetUser = std::move(to);
        request.options = options;
        request.messages = std::move(items);
        return Ask<Queries::OkResponse>(a, request).error;
    };
    // The base for most cases, so each of those differs from an acceptable send in one respect.
    // The truncated copy loses its last byte and keeps its id intact; the oversized one has a name
    // that fills the size limit alone, before the id and the rest of the record are added.
    const auto sound = Item(FreshId(500), Request("x"));
    auto truncated = sound;
    truncated.pop_back();
    auto oversized = Item(FreshId(501), Request(std::string(kMaxItemBytes, 'z')));
    // These copies share one id, yet 400 is expected and not the 409 for a repeated id, so the
    // count has to be checked before duplicates are.
    const std::vector<std::vector<std::byte>> tooMany(kMaxItemsPerSend + 1, sound);

    struct Case {
        const char* name;
        std::int32_t code;
    };
    // The sends run while this list is being built, in the order written, and the loop below only
    // compares codes. The date case adds 2 * 86400 * 1000 = 172800000 milliseconds to a current
    // id.
    const std::vector<std::pair<Case, std::int32_t>> outcomes = {
        {{"unknown receiver", 404}, send("NOBODY", {sound})},
        {{"oneself", 400}, send("UA", {sound})},
        {{"no receiver", 400}, send("", {sound})},
        {{"no messages", 400}, send("UB", {})},
        {{"too many messages", 400}, send("UB", tooMany)},
        {{"unknown options", 400}, send("UB", {sound}, static_cast<DirectMessageOptions>(7))},
        {{"record cut short", 400}, send("UB", {truncated})},
        {{"shorter than an id", 400}, send("UB", {{std::byte{1}, std::byte{2}}})},
        {{"oversized", 400}, send("UB", {oversized})},
        {{"counter 0", 400}, send("UB", {Item(FreshId(0), Request("x"))})},
        {{"negative id", 400}, send("UB", {Item(-5, Request("x"))})},
        {{"two days ahead", 400}, send("UB", {Item(FreshId(1) + 2 * 86400 * 1000, Request("x"))})},
        {{"same id twice in one send", 409}, send("UB", {sound, sound})},
    };
    for (const auto& [c, code] : outcomes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(code, c.code);
    }
    // Checked once after the whole batch, so a single row left by any of the refused sends would
    // show here.
    EXPECT_EQ(Stored("UB", Box::Inbox), 0);
    EXPECT_EQ(Stored("UA", Box::Outbox), 0);

    // The id refused above with its twin is still free; once used it is taken, by any receiver.
    EXPECT_EQ(send("UB", {sound}), 0);
    AddOfflinePlayer("UC");
    // A different receiver and an option that stores nothing still give 409: the id is taken
    // across receivers, and the check does not depend on whether the new message would be kept.
    EXPECT_EQ(send("UC", {sound}, DirectMessageOptions::DoNotStore), 409);
    EXPECT_EQ(Stored("UB", Box::Inbox), 1);
}

// Models a client that repeats a request because it missed the answer. Query id and message id are
// both the same, so the repeat must get its OK again, not the 409 that a reused message id gets in
// a new send.
TEST_F(DirectMessagesTest, AResentSendIsAnsweredOnceAndDeliveredOnce) {
    Queries::SendDirectMessageRequest request;
    request.targetUser = "UB";
    request.messages = Shared::Messages::DirectMessageItems{Item(FreshId(7), Request("again"))};
    request.QueryId = 123;
    std::vector<std::uint16_t> answers;
    // Registered before the first send so that neither answer can be missed, and on the transport
    // because the requests bypass the client module.
    a.transport.Messages().AddListener<Queries::OkResponse>(
        [&](const std::int32_t&, const Queries::OkResponse& ok) { answers.push_back(ok.QueryId); });

    ASSERT_TRUE(a.transport.Send(request));
    ASSERT_TRUE(a.transport.Send(request));
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));

    EXPECT_EQ(answers, (std::vector<std::uint16_t>{123, 123}));
    EXPECT_EQ(Stored("UB", Box::Inbox), 1);
    EXPECT_EQ(Fetch(b, true).size(), 1u);
    // Comes after Fetch's round trip to b, which gives a wrongly repeated push the chance to
    // arrive before the count is taken.
    EXPECT_EQ(live.size(), 1u);
}

TEST_F(DirectMessagesTest, TrimmingAndRemovingReachOnlyTheOwnBoxes) {
    const std::int64_t first = SentId(a, "UB", "one");
    const std::int64_t second = SentId(a, "UB", "two");
    const std::int64_t third = SentId(a, "UB", "three");
    SentId(b, "UA", "back");

    // B keeps only the middle message of A's.
    std::optional<bool> trimmed;
    // The two numbers are the first and last index to keep, counted from 0 and inclusive. Of one,
    // two, three the range 1 to 1 leaves only two.
    b.client.DirectMessages.TrimInbox(std::vector<std::string>{"UA"}, 1, 1,
                                      [&](const Queries::OkResponse&) { trimmed = true; });
    ASSERT_TRUE(Await(trimmed));
    const auto inbox = Fetch(b, true);
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].info.msgId, second);
    EXPECT_EQ(Fetch(a, false).size(), 3u) << "the sender's outbox is the sender's";

    // Returns how many messages were removed, so a miss shows as 0 and is not an error.
    const auto remove = [&](TestClient& client, bool inboxOfClient, const std::string& partner,
                            std::int64_t id) {
        std::optional<std::int64_t> removed;
        const auto keep = [&](const Queries::RemoveDirectMessageResponse& response) {
            removed = response.removedCount;
        };
        if (inboxOfClient) {
            client.client.DirectMessages.RemoveInboxMessage(partner, id, keep);
        } else {
            client.client.DirectMessages.RemoveOutboxMessage(partner, id, keep);
        }
        return Await(removed);
    };
    // A cannot reach B's inbox through its own: A's inbox holds only B's message.
    EXPECT_EQ(remove(a, true, "UB", second), 0);
    // The same removal twice: the first finds the message and the second finds nothing, which is
    // still answered normally.
    EXPECT_EQ(remove(b, true, "UA", second), 1);
    EXPECT_EQ(remove(b, true, "UA", second), 0);
    EXPECT_TRUE(Fetch(b, true).empty());
    // This message already left b's inbox in the trim, but a's outbox holds its own copy, which
    // has to be removed separately.
    EXPECT_EQ(remove(a, false, "UB", first), 1);
    const auto outbox = Fetch(a, false);
    ASSERT_EQ(outbox.size(), 2u);
    EXPECT_EQ(outbox[0].info.msgId, second);
    EXPECT_EQ(outbox[1].info.msgId, third);
    EXPECT_EQ(Fetch(a, true).size(), 1u) << "B's message to A was never touched";

    // A whole-box trim over every partner, and a removal with no prefix.
    std::optional<bool> cleared;
    // The outbox holds two messages by now, so keeping indices 5 to 9 keeps nothing. A range
    // beyond the end empties the box.
    a.client.DirectMessages.TrimOutbox(std::nullopt, 5, 9,
                                       [&](const Queries::OkResponse&) { cleared = true; });
    ASSERT_TRUE(Await(cleared));
    EXPECT_TRUE(Fetch(a, false).empty());
    // With no id given, the request must be refused rather than taken to mean every message of
    // that partner; the fetch afterwards confirms that b's message is still there.
    Queries::RemoveInboxMessageRequest noPrefix;
    noPrefix.partnerId = "UB";
    EXPECT_EQ(Ask<Queries::RemoveDirectMessageResponse>(a, noPrefix).error, 400);
    EXPECT_EQ(Fetch(a, true).size(), 1u);
}

TEST_F(DirectMessagesTest, BoxesAreBoundedTheOldestGivingWay) {
    std::vector<std::int64_t> ids;
    // Three more than the limit are sent, so the messages at positions 0, 1 and 2 must go and
    // ids[3] becomes the oldest kept. The sender's outbox is held to the same bound.
    for (std::int64_t i = 0; i < kMaxMessagesPerPartner + 3; ++i) {
        ids.push_back(SentId(a, "UB", "m" + std::to_string(i)));
    }
    const auto inbox = Fetch(b, true);
    ASSERT_EQ(inbox.size(), static_cast<std::size_t>(kMaxMessagesPerPartner));
    EXPECT_EQ(inbox.front().info.msgId, ids[3]);
    EXPECT_EQ(inbox.back().info.msgId, ids.back());
    EXPECT_EQ(Stored("UA", Box::Outbox), kMaxMessagesPerPartner);
}

TEST_F(DirectMessagesTest, FetchedRangesCountFromEitherEnd) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(SentId(a, "UB", "r" + std::to_string(i)));
    }
    struct Case {
        std::int32_t start;
        std::int32_t stop;
        std::vector<std::size_t> picked;
    };
    // Both ends are inclusive and negative numbers count from the end: with four messages, -2 to
    // -1 means positions 2 and 3. A start past the stop picks nothing, and a stop of 40 is cut to
    // the last message.
    const Case cases[] = {
        {0, -1, {0, 1, 2, 3}}, {1, 2, {1, 2}}, {-2, -1, {2, 3}}, {3, 1, {}}, {2, 40, {2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.stop));
        Queries::FetchInboxRequest request;
        request.startIndex = c.start;
        request.stopIndex = c.stop;
        // The unknown partner must neither fail the request nor add a collection of its own, which
        // the partnerId check below relies on.
        request.partnerIds = std::vector<std::string>{"UA", "NOBODY"};
        const auto answer = Ask<Queries::FetchMessagesResponse>(b, request);
        // The result list must be present even for the range that picks nothing; only its content
        // may be empty.
        ASSERT_TRUE(answer.response && answer.response->result);
        std::vector<std::int64_t> got;
        for (const auto& collection : *answer.response->result) {
            EXPECT_EQ(collection.partnerId, "UA");
            for (const auto& item : collection.messages.value_or(Shared::Messages::DirectMessageItems{})) {
                // An item whose id cannot be read becomes 0, so it shows up as a mismatch in the
                // comparison instead of vanishing from the list.
                got.push_back(Queries::DirectMessageItemId(item).value_or(0));
            }
        }
        std::vector<std::int64_t> expected;
        for (const std::size_t i : c.picked) {
            expected.push_back(ids[i]);
        }
        EXPECT_EQ(got, expected);
    }
}

} // namespace
} // namespace Lumio::Backend::Social::Testing
