/*
 * Finds the lowest and highest score, lays the cuts from the better end to the worse, then counts
 * each score by its distance from the better end, so the input may come in any order.
 */
#include "backend/leaderboards/Histogram.h"

#include <algorithm>
#include <cmath>

namespace Lumio::Backend::Leaderboards {

Histogram BuildHistogram(std::span<const double> scores, std::uint8_t granularity, bool descending) {
    Histogram histogram;
    const int parts = std::max<int>(granularity, 1);
    histogram.granules.assign(static_cast<std::size_t>(parts), 0);
    double low = 0;
    double high = 0;
    if (!scores.empty()) {
        const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
        low = *lowest;
        high = *highest;
    }
    histogram.minScore = static_cast<float>(low);
    histogram.maxScore = static_cast<float>(high);
    const double width = (high - low) / parts;
    const double best = descending ? high : low;
    const double step = descending ? -width : width;
    // The last cut is the worst score itself, so rounding in the steps cannot shift it.
    for (int i = 0; i <= parts; ++i) {
        histogram.boundaries.push_back(
            static_cast<float>(i == parts ? (descending ? low : high) : best + step * i));
    }
    for (const double score : scores) {
        // Distance from the best score in granules; all in the first one when every score is equal.
        const double distance = width > 0 ? std::abs(score - best) / width : 0;
        // Scores 0 to 100 in 4 parts, descending: 80 lies 20 / 25 = 0.8 from the best and goes to
        // granule 0; 0 gives 4 and is clamped to granule 3.
        const int index = std::clamp(static_cast<int>(std::floor(distance)), 0, parts - 1);
        ++histogram.granules[static_cast<std::size_t>(index)];
    }
    return histogram;
}

} // namespace Lumio::Backend::Leaderboards
