// Grants, charges and balances on a player record, against the backend's own content.

#include "backend/economy/Grants.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Economy {
namespace {

namespace Models = Shared::Models;

// One fixed time for the grants and ownership checks, so the expiry cases come out the same
// whenever the tests run.
constexpr std::int64_t Now = 1'800'000'000'000;

// Gtest builds a new fixture for each test, so a test may change player directly without touching
// the others.
class GrantsTest : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function. A failed load is
    // therefore recorded as a failure, and the test body still runs, on a default content.
    GrantsTest() {
        // The path is relative, so the tests depend on the working directory they are started
        // from.
        auto loaded = Content::Load("assets/backend");
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.GetError().message);
        if (loaded) {
            content = std::move(loaded).Value();
        }
        player.account.id = "P";
        // The starting items come from the loaded content, so the expectations below about what is
        // already owned follow that data.
        player.inventory = content.newPlayerInventory;
    }

    // Reads the first entry with this id, and gives 0 when there is none.
    std::int32_t Count(const std::vector<Models::InventoryItem>& items, const std::string& id) const {
        for (const auto& item : items) {
            if (item.id == id) {
                return item.count;
            }
        }
        return 0;
    }

    Content content;
    PlayerRecord player;
};

TEST_F(GrantsTest, GrantsAddWhatTheyNameAndReportWhatWasAdded) {
    struct Case {
        const char* name;
        Models::TheoreticalItem item;
        Models::TheoreticalItem expected;
    };
    // The new player owns h_panda (a common hero) and pw_roller.
    const std::vector<Case> cases{
        {"currency", {"CO", "currency", 250}, {"CO", "currency", 250}},
        {"currency without class", {"KE", "", 3}, {"KE", "currency", 3}},
        {"hero", {"h_shark", "hero", 1}, {"h_shark", "hero", 1}},
        {"class from the catalog", {"c_steel", "", 2}, {"c_steel", "chest", 2}},
        {"cards", {"card_wolf", "card", 40}, {"card_wolf", "card", 40}},
        {"owned once, whatever the amount", {"s_top_hat", "skin", 5}, {"s_top_hat", "skin", 1}},
        {"owned hero turns into its cards", {"h_panda", "hero", 1}, {"card_panda", "card", 10}},
        {"owned weapon turns into coins", {"pw_roller", "paint_weapon", 1}, {"CO", "currency", 50}},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so the cases stay independent and player remains the
        // baseline for the balance comparison.
        PlayerRecord target = player;
        const auto granted = Grant(target, c.item, content, Now);
        ASSERT_TRUE(granted) << c.name << ": " << granted.GetError().message;
        // The size is asserted before front() is read, which needs a non-empty list.
        ASSERT_EQ(granted.Value().size(), 1u) << c.name;
        const auto& got = granted.Value().front();
        EXPECT_EQ(got.id, c.expected.id) << c.name;
        EXPECT_EQ(got.itemClass, c.expected.itemClass) << c.name;
        EXPECT_EQ(got.amount, c.expected.amount) << c.name;
        // The check follows the reported item, not the requested one: granting pw_roller again
        // must raise CO by 50.
        if (c.expected.itemClass == "currency") {
            EXPECT_EQ(Balance(target, got.id), Balance(player, got.id) + got.amount) << c.name;
        } else {
            EXPECT_TRUE(Owns(target, got.id, got.itemClass, Now)) << c.name;
        }
    }
}

TEST_F(GrantsTest, BadGrantsFailAndChangeNothing) {
    struct Case {
        const char* name;
        Models::TheoreticalItem item;
        std::int32_t code;
    };
    // Items and classes that don't fit the catalog give 404, bad amounts 400. The overflow amount
    // is 47 below the signed 32-bit maximum, so it needs a starting GE balance of at least 48 to
    // overflow.
    const std::vector<Case> cases{
        {"unknown item", {"h_nobody", "hero", 1}, 404},
        {"unknown class of prefix", {"unlockable_missions", "", 1}, 404},
        {"class against the catalog", {"h_shark", "skin", 1}, 404},
        {"currency of another class", {"GE", "card", 1}, 404},
        {"zero", {"CO", "currency", 0}, 400},
        {"negative", {"card_wolf", "card", -5}, 400},
        {"overflow", {"GE", "currency", 2'147'483'600}, 400},
    };
    for (const auto& c : cases) {
        PlayerRecord target = player;
        const auto granted = Grant(target, c.item, content, Now);
        ASSERT_FALSE(granted) << c.name;
        EXPECT_EQ(ToFailure(granted.GetError()).code, c.code) << c.name;
        EXPECT_EQ(target.inventory.currency, player.inventory.currency) << c.name;
        EXPECT_EQ(target.inventory.heroes.size(), player.inventory.heroes.size()) << c.name;
        EXPECT_EQ(target.inventory.cards.size(), player.inventory.cards.size()) << c.name;
    }
}

TEST_F(GrantsTest, ConsumablesAddUpAndExpiredItemsCountAsGone) {
    ASSERT_TRUE(Grant(player, {"c_wooden", "chest", 2}, content, Now));
    ASSERT_TRUE(Grant(player, {"c_wooden", "chest", 3}, content, Now));
    // 2 + 3 gives 5 only if the second grant raises the existing entry, since Count stops at the
    // first match.
    EXPECT_EQ(Count(player.inventory.chests, "c_wooden"), 5);

    Models::TheoreticalItem rental{"s_cape", "skin", 1};
    rental.expire = Now + 1000;
    ASSERT_TRUE(Grant(player, rental, content, Now));
    EXPECT_TRUE(Owns(player, "s_cape", "skin", Now));
    // The end is exclusive: at exactly Now + 1000 the item is already gone.
    EXPECT_FALSE(Owns(player, "s_cape", "skin", Now + 1000));
    // Once its time ran out the item is granted anew, not turned into coins.
    const auto again = Grant(player, {"s_cape", "skin", 1}, content, Now + 2000);
    ASSERT_TRUE(again);
    // A conversion would have reported another id here, as pw_roller reports CO above.
    EXPECT_EQ(again.Value().front().id, "s_cape");
    // The new grant has no expiry, and the rental's old one must not linger on the item.
    EXPECT_TRUE(Owns(player, "s_cape", "skin", Now + 10'000'000));
}

TEST_F(GrantsTest, ChargesTakeOnlyWhatIsThere) {
    struct Case {
        const char* name;
        std::string currency;
        std::int32_t amount;
        bool ok;
    };
    // Read from the content, so "all" and "too much" sit on both sides of the real limit. The
    // "some" case needs at least 10.
    const std::int32_t gems = Balance(player, "GE");
    const std::vector<Case> cases{
        {"some", "GE", 10, true},
        {"all", "GE", gems, true},
        {"nothing", "GE", 0, true},
        {"too much", "GE", gems + 1, false},
        {"negative", "GE", -1, false},
        {"unknown currency", "XX", 1, false},
        {"a currency never held", "KE", 1, false},
    };
    for (const auto& c : cases) {
        PlayerRecord target = player;
        const auto charged = Charge(target, c.currency, c.amount);
        EXPECT_EQ(static_cast<bool>(charged), c.ok) << c.name;
        // A refused charge must leave the balance as it was, while charging all gems must leave 0.
        const std::int32_t expected = Balance(player, c.currency) - (c.ok ? c.amount : 0);
        EXPECT_EQ(Balance(target, c.currency), expected) << c.name;
        // An unknown currency is a 400 here, whereas an unknown item in a grant is a 404.
        if (!charged) {
            EXPECT_EQ(ToFailure(charged.GetError()).code, 400) << c.name;
        }
    }
}

} // namespace
} // namespace Lumio::Backend::Economy
