// Chickens: the radius tests, picking a target, fleeing heroes, the walk cycle while free, held and stuck,
// the agent's leash, and heroes carrying them.
#include "ChickenWorld.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <set>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using Testing::ChickenWorld;
using TargetType = ChickenTarget::TargetType;

// Holds the hero and its flee target as fields because ChickenNearHero returns only the chicken,
// while the tests also need what it flees from.
class ChickenTest : public ChickenWorld {
protected:
    /// A hero chickens flee, and a still chicken placed `distance` from its anchor that has searched once.
    ChickenController* ChickenNearHero(float distance) {
        fledHero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        fleeTarget = FleeFrom(fledHero);
        ChickenController* chicken = MakeChicken({10.0f, 0.0f, 0.0f}, true);
        // The chicken is made 10 units away and then placed, so the search that follows sees
        // exactly the given distance from the hero's anchor.
        PlaceAt(chicken, fledHero->Body.Anchor.trans->position(), distance);
        Search();
        return chicken;
    }

    Hero* fledHero = nullptr;
    HeroChickenTarget* fleeTarget = nullptr;
};

// The body radius counts by its square, not its length. At 3.01 the square is 9.0601, below 9 +
// 0.09 = 9.09, so the point is inside; at 3.02 it is 9.1204 and outside. Adding the lengths would
// give 3.3 and let 3.02 in.
TEST_F(ChickenTest, RadiusTestsAddTheSquaresOfBothRadii) {
    ChickenTarget* target = ArenaTarget({0.0f, 0.0f, 0.0f}, TargetType::RunFrom, 0, 3.0f, 4.0f);
    struct Case {
        float distance;
        bool inner;
        bool outer;
    };
    // sqrt(3² + 0.3²) = 3.01496, sqrt(4² + 0.3²) = 4.01123.
    const Case cases[] = {{2.9f, true, true},  {3.01f, true, true},  {3.02f, false, true},
                          {3.5f, false, true}, {4.01f, false, true}, {4.02f, false, false}};
    for (const Case& c : cases) {
        const Vector3 position(c.distance, 0.0f, 0.0f);
        EXPECT_EQ(target->IsInsideInnerRadius(position, 0.3f), c.inner) << c.distance;
        EXPECT_EQ(target->IsInsideOuterRadius(position, 0.3f), c.outer) << c.distance;
    }
}

TEST_F(ChickenTest, CreationReparentsThePhysicsAndDrawsItsSpeeds) {
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 5.0f});
    Frame();
    EXPECT_EQ(chicken->body->transform()->parent(), chicken->physicsParent);
    EXPECT_EQ(chicken->sphere->transform()->parent(), chicken->physicsParent);
    // Body and sphere are separate colliders under one parent, so the pair has to be exempt from
    // colliding with each other.
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(chicken->body->GetComponent<Engine::Collider>(),
                                                    chicken->sphere->GetComponent<Engine::Collider>()));
    EXPECT_NE(chicken->agent, nullptr);
    EXPECT_EQ(chicken->chickenObject.Get(), Record(chicken));
    ASSERT_NE(Record(chicken), nullptr);
    EXPECT_EQ(chicken->body->centerOfMass(), Vector3(0.0f, -0.05f, 0.0f));
    EXPECT_EQ(chicken->sphere->maxAngularVelocity(), chicken->runSpeedMax);
    // The speeds are drawn at random, so only their ranges can be tested: 4 to 8 for walking and
    // 15 to 20 for running. A chicken without a target starts at its walking speed.
    EXPECT_GE(chicken->walkSpeed, 4.0f);
    EXPECT_LE(chicken->walkSpeed, 8.0f);
    EXPECT_GE(chicken->runSpeed, 15.0f);
    EXPECT_LE(chicken->runSpeed, 20.0f);
    EXPECT_EQ(chicken->currentSpeed, chicken->walkSpeed);
}

TEST_F(ChickenTest, AChickenFleesAHeroOnlyInsideTheInnerRadiusAndUntilPastTheOuter) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    HeroChickenTarget* target = FleeFrom(hero);
    ASSERT_EQ(target->trans, hero->Body.Anchor.trans);
    Engine::NavMeshObstacle* obstacle = target->obstacle.Get();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_FALSE(obstacle->carving);
    EXPECT_EQ(obstacle->shape, Engine::NavMeshObstacleShape::Capsule);
    // The obstacle stays off until a chicken flees this hero. The stages below check that it
    // follows the target's list of users.
    EXPECT_FALSE(obstacle->enabled());

    ChickenController* chicken = MakeChicken({10.0f, 0.0f, 0.0f}, true);
    struct Stage {
        float distance;
        bool flees;
    };
    // In at 2.9 (below 3.015), kept out to 4.01, gone beyond.
    const Stage stages[] = {{3.5f, false}, {2.9f, true}, {3.5f, true}, {3.95f, true}, {4.05f, false}};
    for (const Stage& step : stages) {
        PlaceAt(chicken, hero->Body.Anchor.trans->position(), step.distance);
        Search();
        EXPECT_EQ(chicken->Target() == target, step.flees) << step.distance;
        EXPECT_EQ(obstacle->enabled(), step.flees) << step.distance;
        EXPECT_EQ(target->Users.size(), step.flees ? 1u : 0u) << step.distance;
    }
}

TEST_F(ChickenTest, AFleeingChickenHeadsForAMeshPointAwayFromTheHero) {
    ChickenController* chicken = ChickenNearHero(2.5f);
    // 2.5 lies well inside the inner limit of about 3.015, so one search is enough to start the
    // flight.
    ASSERT_EQ(chicken->Target(), fleeTarget);
    // The destination itself must lie past the outer radius; a nearer one would leave the chicken
    // still fleeing on arrival.
    EXPECT_FALSE(fleeTarget->IsInsideOuterRadius(chicken->agent->destination(), chicken->bodyRadius));
    EXPECT_GT(chicken->agent->destination().x, fledHero->Body.Anchor.trans->position().x);
    EXPECT_FALSE(chicken->agent->isStopped());
    EXPECT_EQ(chicken->currentSpeed, chicken->runSpeed);
}

TEST_F(ChickenTest, AnArenaTargetGivesWayToAHeroAndComesBack) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    HeroChickenTarget* heroTarget = FleeFrom(hero);
    ChickenTarget* arena = ArenaTarget({20.0f, 0.0f, 0.0f}, TargetType::RunTo, 5, 0.5f, 30.0f);
    ChickenController* chicken = MakeChicken({10.0f, 0.0f, 0.0f}, true);
    std::vector<ChickenTarget*> changes;
    // The handler records each target as it is set, including none, so the order of changes can be
    // checked as well as the final choice.
    ChickenController::OnTargetChanged.Add([&](ChickenController* c) { changes.push_back(c->Target()); });

    // At 8 the hero is out of range and the arena target wins. At 2.9 the hero takes over, and 4.5
    // is past the outer limit of about 4.01, so the arena target returns.
    PlaceAt(chicken, hero->Body.Anchor.trans->position(), 8.0f);
    Search();
    EXPECT_EQ(chicken->Target(), arena);
    EXPECT_EQ(chicken->agent->destination().x, arena->Position().x);
    PlaceAt(chicken, hero->Body.Anchor.trans->position(), 2.9f);
    Search();
    EXPECT_EQ(chicken->Target(), heroTarget);
    // Switching targets must also sign the chicken off from the old one.
    EXPECT_TRUE(arena->Users.empty());
    PlaceAt(chicken, hero->Body.Anchor.trans->position(), 4.5f);
    Search();
    EXPECT_EQ(chicken->Target(), arena);
    // Dropping the flee target passes through none before the scan picks the arena target again.
    EXPECT_EQ(changes.front(), arena);
    EXPECT_EQ(changes.back(), arena);
    EXPECT_NE(std::find(changes.begin(), changes.end(), heroTarget), changes.end());
    // The event is static and the handler refers to a local vector, so it has to be removed before
    // that vector goes out of scope.
    ChickenController::OnTargetChanged.Clear();
}

TEST_F(ChickenTest, AnIgnoredHeroIsNotFled) {
    ChickenController* chicken = ChickenNearHero(2.5f);
    HeroChickenTarget* target = fleeTarget;
    // The flight must have begun, or the missing target further down would prove nothing.
    ASSERT_EQ(chicken->Target(), target);
    // A Super hides the hero from chickens: the fleeing one lets go, and none picks it up again.
    target->targetType = TargetType::Ignore;
    Search();
    EXPECT_EQ(chicken->Target(), nullptr);
    EXPECT_FALSE(target->obstacle->enabled());
    // The second chicken has never fled, so it tests picking a target up, where the first one
    // tested letting go. At 2.0 it would otherwise be well inside the inner radius.
    ChickenController* other = MakeChicken({10.0f, 0.0f, 5.0f}, true);
    PlaceAt(other, fledHero->Body.Anchor.trans->position(), 2.0f);
    Search();
    EXPECT_EQ(other->Target(), nullptr);
}

TEST_F(ChickenTest, TheScanStartsAtARandomTarget) {
    // Two eligible targets of one priority: whichever the scan meets first wins.
    ChickenTarget* a = ArenaTarget({5.0f, 0.0f, 0.0f}, TargetType::WalkTo, 1, 0.5f, 20.0f);
    ChickenTarget* b = ArenaTarget({-5.0f, 0.0f, 0.0f}, TargetType::WalkTo, 1, 0.5f, 20.0f);
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 3.0f}, true);
    std::set<ChickenTarget*> chosen;
    // Sixteen rounds make a false failure unlikely: with an even draw between the two, the chance
    // of seeing only one of them is 2 / 2^16, or 1 in 32768.
    for (int i = 0; i < 16; ++i) {
        // Without this reset the chicken could hold on to its current target, and the next search
        // would show no fresh choice.
        chicken->SetTarget(nullptr);
        Search();
        chosen.insert(chicken->Target());
    }
    EXPECT_EQ(chosen, (std::set<ChickenTarget*>{a, b}));
    // A WalkTo target leaves the chicken at walking speed, where fleeing switches it to running
    // speed.
    EXPECT_EQ(chicken->currentSpeed, chicken->walkSpeed);
}

TEST_F(ChickenTest, AFreeChickenRunsToItsTarget) {
    ChickenTarget* target = ArenaTarget({0.0f, 0.0f, 8.0f}, TargetType::RunTo, 0, 0.5f, 20.0f);
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 0.0f});
    Run(1.0f);
    EXPECT_EQ(chicken->Target(), target);
    EXPECT_TRUE(chicken->IsOnGround);
    EXPECT_GT(chicken->body->transform()->position().z, 1.0f);
}

TEST_F(ChickenTest, AHeldChickenDoesNotPushItselfAndResumesWithinAGroundCheckOfTheDrop) {
    // The hero stands far off in a corner and serves only as the name of the carrier.
    Hero* hero = HeroAt(1, 1, {-20.0f, 0.0f, -20.0f});
    ArenaTarget({0.0f, 0.0f, 8.0f}, TargetType::RunTo, 0, 0.5f, 20.0f);
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 0.0f});
    // Only the record says that the chicken is held; no joint is attached. Nothing but its own
    // restraint keeps it in place, so a chicken that still pushed itself would move towards the
    // target at z = 8.
    Record(chicken)->LiftedBy.SetPickedUpBy(hero, HandSide::Left);
    Run(0.5f);
    EXPECT_FALSE(chicken->HasAppledForce());
    EXPECT_LT(chicken->sphere->angularVelocity().Magnitude(), 0.5f);
    EXPECT_LT(std::fabs(chicken->body->transform()->position().z), 0.1f);

    Record(chicken)->LiftedBy.SetDroppedBy(hero, HandSide::Left);
    // The chicken notices the drop at its next ground check, so 0.1 s must be enough for one to
    // happen.
    Run(0.1f);
    EXPECT_TRUE(chicken->HasAppledForce());
    EXPECT_GT(chicken->sphere->angularVelocity().Magnitude(), 1.0f);
}

TEST_F(ChickenTest, AChickenStuckAtAWallDropsItsTargetAndReplacesItsAgent) {
    ChickenTarget* target = ArenaTarget({0.0f, 0.0f, 8.0f}, TargetType::RunTo, 0, 0.5f, 20.0f);
    // Built after the bake: the planned path runs straight through it.
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    wall->transform()->SetPosition({0.0f, 1.0f, 1.2f});
    // The box is 0.5 deep around z = 1.2, so its near face is at 0.95. That is why a blocked
    // chicken must stay below z = 1, while its target waits at z = 8.
    wall->AddComponent<Engine::BoxCollider>()->SetSize({6.0f, 2.0f, 0.5f});
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 0.0f});
    std::vector<ChickenTarget*> changes;
    ChickenController::OnTargetChanged.Add([&](ChickenController* c) { changes.push_back(c->Target()); });
    Run(2.0f);
    // Cleared before the checks, because a failing ASSERT returns at once and would leave the
    // handler pointing at a dead vector.
    ChickenController::OnTargetChanged.Clear();

    EXPECT_LT(chicken->body->transform()->position().z, 1.0f);
    // Dropped while stuck and chosen again by the same search.
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0], target);
    EXPECT_EQ(changes[1], nullptr);
    EXPECT_EQ(changes[2], target);
    // The agent has to be back beside the body and not further along the path behind the wall.
    // Height is left out, since only the distance over the ground matters here.
    const Vector3 gap = chicken->agent->nextPosition() - chicken->body->transform()->position();
    EXPECT_LT(Vector3(gap.x, 0.0f, gap.z).Magnitude(), 0.8f);
}

TEST_F(ChickenTest, TheLeashPutsAFarAgentBackBesideTheBody) {
    ArenaTarget({0.0f, 0.0f, 8.0f}, TargetType::RunTo, 0, 0.5f, 20.0f);
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 0.0f});
    Run(0.3f);
    const Vector3 destination = chicken->agent->destination();
    // This throws the agent about 4.2 units from the origin, while the body has had only 0.3 s to
    // move away from there.
    chicken->agent->Warp({3.0f, 0.0f, 3.0f});
    Frame();
    const Vector3 body = chicken->body->transform()->position();
    const Vector3 gap = chicken->agent->nextPosition() - body;
    EXPECT_LT(Vector3(gap.x, 0.0f, gap.z).Magnitude(), 0.5f);
    // Putting the agent back must not cost it its destination, or the chicken would stop until it
    // is given a new one.
    EXPECT_EQ(chicken->agent->destination(), destination);
}

TEST_F(ChickenTest, AHeroCarryingAChickenWithBothHandsIsItsCarrier) {
    Hero* holder = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 1.0f});
    Gameplay::ChickenObject* record = Record(chicken);
    auto* interactable = record->GetComponent<PhysicsUtility::InteractableObject>();
    // The chicken must first be seen pushing itself, so that the later check shows the grab
    // stopping it.
    Run(0.2f);
    ASSERT_TRUE(chicken->HasAppledForce());
    for (HandSide side : {HandSide::Left, HandSide::Right}) {
        BodyPart& hand = side == HandSide::Left ? holder->Body.LeftHand : holder->Body.RightHand;
        holder->Body.AttachJoint(side, hand.trans->gameObject(), chicken->body.Get(), interactable);
    }
    EXPECT_EQ(record->LiftedBy.CurrentlyPickedUpBy(), holder);
    // The sides are flags that are combined, so a second hand adds to the first instead of
    // replacing it.
    EXPECT_EQ(record->LiftedBy.currentlyPickedUpBySide, HandSide::Left | HandSide::Right);
    EXPECT_EQ(holder->Body.leftGrabComponent.Get(), record);
    EXPECT_EQ(holder->Body.rightGrabComponent.Get(), record);
    // No frame has run since the hands took hold, so the push must be off as soon as the chicken
    // is picked up.
    EXPECT_FALSE(chicken->HasAppledForce());

    // With one hand left the hero is still the carrier. Only the last hand to let go clears the
    // carrier and records him as the previous one.
    holder->Body.DetachJoint(HandSide::Left);
    EXPECT_EQ(record->LiftedBy.CurrentlyPickedUpBy(), holder);
    holder->Body.DetachJoint(HandSide::Right);
    EXPECT_EQ(record->LiftedBy.CurrentlyPickedUpBy(), nullptr);
    EXPECT_EQ(record->LiftedBy.PreviouslyDroppedUpBy(), holder);
}

TEST_F(ChickenTest, ADestroyedChickenLeavesItsTargetAndTheRegistries) {
    ChickenTarget* target = ArenaTarget({0.0f, 0.0f, 8.0f}, TargetType::RunTo, 0, 0.5f, 20.0f);
    ChickenController* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, true);
    Search();
    ASSERT_EQ(target->Users.size(), 1u);
    // The id is taken now because the record is destroyed together with the chicken and cannot be
    // asked afterwards.
    const std::int32_t id = Record(chicken)->transform()->GetInstanceID();
    ASSERT_NE(ChickenRegistry::Find(id), nullptr);
    Engine::Object::DestroyImmediate(chicken->gameObject());
    // No frame runs after the destruction: the target's users, the registry and the container must
    // all be cleaned up by the destruction itself. A user left behind would be a dangling pointer.
    EXPECT_TRUE(target->Users.empty());
    EXPECT_EQ(ChickenRegistry::Find(id), nullptr);
    EXPECT_TRUE(Gameplay::ChickenObject::Container.ItemsList.empty());
}

} // namespace
} // namespace Vorn::Character
