#pragma once
// A Bezier path placed in the world by its game object: the component that path followers, movers and
// line drawers read.
//
// The path's points are in the object's local space; queries answer in world space, so moving, turning
// or scaling the object carries the path along (the distance table is rebuilt when the object's
// local-to-world matrix changes). Distances and lengths are world lengths.
//
// Rotations face the direction of travel (start to end) with the object's up as their up: a path on an
// unrotated object never rolls, whatever it climbs or turns. Where the path runs straight along that up,
// the rotation is the shortest turn from forward onto the direction.
//
// Distances and fractions past the ends follow EndOfPath; Stop (clamp to the ends) when not given.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/curves/BezierPath.h"
#include "engine/curves/SampledPath.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class PathCreator : public Component {
    ENGINE_TYPE("Engine.PathCreator")
public:
    PathCreator() = default;
    /// Copies the path; the listeners of the updated event stay with their own path.
    PathCreator& operator=(const PathCreator& other);

    /// The path in the object's local space.
    const BezierPath& path() const { return path_; }
    /// Replaces the path and raises the updated event.
    void SetPath(BezierPath path);
    /// Raises the updated event after the path was changed in place by its owner (designer tools).
    void NotifyPathModified();
    /// Raised after every change of the path itself (not when its object moves).
    Event<>& pathUpdated() { return pathUpdated_; }

    float length() const { return World().length(); }

    Vector3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    Quaternion GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    /// The unit direction of travel.
    Vector3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;

    /// `time` is a fraction of the length: 0 the start, 1 the end.
    Vector3 GetPointAtTime(float time, EndOfPath end = EndOfPath::Stop) const;
    Quaternion GetRotationAtTime(float time, EndOfPath end = EndOfPath::Stop) const;

    Vector3 GetClosestPointOnPath(const Vector3& worldPosition) const;
    /// The distance along the path of the point nearest to `worldPosition`.
    float GetClosestDistanceAlongPath(const Vector3& worldPosition) const;
    /// The same as a fraction of the length (0 for a path without length).
    float GetClosestTimeOnPath(const Vector3& worldPosition) const;
    /// The point of one segment (0 .. NumSegments - 1) nearest to `worldPosition`.
    Vector3 GetClosestPointOnSegment(int segment, const Vector3& worldPosition) const;

    /// The path in world space with its distance table.
    const SampledPath& World() const;

private:
    Vector3 WorldUp() const;

    BezierPath path_;
    Event<> pathUpdated_;
    mutable SampledPath world_;
    mutable Matrix4x4 worldMatrix_;
    mutable bool worldValid_ = false;
};

} // namespace Engine
