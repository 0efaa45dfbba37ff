// One pass of the sequential impulse solve over every row, as Bullet's own pass makes it (the same rows
// in the same order, the same arithmetic in the same order, so the same impulses to the bit), with the
// rows worked out in line: Bullet's pass reaches each row through two calls and a function pointer, and
// asks every joint for its bodies again on every pass for a solve step no joint here has.

#include "engine/physics/JointConstraint.h"

namespace Engine::Detail {

namespace {

/// The row's change of impulse before its clamp.
[[gnu::always_inline]] inline btScalar UnclampedDelta(const btSolverBody& a, const btSolverBody& b,
                                                      const btSolverConstraint& c) {
    btScalar delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
    const btScalar speedA = c.m_contactNormal1.dot(a.m_deltaLinearVelocity) +
                            c.m_relpos1CrossNormal.dot(a.m_deltaAngularVelocity);
    const btScalar speedB = c.m_contactNormal2.dot(b.m_deltaLinearVelocity) +
                            c.m_relpos2CrossNormal.dot(b.m_deltaAngularVelocity);
    delta -= speedA * c.m_jacDiagABInv;
    delta -= speedB * c.m_jacDiagABInv;
    return delta;
}

/// Solves the row; the change of its impulse. Contacts only push, so Bullet clamps them at the lower
/// limit only.
template <bool Upper>
[[gnu::always_inline]] inline btScalar SolveRow(btSolverBody& a, btSolverBody& b,
                                                const btSolverConstraint& c) {
    btScalar delta = UnclampedDelta(a, b, c);
    const btScalar sum = btScalar(c.m_appliedImpulse) + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else if (Upper && sum > c.m_upperLimit) {
        delta = c.m_upperLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_upperLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    a.internalApplyImpulse(c.m_contactNormal1 * a.internalGetInvMass(), c.m_angularComponentA, delta);
    b.internalApplyImpulse(c.m_contactNormal2 * b.internalGetInvMass(), c.m_angularComponentB, delta);
    return delta;
}

} // namespace

bool DriveSolver::PassInLine(const btTypedConstraint* const* constraints, int numConstraints,
                             const btContactSolverInfo& info) {
    if ((info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) !=
        0) {
        return false;
    }
    // Other constraint kinds may have a solve step of their own in every pass.
    for (int i = 0; i < numConstraints; ++i) {
        if (constraints[i]->getUserConstraintType() != JointConstraint::UserType) {
            return false;
        }
    }
    return true;
}

btScalar DriveSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                           btPersistentManifold** manifolds, int numManifolds,
                                           btTypedConstraint** constraints, int numConstraints,
                                           const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    if (iteration == 0) {
        inLine_ = PassInLine(constraints, numConstraints, info);
    }
    if (!inLine_) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(iteration, bodies, numBodies,
                                                                         manifolds, numManifolds, constraints,
                                                                         numConstraints, info, debugDrawer);
    }
    btAlignedObjectArray<btSolverBody>& solverBodies = m_tmpSolverBodyPool;
    // The pass's residual decides whether the iterations stop; Bullet takes each row's in double.
    btScalar residual = 0;
    const auto keep = [&residual](btScalar delta, const btSolverConstraint& c) {
        const auto r =
            static_cast<btScalar>(static_cast<double>(delta) * (1. / static_cast<double>(c.m_jacDiagABInv)));
        residual = btMax(residual, r * r);
    };

    const int jointRows = m_tmpSolverNonContactConstraintPool.size();
    for (int j = 0; j < jointRows; ++j) {
        const btSolverConstraint& c = m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[j]];
        if (iteration < c.m_overrideNumSolverIterations) {
            keep(SolveRow<true>(solverBodies[c.m_solverBodyIdA], solverBodies[c.m_solverBodyIdB], c), c);
        }
    }
    if (iteration >= info.m_numIterations) {
        return residual;
    }
    if (iteration == 0) {
        // Bullet's pass asks for every enabled joint's bodies here, which makes a solver body for one
        // whose joint had no rows; asking again finds the same one.
        for (int j = 0; j < numConstraints; ++j) {
            if (constraints[j]->isEnabled()) {
                getOrInitSolverBody(constraints[j]->getRigidBodyA(), info.m_timeStep);
                getOrInitSolverBody(constraints[j]->getRigidBodyB(), info.m_timeStep);
            }
        }
    }

    const int contactRows = m_tmpSolverContactConstraintPool.size();
    for (int j = 0; j < contactRows; ++j) {
        const btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
        keep(SolveRow<false>(solverBodies[c.m_solverBodyIdA], solverBodies[c.m_solverBodyIdB], c), c);
    }
    const int frictionRows = m_tmpSolverContactFrictionConstraintPool.size();
    for (int j = 0; j < frictionRows; ++j) {
        btSolverConstraint& c = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
        const btScalar total = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
        if (total > btScalar(0)) {
            c.m_lowerLimit = -(c.m_friction * total);
            c.m_upperLimit = c.m_friction * total;
            keep(SolveRow<true>(solverBodies[c.m_solverBodyIdA], solverBodies[c.m_solverBodyIdB], c), c);
        }
    }
    const int rollingRows = m_tmpSolverContactRollingFrictionConstraintPool.size();
    for (int j = 0; j < rollingRows; ++j) {
        btSolverConstraint& c = m_tmpSolverContactRollingFrictionConstraintPool[j];
        const btScalar total = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
        if (total > btScalar(0)) {
            btScalar magnitude = c.m_friction * total;
            if (magnitude > c.m_friction) {
                magnitude = c.m_friction;
            }
            c.m_lowerLimit = -magnitude;
            c.m_upperLimit = magnitude;
            keep(SolveRow<true>(solverBodies[c.m_solverBodyIdA], solverBodies[c.m_solverBodyIdB], c), c);
        }
    }
    return residual;
}

} // namespace Engine::Detail
