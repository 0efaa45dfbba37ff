#pragma once
// The Bullet constraint behind a joint (internal): Bullet's six-degree spring constraint holds the locks
// and limits; the drives are rows of their own, appended to its rows: one per driven degree of freedom,
// and three for a slerp drive (one spring about the axis of the rotation error).
//
// Every drive row is the spring F = k (x_t - x) + c (v_t - v) solved implicitly over the step together
// with the joint's other rows: a soft velocity row heading for (k (x_t - x) + c v_t) / (dt k + c) with
// compliance 1 / (dt (dt k + c)), so that its impulse is dt (k (x_t - x - dt v') + c (v_t - v')), v'
// the speed after the step. So a drive is as stiff as its spring, and stiff drives on light bodies stay
// stable. Bullet's solver does not take a joint row's softness into the row's own mass, so soft rows only
// converge when their mixing stays below 1; DriveSolver sets them up as soft constraints properly.
//
// While no axis has a motor or a spring and no move is limited (the joints of a ragdoll), the locks and
// limits are rows of our own: a locked axis one equality row, a free axis none, and a limited angular axis
// only the stop it is at, past, or heading into faster than the stop would allow. The six-degree
// constraint keeps two stop rows on every limited axis however far from its stops; the rows left out
// here are those its solve would have left at zero impulse.

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <vector>

namespace Engine::Detail {

/// A spring on one degree of freedom: 0-2 the anchor's offset along the joint frame's axes (B's anchor
/// from A's), 3-5 the angles as the six-degree constraint measures them (B's frame from A's).
struct DriveRow {
    int dof = 0;
    btScalar stiffness = 0;
    btScalar damping = 0;
    btScalar target = 0;
    btScalar targetVelocity = 0;
    btScalar maxForce = 0; // force or torque; not finite = unlimited
};

/// A spring turning B's joint frame, relative to A's, towards `goal` about the error's own axis.
struct SlerpDriveRows {
    bool active = false;
    btScalar stiffness = 0;
    btScalar damping = 0;
    btScalar maxForce = 0;
    btQuaternion goal = btQuaternion::getIdentity();
};

class JointConstraint : public btGeneric6DofSpring2Constraint {
public:
    /// btTypedConstraint user type of every JointConstraint.
    static constexpr int UserType = 0x4a6e7444;

    JointConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA, const btTransform& frameInB);

    /// Only the joint frames in the world for the bodies' poses now (calculateTransforms' first part).
    void CalculateFrames();

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;

    std::vector<DriveRow> drives;
    SlerpDriveRows slerp;
    /// Steps per second of the coming step, for the stops' errors (set before each step).
    btScalar stepFps = 50;

    /// A row (index among this constraint's rows) and its compliance, from the last getInfo2.
    struct SoftRow {
        int row;
        btScalar compliance;
    };
    const std::vector<SoftRow>& SoftRows() const { return softRows_; }
    /// Each soft row's impulse at the end of the last solve, which the next one starts from.
    std::vector<btScalar>& LastSoftImpulses() { return lastSoftImpulses_; }

private:
    int DriveRowCount() const;
    /// Whether the locks and limits can be the lean rows (no motors, springs or limited moves).
    bool Lean() const;
    void LeanInfo1(btConstraintInfo1& info);
    void LeanInfo2(btConstraintInfo2& info);
    /// The stop row of angular axis `i` at its low (`high` false) or high stop, or its lock; the row's error.
    btScalar StopError(int i, bool high, btScalar speed, btScalar fps) const;
    void LinearLockRow(btConstraintInfo2& info, int row, int axis);
    void AddRow(btConstraintInfo2& info, int row, const btVector3& linearA, const btVector3& angularA,
                const btVector3& linearB, const btVector3& angularB, btScalar speed, btScalar gain,
                btScalar maxForce);

    int baseRows_ = 0;
    bool lean_ = false;
    /// Per angular axis, from LeanInfo1: bit 0 the low stop's row, bit 1 the high stop's, 4 a lock.
    int angularRows_[3] = {0, 0, 0};
    std::vector<SoftRow> softRows_;
    std::vector<btScalar> lastSoftImpulses_;
};

/// Bullet's sequential impulse solver, with the joints' soft rows set up as soft constraints: the row's
/// mass includes its compliance, so the iteration converges however soft the row. Soft rows start from
/// their last solve's impulse, as Bullet's contacts do: a drive holding a pose against gravity then needs
/// few iterations to settle again.
class DriveSolver : public btSequentialImpulseConstraintSolver {
protected:
    void convertJoints(btTypedConstraint** constraints, int numConstraints,
                       const btContactSolverInfo& infoGlobal) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                           const btContactSolverInfo& infoGlobal) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

private:
    /// Whether Bullet's pass may be made in line for this group (SolverIteration.cpp).
    static bool PassInLine(const btTypedConstraint* const* constraints, int numConstraints,
                           const btContactSolverInfo& info);
    bool inLine_ = false;
    struct Converted {
        JointConstraint* constraint;
        int firstRow;
    };
    /// The joints of the group being solved, and where their rows start.
    std::vector<Converted> converted_;
};

} // namespace Engine::Detail
