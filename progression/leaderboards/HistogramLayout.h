#pragma once
// The arithmetic of the leaderboard histogram panel: bar widths, where the player's marker stands along
// the axis, how tall each bar grows and what the axis labels read. Kept apart from the panel so that the
// small and empty histograms a new board gives can be checked without a screen.

#include "lumio/schema/LeaderboardMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Vorn::Game::Menu {

class HistogramLayout {
public:
    HistogramLayout() = delete;

    /// (area − spacing × (granularity − 1)) ÷ granularity; 0 for a granularity of 0.
    static float BarWidth(float areaWidth, float xSpacing, std::uint8_t granularity);

    /// True when `target` beats `fromValue` under `order` (higher for Ascending, lower for Descending,
    /// the order the backend's boundary scores run in).
    static bool IsBetterScore(float target, float fromValue, Lumio::Shared::Queries::LeaderboardOrder order);

    /// The marker's place along the axis, 0..1 from the best end: 1 (the no-rank place) without a score
    /// and when fewer than two boundary scores leave nothing to place it between.
    static float MarkerFraction(std::optional<float> playerScore, std::span<const float> scores,
                                Lumio::Shared::Queries::LeaderboardOrder order);

    /// The full-grown height of bar `bucket` of `bucketCount`: 0 for an empty inner bucket; otherwise
    /// minHeight plus the bucket's share of the largest bucket. An end bucket always shows as holding at
    /// least one player, and with a largest bucket of 0 as a full share.
    static float BarTargetHeight(std::int32_t count, std::size_t bucket, std::size_t bucketCount,
                                 std::int32_t largestBucket, float minHeight, float fullHeight);

    /// The value label `index` of `labelCount` shows along the axis (rounded half to even): the ends read
    /// the extreme scores, the inner labels the boundary score at their share of the axis; none for an
    /// inner label when there are fewer than two boundary scores.
    static std::optional<float> AxisLabelValue(std::size_t index, std::size_t labelCount, bool reversed,
                                               float minScore, float maxScore, std::span<const float> scores);
};

} // namespace Vorn::Game::Menu
