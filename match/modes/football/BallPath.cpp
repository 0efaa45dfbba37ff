#include "match/modes/football/BallPath.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {

BallPath::BallPath(int vertexCount) : vertices_(static_cast<std::size_t>(std::max(vertexCount, 2))) {}

void BallPath::Rebuild() {
    const int last = static_cast<int>(vertices_.size()) - 1;
    totalDistance_ = 0.0f;
    for (int i = 0; i <= last; ++i) {
        vertices_[static_cast<std::size_t>(i)] = GetPositionAtTime(static_cast<float>(i) / static_cast<float>(last));
        if (i > 0) {
            totalDistance_ += Engine::Vector3::Distance(vertices_[static_cast<std::size_t>(i - 1)],
                                                        vertices_[static_cast<std::size_t>(i)]);
        }
    }
}

Engine::Vector3 BallPath::GetPositionAtTime(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

float BallPath::GetClosestTimeOnPath(const Engine::Vector3& position) const {
    const int last = static_cast<int>(vertices_.size()) - 1;
    float bestTime = 0.0f;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < last; ++i) {
        const Engine::Vector3& a = vertices_[static_cast<std::size_t>(i)];
        const Engine::Vector3 segment = vertices_[static_cast<std::size_t>(i + 1)] - a;
        const float lengthSqr = segment.SqrMagnitude();
        const float along =
            lengthSqr > 1e-10f ? std::clamp(Engine::Vector3::Dot(position - a, segment) / lengthSqr, 0.0f, 1.0f) : 0.0f;
        const float distance = (a + segment * along - position).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            bestTime = (static_cast<float>(i) + along) / static_cast<float>(last);
        }
    }
    return bestTime;
}

} // namespace Vorn::Gameplay
