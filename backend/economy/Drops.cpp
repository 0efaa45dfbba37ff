/*
 * Turns drop buckets into a list of concrete items using the caller's random generator. Each
 * bucket passes its chance roll, gathers the drops that may be picked, and then draws from them by
 * weight without putting any back. The player is only read, so granting is left to the caller, and
 * a generator in the same state gives the same items for the same input.
 */
#include "backend/economy/Drops.h"

#include "backend/economy/Grants.h"
#include "models/GD.h"

#include <algorithm>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;

namespace {

// Drop lifetimes are given in minutes.
constexpr std::int64_t ExpireUnitMs = 60'000;

bool Has(Models::DropBucketFlags flags, Models::DropBucketFlags flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace

std::int32_t RollAmount(std::int32_t min, std::int32_t max, std::mt19937& random) {
    // The standard distribution requires min <= max, so an inverted range must not reach it. An
    // equal pair also returns here, without using up a random number.
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<std::int32_t>(min, max)(random);
}

std::vector<Models::TheoreticalItem> RollBuckets(const std::vector<Models::DropBucket>& buckets,
                                                 const PlayerRecord& player, std::int64_t nowMs,
                                                 std::mt19937& random) {
    std::vector<Models::TheoreticalItem> rolled;
    for (const auto& bucket : buckets) {
        // A chance of 1 or more skips the draw altogether, and a chance of 0 never yields.
        if (bucket.chance < 1 && std::uniform_real_distribution<float>(0, 1)(random) >= bucket.chance) {
            continue;
        }
        std::vector<const Models::DropItem*> candidates;
        for (const auto& drop : bucket.drops) {
            const auto itemClass = Models::GD::ItemClass::ExtractFromId(drop.id);
            const bool skip = Has(bucket.flags, Models::DropBucketFlags::LockedItemsOnly) &&
                              Owns(player, drop.id, itemClass, nowMs);
            // Dropping weights of zero or less keeps the total positive, which the draw below
            // needs.
            if (drop.weight > 0 && !skip) {
                candidates.push_back(&drop);
            }
        }
        std::int32_t picks = RollAmount(bucket.quantity.min, bucket.quantity.max, random);
        // Ends early when the candidates run out: five picks from three drops yield three items.
        for (; picks > 0 && !candidates.empty(); --picks) {
            std::int64_t total = 0;
            for (const auto* drop : candidates) {
                total += drop->weight;
            }
            // With weights 5, 3 and 2 the roll is 0 to 9. A 6 passes the first drop, leaving 1,
            // which is below 3, so the second is chosen.
            std::int64_t roll = std::uniform_int_distribution<std::int64_t>(0, total - 1)(random);
            auto chosen = candidates.begin();
            while (roll >= (*chosen)->weight) {
                roll -= (*chosen)->weight;
                ++chosen;
            }
            const Models::DropItem& drop = **chosen;
            Models::TheoreticalItem item(drop.id, RollAmount(drop.amount.min, drop.amount.max, random));
            if (IsCurrencyCode(drop.id)) {
                item.itemClass = std::string(Models::GD::ItemClass::CURRENCY);
            }
            if (drop.expireDuration > 0) {
                // A duration of 30 expires 1,800,000 ms after `nowMs`.
                item.expire = nowMs + static_cast<std::int64_t>(drop.expireDuration) * ExpireUnitMs;
            }
            rolled.push_back(std::move(item));
            // Removes only the pointer, so the bucket itself is unchanged; the total is added up
            // again for the next pick.
            candidates.erase(chosen);
        }
    }
    return rolled;
}

} // namespace Lumio::Backend::Economy
