#pragma once
// The base of every joint: it ties the body on its own object to a connected body (or to a point in the
// world when there is none).
//
// The joint frame is the anchor on this object with `axis` as its X axis; the pose at the time the joint
// is made (enabled, or connected to another body) is its rest pose. A joint whose force passes
// breakForce, or whose torque passes breakTorque, breaks: it leaves the simulation at once, OnJointBreak
// (with the force, or torque, that broke it) reaches the behaviours of its object, and the joint is
// destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <memory>

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace Engine {

namespace Detail {
class PhysicsWorld;
struct JointSetup;
} // namespace Detail

class Joint : public Component {
    ENGINE_TYPE("Engine.Joint")
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connected_.Get(); }
    /// Re-made at once from the current poses: the new pair's present pose becomes the rest pose.
    void SetConnectedBody(Rigidbody* body);

    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    /// In the connected body's space (world space without one).
    Vector3 connectedAnchor() const;
    void SetConnectedAnchor(const Vector3& anchor);

    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    bool enablePreprocessing() const { return enablePreprocessing_; }
    void SetEnablePreprocessing(bool enable) { enablePreprocessing_ = enable; }
    float massScale() const { return massScale_; }
    void SetMassScale(float scale) { massScale_ = scale; }
    float connectedMassScale() const { return connectedMassScale_; }
    void SetConnectedMassScale(float scale) { connectedMassScale_ = scale; }

    /// What the joint applied to this body in the last step (world space).
    Vector3 currentForce() const { return currentForce_; }
    Vector3 currentTorque() const { return currentTorque_; }
    /// Broken: out of the simulation for good, and destroyed at the end of the frame.
    bool broken() const { return broken_; }

protected:
    Joint();
    Joint& operator=(const Joint& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The second axis of the joint frame (Y), in this object's space.
    virtual Vector3 FrameSecondaryAxis() const { return Vector3::up; }
    /// Fills the degrees of freedom, limits and drives.
    virtual void Describe(Detail::JointSetup& setup) const = 0;
    /// Whether the bodies' roles are swapped (the connected body moves relative to this one).
    virtual bool SwapBodies() const { return false; }
    /// Whether the joint's error is projected back after each step, and the distance (metres) and angle
    /// (radians) it may reach.
    virtual bool Projection(float& /*distance*/, float& /*angle*/) const { return false; }
    /// Limits or drives changed: applied before the next step.
    void SettingsChanged();
    /// Frames changed: the joint is re-made before the next step.
    void FramesChanged();
    /// The Bullet constraint while the joint is in the simulation, its frames and angles worked out for
    /// the bodies' poses now.
    const btGeneric6DofSpring2Constraint* MeasuredConstraint() const;

private:
    friend class Detail::PhysicsWorld;

    Ref<Rigidbody> connected_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right;
    bool autoConfigure_ = true;
    Vector3 connectedAnchor_;
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    bool enableCollision_ = false;
    bool enablePreprocessing_ = true;
    float massScale_ = 1.0f;
    float connectedMassScale_ = 1.0f;
    Vector3 currentForce_;
    Vector3 currentTorque_;

    // Simulation state, owned by the world.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    std::unique_ptr<btJointFeedback> feedback_;
    std::unique_ptr<Detail::JointSetup> setup_; // as last applied, for the per-step drive gains
    Rigidbody* builtBody_ = nullptr;
    Rigidbody* builtConnected_ = nullptr;
    bool registered_ = false;
    bool framesDirty_ = true;
    bool settingsDirty_ = true;
    bool broken_ = false;
};

} // namespace Engine
