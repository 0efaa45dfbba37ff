#include "engine/physics/JointConstraint.h"

#include <cmath>

namespace Engine::Detail {

JointConstraint::JointConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                 const btTransform& frameInB)
    : btGeneric6DofSpring2Constraint(a, b, frameInA, frameInB) {
    setUserConstraintType(UserType);
}

int JointConstraint::DriveRowCount() const {
    return static_cast<int>(drives.size()) + (slerp.active ? 3 : 0);
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
    btGeneric6DofSpring2Constraint::getInfo1(info);
    baseRows_ = info->m_numConstraintRows;
    info->m_numConstraintRows += DriveRowCount();
}

void JointConstraint::AddRow(btConstraintInfo2& info, int row, const btVector3& linearA,
                             const btVector3& angularA, const btVector3& linearB, const btVector3& angularB,
                             btScalar speed, btScalar gain, btScalar maxForce) {
    const int at = row * info.rowskip;
    const btScalar dt = 1 / info.fps;
    for (int k = 0; k < 3; ++k) {
        info.m_J1linearAxis[at + k] = linearA[k];
        info.m_J1angularAxis[at + k] = angularA[k];
        if (info.m_J2linearAxis != nullptr) {
            info.m_J2linearAxis[at + k] = linearB[k];
        }
        if (info.m_J2angularAxis != nullptr) {
            info.m_J2angularAxis[at + k] = angularB[k];
        }
    }
    info.m_constraintError[at] = speed;
    info.cfm[at] = 0; // DriveSolver makes it soft
    const btScalar limit = std::isfinite(maxForce) ? maxForce * dt : SIMD_INFINITY;
    info.m_lowerLimit[at] = -limit;
    info.m_upperLimit[at] = limit;
    softRows_.push_back({row, 1 / (dt * gain)});
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
    btGeneric6DofSpring2Constraint::getInfo2(info); // also brings the frames' world transforms up to date
    softRows_.clear();
    if (info->fps <= 0) {
        return;
    }
    const btScalar dt = 1 / info->fps;
    const btTransform& frameA = getCalculatedTransformA();
    const btTransform& frameB = getCalculatedTransformB();
    const btVector3 zero(0, 0, 0);
    int row = baseRows_;
    for (const DriveRow& d : drives) {
        const btScalar gain = dt * d.stiffness + d.damping;
        if (d.dof < 3) {
            // The speed of B's anchor away from A's along the axis.
            const btVector3 axis = frameA.getBasis().getColumn(d.dof);
            const btVector3 armA = frameA.getOrigin() - getRigidBodyA().getCenterOfMassPosition();
            const btVector3 armB = frameB.getOrigin() - getRigidBodyB().getCenterOfMassPosition();
            const btScalar position = axis.dot(frameB.getOrigin() - frameA.getOrigin());
            const btScalar speed =
                (d.stiffness * (d.target - position) + d.damping * d.targetVelocity) / gain;
            AddRow(*info, row++, -axis, -armA.cross(axis), axis, armB.cross(axis), speed, gain, d.maxForce);
        } else {
            // The six-degree constraint's angles grow with A's turn against B's about its axes.
            const btVector3 axis = getAxis(d.dof - 3);
            const btScalar offset = btNormalizeAngle(d.target - getAngle(d.dof - 3));
            const btScalar speed = (d.stiffness * offset + d.damping * d.targetVelocity) / gain;
            AddRow(*info, row++, zero, axis, zero, -axis, speed, gain, d.maxForce);
        }
    }
    if (!slerp.active) {
        return;
    }
    // The turn B's frame still has to make, relative to A's, as a world rotation vector.
    const btQuaternion rotationA = frameA.getRotation();
    const btQuaternion relative = rotationA.inverse() * frameB.getRotation();
    btQuaternion error = slerp.goal * relative.inverse();
    if (error.w() < 0) {
        error = -error; // the short way round
    }
    const btVector3 imaginary(error.x(), error.y(), error.z());
    const btScalar sine = imaginary.length();
    btVector3 turn = zero;
    if (sine > btScalar(1e-9)) {
        turn = imaginary * (2 * std::atan2(sine, error.w()) / sine);
    }
    const btVector3 speed =
        quatRotate(rotationA, turn) * (slerp.stiffness / (dt * slerp.stiffness + slerp.damping));
    const btScalar gain = dt * slerp.stiffness + slerp.damping;
    for (int i = 0; i < 3; ++i) {
        btVector3 axis = zero;
        axis[i] = 1;
        AddRow(*info, row++, zero, -axis, zero, axis, speed[i], gain, slerp.maxForce);
    }
}

void DriveSolver::convertJoints(btTypedConstraint** constraints, int numConstraints,
                                const btContactSolverInfo& infoGlobal) {
    btSequentialImpulseConstraintSolver::convertJoints(constraints, numConstraints, infoGlobal);
    int first = 0;
    for (int i = 0; i < numConstraints; ++i) {
        const int rows = m_tmpConstraintSizesPool[i].m_numConstraintRows;
        if (rows > 0 && constraints[i]->getUserConstraintType() == JointConstraint::UserType) {
            for (const auto& soft : static_cast<const JointConstraint*>(constraints[i])->SoftRows()) {
                btSolverConstraint& c = m_tmpSolverNonContactConstraintPool[first + soft.row];
                if (!(c.m_jacDiagABInv > 0)) {
                    continue;
                }
                // Bullet left rhs = (target - v) / (J M^-1 J^T); a soft row divides by that plus its
                // compliance, and mixes its impulse back in by the same share.
                const btScalar mass = 1 / (1 / c.m_jacDiagABInv + soft.compliance);
                c.m_rhs *= mass / c.m_jacDiagABInv;
                c.m_jacDiagABInv = mass;
                c.m_cfm = soft.compliance * mass;
            }
        }
        first += rows;
    }
}

} // namespace Engine::Detail
