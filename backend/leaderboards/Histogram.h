#pragma once

// A board's spread of scores: the score range cut into `granularity` equal parts, best first. Granule i
// counts the entries from boundary i (included) towards boundary i + 1 (excluded, except the worst
// boundary, which closes the last granule). `boundaries` holds the granularity + 1 cuts, best first: the
// client takes its axis labels from them and places the player's score between two of them.

#include <cstdint>
#include <span>
#include <vector>

namespace Lumio::Backend::Leaderboards {

struct Histogram {
    float minScore = 0;
    float maxScore = 0;
    std::vector<std::int32_t> granules;
    std::vector<float> boundaries;
};

// `descending`: higher scores are better.
Histogram BuildHistogram(std::span<const double> scores, std::uint8_t granularity, bool descending);

} // namespace Lumio::Backend::Leaderboards
