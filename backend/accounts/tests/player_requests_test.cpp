/*
 * Sends player requests through a signed-in client and checks both the answer and what the backend
 * keeps afterwards. The fixture signs one participant in as ME, and the tests ask from that
 * session. Calls that answer through callbacks are pumped until a reply has come in, while Execute
 * returns the answer and can report an error code. Stored state is read back with Rows,
 * UserEventLog or Player, so a refused request can also be shown to have left nothing behind.
 */
#include "backend/accounts/ShortStrings.h"
#include "backend/accounts/tests/AccountsFixture.h"
#include "backend/core/UserEventLog.h"

namespace Lumio::Backend::Accounts::Testing {
namespace {

class PlayerRequestsTest : public AccountsTest {
protected:
    PlayerRequestsTest() {
        me = AddParticipant();
        SignInDirectly(*me.client, "ME");
    }

    // One of the two callbacks fills answer or error, and pumping stops at whichever comes first.
    // A refusal returns std::nullopt, and code, if given, receives the error code, or 0 when there
    // was none.
    std::optional<std::string> Shorten(const std::string& text, std::int32_t length,
                                       std::optional<std::string> table = std::nullopt,
                                       std::int32_t* code = nullptr) {
        std::optional<std::string> answer;
        std::optional<std::int32_t> error;
        me.client->client.ShortenString.Shorten(
            text, length, std::move(table), [&](const std::string& shortText) { answer = shortText; },
            [&](const ShortenStringRequest&, const ErrorResponse& failure) { error = failure.code; });
        EXPECT_TRUE(PumpUntil([&] { return answer || error; }));
        if (code != nullptr) {
            *code = error.value_or(0);
        }
        return answer;
    }

    // Works as Shorten does, in the other direction: an empty result with code 404 means that the
    // table does not know the short text.
    std::optional<std::string> Unshorten(const std::string& text,
                                         std::optional<std::string> table = std::nullopt,
                                         std::int32_t* code = nullptr) {
        std::optional<std::string> answer;
        std::optional<std::int32_t> error;
        me.client->client.ShortenString.Unshorten(
            text, std::move(table), [&](const std::string& longText) { answer = longText; },
            [&](const UnshortenStringRequest&, const ErrorResponse& failure) { error = failure.code; });
        EXPECT_TRUE(PumpUntil([&] { return answer || error; }));
        if (code != nullptr) {
            *code = error.value_or(0);
        }
        return answer;
    }

    // The query must yield a row with a number in its first column, as COUNT(*) does even when
    // nothing matches. The number is copied out before Reset, which leaves the prepared statement
    // ready for another run.
    std::int64_t Rows(const char* sql) {
        Statement& count = db.Prepare(sql);
        count.Step();
        const std::int64_t n = count.Int64(0);
        count.Reset();
        return n;
    }

    Participant me;
};

TEST_F(PlayerRequestsTest, ShortTextsRoundTripAndStayStable) {
    const auto code = Shorten("0123456789ABCDEF", 6);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->size(), 6u);
    EXPECT_EQ(code->find_first_not_of(ShortStrings::kAlphabet), std::string::npos);
    // Asking again for the same text and length must give the code already handed out, not a
    // second one.
    EXPECT_EQ(Shorten("0123456789ABCDEF", 6), code);
    EXPECT_NE(Shorten("FEDCBA9876543210", 6), code);

    EXPECT_EQ(Unshorten(*code), "0123456789ABCDEF");
    // Codes can be typed in either case, so the lowered code must still find the text.
    std::string lower = *code;
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold; hence the step through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(Unshorten(lower), "0123456789ABCDEF");

    // Tables are apart.
    std::int32_t error = 0;
    // The code was made without a table name, so the "invites" table must not find it.
    EXPECT_FALSE(Unshorten(*code, "invites", &error));
    EXPECT_EQ(error, 404);
    // The same text can be shortened once more in another table, and that code resolves there.
    const auto other = Shorten("0123456789ABCDEF", 6, "invites");
    ASSERT_TRUE(other);
    EXPECT_EQ(Unshorten(*other, "invites"), "0123456789ABCDEF");
}

TEST_F(PlayerRequestsTest, ShortTextRequestsOutsideTheLimitsAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t length;
        std::optional<std::string> table;
    };
    // Each row breaks a single limit and keeps to the others, so its 400 can only be put down to
    // the limit it names.
    const Case cases[] = {
        {"length zero", "ME", 0, std::nullopt},
        {"length below three", "ME", 2, std::nullopt},
        {"length above the digest", "ME", 33, std::nullopt},
        {"negative length", "ME", -6, std::nullopt},
        {"empty text", "", 6, std::nullopt},
        {"huge text", std::string(5000, 'x'), 6, std::nullopt},
        {"empty table name", "ME", 6, std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t error = 0;
        EXPECT_FALSE(Shorten(c.text, c.length, c.table, &error));
        EXPECT_EQ(error, 400);
    }
    // Counted after all the refusals: not one of them may have written a row before it was turned
    // down.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM short_strings"), 0);
    std::int32_t error = 0;
    // A code that nobody was given is answered as not found, 404, unlike the malformed requests
    // above with their 400.
    EXPECT_FALSE(Unshorten("ZZZZZZ", std::nullopt, &error));
    EXPECT_EQ(error, 404);
}

TEST_F(PlayerRequestsTest, SessionQueriesAnswerInTheOrderAsked) {
    Participant online = AddParticipant();
    SignInDirectly(*online.client, "ONLINE");
    Participant gone = AddParticipant();
    SignInDirectly(*gone.client, "GONE");
    // Taken before the session closes and before the clock moves on, so the time of leaving can be
    // told from the time of asking.
    const std::int64_t leftAt = now;
    host.GetSessions().Close(gone.client->connection);
    now += 5000;

    // One user who is connected, one who has left and one who was never there; the answers are
    // matched to them by position.
    const std::vector<std::string> asked{"ONLINE", "GONE", "NEVER"};
    std::optional<GetUserSessionsResponse> states;
    std::optional<GetLastUserSessionsResponse> times;
    me.client->client.Sessions.GetUserSessions(asked, [&](const GetUserSessionsResponse& r) { states = r; });
    me.client->client.Sessions.GetLastUserSessions(asked,
                                                   [&](const GetLastUserSessionsResponse& r) { times = r; });
    // Both requests are under way at once, so the wait has to cover both answers.
    ASSERT_TRUE(PumpUntil([&] { return states && times; }));
    EXPECT_EQ(states->userIds, asked);
    // A user who was never there reads as LoggedOut, just like one who left; only the timestamps
    // below tell the two apart.
    EXPECT_EQ(states->userSessions, (std::vector<Shared::SessionState>{Shared::SessionState::LoggedIn,
                                                                       Shared::SessionState::LoggedOut,
                                                                       Shared::SessionState::LoggedOut}));
    EXPECT_EQ(times->userIds, asked);
    // With GONE leaving at T, the answer is T + 5000 for the user still online, T for GONE and 0
    // for NEVER.
    EXPECT_EQ(times->lastActiveTimestamps, (std::vector<std::int64_t>{now, leftAt, 0}));
}

TEST_F(PlayerRequestsTest, TheReferrerIsSetOnceAndNeverToOneself) {
    // Both possible referrers are saved up front, since an id without a player record is answered
    // with 404.
    PlayerRecord first;
    first.account.id = "FIRST";
    host.Players().Save(first);
    PlayerRecord second;
    second.account.id = "SECOND";
    host.Players().Save(second);

    struct Case {
        const char* name;
        std::string referrer;
        std::int32_t code;
        // What ME has stored after the row, which for a refused or late request is not the
        // referrer that was sent.
        const char* stored;
    };
    // The order matters: ME keeps its referrer from row to row, so the refusals come before the
    // first success, and the last row needs that success to have happened. The late request is
    // answered without an error, yet FIRST stays.
    const Case cases[] = {
        {"missing", "", 400, ""},
        {"oneself", "ME", 400, ""},
        {"unknown user", "NOBODY", 404, ""},
        {"first referrer", "FIRST", 0, "FIRST"},
        {"a later one changes nothing", "SECOND", 0, "FIRST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetReferrerRequest request;
        request.referrerUserId = c.referrer;
        std::int32_t code = 0;
        Execute<OkResponse>(me.client->client.Data.SetReferrer, request, &code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Player("ME").data.playerInfo.referrerUserId, c.stored);
    }
    // The link is kept on both sides: FIRST lists ME once, and SECOND, whose request came too
    // late, lists nobody.
    EXPECT_EQ(Player("FIRST").data.playerInfo.referredUsers, std::vector<std::string>{"ME"});
    EXPECT_TRUE(Player("SECOND").data.playerInfo.referredUsers.empty());
}

TEST_F(PlayerRequestsTest, ReportsAndEventsAreStoredWithoutOutsideTokens) {
    ReportGooglePlayInstallReferrerRequest referrer;
    referrer.referrer = "utm_source=friend";
    referrer.installBeginTimestampSeconds = 1700000000;
    ASSERT_TRUE(Execute<OkResponse>(me.client->client.Attribution.ReportGooglePlayInstallReferrer, referrer));
    // The user, the text and the install time are all in the condition, so a single wrong column
    // would make the count 0.
    EXPECT_EQ(
        Rows("SELECT COUNT(*) FROM install_referrers WHERE user_id = 'ME' AND referrer = 'utm_source=friend'"
             " AND install_begin_s = 1700000000"),
        1);

    ReportAppleAdServicesAttributionTokenRequest token;
    token.token = "apple-secret-token";
    ASSERT_TRUE(
        Execute<OkResponse>(me.client->client.Attribution.ReportAppleAdServicesAttributionToken, token));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM attribution_tokens WHERE user_id = 'ME'"), 1);
    // The wildcards on both sides find the token anywhere within the column. One row exists by the
    // check above, so 0 here means that its digest does not contain the token text.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM attribution_tokens WHERE token_digest LIKE '%apple-secret-token%'"),
              0);

    LogUserEventRequest event;
    event.name = "store_item_purchase";
    LogUserEventRequest::Parameters parameters;
    parameters.insert_or_assign("item", Utility::Json("sword"));
    parameters.insert_or_assign("price", Utility::Json(1.5));
    event.parameters = parameters;
    ASSERT_TRUE(Execute<OkResponse>(me.client->client.Events.Log, event));
    // Into the backend's one event log, as the administration reads it.
    const auto logged = UserEventLog(db).OfUser("ME");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "store_item_purchase");
    // The request carries no time of its own; the event is stamped with the backend's clock.
    EXPECT_EQ(logged[0].utc, now);
    ASSERT_TRUE(logged[0].parameters);
    EXPECT_EQ(logged[0].parameters->size(), 2u);
    // Values keep their JSON type on the way into the log and back: the item is still a string and
    // the price still a number.
    EXPECT_EQ(logged[0].parameters->at("item").Token(), Utility::Json("sword"));
    EXPECT_EQ(logged[0].parameters->at("price").Token(), Utility::Json(1.5));

    std::int32_t code = 0;
    // A default-built request has no name set, and that is answered with 400.
    EXPECT_FALSE(Execute<OkResponse>(me.client->client.Events.Log, LogUserEventRequest{}, &code));
    EXPECT_EQ(code, 400);
    EXPECT_EQ(UserEventLog(db).Count(), 1) << "a refused event is not kept";
}

TEST_F(PlayerRequestsTest, AnEventWithATextThatIsNotUtf8IsRefusedAndNotKept) {
    LogUserEventRequest invalid;
    // C0 80 spells U+0000 in two bytes, while UTF-8 allows only the shortest form, a single zero
    // byte.
    invalid.name = "bad\xC0\x80name"; // an overlong form
    std::int32_t code = 0;
    EXPECT_FALSE(Execute<OkResponse>(me.client->client.Events.Log, invalid, &code));
    EXPECT_EQ(code, 400);
    EXPECT_EQ(UserEventLog(db).Count(), 0);

    LogUserEventRequest valid;
    // C3 A9 is the proper two-byte form of U+00E9, so bytes above 0x7F are not refused as such,
    // and they come back unchanged.
    valid.name = "caf\xC3\xA9";
    ASSERT_TRUE(Execute<OkResponse>(me.client->client.Events.Log, valid));
    const auto logged = UserEventLog(db).OfUser("ME");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "caf\xC3\xA9");
}

} // namespace
} // namespace Lumio::Backend::Accounts::Testing
