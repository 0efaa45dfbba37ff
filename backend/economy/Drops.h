#pragma once

// Rolling reward buckets: each bucket yields with its chance, then picks its quantity of distinct drops
// by weight, each with an amount drawn from its range (both bounds included).

#include "backend/core/PlayerStore.h"
#include "models/DropBucket.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Lumio::Backend::Economy {

// The items the buckets yield, not yet granted. With LockedItemsOnly a bucket skips the items the
// player already owns. `nowMs` dates expiring drops.
std::vector<Shared::Models::TheoreticalItem> RollBuckets(const std::vector<Shared::Models::DropBucket>& buckets,
                                                         const PlayerRecord& player, std::int64_t nowMs,
                                                         std::mt19937& random);

// A uniform draw in [min, max]; min when the range is empty or inverted.
std::int32_t RollAmount(std::int32_t min, std::int32_t max, std::mt19937& random);

} // namespace Lumio::Backend::Economy
