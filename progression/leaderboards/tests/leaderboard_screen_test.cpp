// The board screen's rules without its widgets: the pages a tab asks for, which entries get rows and what
// the pinned row and ribbon show, and the player's own description posted once per change.
#include "LeaderboardFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "lumio/client/Leaderboards.h"
#include "progression/leaderboards/BoardRequest.h"
#include "progression/leaderboards/LeaderboardPaging.h"
#include "progression/leaderboards/LeaderboardRows.h"
#include "progression/leaderboards/PlayerDescription.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::CountryCode;
using Lumio::Shared::Queries::LeaderboardDescription;
using Lumio::Shared::Queries::LeaderboardEntry;

// Exercises the board screen's logic with plain values instead of widgets. LeaderboardPaging turns
// a page number into a rank range, and BoardRequest puts that range, or the friends' ids, into a
// request whose key decides which cache entry it shares. LeaderboardRows::Build turns the answer
// into rows, a pinned player and a ribbon text, with a fallback entry like the one
// PlayerDescription keeps. The PlayerDescription test needs its calls in order, since each Update
// depends on what was posted, refused or saved before it.
TEST(LeaderboardPagingTest, DefaultPagesAndTheirLimits) {
    LeaderboardPaging paging;
    struct Case {
        std::int32_t page;
        std::int32_t from, to;
        bool next, prev;
    };
    // Page p starts at p * 201 and ends 200 later, both ends included, so neighbouring pages
    // neither overlap nor leave a gap: page 2 is 402..602. Page 3 is the last one offered,
    // whatever the board's size.
    for (const Case& c : {Case{0, 0, 200, true, false}, Case{1, 201, 401, true, true},
                          Case{2, 402, 602, true, true}, Case{3, 603, 803, false, true}}) {
        paging.currentPage = c.page;
        EXPECT_EQ(paging.PageRange().min, c.from) << c.page;
        EXPECT_EQ(paging.PageRange().max, c.to) << c.page;
        // nullopt stands for a player count not known yet. The page limit alone then decides, so
        // pages 0 to 2 offer a next page.
        EXPECT_EQ(paging.IsThereANextPage(std::nullopt), c.next) << c.page;
        EXPECT_EQ(paging.IsThereAPrevPage(), c.prev) << c.page;
    }
    // 300 players: page 1 (201..401) holds some of them, page 2 none.
    paging.currentPage = 0;
    EXPECT_TRUE(paging.IsThereANextPage(300u));
    paging.currentPage = 1;
    EXPECT_FALSE(paging.IsThereANextPage(300u));
    paging.currentPage = 0;
    EXPECT_FALSE(paging.IsThereANextPage(0u)) << "an empty board has no second page";
}

TEST(BoardRequestTest, PagesFriendsOnlyAndTheCache) {
    // The last two values are the paging switch and the cache age in seconds. The checks on MaxAge
    // and the change of enablePagination below rely on them.
    BoardRequest tab{"global", "main", 0, Lumio::Shared::Queries::LeaderboardOrder::Descending, true, 15.0f};
    LeaderboardPaging paging;
    paging.currentPage = 1;
    // F1 is passed although friends-only is off, to show that the friend list is then ignored and
    // the player alone is searched for.
    const auto paged = tab.Build(paging, "P1", false, {"F1"});
    EXPECT_EQ(paged.fromRank, 201);
    EXPECT_EQ(paged.toRank, 401);
    EXPECT_EQ(*paged.searchIds, std::set<std::string>{"P1"});
    EXPECT_EQ(paged.descriptionFields->size(), 5u);
    const auto friends = tab.Build(paging, "P1", true, {"F1", "F2"});
    // The range 1..0 holds no rank, so the board returns no page of its own and the rows come from
    // the searched ids. The current page, still 1 here, must not leak into the request.
    EXPECT_EQ(friends.fromRank, 1);
    EXPECT_EQ(friends.toRank, 0);
    EXPECT_EQ(*friends.searchIds, (std::set<std::string>{"F1", "F2", "P1"}));
    tab.enablePagination = false;
    // currentPage is still 1, so a range taken from it would start at 201. Starting at 0 shows
    // that the switch overrides the page.
    EXPECT_EQ(tab.Build(paging, "P1", false, {}).fromRank, 0) << "without paging the first page only";
    EXPECT_EQ(tab.MaxAge(false), 15.0f);
    EXPECT_EQ(tab.MaxAge(true), 0.0f) << "switching friends-only refetches past the cache";
    // Requests for the same page built apart share a cache entry; another page does not.
    EXPECT_EQ(LeaderboardClient::KeyOf(tab.Build(paging, "P1", false, {})),
              LeaderboardClient::KeyOf(tab.Build(paging, "P1", false, {})));
    // Paging has to be on again before the keys are compared. With it off both requests would ask
    // for the first page and their keys would match.
    tab.enablePagination = true;
    LeaderboardPaging first;
    EXPECT_NE(LeaderboardClient::KeyOf(tab.Build(paging, "P1", false, {})),
              LeaderboardClient::KeyOf(tab.Build(first, "P1", false, {})));
}

// Builds an entry whose score falls as the rank number grows: rank 7 scores 993. An unranked entry
// has no score. With described false the description is present but empty, which is the state that
// costs an entry its row.
LeaderboardEntry Entry(const std::string& id, std::optional<std::int32_t> rank, bool described = true) {
    LeaderboardEntry entry;
    entry.entityId = id;
    entry.rank = rank;
    entry.score = rank ? 1000.0f - static_cast<float>(*rank) : std::optional<float>();
    // The optional must hold a map before the insert below reaches through it; dereferencing an
    // empty optional is undefined.
    entry.desctiption = LeaderboardDescription{};
    if (described) {
        entry.desctiption->insert_or_assign("n",
                                            Lumio::Client::Modules::Leaderboards::EncodeString(id).Value());
    }
    return entry;
}

// Reduces the rows to their ids so that one comparison covers both membership and order. It
// dereferences entityId unchecked, so the entries given to Build need an id.
std::vector<std::string> Ids(const LeaderboardRows& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows.rows) {
        ids.push_back(*row.entityId);
    }
    return ids;
}

TEST(LeaderboardRowsTest, OneRowPerEntityThePlayerPinnedAndTheRibbon) {
    // Takes the pinned place when the search result has no usable entry for the player. It has no
    // rank, which is why those cases expect none and a ribbon of "---".
    const LeaderboardEntry fallback = Entry("P1", std::nullopt);
    struct Case {
        const char* name;
        std::vector<LeaderboardEntry> entries;
        // nullopt and an empty list differ: without a search result the entries stay in the order
        // the board sent them, while a result is merged in and the rows follow rank.
        std::optional<std::vector<LeaderboardEntry>> search;
        std::uint32_t total;
        std::vector<std::string> rows;
        std::optional<std::int32_t> playerRank;
        std::string ribbon;
    };
    // The ribbon is the zero-based rank divided by the player count, in percent, with fewer
    // decimals as it grows: 7 of 300 is 2.333 and reads %2.33, 100 of 700 is 14.286 and reads
    // %14.3, 300 of 700 is 42.857 and reads %43. With no players there is nothing to divide by, so
    // even rank 0 reads "---". An unranked friend still gets a row at the end, but the unranked
    // player gets none.
    const std::vector<Case> cases{
        {"without the player",
         {Entry("A", 0), Entry("B", 1)},
         std::vector<LeaderboardEntry>{},
         300,
         {"A", "B"},
         std::nullopt,
         "---"},
        {"first place",
         {Entry("P1", 0), Entry("B", 1)},
         std::vector<LeaderboardEntry>{Entry("P1", 0)},
         300,
         {"P1", "B"},
         0,
         "%0"},
        {"rank 7 of 300",
         {Entry("A", 0)},
         std::vector<LeaderboardEntry>{Entry("P1", 7)},
         300,
         {"A", "P1"},
         7,
         "%2.33"},
        {"rank 100 of 700", {}, std::vector<LeaderboardEntry>{Entry("P1", 100)}, 700, {"P1"}, 100, "%14.3"},
        {"rank 300 of 700", {}, std::vector<LeaderboardEntry>{Entry("P1", 300)}, 700, {"P1"}, 300, "%43"},
        {"the player unranked",
         {Entry("A", 0)},
         std::vector<LeaderboardEntry>{Entry("P1", std::nullopt)},
         300,
         {"A"},
         std::nullopt,
         "---"},
        {"an empty description",
         {Entry("A", 0, false), Entry("B", 1)},
         std::vector<LeaderboardEntry>{Entry("P1", 3, false)},
         300,
         {"B"},
         std::nullopt,
         "---"},
        {"friends by rank, unranked last",
         {},
         std::vector<LeaderboardEntry>{Entry("F1", std::nullopt), Entry("P1", 9), Entry("F2", 2)},
         300,
         {"F2", "P1", "F1"},
         9,
         "%3"},
        {"no search result keeps the board's order",
         {Entry("B", 1), Entry("A", 0)},
         std::nullopt,
         300,
         {"B", "A"},
         std::nullopt,
         "---"},
        {"a ranked player on an empty board",
         {},
         std::vector<LeaderboardEntry>{Entry("P1", 0)},
         0,
         {"P1"},
         0,
         "---"},
    };
    for (const Case& c : cases) {
        Lumio::Shared::Queries::GetLeaderboardResponse board;
        board.entries = c.entries;
        board.searchResult = c.search;
        board.totalPlayerCount = c.total;
        // "P1" tells Build which entry is the player's. In the first place case that id comes in
        // both the entries and the search result and must still give one row.
        const auto rows = LeaderboardRows::Build(board, "P1", fallback);
        EXPECT_EQ(Ids(rows), c.rows) << c.name;
        EXPECT_EQ(rows.player.rank, c.playerRank) << c.name;
        EXPECT_EQ(rows.ribbon, c.ribbon) << c.name;
    }
}

class PlayerDescriptionTest : public LeaderboardFixture {
protected:
    // Walks the description for the key and decodes its value. A missing key gives "(none)", so
    // the comparison fails with a readable text instead of reading a value that is not there.
    std::string Text(const LeaderboardDescription& description, const std::string& key) {
        for (const auto& [k, v] : description) {
            if (k == key) {
                return Lumio::Client::Modules::Leaderboards::DecodeString(v).Value();
            }
        }
        return "(none)";
    }
};

TEST_F(PlayerDescriptionTest, PostedOncePerChangeAcrossRunsAndAgainAfterAFailure) {
    {
        // This object dies at the end of the block, as it would when the game closes. What the
        // later object knows about earlier posts must come from the saved preferences.
        PlayerDescription description(transport);
        description.Update("P1", "Anna", "cos_panda_02", CountryCode::DE);
        ASSERT_EQ(transport->descriptions.size(), 1u);
        // A reference into the transport's list, so it is read before a later Update adds another
        // post to that list.
        const auto& posted = transport->descriptions[0].second;
        std::vector<std::string> keys;
        for (const auto& [key, value] : posted) {
            keys.push_back(key);
        }
        // The order is checked too, and it is not alphabetical. Name and avatar each go out under
        // a short and a long key.
        EXPECT_EQ(keys, (std::vector<std::string>{"n", "name", "a", "avatar", "cc"}));
        EXPECT_EQ(Text(posted, "cc"), "de");
        EXPECT_EQ(*description.entry.entityId, "P1");
        // The kept entry has an id but no rank, as the fallback for the pinned row needs.
        EXPECT_FALSE(description.entry.rank.has_value());
        description.Update("P1", "Anna", "cos_panda_02", CountryCode::DE);
        EXPECT_EQ(transport->descriptions.size(), 1u) << "not again while the first is in flight";

        // Each recorded answer is a pair: first reports success, second failure. The refusal must
        // clear the in-flight mark, or the same description would be held back for good.
        transport->descriptionAnswers[0].second(); // refused
        description.Update("P1", "Anna", "cos_panda_02", CountryCode::DE);
        ASSERT_EQ(transport->descriptions.size(), 2u) << "a failed post is sent again";
        // Success is what makes the description count as posted. From here an identical Update
        // stays silent.
        transport->descriptionAnswers[1].first();
        description.Update("P1", "Anna", "cos_panda_02", CountryCode::DE);
        EXPECT_EQ(transport->descriptions.size(), 2u);
    }
    // A later run with the same description posts nothing; a new avatar posts, keeping the old name.
    Engine::PlayerPrefs::Save();
    PlayerDescription later(transport);
    // Sends nothing, but gives this object the name that the next call falls back on.
    later.Update("P1", "Anna", "cos_panda_02", CountryCode::DE);
    EXPECT_EQ(transport->descriptions.size(), 2u);
    later.Update("P1", "", "h_zip", CountryCode::Unknown);
    ASSERT_EQ(transport->descriptions.size(), 3u);
    EXPECT_EQ(Text(transport->descriptions[2].second, "n"), "Anna") << "an empty name keeps the old one";
    EXPECT_EQ(Text(transport->descriptions[2].second, "a"), "h_zip");
    // The fallback covers the name alone. An unknown country is posted as such and replaces the
    // earlier "de".
    EXPECT_EQ(Text(transport->descriptions[2].second, "cc"), "unknown");
}

// The order of preference differs from the order of the parameters: the hero is the second
// argument but the last choice. With all three missing the result is an empty string.
TEST(PlayerAvatarTest, AddressThenCostumeThenHero) {
    EXPECT_EQ(PlayerDescription::AvatarOf("https://pics/a.png", "h_zip", "cos_zip_1"), "https://pics/a.png");
    EXPECT_EQ(PlayerDescription::AvatarOf("", "h_zip", "cos_zip_1"), "cos_zip_1");
    EXPECT_EQ(PlayerDescription::AvatarOf("", "h_zip", ""), "h_zip");
    EXPECT_EQ(PlayerDescription::AvatarOf("", std::nullopt, ""), "");
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
