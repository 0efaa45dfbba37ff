/*
 * Tests how administrators change players: a request carries a map from player id to the parts to
 * write, and the result is read back from the player store. Fetch obtains a player in the export
 * form, a test edits that copy, and Set sends it, which mirrors an administrator's read, change
 * and write. Parts left unset in the export stay as stored, or get starting values when the player
 * is new. All users in one request succeed or fail together.
 */
#include "AdminFixture.h"

namespace Lumio::Backend::Admin::Testing {
namespace {

class AdminUsersTest : public AdminFixture {
protected:
    AdminUsersTest() {
        AddPlayer("A", "Alice", 100, 50);
        AddPlayer("B", "Bob", 20, 5);
        admin = &Admin();
    }

    // The id goes between the filter's quotes unescaped, so it must not contain a double quote. A
    // failed fetch is recorded with EXPECT, since ASSERT cannot be used in a function that returns
    // a value, and an empty export is returned; callers therefore check a part before relying on
    // it.
    UserExport Fetch(const std::string& id) {
        AdminGetUsersRequest request;
        request.filter = "id = \"" + id + "\"";
        const auto answer = Ask<AdminGetUsersResponse>(*admin, request);
        EXPECT_TRUE(answer.response && answer.response->users->size() == 1) << answer.message;
        return answer.response && !answer.response->users->empty() ? answer.response->users->front() : UserExport{};
    }

    // The map key decides which player is written; the id inside the export may be left unset.
    Answer<AdminSetUsersResponse> Set(std::map<std::string, UserExport> users) {
        AdminSetUsersRequest request;
        request.users = std::move(users);
        return Ask<AdminSetUsersResponse>(*admin, request);
    }

    Tool* admin = nullptr;
};

TEST_F(AdminUsersTest, ABanIsStoredInThePlayersData) {
    UserExport alice = Fetch("A");
    ASSERT_TRUE(alice.data);
    // In force from a millisecond ago for another hour (3,600,000 ms), so both IsInForce(now) and
    // the "banned = true" filter must see it.
    alice.data->banRecords.push_back({now - 1, now + 3'600'000, "ban.cheating"});
    const auto answer = Set({{"A", alice}});
    ASSERT_TRUE(answer.response) << answer.message;
    EXPECT_EQ(answer.response->modified, 1);
    EXPECT_EQ(answer.response->created, 0);

    const auto stored = host.Players().Load("A");
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->data.banRecords.size(), 1u);
    EXPECT_TRUE(stored->data.banRecords.front().IsInForce(now));
    EXPECT_EQ(stored->data.banRecords.front().message, "ban.cheating");
    EXPECT_EQ(stored->data.displayName, "Alice") << "the rest of the data is kept";
    EXPECT_EQ(stored->inventory.currency.at("CO"), 50);

    AdminCountUsersRequest count;
    count.filter = "banned = true";
    EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, count).response->count, 1);
}

TEST_F(AdminUsersTest, ABannedPlayerOnlineIsPutOut) {
    Tool& phone = Connect();
    host.GetSessions().Open({phone.connection, "B", "", {}, now});
    UserExport bob;
    // The data part starts from the stored copy, which makes the ban the only difference. Account
    // and inventory are not sent at all.
    bob.data = host.Players().Load("B")->data;
    bob.data->banRecords.push_back({now - 1, now + 1000, ""});
    ASSERT_TRUE(Set({{"B", bob}}).response);
    // The session need not be gone when the answer arrives, so the test pumps until it is.
    EXPECT_TRUE(PumpUntil([&] { return !host.GetSessions().IsOnline("B"); }));
}

TEST_F(AdminUsersTest, CurrencyAdjustmentAndAccountChange) {
    UserExport change;
    // GE is changed in a copy of the stored inventory and the account carries just an email and
    // segments. Data is left out, and the name "Bob" checked below shows that an absent part is
    // not cleared.
    change.inventory = host.Players().Load("B")->inventory;
    change.inventory->currency["GE"] = 250;
    UserAccountExport account;
    account.email = "bob@example.test";
    account.segments = std::set<std::string>{"testers"};
    change.account = account;
    ASSERT_TRUE(Set({{"B", change}}).response);

    const auto stored = host.Players().Load("B");
    EXPECT_EQ(stored->inventory.currency.at("GE"), 250);
    EXPECT_EQ(stored->account.email, "bob@example.test");
    EXPECT_EQ(stored->data.displayName, "Bob");
    const UserExport fetched = Fetch("B");
    ASSERT_TRUE(fetched.account);
    EXPECT_EQ(*fetched.account->segments, std::set<std::string>{"testers"});
    EXPECT_FALSE(fetched.account->facebookToken) << "tokens are never exported";
}

TEST_F(AdminUsersTest, AnUnknownIdCreatesThePlayer) {
    UserExport fresh;
    fresh.data.emplace();
    fresh.data->displayName = "Carol";
    // NEW1 is sent with data alone, so its inventory has to come from the content's new-player
    // inventory, which the last check compares.
    const auto answer = Set({{"NEW1", fresh}});
    ASSERT_TRUE(answer.response) << answer.message;
    EXPECT_EQ(answer.response->created, 1);
    const auto stored = host.Players().Load("NEW1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data.displayName, "Carol");
    EXPECT_EQ(stored->inventory.currency, host.GetContent().newPlayerInventory.currency);
}

TEST_F(AdminUsersTest, BadWritesChangeNothing) {
    struct Case {
        const char* name;
        std::string id;
        std::function<void(UserExport&)> spoil;
    };
    // The id is the map key to write under and spoil damages an otherwise acceptable export. A ban
    // of {10, 5} ends before it starts; "another id inside" sends B under the key A; the last case
    // removes every part, leaving nothing to create a player from.
    const std::vector<Case> cases{
        {"negative currency", "A", [](UserExport& u) { u.inventory->currency["CO"] = -1; }},
        {"unknown currency", "A", [](UserExport& u) { u.inventory->currency["XX"] = 1; }},
        {"negative item count", "A",
         [](UserExport& u) {
             Shared::Models::InventoryItem chest;
             chest.id = "chest_x";
             chest.count = -3;
             u.inventory->chests.push_back(chest);
         }},
        {"ban ending before it starts", "A", [](UserExport& u) { u.data->banRecords.push_back({10, 5, ""}); }},
        {"another id inside", "A", [](UserExport& u) { u.id = "B"; }},
        {"id with quotes", "A'--", [](UserExport&) {}},
        {"empty id", "", [](UserExport&) {}},
        {"nothing to create from", "NOBODY",
         [](UserExport& u) {
             u.account.reset();
             u.data.reset();
             u.inventory.reset();
             u.analytics.reset();
         }},
    };
    // Sorts before the others, so that it is written first.
    AddPlayer("0", "Zed", 0, 0);
    for (const Case& c : cases) {
        UserExport spoiled = Fetch("A");
        // Fetch filled in "A". Were it kept, the cases with other keys would be refused for the
        // mismatch instead of for their own fault.
        spoiled.id.reset();
        // Renamed before the case spoils it, so that a write which got as far as the data would
        // show up in the stored name.
        spoiled.data->displayName = "Changed";
        c.spoil(spoiled);
        // The good write in the same request is rolled back with the bad one.
        UserExport good = Fetch("0");
        good.data->displayName = "Changed";
        const auto answer = Set({{c.id, spoiled}, {"0", good}});
        EXPECT_EQ(answer.code, 400) << c.name;
        EXPECT_EQ(host.Players().Load("A")->data.displayName, "Alice") << c.name;
        EXPECT_EQ(host.Players().Load("0")->data.displayName, "Zed") << c.name;
    }
    EXPECT_FALSE(host.Players().Exists("NOBODY"));
}

} // namespace
} // namespace Lumio::Backend::Admin::Testing
