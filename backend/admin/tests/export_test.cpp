/*
 * Tests the requests that work on many records at once: exporting users in batches, querying,
 * exporting and deleting events, and keeping segments up to date. An export's first batch comes in
 * the answer itself, and later ones are either pushed as messages, which the fixture collects in
 * `pushed`, or fetched one by one with a get-more request. The expected numbers all follow from
 * the five players made in the constructor and the events a test appends.
 */
#include "AdminFixture.h"

#include <nlohmann/json.hpp>

namespace Lumio::Backend::Admin::Testing {
namespace {

class AdminExportTest : public AdminFixture {
protected:
    AdminExportTest() {
        // U1 to U5 get 10 to 50 trophies and 1 to 5 coins, so U4 has 40 trophies and 4 coins.
        for (int i = 1; i <= 5; ++i) {
            AddPlayer("U" + std::to_string(i), "Player " + std::to_string(i), i * 10, i);
        }
        admin = &Admin();
        // The listener is set up before any export is asked for, so no pushed batch can be missed.
        admin->transport.Messages().AddListener<AdminExportUsersProgressMessage>(
            [this](const std::int32_t&, const AdminExportUsersProgressMessage& progress) { pushed.push_back(progress); });
    }

    // Needs the progress to carry its users and each user its id; a missing one would be
    // dereferenced.
    static std::vector<std::string> Ids(const AdminExportUsersProgressMessage& progress) {
        std::vector<std::string> ids;
        for (const UserExport& user : *progress.users) {
            ids.push_back(*user.id);
        }
        return ids;
    }

    // The filter drops U1 with its 10 trophies, and the sort puts the other four in the order U5,
    // U4, U3, U2.
    AdminExportUsersRequest Export(std::int32_t batchSize, bool waitForGetMore) {
        AdminExportUsersRequest request;
        request.filter = "trophies >= 20";
        request.sort = "trophies desc";
        request.batchSize = batchSize;
        request.batchWaitForGetMore = waitForGetMore;
        return request;
    }

    Tool* admin = nullptr;
    std::vector<AdminExportUsersProgressMessage> pushed;
};

TEST_F(AdminExportTest, BatchesFollowTheAnswer) {
    const auto answer = Ask<AdminExportUsersResponse>(*admin, Export(2, false));
    ASSERT_TRUE(answer.response) << answer.message;
    const auto& first = *answer.response->progress;
    EXPECT_EQ(Ids(first), (std::vector<std::string>{"U5", "U4"}));
    // exportedCount runs over the whole export, not one batch: 2 here and 4 in the pushed batch,
    // out of a total of 4 in which U1 is not counted.
    EXPECT_EQ(first.exportedCount, 2);
    EXPECT_EQ(first.totalCount, 4);
    EXPECT_EQ(first.status, ProcessStatus::Started);
    // The second batch arrives without being asked for, so the test has to pump until it is there.
    ASSERT_TRUE(PumpUntil([&] { return pushed.size() == 1; }));
    EXPECT_EQ(Ids(pushed[0]), (std::vector<std::string>{"U3", "U2"}));
    EXPECT_EQ(pushed[0].exportedCount, 4);
    EXPECT_EQ(pushed[0].status, ProcessStatus::Finished);
}

TEST_F(AdminExportTest, WaitingBatchesComeWithGetMoreUntilCanceled) {
    const auto answer = Ask<AdminExportUsersResponse>(*admin, Export(1, true));
    ASSERT_TRUE(answer.response);
    EXPECT_EQ(Ids(*answer.response->progress), std::vector<std::string>{"U5"});
    // The first export still has three users to hand out, so a second one is refused with 409 and
    // does not replace it; the next request goes on with U4.
    EXPECT_EQ(Ask<AdminExportUsersResponse>(*admin, Export(1, true)).code, 409) << "one process at a time";

    // Get-more and cancel requests are answered with the same response type as the export itself.
    const auto more = Ask<AdminExportUsersResponse>(*admin, AdminGetMoreRequest{});
    ASSERT_TRUE(more.response) << more.message;
    EXPECT_EQ(Ids(*more.response->progress), std::vector<std::string>{"U4"});
    EXPECT_EQ(more.response->progress->exportedCount, 2);

    const auto canceled = Ask<AdminExportUsersResponse>(*admin, AdminCancelProcessRequest{});
    ASSERT_TRUE(canceled.response);
    EXPECT_EQ(canceled.response->progress->status, ProcessStatus::Canceled);
    // Canceling hands out no further user: the count stays at the two already delivered.
    EXPECT_EQ(canceled.response->progress->exportedCount, 2);
    EXPECT_EQ(canceled.response->progress->totalCount, 4);
    // Once canceled there is no process left to continue, hence 404 where the same request worked
    // before.
    EXPECT_EQ(Ask<AdminExportUsersResponse>(*admin, AdminGetMoreRequest{}).code, 404);
    // With waiting switched on, every batch came as an answer and none was pushed.
    EXPECT_TRUE(pushed.empty());
}

TEST_F(AdminExportTest, JsonExportAndEvents) {
    UserEventLog log(db);
    Shared::Models::UserEvent event;
    event.name = "match_won";
    event.userId = "U5";
    event.utc = now;
    log.Append(event);
    // A second user's event, there to show that the export of U5 does not pick it up.
    event.userId = "U4";
    event.name = "someone_else";
    log.Append(event);

    AdminExportUsersRequest request;
    request.filter = R"(id = "U5")";
    request.method = ExportMethod::Json;
    request.exportEvents = true;
    const auto answer = Ask<AdminExportUsersResponse>(*admin, request);
    ASSERT_TRUE(answer.response) << answer.message;
    const auto& progress = *answer.response->progress;
    EXPECT_EQ(progress.status, ProcessStatus::Finished);
    // The JSON method fills usersJson with one text per user and leaves the typed list present but
    // empty.
    EXPECT_TRUE(progress.users->empty());
    ASSERT_EQ(progress.usersJson->size(), 1u);
    const auto json = nlohmann::json::parse(progress.usersJson->front());
    EXPECT_EQ(json["id"], "U5");
    ASSERT_EQ(json["events"].size(), 1u) << "only the user's own events";
    EXPECT_EQ(json["events"][0]["name"], "match_won");

    // An unknown method number is refused, not treated as some default method.
    request.method = static_cast<ExportMethod>(7);
    EXPECT_EQ(Ask<AdminExportUsersResponse>(*admin, request).code, 400);
}

TEST_F(AdminExportTest, EventsAreQueriedCountedAndDeleted) {
    UserEventLog log(db);
    const std::vector<std::tuple<const char*, const char*, std::int64_t>> rows{
        {"U1", "login", 100}, {"U1", "match_won", 200}, {"U2", "login", 300}};
    std::vector<std::string> ids;
    for (const auto& [user, name, utc] : rows) {
        Shared::Models::UserEvent event;
        event.userId = user;
        event.name = name;
        event.utc = utc;
        // The ids are given out by the log when it appends, so they are kept for comparison with
        // the answers.
        ids.push_back(log.Append(event).id.value_or(""));
    }
    AdminGetUserEventsRequest get;
    get.filter = R"(name = "login")";
    get.sort = "utc desc";
    const auto got = Ask<AdminGetUserEventsResponse>(*admin, get);
    ASSERT_TRUE(got.response) << got.message;
    ASSERT_EQ(got.response->userEvents->size(), 2u);
    // Two events are named "login", at 100 and 300; descending order puts the one at 300, the
    // third row, first.
    EXPECT_EQ(*got.response->userEvents->at(0).id, ids[2]);

    // User fields are not event fields; a broken text is no filter either.
    for (const char* bad : {R"(trophies > 1)", R"(name = )", R"(utc > "text")"}) {
        SCOPED_TRACE(bad);
        // The three texts fail for different reasons: a field that only users have, a missing
        // value, and a text compared with an integer field. Reading, counting and deleting must
        // all refuse them.
        get.filter = bad;
        EXPECT_EQ(Ask<AdminGetUserEventsResponse>(*admin, get).code, 400);
        AdminCountUserEventsRequest count;
        count.filter = bad;
        EXPECT_EQ(Ask<AdminCountUserEventsResponse>(*admin, count).code, 400);
        AdminDeleteUserEventsRequest deletion;
        deletion.filter = bad;
        EXPECT_EQ(Ask<AdminDeleteUserEventsResponse>(*admin, deletion).code, 400);
    }
    EXPECT_EQ(log.Count(), 3) << "a refused deletion deletes nothing";

    AdminDeleteUserEventsRequest deletion;
    // An empty filter matches everything, so deleting insists on one; the count further down runs
    // without a filter and takes in all events.
    EXPECT_EQ(Ask<AdminDeleteUserEventsResponse>(*admin, deletion).code, 400) << "no filter, no deletion";
    // Of the two events of U1 only the one at 100 is below 150, which leaves those at 200 and 300.
    deletion.filter = R"(userId = "U1" and utc < 150)";
    const auto deleted = Ask<AdminDeleteUserEventsResponse>(*admin, deletion);
    ASSERT_TRUE(deleted.response);
    EXPECT_EQ(deleted.response->deletedCount, 1);

    AdminCountUserEventsRequest count;
    EXPECT_EQ(Ask<AdminCountUserEventsResponse>(*admin, count).response->count, 2);

    AdminExportUserEventsRequest exportEvents;
    // Both remaining events fit into one batch of five, so the very first answer is already
    // finished.
    exportEvents.batchSize = 5;
    const auto exported = Ask<AdminExportUserEventsResponse>(*admin, exportEvents);
    ASSERT_TRUE(exported.response);
    EXPECT_EQ(exported.response->progress->events->size(), 2u);
    EXPECT_EQ(exported.response->progress->status, ProcessStatus::Finished);
}

TEST_F(AdminExportTest, SegmentsAreFiltersThatUpdatesApply) {
    AdminSetUserSegmentsRequest set;
    // "rich" fits U4 and U5 with 4 and 5 coins, while "top" fits only U5, as the 40 trophies of U4
    // are not more than 40.
    set.data = std::map<std::string, std::string>{{"rich", "currency.CO >= 4"}, {"top", "trophies > 40"}};
    const auto created = Ask<AdminSetUserSegmentsResponse>(*admin, set);
    ASSERT_TRUE(created.response) << created.message;
    EXPECT_EQ(created.response->created, 2);

    // "XX" is none of the currencies in the field table, so the segment is refused when it is set,
    // not later when an update applies it.
    set.data = std::map<std::string, std::string>{{"broken", "currency.XX > 1"}};
    EXPECT_EQ(Ask<AdminSetUserSegmentsResponse>(*admin, set).code, 400);

    // U5 is playing and left alone.
    Tool& phone = Connect();
    // The session is opened directly on the host, without a sign-in, which is enough for U5 to
    // count as online.
    host.GetSessions().Open({phone.connection, "U5", "", {}, now});
    AdminUpdateUserSegmentsRequest update;
    update.skipOnlineUsers = true;
    update.logUserEvents = true;
    const auto updated = Ask<AdminUpdateUserSegmentsResponse>(*admin, update);
    ASSERT_TRUE(updated.response) << updated.message;
    const auto& progress = *updated.response->progress;
    // Skipped users are part of the processed ones. U1 to U3 fit no segment and so count as
    // neither skipped nor updated.
    EXPECT_EQ(progress.processedCount, 5);
    EXPECT_EQ(progress.skippedCount, 1);
    EXPECT_EQ(progress.updatedCount, 1) << "only U4 joins a segment";
    EXPECT_EQ(progress.status, ProcessStatus::Finished);

    AdminCountUsersRequest count;
    count.filter = R"(segment = "rich" and segment = "top")";
    // Only U5 could be in both segments, and it was skipped; U4 alone is in "rich".
    EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, count).response->count, 0);
    count.filter = R"(segment = "rich")";
    EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, count).response->count, 1);
    AdminCountUserEventsRequest events;
    events.filter = R"(name = "admin_segments_updated" and userId = "U4")";
    EXPECT_EQ(Ask<AdminCountUserEventsResponse>(*admin, events).response->count, 1);

    struct Change {
        std::map<std::string, std::string> data;
        std::int32_t created, modified, deleted;
    };
    // The steps build on each other: a different filter for "top" counts as modified, the same one
    // again as nothing, then "rich" is deleted, and a second attempt finds nothing to delete.
    const std::vector<Change> changes{
        {{{"top", "trophies > 45"}}, 0, 1, 0},
        {{{"top", "trophies > 45"}}, 0, 0, 0},
        {{{"rich", ""}}, 0, 0, 1},
        {{{"rich", ""}}, 0, 0, 0},
    };
    for (const Change& change : changes) {
        set.data = change.data;
        const auto answer = Ask<AdminSetUserSegmentsResponse>(*admin, set);
        ASSERT_TRUE(answer.response) << answer.message;
        EXPECT_EQ(answer.response->created, change.created);
        EXPECT_EQ(answer.response->modified, change.modified);
        EXPECT_EQ(answer.response->deleted, change.deleted);
    }
    count.filter = R"(segment = "rich")";
    // U4 was counted here before, so deleting a segment also ends its memberships.
    EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, count).response->count, 0) << "removed with its segment";

    AdminGetUserSegmentsRequest get;
    get.keys = std::vector<std::string>{"top"};
    const auto segments = Ask<AdminGetUserSegmentsResponse>(*admin, get);
    ASSERT_TRUE(segments.response);
    // "top" holds its changed filter, as the later requests naming only "rich" did not touch it.
    EXPECT_EQ(*segments.response->data, (std::map<std::string, std::string>{{"top", "trophies > 45"}}));
}

} // namespace
} // namespace Lumio::Backend::Admin::Testing
