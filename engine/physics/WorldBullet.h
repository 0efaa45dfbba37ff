#pragma once
// The Bullet objects of the physics world (internal), and the tags that tell what a Bullet object stands
// for.

#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <memory>

namespace Engine::Detail {

/// btCollisionObject user index: what the user pointer points at.
enum ObjectTag : int { TagBody = 1, TagCollider = 2 };

/// Bullet's world with the engine's limit on how fast overlapping bodies are pushed apart.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
    /// Re-places a collider object's box after the layer moved or resized it. A static collider's box is
    /// the shape's as it stands, without the contact margin Bullet adds to every box: the moving side's
    /// margin alone makes a pair in time for its contacts.
    void PlaceBox(btCollisionObject& object);

protected:
    void solveConstraints(btContactSolverInfo& info) override;
};

struct PhysicsWorld::Bullet {
    CapsuleBoxFunctions capsuleBox; // outlives the dispatcher that holds them
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btOverlapFilterCallback> pairFilter; // outlives the broadphase whose cache asks it
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<DynamicsWorld> world;
    std::unique_ptr<btEmptyShape> emptyShape;
};

/// Installs the compound child filter and the material callbacks (once per world).
void InstallCallbacks();
/// The narrow phase leaves the compound pairs whose pass would find and drop nothing.
void InstallNearCallback(btCollisionDispatcher& dispatcher);
/// The broadphase's filter: a pair is made only when Bullet's groups and the layer's rules let it touch.
std::unique_ptr<btOverlapFilterCallback> MakePairFilter(btOverlappingPairCache& cache);
bool BroadphaseAllows(const btBroadphaseProxy& a, const btBroadphaseProxy& b);

} // namespace Engine::Detail
