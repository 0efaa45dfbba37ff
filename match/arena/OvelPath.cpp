/*
 * Each distance, point and rotation query is forwarded to the PathCreator on the same object,
 * which Creator finds or adds on first use and then remembers. Awake gives that component a new
 * path only when there are anchors, so later queries read the smoothed curve.
 */
#include "match/arena/OvelPath.h"

#include "engine/core/GameObject.h"
#include "engine/curves/PathCreator.h"

namespace Vorn::Gameplay {

OvelPath& OvelPath::operator=(const OvelPath& other) {
    PathBase::operator=(other);
    // creator_ is left out on purpose of the copy: it refers to a component on the source's own
    // object, and this one has to resolve its own.
    anchors = other.anchors;
    return *this;
}

const Engine::FieldTable& OvelPath::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("anchors", &OvelPath::anchors);
    return table;
}

void OvelPath::Awake() {
    Engine::PathCreator* creator = Creator();
    if (!anchors.empty()) {
        creator->SetPath(Engine::BezierPath::FromAnchors(anchors, false));
    }
}

Engine::PathCreator* OvelPath::Creator() const {
    // Filled lazily from const queries, hence the mutable member; a query made before Awake
    // therefore works too, but reads the component's path without the anchors.
    if (!creator_) {
        creator_ = gameObject()->GetComponent<Engine::PathCreator>();
        if (!creator_) {
            creator_ = gameObject()->AddComponent<Engine::PathCreator>();
        }
    }
    return creator_.Get();
}

float OvelPath::Length() const {
    return Creator()->length();
}

Engine::Vector3 OvelPath::GetPositionAtDistance(float distance) const {
    return Creator()->GetPointAtDistance(distance);
}

float OvelPath::GetClosestDistance(const Engine::Vector3& position) const {
    return Creator()->GetClosestDistanceAlongPath(position);
}

Engine::Vector3 OvelPath::GetClosestPoint(const Engine::Vector3& position) const {
    return Creator()->GetClosestPointOnPath(position);
}

Engine::Quaternion OvelPath::GetRotationAtDistance(float distance) const {
    return Creator()->GetRotationAtDistance(distance);
}

} // namespace Vorn::Gameplay
