#pragma once
// The base of every collider: a shape on a game object that bodies touch, triggers sense and queries hit.
//
// A collider belongs to the nearest rigid body on its object or above it (attachedRigidbody); without one
// it is static. It takes part in the simulation while it is enabled and its object is active; changes to
// its size, trigger flag or material take effect before the next step or query.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicMaterial.h"

#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class Rigidbody;
namespace Detail {
class PhysicsWorld;
}

class Collider : public Component {
    ENGINE_TYPE("Engine.Collider")
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool EnabledSelf() const override { return enabled_; }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    /// The body this collider moves with, or null for a static collider (or one out of the simulation).
    Rigidbody* attachedRigidbody() const;

    /// The world-space box around the collider; empty (zero size at the object) while out of the simulation.
    Bounds bounds() const;

    /// The shared material (null: the default surface).
    const SharedPhysicMaterial& sharedMaterial() const { return material_; }
    void SetSharedMaterial(SharedPhysicMaterial material);
    /// This collider's own material: a copy of the shared one made on first use.
    SharedPhysicMaterial material();

    /// Distance at which contacts begin to be reported.
    float contactOffset() const { return contactOffset_; }
    void SetContactOffset(float offset) { contactOffset_ = offset; }

    /// The point of the collider nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;

protected:
    Collider();
    Collider& operator=(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A new Bullet shape for this collider at the given world scale, centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    /// Where the shape's origin sits in the object's space (before scaling).
    virtual Vector3 ShapeCenter() const = 0;
    /// The shape's volume at the given scale, for sharing a body's mass among its colliders.
    virtual float Volume(const Vector3& scale) const = 0;
    /// The shape's inertia (diagonal, about its centre, in the object's axes) for a mass at a scale.
    virtual Vector3 UnitInertia(const Vector3& scale) const = 0;
    /// Geometry changed: the shape is rebuilt before the next step or query.
    void ShapeChanged();
    /// Only the size changed: resized in place before the next step or query, so the body and its
    /// contacts stay (a rebuild where the shape cannot be resized).
    void ShapeResized();
    /// Resizes a shape made by CreateShape at `scale` in place; false when it cannot.
    virtual bool ResizeShape(btCollisionShape& /*shape*/, const Vector3& /*scale*/) const { return false; }

private:
    friend class Detail::PhysicsWorld;

    bool enabled_ = true;
    bool isTrigger_ = false;
    float contactOffset_ = 0.01f;
    SharedPhysicMaterial material_;
    bool ownMaterial_ = false;

    // Simulation state, owned by the world.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // a static collider or a trigger riding on a body
    Rigidbody* host_ = nullptr;                 // the body whose compound holds the shape
    bool registered_ = false;
    bool shapeDirty_ = true;
    bool sizeDirty_ = false;
    Vector3 builtScale_;
    std::int32_t pairLayer_ = 0; // the layer its broadphase pairs were decided by
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    // A compound child on another object than its body's: its pose in the body's space when placed.
    Vector3 bodyLocalPosition_;
    Quaternion bodyLocalRotation_;
};

} // namespace Engine
