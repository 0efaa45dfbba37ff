#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/RenderLoop.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<TrailRenderer*>& Trails() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}
} // namespace

TrailRenderer& TrailRenderer::operator=(const TrailRenderer& other) {
    Renderer::operator=(other);
    time_ = other.time_;
    emitting_ = other.emitting_;
    minVertexDistance_ = other.minVertexDistance_;
    startWidth_ = other.startWidth_;
    endWidth_ = other.endWidth_;
    startColor_ = other.startColor_;
    endColor_ = other.endColor_;
    return *this; // a copy starts without points
}

void TrailRenderer::Awake() {
    RenderLoop::EnsureInstalled();
    Trails().push_back(this);
}

void TrailRenderer::OnDestroy() {
    auto& trails = Trails();
    trails.erase(std::remove(trails.begin(), trails.end(), this), trails.end());
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero;
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Clear() {
    points_.clear();
    NullRenderLog::Record("trail clear on " + Label());
}

void TrailRenderer::Step(float now) {
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > time_; }),
        points_.end());
    if (!emitting_ || !enabled()) {
        return;
    }
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::UpdateAll(float now) {
    const auto trails = Trails();
    for (TrailRenderer* trail : trails) {
        if (trail->IsAlive() && trail->gameObject()->activeInHierarchy()) {
            trail->Step(now);
        }
    }
}

} // namespace Engine
