/*
 * Checks the user event log over an in-memory database: the ids it assigns, the order it returns
 * events in, and selection, counting and deletion by predicate. Events are compared through their
 * encoded bytes, so a difference in any encoded field fails a test. The last test puts two logs on
 * one database to show that events and id order belong to the database, not to one log object.
 */
#include "backend/core/UserEventLog.h"
#include "lumio/schema/RecordCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumio::Backend {
namespace {

using Event = UserEventLog::Event;

class UserEventLogTest : public ::testing::Test {
protected:
    // A null user leaves the id unset, which is how the tests log an anonymous event.
    Event Log(const char* user, const char* name, std::int64_t utc) {
        Event event;
        if (user != nullptr) {
            event.userId = user;
        }
        event.name = name;
        event.utc = utc;
        return log.Append(event);
    }

    static std::vector<std::string> Names(const std::vector<Event>& events) {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.name.value_or("?"));
        }
        return names;
    }

    // Events have no equality of their own; their records do.
    static std::vector<std::uint8_t> Bytes(const Event& event) {
        auto bytes = Messaging::Encode(event);
        EXPECT_TRUE(bytes);
        return bytes ? std::move(bytes).Value() : std::vector<std::uint8_t>{};
    }
    static std::vector<std::vector<std::uint8_t>> Bytes(const std::vector<Event>& events) {
        std::vector<std::vector<std::uint8_t>> all;
        for (const Event& event : events) {
            all.push_back(Bytes(event));
        }
        return all;
    }

    // An unset user id compares unequal to any string, so anonymous events do not match.
    static bool OfU1(const Event& event) { return event.userId == "U1"; }

    Database db{":memory:"};
    UserEventLog log{db};
};

TEST_F(UserEventLogTest, AnEventComesBackAsStoredUnderTheLogsOwnId) {
    Event event;
    event.id = "CHOSEN";
    event.userId = "U1";
    event.name = "store_item_purchase";
    event.utc = 1'700'000'000'000;
    event.parameters.emplace();
    event.parameters->insert_or_assign("item", Utility::JsonValue(Utility::Json("sword")));
    event.parameters->insert_or_assign("price", Utility::JsonValue(Utility::Json(1.5)));
    const Event stored = log.Append(event);
    ASSERT_TRUE(stored.id);
    EXPECT_NE(*stored.id, "CHOSEN") << "ids are the log's, so two writers never collide";
    EXPECT_EQ(stored.id->size(), 16u);

    // Logged second but dated far earlier, so this one event separates the two orders: its id must
    // be the greater, yet Select must return it first.
    const Event anonymous = Log(nullptr, "crash", 1);
    EXPECT_GT(*anonymous.id, *stored.id) << "ids rise in the order logged";

    const auto all = log.Select();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Bytes(all[0]), Bytes(anonymous)) << "oldest first";
    EXPECT_FALSE(all[0].userId);
    // Only the id may differ from what was passed in, so the comparison also covers the time and
    // both parameters.
    Event expected = event;
    expected.id = stored.id;
    EXPECT_EQ(Bytes(all[1]), Bytes(expected));
}

TEST_F(UserEventLogTest, SelectionCountAndDeletionFollowThePredicate) {
    Log("U1", "login", 300);
    Log("U2", "login", 100);
    Log("U1", "match_won", 200);
    Log("U1", "same_time", 200);

    // The times sort as 100, 200, 200, 300, so U2's login comes first and U1's last; the two
    // events at 200 keep the order they were appended in.
    EXPECT_EQ(Names(log.Select()), (std::vector<std::string>{"login", "match_won", "same_time", "login"}))
        << "by time, ties in the order logged";
    EXPECT_EQ(Names(log.Select(OfU1)), (std::vector<std::string>{"match_won", "same_time", "login"}));
    EXPECT_EQ(Bytes(log.Select(OfU1)), Bytes(log.OfUser("U1")));
    EXPECT_TRUE(log.OfUser("U9").empty());
    EXPECT_EQ(log.Count(), 4);
    EXPECT_EQ(log.Count(OfU1), 3);

    EXPECT_EQ(log.Delete({}), 0) << "no predicate deletes nothing";
    EXPECT_EQ(log.Delete([](const Event& event) { return event.utc == 200; }), 2);
    EXPECT_EQ(Names(log.Select()), (std::vector<std::string>{"login", "login"}));
    // The same predicate finds nothing the second time, so the result counts events really
    // removed, not calls made.
    EXPECT_EQ(log.Delete([](const Event& event) { return event.utc == 200; }), 0);
}

TEST_F(UserEventLogTest, TwoLogsOverOneDatabaseShareTheEventsAndNeverReuseAnId) {
    const Event first = Log("U1", "login", 1);
    UserEventLog other{db};
    EXPECT_EQ(Bytes(other.Select()), Bytes(log.Select()));

    // Empties the log, so an id worked out from the events still stored would start over; the next
    // one must still be greater than the first.
    log.Delete([](const Event&) { return true; });
    Event again;
    again.name = "login";
    const Event second = other.Append(again);
    EXPECT_GT(*second.id, *first.id) << "a deleted event's id is not given out again";
    EXPECT_EQ(log.Count(), 1);
}

} // namespace
} // namespace Lumio::Backend
