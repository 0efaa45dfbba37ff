#pragma once

// Elo arithmetic of a two-player game. Scores: 1 for a win of A, 0 for a loss, 0.5 for a draw.

#include <utility>

namespace Lumio::Utility {

class Rating {
public:
    Rating() = delete;

    // (expected score of A, expected score of B) = (1 / (1 + 10^((B - A) / 400)), 1 / (1 + 10^((A - B) /
    // 400))).
    static std::pair<float, float> GetEloExpectedScores(float ratingA, float ratingB);

    // (change of A, change of B) = ((scoreA - expected A) * k, ((1 - scoreA) - expected B) * k).
    static std::pair<float, float> CalculateEloRatingsChange(float ratingA, float ratingB, float scoreA,
                                                             float kFactor);
};

} // namespace Lumio::Utility
