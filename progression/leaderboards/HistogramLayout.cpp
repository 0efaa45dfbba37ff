/*
 * Stateless arithmetic that turns boundary scores and bucket counts into widths, fractions,
 * heights and label values. The functions can be called in any order; only MarkerFraction builds
 * on another, stepping through the boundaries with IsBetterScore, and so needs them sorted in the
 * given order. Inputs that would lead to a division by zero are answered with fixed values first.
 */
#include "progression/leaderboards/HistogramLayout.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Menu {

using Lumio::Shared::Queries::LeaderboardOrder;

float HistogramLayout::BarWidth(float areaWidth, float xSpacing, std::uint8_t granularity) {
    if (granularity == 0) {
        return 0.0f;
    }
    // Five bars have four gaps: an area of 100 with a spacing of 2 gives (100 - 8) / 5 = 18.4.
    return (areaWidth - xSpacing * static_cast<float>(granularity - 1)) / static_cast<float>(granularity);
}

bool HistogramLayout::IsBetterScore(float target, float fromValue, LeaderboardOrder order) {
    return (order == LeaderboardOrder::Ascending && target > fromValue) ||
           (order == LeaderboardOrder::Descending && target < fromValue);
}

float HistogramLayout::MarkerFraction(std::optional<float> playerScore, std::span<const float> scores,
                                      LeaderboardOrder order) {
    const std::size_t count = scores.size();
    if (!playerScore || count < 2) {
        return 1.0f;
    }
    const float value = *playerScore;
    std::size_t i = 0;
    // Stops at the first boundary the value does not beat, or at the last one. Ascending scores
    // 10, 20, 30 and a value of 25 stop at i = 2; index becomes 1 and e is 0.5, so the result is
    // 1/2 + 0.5/2 = 0.75.
    while (i < count - 1 && IsBetterScore(value, scores[i], order)) {
        ++i;
    }
    // A value short of scores[i] lies between i - 1 and i. A value equal to it, or past the last
    // boundary, gives index == i: 35 in the example above returns 2/2 = 1.
    const std::size_t index = IsBetterScore(scores[i], value, order) ? (i > 0 ? i - 1 : 0) : i;
    const float c = scores[index];
    const float d = scores[i];
    // Equal ends occur when index == i or when boundaries repeat, and would divide by zero. In
    // descending order both differences are negative, so the quotient still runs from 0 to 1.
    const float e = c == d ? 0.0f : std::clamp((value - c) / (d - c), 0.0f, 1.0f);
    const auto last = static_cast<float>(count - 1);
    return static_cast<float>(index) / last + e / last;
}

float HistogramLayout::BarTargetHeight(std::int32_t count, std::size_t bucket, std::size_t bucketCount,
                                       std::int32_t largestBucket, float minHeight, float fullHeight) {
    const bool end = bucket == 0 || bucket + 1 == bucketCount;
    if (count == 0 && !end) {
        return 0.0f;
    }
    if (largestBucket <= 0) {
        return fullHeight;
    }
    // Counting at least one player gives an empty end bar some height: with a largest bucket of 4,
    // a minimum of 10 and a full height of 110, it grows to 10 + 100 × 0.25 = 35.
    const float share =
        std::clamp(static_cast<float>(std::max(count, 1)) / static_cast<float>(largestBucket), 0.0f, 1.0f);
    return minHeight + (fullHeight - minHeight) * share;
}

std::optional<float> HistogramLayout::AxisLabelValue(std::size_t index, std::size_t labelCount, bool reversed,
                                                     float minScore, float maxScore,
                                                     std::span<const float> scores) {
    float value = 0.0f;
    // Tested before the last index, so a single label reads this end.
    if (index == 0) {
        value = reversed ? minScore : maxScore;
    } else if (labelCount > 1 && index == labelCount - 1) {
        value = reversed ? maxScore : minScore;
    } else {
        if (scores.size() < 2 || labelCount < 2) {
            return std::nullopt;
        }
        float b = static_cast<float>(index) / static_cast<float>(labelCount - 1);
        if (reversed) {
            b = 1.0f - b;
        }
        // The cast rounds down: label 1 of 5 over 8 scores gives 0.25 × 7 = 1.75 and reads
        // scores[1]; reversed, 0.75 × 7 = 5.25 reads scores[5].
        const auto at = static_cast<std::size_t>(b * static_cast<float>(scores.size() - 1));
        value = scores[std::min(at, scores.size() - 1)];
    }
    return static_cast<float>(std::nearbyint(static_cast<double>(value)));
}

} // namespace Vorn::Game::Menu
