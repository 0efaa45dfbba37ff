#include "models/utility/Rating.h"

#include "models/utility/MathX.h"

namespace Lumio::Utility {

std::pair<float, float> Rating::GetEloExpectedScores(float ratingA, float ratingB) {
    const float expectedA = 1.0f / (1.0f + MathX::Pow(10.0f, (ratingB - ratingA) / 400.0f));
    const float expectedB = 1.0f / (1.0f + MathX::Pow(10.0f, (ratingA - ratingB) / 400.0f));
    return {expectedA, expectedB};
}

std::pair<float, float> Rating::CalculateEloRatingsChange(float ratingA, float ratingB, float scoreA,
                                                          float kFactor) {
    const auto [expectedA, expectedB] = GetEloExpectedScores(ratingA, ratingB);
    return {(scoreA - expectedA) * kFactor, ((1.0f - scoreA) - expectedB) * kFactor};
}

} // namespace Lumio::Utility
