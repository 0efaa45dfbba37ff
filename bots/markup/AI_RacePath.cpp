/*
 * Holds a line's points and their race progress, and answers which point, segment or line lies
 * nearest a position. Progress is filled from the points on initialization and stays as measured
 * until UpdateProgressValues runs again. The searches read the points alone and compare squared
 * straight-line distances, so they need no tracker. GetNearestPath builds on GetNearestPointIndex,
 * asking each registered line for its own best point first.
 */
#include "bots/markup/AI_RacePath.h"

#include "match/modes/race/PathProgressTracker.h"

#include <limits>

namespace Vorn::Gameplay {

AI_RacePath& AI_RacePath::operator=(const AI_RacePath& other) {
    Engine::Behaviour::operator=(other);
    points = other.points;
    return *this;
}

const Engine::FieldTable& AI_RacePath::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("points", &AI_RacePath::points);
    return table;
}

void AI_RacePath::OnInitialized() {
    UpdateProgressValues();
}

void AI_RacePath::UpdateProgressValues() {
    // Without a tracker every point gets 0, so progressValues still has one entry per point and
    // both lists share their indexes.
    PathProgressTracker* tracker = PathProgressTracker::Inst();
    progressValues.clear();
    progressValues.reserve(points.size());
    for (const Engine::Vector3& point : points) {
        progressValues.push_back(tracker != nullptr ? tracker->CalculateProgress(point) : 0.0f);
    }
}

int AI_RacePath::GetNearestPointIndex(const Engine::Vector3& target) const {
    int best = -1;
    float bestSqr = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float sqr = (points[i] - target).SqrMagnitude();
        // The first point is taken whatever its distance, so a line with points never returns -1.
        if (best < 0 || sqr < bestSqr) {
            best = static_cast<int>(i);
            bestSqr = sqr;
        }
    }
    return best;
}

Engine::Vector3 AI_RacePath::GetNearestPoint(const Engine::Vector3& target) const {
    const int index = GetNearestPointIndex(target);
    return index < 0 ? target : points[static_cast<std::size_t>(index)];
}

TimeOnPath AI_RacePath::CalculateClosestPointOnPathData(const Engine::Vector3& worldPoint) const {
    TimeOnPath best{0, 0, 0.0f};
    float bestSqr = std::numeric_limits<float>::max();
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // line.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Engine::Vector3& from = points[i];
        const Engine::Vector3& to = points[i + 1];
        const Engine::Vector3 closest = NavigationPath::ClosestPointOnLineSegment(worldPoint, from, to);
        const float sqr = (closest - worldPoint).SqrMagnitude();
        if (i == 0 || sqr < bestSqr) {
            bestSqr = sqr;
            // For a segment from (0, 0, 0) to (4, 0, 0) and a target at (1, 0, 3), the closest
            // point is (1, 0, 0) and the share is 1 / 4 = 0.25.
            const float length = (to - from).Magnitude();
            // Two points in one place make a segment without length: its closest point is its start.
            const float share = length > 0.0f ? (closest - from).Magnitude() / length : 0.0f;
            best = TimeOnPath{static_cast<int>(i), static_cast<int>(i) + 1, share};
        }
    }
    return best;
}

AI_RacePath* AI_RacePath::GetNearestPath(const Engine::Vector3& target) {
    AI_RacePath* best = nullptr;
    float bestSqr = std::numeric_limits<float>::max();
    for (AI_RacePath* path : Spawned) {
        // Null entries and lines without points both become -1 here and are skipped.
        const int index = path != nullptr ? path->GetNearestPointIndex(target) : -1;
        if (index < 0) {
            continue;
        }
        const float sqr = (path->points[static_cast<std::size_t>(index)] - target).SqrMagnitude();
        if (best == nullptr || sqr < bestSqr) {
            best = path;
            bestSqr = sqr;
        }
    }
    return best;
}

} // namespace Vorn::Gameplay
