// Rolling reward buckets.

#include "backend/economy/Drops.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace Lumio::Backend::Economy {
namespace {

namespace Models = Shared::Models;

Models::DropItem Drop(std::string id, std::int32_t weight, std::int32_t min, std::int32_t max) {
    Models::DropItem drop;
    drop.id = std::move(id);
    drop.weight = weight;
    drop.amount = {min, max};
    return drop;
}

// The quantity has equal bounds, so the number of picks is fixed, and the default chance of 1 lets
// the bucket yield on each roll.
Models::DropBucket Bucket(std::vector<Models::DropItem> drops, std::int32_t quantity, float chance = 1) {
    Models::DropBucket bucket;
    bucket.drops = std::move(drops);
    bucket.quantity = {quantity, quantity};
    bucket.chance = chance;
    return bucket;
}

TEST(Drops, BucketsYieldTheirQuantityOfDistinctDropsWithinTheirAmounts) {
    // The fixed seed makes the 200 rolls the same on each run with the same library.
    std::mt19937 random(3);
    PlayerRecord player;
    const auto bucket = Bucket({Drop("CO", 5, 10, 20), Drop("GE", 1, 1, 1), Drop("card_panda", 1, 3, 3)}, 2);
    for (int roll = 0; roll < 200; ++roll) {
        const auto items = RollBuckets({bucket}, player, 0, random);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NE(items[0].id, items[1].id);
        for (const auto& item : items) {
            if (item.id == "CO") {
                EXPECT_GE(item.amount, 10);
                EXPECT_LE(item.amount, 20);
                EXPECT_EQ(item.itemClass, "currency");
            } else if (item.id == "card_panda") {
                EXPECT_EQ(item.amount, 3);
                EXPECT_EQ(item.itemClass, "card");
            }
        }
    }
}

TEST(Drops, RollsFollowChanceWeightAndFlags) {
    struct Case {
        const char* name;
        Models::DropBucket bucket;
        std::map<std::string, int> expectedShare; // per cent of rolls, within 5 points
    };
    PlayerRecord player;
    // Owning h_panda leaves h_shark as the only drop that the locked-only bucket may give.
    Models::InventoryHeroItem owned;
    owned.id = "h_panda";
    player.inventory.heroes.push_back(owned);
    auto lockedOnly = Bucket({Drop("h_panda", 1, 1, 1), Drop("h_shark", 1, 1, 1)}, 1);
    lockedOnly.flags = Models::DropBucketFlags::LockedItemsOnly;
    // Shares follow from weight over total weight: 3 and 1 give 3 / 4 = 75 and 25 per cent. The
    // last row asks for 4 picks from one drop and expects it once per roll, as picks are distinct;
    // repeats would push the share above 100.
    const std::vector<Case> cases{
        {"never", Bucket({Drop("CO", 1, 1, 1)}, 1, 0), {{"CO", 0}}},
        {"half the time", Bucket({Drop("CO", 1, 1, 1)}, 1, 0.5f), {{"CO", 50}}},
        {"by weight", Bucket({Drop("CO", 3, 1, 1), Drop("GE", 1, 1, 1)}, 1), {{"CO", 75}, {"GE", 25}}},
        {"no weight, no drop", Bucket({Drop("CO", 0, 1, 1), Drop("GE", 1, 1, 1)}, 1), {{"CO", 0}, {"GE", 100}}},
        {"only what is not owned", lockedOnly, {{"h_panda", 0}, {"h_shark", 100}}},
        {"more picks than drops", Bucket({Drop("CO", 1, 1, 1)}, 4), {{"CO", 100}}},
    };
    // At 4000 rolls the standard deviation of a 50 per cent share is about 0.8 points, so the
    // tolerance of 5 leaves ample room.
    constexpr int Rolls = 4000;
    for (const auto& c : cases) {
        // Seeded anew per case, so adding or moving a row does not change the rolls of the others.
        std::mt19937 random(11);
        std::map<std::string, int> seen;
        for (int roll = 0; roll < Rolls; ++roll) {
            for (const auto& item : RollBuckets({c.bucket}, player, 0, random)) {
                ++seen[item.id];
            }
        }
        for (const auto& [id, share] : c.expectedShare) {
            // seen[id] creates a 0 for an id that never dropped, which is what the rows with a
            // share of 0 need.
            EXPECT_NEAR(seen[id] * 100.0 / Rolls, share, 5) << c.name << ": " << id;
        }
    }
}

TEST(Drops, ExpiringDropsAreDatedFromNow) {
    std::mt19937 random(1);
    PlayerRecord player;
    auto drop = Drop("s_cape", 1, 1, 1);
    drop.expireDuration = 90;
    const auto items = RollBuckets({Bucket({drop}, 1)}, player, 1'000, random);
    ASSERT_EQ(items.size(), 1u);
    // The duration is in minutes and the clock in milliseconds: 1,000 + 90 * 60,000 = 5,401,000.
    EXPECT_EQ(items[0].expire, 1'000 + 90 * 60'000);
}

} // namespace
} // namespace Lumio::Backend::Economy
