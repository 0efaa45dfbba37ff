/*
 * Drives the administration's user queries as a signed-in tool would: filter, sort, paging and
 * projection texts go out as requests, and the answers are compared with expected player ids or
 * errors. The fixture constructor stores three players with known trophies and currency, then
 * signs the administrator in, so the expected ids follow from those few numbers. Accepted filters
 * run through both the get and the count request, which have to agree. Refused texts have to come
 * back with code 400 and leave the stored players as they were.
 */
#include "AdminFixture.h"

namespace Lumio::Backend::Admin::Testing {
namespace {

// Stored as a player's name and later quoted inside a filter. It holds a single quote, a semicolon
// and a comment mark, but no double quote, so it can stand between a filter's double quotes
// without escaping.
constexpr char kInjection[] = "x'; DROP TABLE players; --";

class AdminQueryTest : public AdminFixture {
protected:
    AdminQueryTest() {
        AddPlayer("A", "Alice", 100, 50);
        AddPlayer("B", "Bob", 20, 5);
        PlayerRecord& banned = AddPlayer("C", kInjection, 60, 0);
        // The ban began a second ago and lasts another minute, so it is in force at now and C is
        // the one player that "banned = true" selects. The record was added without the ban, hence
        // the Save that follows.
        banned.data.banRecords.push_back({now - 1000, now + 60'000, "cheating"});
        host.Players().Save(banned);
        admin = &Admin();
    }

    // A refused request gives the same empty list as a filter that matches nobody, so callers
    // check answer.response first. A user without an id shows up as "?" instead of being skipped.
    std::vector<std::string> Ids(const Answer<AdminGetUsersResponse>& answer) {
        std::vector<std::string> ids;
        if (answer.response) {
            for (const UserExport& user : *answer.response->users) {
                ids.push_back(user.id.value_or("?"));
            }
        }
        return ids;
    }

    // Passing nullopt leaves the field unset, which is not the same request as an empty text. With
    // skip and limit at 0 the whole match comes back, as the sort cases that list all three
    // players show.
    Answer<AdminGetUsersResponse> Get(std::optional<std::string> filter, std::optional<std::string> sort = {},
                                      std::int32_t skip = 0, std::int32_t limit = 0) {
        AdminGetUsersRequest request;
        request.filter = std::move(filter);
        request.sort = std::move(sort);
        request.skip = skip;
        request.limit = limit;
        return Ask<AdminGetUsersResponse>(*admin, request);
    }

    Tool* admin = nullptr;
};

TEST_F(AdminQueryTest, FiltersSelectTheirUsers) {
    struct Case {
        std::string filter;
        std::vector<std::string> ids;
    };
    // "and" binds tighter than "or". Without parentheses Bob matches by name alone although he has
    // 5 CO, and Alice matches with 100 trophies and 50 CO; with parentheses Bob's 5 fails the ">
    // 10" and Alice is left. C has exactly 60 trophies, which separates ">= 60" from "> 60".
    const std::vector<Case> cases{
        {"", {"A", "B", "C"}},
        {"   ", {"A", "B", "C"}},
        {R"(name = "Alice")", {"A"}},
        {R"(name != "Alice")", {"B", "C"}},
        {"trophies >= 60", {"A", "C"}},
        {"trophies > 60", {"A"}},
        {"trophies <= -1", {}},
        {R"(trophies < 60 and name startswith "B")", {"B"}},
        {R"(name = "Alice" or name = "Bob")", {"A", "B"}},
        {R"(name = "Bob" or trophies > 50 and currency.CO > 10)", {"A", "B"}},
        {R"((name = "Bob" or trophies > 50) and currency.CO > 10)", {"A"}},
        {"banned = true", {"C"}},
        {"NOT (banned = TRUE)", {"A", "B"}},
        {"currency.KT = 0", {"A", "B", "C"}},
        {R"(name contains "'")", {"C"}},
        {R"(name = "say \"hi\"")", {}},
        // Texts are values only, whatever they hold.
        {std::string("name = \"") + kInjection + "\"", {"C"}},
    };
    for (const Case& c : cases) {
        const auto answer = Get(c.filter);
        // This has to stop the test, because several cases expect no ids and a refusal would
        // otherwise look like a correct empty result.
        ASSERT_TRUE(answer.response) << c.filter << ": " << answer.message;
        EXPECT_EQ(Ids(answer), c.ids) << c.filter;
        AdminCountUsersRequest count;
        count.filter = c.filter;
        EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, count).response->count,
                  static_cast<std::int64_t>(c.ids.size()))
            << c.filter;
    }
    EXPECT_TRUE(host.Players().Exists("A")) << "the players table is intact";
}

TEST_F(AdminQueryTest, MalformedOrUnknownTextsAreRefused) {
    struct Case {
        std::string filter;
        std::string error;
    };
    // Each error is a fragment looked for inside the message, so the wording around it may change.
    // Field names are case-sensitive, unlike the keywords, which other cases use as NOT and TRUE.
    const std::vector<Case> cases{
        {R"(password = "x")", "unknown field 'password'"},
        {R"(NAME = "Alice")", "unknown field 'NAME'"},
        {R"(name LIKE "A%")", "unknown operator 'LIKE'"},
        {R"(name ~ "A")", "unexpected character '~'"},
        {R"(name == "A")", "unknown operator '=='"},
        {R"(trophies = "100")", "takes an integer"},
        {"name = Alice", "takes a quoted text"},
        {"banned = 1", "takes true or false"},
        {"trophies contains 1", "does not apply"},
        {R"(name = "Alice" and)", "expected a field name"},
        {R"((name = "Alice")", "expected ')'"},
        {R"(name = "Alice)", "unterminated text"},
        {R"(name = "Alice" "Bob")", "unexpected"},
        {R"(name = "x"; DROP TABLE players)", "unexpected character ';'"},
        {R"(id = "A" or "1" = "1")", "expected a field name"},
        {"trophies > 99999999999999999999", "out of range"},
        {std::string(20, '(') + R"(name = "A")" + std::string(20, ')'), "nested deeper"},
        {[] {
             std::string negated;
             for (int i = 0; i < 20; ++i) negated += "not ";
             return negated + "banned = true";
         }(),
         "nested deeper"},
        {[] {
             std::string many = "trophies = 0";
             // One term plus 64 appended ones makes 65, the first count beyond the limit of 64.
             for (int i = 0; i < 64; ++i) many += " or trophies = 0";
             return many;
         }(),
         "more than 64 terms"},
        {"name = \"" + std::string(kMaxQueryLength, 'a') + "\"", "longer than"},
    };
    for (const Case& c : cases) {
        const auto answer = Get(c.filter);
        EXPECT_EQ(answer.code, 400) << c.filter;
        EXPECT_NE(answer.message.find(c.error), std::string::npos) << c.filter << " -> " << answer.message;
    }
    EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, AdminCountUsersRequest{}).response->count, 3);
}

TEST_F(AdminQueryTest, SortAndPagingOrderTheMatches) {
    struct Case {
        std::string sort;
        std::int32_t skip;
        std::int32_t limit;
        std::vector<std::string> ids;
    };
    // By trophies the order is B (20), C (60), A (100), so skipping one and taking one leaves C.
    // In "banned, trophies" false sorts before true, which puts C last despite having fewer
    // trophies than A. Skipping past the end is a successful, empty answer.
    const std::vector<Case> cases{
        {"", 0, 0, {"A", "B", "C"}},
        {"trophies desc", 0, 0, {"A", "C", "B"}},
        {"banned, trophies", 0, 0, {"B", "A", "C"}},
        {"trophies asc", 1, 1, {"C"}},
        {"id", 5, 0, {}},
    };
    for (const Case& c : cases) {
        const auto answer = Get(std::nullopt, c.sort, c.skip, c.limit);
        ASSERT_TRUE(answer.response) << c.sort << ": " << answer.message;
        EXPECT_EQ(Ids(answer), c.ids) << c.sort;
    }
    // An unknown direction, a field that cannot be sorted by, a negative skip and a negative limit
    // are refused, not ignored or clamped to 0.
    EXPECT_EQ(Get(std::nullopt, "trophies sideways").code, 400);
    EXPECT_EQ(Get(std::nullopt, "segment").code, 400);
    EXPECT_EQ(Get(std::nullopt, std::nullopt, -1).code, 400);
    EXPECT_EQ(Get(std::nullopt, std::nullopt, 0, -5).code, 400);
}

TEST_F(AdminQueryTest, ProjectionChoosesTheParts) {
    AdminGetUsersRequest request;
    request.filter = R"(id = "A")";
    request.projection = "inventory";
    const auto answer = Ask<AdminGetUsersResponse>(*admin, request);
    ASSERT_TRUE(answer.response && answer.response->users->size() == 1);
    const UserExport& user = answer.response->users->front();
    EXPECT_FALSE(user.account);
    EXPECT_FALSE(user.data);
    ASSERT_TRUE(user.inventory);
    EXPECT_EQ(user.inventory->currency.at("CO"), 50);

    // One unknown part refuses the whole request, even though "inventory" beside it is valid.
    request.projection = "inventory, passwords";
    EXPECT_EQ(Ask<AdminGetUsersResponse>(*admin, request).code, 400);
}

} // namespace
} // namespace Lumio::Backend::Admin::Testing
