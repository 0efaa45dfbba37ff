/*
 * Samples a path or a coil into a fixed number of points and hands them to a line renderer. The
 * path line is redrawn on demand and, with live updates on, from the path's own update event;
 * Render stores the range it draws, so a later Refresh repeats it. The spring has no event to wait
 * for and recomputes its ends and its coil in each Update.
 */
#include "presentation/effects/PathRenderer.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/curves/PathCreator.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "match/RangeFields.h"

#include <cmath>

namespace Vorn::Gameplay {

const Engine::FieldTable& PathRenderer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("liveUpdate", &PathRenderer::liveUpdate_)
                                  .Field("totalPoints", &PathRenderer::totalPoints)
                                  .Field("range", &PathRenderer::range_)
                                  .Field("pathCreator", &PathRenderer::pathCreator)
                                  .Field("lineRenderer", &PathRenderer::lineRenderer);
    return table;
}

void PathRenderer::Awake() {
    if (pathCreator == nullptr) {
        pathCreator = GetComponent<Engine::PathCreator>();
    }
    if (lineRenderer == nullptr) {
        lineRenderer = GetComponent<Engine::LineRenderer>();
    }
    // Comes after the line renderer has been looked up: EnsurePoints passes on the position count
    // just when the size changes, so a line found later would miss it.
    EnsurePoints();
    Refresh();
}

void PathRenderer::Start() {
    if (liveUpdate_) {
        // Called directly because SetLiveUpdate returns early when the flag already holds the
        // wanted value. The redraw after it picks up path changes made between Awake and Start,
        // before the handler was attached.
        Subscribe(true);
        Refresh();
    }
}

void PathRenderer::OnDestroy() {
    Subscribe(false);
}

void PathRenderer::SetLiveUpdate(bool live) {
    if (live == liveUpdate_) {
        return;
    }
    liveUpdate_ = live;
    Subscribe(live);
}

// Acts on the path creator assigned at the moment of the call, so live updates have to be off
// before pathCreator is pointed at another path.
void PathRenderer::Subscribe(bool live) {
    Engine::PathCreator* path = pathCreator.Get();
    if (path == nullptr) {
        return;
    }
    const auto refresh = Engine::Action<>::Bind<&PathRenderer::Refresh>(this);
    // Removed first so that it is never added twice.
    path->pathUpdated().Remove(refresh);
    if (live) {
        path->pathUpdated().Add(refresh);
    }
}

void PathRenderer::SetRange(const MinMaxFloat& range) {
    const MinMaxFloat clamped{Engine::Mathf::Clamp01(range.min), Engine::Mathf::Clamp01(range.max)};
    // The comparison is with the last range drawn, so a slow drift in tiny steps still gets
    // through once its sum passes the threshold.
    if (std::fabs(clamped.min - range_.min) <= 0.001f && std::fabs(clamped.max - range_.max) <= 0.001f) {
        return;
    }
    Render(clamped.min, clamped.max);
}

void PathRenderer::EnsurePoints() {
    const auto count = static_cast<std::size_t>(totalPoints > 0 ? totalPoints : 0);
    if (points.size() != count) {
        points.assign(count, Engine::Vector3::zero);
        if (Engine::LineRenderer* line = lineRenderer.Get()) {
            line->SetPositionCount(static_cast<int>(count));
        }
    }
}

void PathRenderer::Render(float start, float end) {
    EnsurePoints();
    // Stored even when there is no path yet, so that a later Refresh draws this range.
    range_ = {start, end};
    const Engine::PathCreator* path = pathCreator.Get();
    if (path == nullptr) {
        return;
    }
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A single point takes time 0, which avoids dividing by zero.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        // The number of points stays the same whatever the range. With 5 points and a range of
        // 0.25 to 0.5, the times 0, 0.25, 0.5, 0.75 and 1 become 0.25, 0.25, 0.5, 0.5 and 0.5.
        const float at = start >= t ? start : end <= t ? end : t;
        points[i] = path->GetPointAtTime(at, Engine::EndOfPath::Stop);
    }
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositions(points);
    }
}

const Engine::FieldTable& SpringRenderer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("pointCount", &SpringRenderer::pointCount)
                                  .Field("spiralWidth", &SpringRenderer::spiralWidth)
                                  .Field("numberOfRevolutions", &SpringRenderer::numberOfRevolutions)
                                  .Field("StartPoint", &SpringRenderer::StartPoint)
                                  .Field("EndPoint", &SpringRenderer::EndPoint)
                                  .Field("useWorldSpace", &SpringRenderer::useWorldSpace)
                                  .Field("lineRenderer", &SpringRenderer::lineRenderer);
    return table;
}

void SpringRenderer::Init() {
    UpdatePoints();
    if (lineRenderer == nullptr) {
        lineRenderer = GetComponent<Engine::LineRenderer>();
    }
    // pointCount is read here and not in Update, so a change at run time needs another Init.
    positions.resize(static_cast<std::size_t>(pointCount > 0 ? pointCount : 0));
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(static_cast<int>(positions.size()));
    }
}

void SpringRenderer::Update() {
    // The ends must be refreshed first, because the coil is laid between startPoint and endPoint.
    UpdatePoints();
    UpdateSpiral();
}

void SpringRenderer::UpdatePoints() {
    // In world space the designer's points are used as they are; otherwise they are local to this
    // object and follow its transform.
    if (useWorldSpace) {
        startPoint = StartPoint;
        endPoint = EndPoint;
        return;
    }
    const Engine::Transform* own = transform();
    startPoint = own->TransformPoint(StartPoint);
    endPoint = own->TransformPoint(EndPoint);
}

void SpringRenderer::UpdateSpiral() {
    const Engine::Transform* own = transform();
    const Engine::Vector3 right = own->right();
    const Engine::Vector3 up = own->up();
    const std::size_t n = positions.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float theta = t * static_cast<float>(numberOfRevolutions) * 2.0f * Engine::Mathf::PI;
        // Subtracting 1 from the cosine makes the offset zero at the start, so the coil begins
        // exactly on startPoint and circles an axis shifted by spiralWidth against `right`. With
        // 30 points, 3 revolutions and a width of 0.5, point 5 has t = 1/6 and theta = pi, which
        // puts it 1.0 to that side. Zero revolutions give a straight line.
        positions[i] = Engine::Vector3::Lerp(startPoint, endPoint, t) +
                       right * ((std::cos(theta) - 1.0f) * spiralWidth) +
                       up * (std::sin(theta) * spiralWidth);
    }
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositions(positions);
    }
}

} // namespace Vorn::Gameplay
