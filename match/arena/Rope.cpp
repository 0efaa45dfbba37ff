/*
 * Simulates a rope as a chain of points and copies them into a line renderer. Start builds the
 * chain; after that each LateUpdate moves the points, corrects their spacing and draws them, in
 * that order. The base class asks its subclass for the two ends on each pass, so the rope follows
 * ends that move. One subclass keeps the ends as stored points, the other reads them from
 * transforms.
 */
#include "match/arena/Rope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace Vorn::Gameplay {

const Engine::FieldTable& RopeBase::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("segmentDistance", &RopeBase::segmentDistance)
                                  .Field("segmentCount", &RopeBase::segmentCount)
                                  .Field("gravity", &RopeBase::gravity)
                                  .Field("lineRenderer", &RopeBase::lineRenderer);
    return table;
}

void RopeBase::Start() {
    Build();
}

// Before Build has run there are no segments and nothing to draw. On a later enable, this
// refreshes the line at once instead of leaving the old shape until the next LateUpdate.
void RopeBase::OnEnable() {
    if (!segments.empty()) {
        Simulate();
        DrawRope();
    }
}

void RopeBase::LateUpdate() {
    Simulate();
    DrawRope();
}

// Can be called again to rebuild the chain, since the old segments are cleared first. Old and
// current positions start equal, so the points begin without speed. With 10 segments 1 apart and a
// start at height 5, the points lie at heights 5 down to -4. A segmentCount of 0 or less gives an
// empty rope.
void RopeBase::Build() {
    if (lineRenderer == nullptr) {
        lineRenderer = GetComponent<Engine::LineRenderer>();
    }
    segments.clear();
    const Engine::Vector3 top = StartPoint();
    for (int i = 0; i < segmentCount; ++i) {
        segments.emplace_back(top - Engine::Vector3(0.0f, static_cast<float>(i) * segmentDistance, 0.0f));
    }
    positions.resize(segments.size());
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        // DrawRope does not set the count again, so code that changes the number of segments must
        // keep the renderer's count in step.
        line->SetPositionCount(static_cast<int>(positions.size()));
    }
}

// No velocity is stored: it is the distance a point moved since the last call, so corrections made
// by ApplyConstraints also feed into the next step. With the default gravity and a fixed step of
// 0.02 s, pull is 0.01 downwards per call; a free point starting at rest moves 0.01, then 0.02.
void RopeBase::Simulate() {
    const Engine::Vector3 pull = gravity * Engine::Time::fixedDeltaTime();
    for (std::size_t i = 1; i < segments.size(); ++i) {
        RopeSegment& point = segments[i];
        // Must be read before posOld is overwritten, or the velocity would be zero.
        const Engine::Vector3 velocity = point.posNow - point.posOld;
        point.posOld = point.posNow;
        point.posNow += velocity + pull;
    }
    ApplyConstraints();
}

// Puts both ends in place, then walks the pairs from the start, moving each pair towards
// segmentDistance. Correcting a pair shifts a point of the pair before it, so some error remains
// after the pass and is worked on again in the next call.
void RopeBase::ApplyConstraints() {
    if (segments.empty()) {
        return;
    }
    segments.front().posNow = StartPoint();
    segments.back().posNow = EndPoint();
    // Writing i + 1 < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        Engine::Vector3& near = segments[i].posNow;
        Engine::Vector3& far = segments[i + 1].posNow;
        const float distance = Engine::Vector3::Distance(near, far);
        // The error is unsigned; the direction carries the sign. At a rest length of 1, a pair 1.4
        // apart has an error of 0.4 and is drawn together, 0.2 per point; a pair 0.6 apart is
        // pushed apart by the same amounts. At exactly 1 the error is 0 and nothing moves.
        const float error = std::fabs(distance - segmentDistance);
        Engine::Vector3 direction;
        if (distance > segmentDistance) {
            direction = near - far;
        } else if (distance < segmentDistance) {
            direction = far - near;
        }
        direction = Engine::Vector3::Normalize(direction);
        // The first point is pinned to the start, so its neighbour takes the whole correction.
        if (i == 0) {
            far += direction * error;
        } else {
            near -= direction * (error * 0.5f);
            far += direction * (error * 0.5f);
        }
    }
}

void RopeBase::DrawRope() {
    positions.resize(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        positions[i] = segments[i].posNow;
    }
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositions(positions);
    }
}

const Engine::FieldTable& RopeWithPositions::DesignerFields() {
    // Links to the base table by address, which stays valid because that table is a function-local
    // static.
    static const auto table = Engine::FieldTable(&RopeBase::DesignerFields())
                                  .Field("useWorldSpace", &RopeWithPositions::useWorldSpace)
                                  .Field("startPoint", &RopeWithPositions::startPoint)
                                  .Field("endPoint", &RopeWithPositions::endPoint);
    return table;
}

void RopeWithPositions::Awake() {
    trans = transform();
}

// The base build asks for StartPoint, which needs the transform to convert local points. Fetching
// it here covers a Build that comes before Awake.
void RopeWithPositions::Build() {
    if (trans == nullptr) {
        trans = transform();
    }
    RopeBase::Build();
}

// Without a transform, the point is returned unchanged, as if it were already in world space.
Engine::Vector3 RopeWithPositions::ToWorld(const Engine::Vector3& point) const {
    const Engine::Transform* own = trans.Get();
    return useWorldSpace || own == nullptr ? point : own->TransformPoint(point);
}

Engine::Vector3 RopeWithPositions::StartPoint() const {
    return ToWorld(startPoint);
}

Engine::Vector3 RopeWithPositions::EndPoint() const {
    return ToWorld(endPoint);
}

const Engine::FieldTable& RopeWithTransforms::DesignerFields() {
    static const auto table = Engine::FieldTable(&RopeBase::DesignerFields())
                                  .Field("start", &RopeWithTransforms::start)
                                  .Field("end", &RopeWithTransforms::end);
    return table;
}

// A missing transform puts this end at the world origin.
Engine::Vector3 RopeWithTransforms::StartPoint() const {
    const Engine::Transform* point = start.Get();
    return point != nullptr ? point->position() : Engine::Vector3::zero;
}

// Moves the referenced transform itself, so whatever else uses that transform sees the move too.
// Without a transform the call does nothing.
void RopeWithTransforms::SetStartPoint(const Engine::Vector3& point) {
    if (Engine::Transform* moved = start.Get()) {
        moved->SetPosition(point);
    }
}

Engine::Vector3 RopeWithTransforms::EndPoint() const {
    const Engine::Transform* point = end.Get();
    return point != nullptr ? point->position() : Engine::Vector3::zero;
}

void RopeWithTransforms::SetEndPoint(const Engine::Vector3& point) {
    if (Engine::Transform* moved = end.Get()) {
        moved->SetPosition(point);
    }
}

} // namespace Vorn::Gameplay
