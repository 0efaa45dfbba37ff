#include "engine/physics/JointConstraint.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Engine::PhysicsTests::SolverPass {
namespace {

/// Two jointed chains of capsules dropped tilted onto a floor, a loose crate between them and a kinematic
/// paddle sweeping through both, on a bare Bullet world with the solver given.
class Scene {
public:
    explicit Scene(std::unique_ptr<btSequentialImpulseConstraintSolver> solver)
        : dispatcher_(&configuration_), solver_(std::move(solver)),
          world_(&dispatcher_, &broadphase_, solver_.get(), &configuration_) {
        world_.setGravity(btVector3(0, -21, 0));
        world_.getSolverInfo().m_numIterations = 10;
        world_.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        AddBody(0, floorShape_, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        for (int chain = 0; chain < 2; ++chain) {
            const btQuaternion tilt(btVector3(0, 0, 1), chain == 0 ? 0.5f : -0.8f);
            btRigidBody* above = nullptr;
            for (int link = 0; link < 4; ++link) {
                const btVector3 at(chain * 1.5f - 0.75f, 1.0f + link * 0.55f, 0.1f * link);
                btRigidBody& body = AddBody(2, limbShape_, btTransform(tilt, at));
                if (above != nullptr) {
                    Join(*above, body);
                }
                above = &body;
            }
        }
        AddBody(3, crateShape_,
                btTransform(btQuaternion(btVector3(1, 1, 0).normalized(), 0.4f), btVector3(0, 2, 0)));
        paddle_ =
            &AddBody(0, paddleShape_, btTransform(btQuaternion::getIdentity(), btVector3(-3, 0.4f, 0)), true);
    }

    ~Scene() {
        for (auto& joint : joints_) {
            world_.removeConstraint(joint.get());
        }
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void Step(int step) {
        btTransform pose = paddle_->getWorldTransform();
        pose.setOrigin(btVector3(-3 + 0.06f * static_cast<btScalar>(step), 0.4f, 0));
        paddle_->setWorldTransform(pose);
        world_.stepSimulation(1.0f / 50, 0, 1.0f / 50);
    }

    const std::vector<std::unique_ptr<btRigidBody>>& Bodies() const { return bodies_; }
    int Contacts() const {
        int points = 0;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            points += dispatcher_.getManifoldByIndexInternal(i)->getNumContacts();
        }
        return points;
    }

private:
    btRigidBody& AddBody(btScalar mass, btCollisionShape& shape, const btTransform& pose,
                         bool kinematic = false) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia));
        body->setWorldTransform(pose);
        body->setFriction(0.6f);
        body->setActivationState(DISABLE_DEACTIVATION);
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
        return *bodies_.back();
    }

    void Join(btRigidBody& a, btRigidBody& b) {
        // The joint at the point halfway between the two, its frame turned with A; swings limited.
        const btVector3 middle =
            (a.getWorldTransform().getOrigin() + b.getWorldTransform().getOrigin()) * 0.5f;
        const btTransform world(a.getWorldTransform().getRotation(), middle);
        auto joint = std::make_unique<Detail::JointConstraint>(a, b, a.getWorldTransform().inverse() * world,
                                                               b.getWorldTransform().inverse() * world);
        joint->setAngularLowerLimit(btVector3(-0.6f, -0.2f, -1.0f));
        joint->setAngularUpperLimit(btVector3(0.6f, 0.2f, 0.3f));
        joint->setParam(BT_CONSTRAINT_STOP_CFM, 0.05f, 3); // one stop soft: its rows mix their impulse back
        joint->setOverrideNumSolverIterations(20);         // past the contacts' count
        world_.addConstraint(joint.get(), true);
        joints_.push_back(std::move(joint));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape floorShape_{btVector3(20, 0.5f, 20)};
    btCapsuleShape limbShape_{0.12f, 0.3f};
    btBoxShape crateShape_{btVector3(0.2f, 0.2f, 0.2f)};
    btBoxShape paddleShape_{btVector3(0.1f, 0.3f, 2)};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<Detail::JointConstraint>> joints_;
    btRigidBody* paddle_ = nullptr;
};

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

// The solver's own pass over the rows must give what Bullet's pass gives, to the bit: joint rows (locks
// and stops, one of them soft) with more iterations than the contacts, contacts with two friction directions,
// a kinematic body and bodies resting on the static floor.
TEST(SolverPass, GivesBulletsOwnImpulsesToTheBit) {
    Scene ours(std::make_unique<Detail::DriveSolver>());
    Scene bullet(std::make_unique<btSequentialImpulseConstraintSolver>());
    int mostContacts = 0;
    for (int step = 0; step < 150; ++step) {
        ours.Step(step);
        bullet.Step(step);
        mostContacts = std::max(mostContacts, ours.Contacts());
        for (std::size_t i = 0; i < ours.Bodies().size(); ++i) {
            const btRigidBody& a = *ours.Bodies()[i];
            const btRigidBody& b = *bullet.Bodies()[i];
            const btTransform& pa = a.getWorldTransform();
            const btTransform& pb = b.getWorldTransform();
            ASSERT_TRUE(SameBits(pa.getOrigin(), pb.getOrigin()) &&
                        SameBits(pa.getBasis()[0], pb.getBasis()[0]) &&
                        SameBits(pa.getBasis()[1], pb.getBasis()[1]) &&
                        SameBits(pa.getBasis()[2], pb.getBasis()[2]) &&
                        SameBits(a.getLinearVelocity(), b.getLinearVelocity()) &&
                        SameBits(a.getAngularVelocity(), b.getAngularVelocity()))
                << "body " << i << " parts at step " << step;
        }
    }
    EXPECT_GT(mostContacts, 10) << "the chains never came down onto the floor";
    const btScalar lowest = ours.Bodies()[1]->getWorldTransform().getOrigin().y();
    EXPECT_LT(lowest, 0.5f) << "the first chain's lowest link did not fall";
}

} // namespace
} // namespace Engine::PhysicsTests::SolverPass
