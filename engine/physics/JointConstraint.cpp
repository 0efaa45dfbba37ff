#include "engine/physics/JointConstraint.h"

#include <cmath>

namespace Engine::Detail {

JointConstraint::JointConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                 const btTransform& frameInB)
    : btGeneric6DofSpring2Constraint(a, b, frameInA, frameInB) {
    setUserConstraintType(UserType);
}

void JointConstraint::CalculateFrames() {
    m_calculatedTransformA = getRigidBodyA().getCenterOfMassTransform() * m_frameInA;
    m_calculatedTransformB = getRigidBodyB().getCenterOfMassTransform() * m_frameInB;
}

int JointConstraint::DriveRowCount() const {
    return static_cast<int>(drives.size()) + (slerp.active ? 3 : 0);
}

namespace {
// The stops' row kinds in angularRows_.
constexpr int LowStop = 1;
constexpr int HighStop = 2;
constexpr int Lock = 4;
// How much faster than its stop allows an axis must not be moving for its stop row to be left out: the
// other rows of the solve change the speed a little before the stop would take hold.
constexpr btScalar StopSpeedMargin = 0.5f;
} // namespace

bool JointConstraint::Lean() const {
    if (m_rotateOrder != RO_XYZ) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int linear = m_linearLimits.m_currentLimit[i];
        if (m_linearLimits.m_enableMotor[i] || m_linearLimits.m_enableSpring[i] ||
            (linear != 0 && linear != 3)) {
            return false;
        }
        if (m_angularLimits[i].m_enableMotor || m_angularLimits[i].m_enableSpring) {
            return false;
        }
    }
    return true;
}

btScalar JointConstraint::StopError(int i, bool high, btScalar speed, btScalar fps) const {
    const btRotationalLimitMotor2& limit = m_angularLimits[i];
    const btScalar erp = limit.m_stopERP;
    // As the six-degree constraint has it: the angle grows with A's turn against B's, and a stop
    // reached faster than its error allows stops the axis dead, or bounces it.
    btScalar error = -fps * erp * (high ? limit.m_currentLimitErrorHi : limit.m_currentLimitError);
    if (limit.m_currentLimit == 3) {
        return error;
    }
    const btScalar bounce = -limit.m_bounce * speed;
    if (!high && error - speed * erp > 0 && bounce > error) {
        error = bounce;
    } else if (high && error - speed * erp < 0 && bounce < error) {
        error = bounce;
    }
    return error;
}

void JointConstraint::LeanInfo1(btConstraintInfo1& info) {
    info.m_numConstraintRows = 0;
    info.nub = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_linearLimits.m_currentLimit[i] == 3) {
            ++info.m_numConstraintRows;
        }
    }
    const btVector3 spin = getRigidBodyA().getAngularVelocity() - getRigidBodyB().getAngularVelocity();
    for (int i = 0; i < 3; ++i) {
        testAngularLimitMotor(i);
        int rows = 0;
        const int kind = m_angularLimits[i].m_currentLimit;
        if (kind == 3) {
            rows = Lock;
        } else if (kind == 4) {
            const btScalar speed = spin.dot(getAxis(i));
            if (speed < StopError(i, false, speed, stepFps) + StopSpeedMargin) {
                rows |= LowStop;
            }
            if (speed > StopError(i, true, speed, stepFps) - StopSpeedMargin) {
                rows |= HighStop;
            }
        }
        angularRows_[i] = rows;
        info.m_numConstraintRows +=
            (rows & Lock ? 1 : 0) + (rows & LowStop ? 1 : 0) + (rows & HighStop ? 1 : 0);
    }
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
    calculateTransforms(); // also the limits' state, which Lean reads
    lean_ = Lean();
    if (lean_) {
        LeanInfo1(*info);
    } else {
        btGeneric6DofSpring2Constraint::getInfo1(info);
    }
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

void JointConstraint::LinearLockRow(btConstraintInfo2& info, int row, int axis) {
    const int at = row * info.rowskip;
    const btVector3 direction = m_calculatedTransformA.getBasis().getColumn(axis);
    btVector3 armA =
        (m_calculatedTransformA.getOrigin() - getRigidBodyA().getCenterOfMassPosition()).cross(direction);
    btVector3 armB =
        (m_calculatedTransformB.getOrigin() - getRigidBodyB().getCenterOfMassPosition()).cross(direction);
    if (m_hasStaticBody) {
        // Against a static body the six-degree constraint shares the lever between the two anchors
        // when both other turns are held.
        auto held = [this](int i) {
            const btRotationalLimitMotor2& limit = m_angularLimits[i];
            constexpr btScalar threshold = 1.0e-3f;
            return (limit.m_currentLimit == 3 &&
                    (limit.m_currentLimitError < -threshold || limit.m_currentLimitError > threshold)) ||
                   (limit.m_currentLimit == 4 &&
                    (limit.m_currentLimitError < -threshold || limit.m_currentLimitErrorHi > threshold));
        };
        if (held((axis + 1) % 3) && held((axis + 2) % 3)) {
            armA *= m_factA;
            armB *= m_factB;
        }
    }
    for (int k = 0; k < 3; ++k) {
        info.m_J1linearAxis[at + k] = direction[k];
        info.m_J1angularAxis[at + k] = armA[k];
        info.m_J2linearAxis[at + k] = -direction[k];
        info.m_J2angularAxis[at + k] = -armB[k];
    }
    const int flags = m_flags >> (axis * BT_6DOF_FLAGS_AXIS_SHIFT2);
    const btScalar erp = (flags & BT_6DOF_FLAGS_ERP_STOP2) ? m_linearLimits.m_stopERP[axis] : info.erp;
    info.m_constraintError[at] = info.fps * erp * m_linearLimits.m_currentLimitError[axis];
    info.m_lowerLimit[at] = -SIMD_INFINITY;
    info.m_upperLimit[at] = SIMD_INFINITY;
    info.cfm[at] = (flags & BT_6DOF_FLAGS_CFM_STOP2) ? m_linearLimits.m_stopCFM[axis] : info.cfm[0];
}

void JointConstraint::LeanInfo2(btConstraintInfo2& info) {
    const btVector3 spin = getRigidBodyA().getAngularVelocity() - getRigidBodyB().getAngularVelocity();
    int row = 0;
    // Turns first, as the six-degree constraint orders them: the solve is steadier so.
    for (int i = 0; i < 3; ++i) {
        const int rows = angularRows_[i];
        if (rows == 0) {
            continue;
        }
        const btVector3 axis = getAxis(i);
        const btScalar speed = spin.dot(axis);
        const int flags = m_flags >> ((i + 3) * BT_6DOF_FLAGS_AXIS_SHIFT2);
        const btScalar cfm = (flags & BT_6DOF_FLAGS_CFM_STOP2) ? m_angularLimits[i].m_stopCFM : info.cfm[0];
        for (const int kind : {Lock, LowStop, HighStop}) {
            if ((rows & kind) == 0) {
                continue;
            }
            const int at = row++ * info.rowskip;
            for (int k = 0; k < 3; ++k) {
                info.m_J1angularAxis[at + k] = axis[k];
                info.m_J2angularAxis[at + k] = -axis[k];
            }
            info.m_constraintError[at] = StopError(i, kind == HighStop, speed, info.fps);
            info.m_lowerLimit[at] = kind == HighStop ? -SIMD_INFINITY : (kind == Lock ? -SIMD_INFINITY : 0);
            info.m_upperLimit[at] = kind == LowStop ? SIMD_INFINITY : (kind == Lock ? SIMD_INFINITY : 0);
            info.cfm[at] = cfm;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (m_linearLimits.m_currentLimit[i] == 3) {
            LinearLockRow(info, row++, i);
        }
    }
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
    if (lean_) {
        LeanInfo2(*info);
    } else {
        btGeneric6DofSpring2Constraint::getInfo2(info);
    }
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
    // Three rows along the world's axes. On a body turned off them they couple through its inertia (most
    // on long thin bodies), and the iterations leave them short: under a steady load such as gravity the
    // drive holds a floor of error set by the solve, not by its spring (with a damper that grows with the
    // spring the rows are all but rigid, so no stiffness lowers it; more iterations do). Rows along the
    // principal axes of the bodies' summed inverse inertia do not couple and leave only the spring's sag,
    // but they change how rigs tuned on these rows move, so they wait for such a retuning.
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
    converted_.clear();
    int first = 0;
    for (int i = 0; i < numConstraints; ++i) {
        const int rows = m_tmpConstraintSizesPool[i].m_numConstraintRows;
        if (rows > 0 && constraints[i]->getUserConstraintType() == JointConstraint::UserType) {
            auto& joint = *static_cast<JointConstraint*>(constraints[i]);
            converted_.push_back({&joint, first});
            const std::vector<JointConstraint::SoftRow>& softRows = joint.SoftRows();
            const std::vector<btScalar>& last = joint.LastSoftImpulses();
            // Rows added or dropped since (a drive switched) start cold.
            const bool warm = last.size() == softRows.size();
            for (std::size_t k = 0; k < softRows.size(); ++k) {
                const JointConstraint::SoftRow& soft = softRows[k];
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
                if (warm) {
                    const btScalar impulse = btMax(c.m_lowerLimit, btMin(c.m_upperLimit, last[k]));
                    c.m_appliedImpulse = impulse;
                    btSolverBody& a = m_tmpSolverBodyPool[c.m_solverBodyIdA];
                    btSolverBody& b = m_tmpSolverBodyPool[c.m_solverBodyIdB];
                    a.internalApplyImpulse(c.m_contactNormal1 * a.internalGetInvMass(), c.m_angularComponentA,
                                           impulse);
                    b.internalApplyImpulse(c.m_contactNormal2 * b.internalGetInvMass(), c.m_angularComponentB,
                                           impulse);
                }
            }
        }
        first += rows;
    }
}

btScalar DriveSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                    const btContactSolverInfo& infoGlobal) {
    for (const Converted& done : converted_) {
        const std::vector<JointConstraint::SoftRow>& softRows = done.constraint->SoftRows();
        std::vector<btScalar>& impulses = done.constraint->LastSoftImpulses();
        impulses.resize(softRows.size());
        for (std::size_t k = 0; k < softRows.size(); ++k) {
            const int row = done.firstRow + softRows[k].row;
            impulses[k] = m_tmpSolverNonContactConstraintPool[row].m_appliedImpulse;
        }
    }
    converted_.clear();
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, infoGlobal);
}

} // namespace Engine::Detail
