// Physics props: path runs and their loops, the speed cap's side, the pullers' choice of what to drag and
// their release, and the sinking platform's timeline.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/curves/BezierPath.h"
#include "engine/curves/PathCreator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "match/arena/KinematicObjectPuller.h"
#include "match/arena/PullInteractableObjects.h"
#include "match/arena/RigidbodyFollowOvelPath.h"
#include "match/arena/RigidbodyFollowTransform.h"
#include "match/arena/VelocityLimiter.h"
#include "match/arena/WaterCollider.h"
#include "match/tests/MatchWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;
using PhysicsUtility::BodyOrgan;

// The fixture puts props by hand into the world that MatchWorld sets up. Step advances it by one
// frame and Run by a span of game time. Nothing here steps the world on its own, so a prop is seen
// exactly as it stands between those calls.
class PropsTest : public Testing::MatchWorld {
protected:
    /// A floating body (no gravity) at `at`.
    static Engine::Rigidbody* Body(const std::string& name, const Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        // Without gravity a body moves only through the component under test. The one test that
        // needs a falling load turns gravity back on for itself.
        body->SetUseGravity(false);
        return body;
    }
    /// Runs whole frames until `seconds` of game time have passed.
    void Run(float seconds) {
        // The margin of 1e-4 s absorbs rounding in the summed frame times. If the clock stands at
        // 2.99999 when 3.0 is wanted, the loop stops there instead of running one more frame. Zero
        // or negative seconds run no frame at all, which lets a caller pass the time left until a
        // moment that may already be past.
        const float until = Engine::Time::time() + seconds - 1e-4f;
        while (Engine::Time::time() < until) {
            Step();
        }
    }
};

// ---- path runs ----

TEST_F(PropsTest, PathRunsCountEachWrapOrReversalAsALoop) {
    // A negative loops value stands for an endless run. A negative endPosition means the position
    // is not compared, because the run is still between its ends when time is up.
    struct Case {
        const char* name;
        Engine::LoopType type;
        int loops;
        float seconds;
        int endLoops;
        float endPosition;
        float endSign;
    };
    // The duration is 1 s, so the loop count follows from the seconds. Two yoyo loops go out in
    // the first second and back in the next, and two reversals leave the sign at 1. A single yoyo
    // loop stops at the far end, yet its reversal is still counted and leaves the sign at -1. The
    // endless run wraps at 1, 2 and 3 s, which makes three loops in 3.5 s.
    const std::vector<Case> cases{
        {"one restart run stays at the start", Engine::LoopType::Restart, 1, 3.0f, 1, 0.0f, 1.0f},
        {"yoyo out and back", Engine::LoopType::Yoyo, 2, 3.5f, 2, 0.0f, 1.0f},
        {"yoyo out only", Engine::LoopType::Yoyo, 1, 3.5f, 1, 1.0f, -1.0f},
        {"endless restart", Engine::LoopType::Restart, -1, 3.5f, 3, -1.0f, 1.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* pathObject = Engine::GameObject::Create("path");
        auto* path = pathObject->AddComponent<Engine::PathCreator>();
        // The control points lie on the x axis from 0 to 10, so the two ends of the path are at x
        // = 0 and x = 10. The check of the stopping point relies on that.
        path->SetPath(Engine::BezierPath(
            {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, false));
        Engine::Rigidbody* body = Body("mover", Vector3::zero);
        // The object stays inactive while the mover is added and filled in, so that activation
        // finds the path, the duration and the loop settings already in place.
        body->gameObject()->SetActive(false);
        auto* mover = body->gameObject()->AddComponent<RigidbodyFollowOvelPath>();
        mover->target = path;
        mover->followPosition = true;
        mover->duration = 1.0f;
        mover->loops = row.loops;
        mover->loopType = row.type;
        body->gameObject()->SetActive(true);

        // The highest position shows that the run really took place. A mover that never started
        // would also report position 0, just like a finished restart run. The limit is 0.9 and not
        // 1 because the position is sampled once a frame and a wrap can fall between two samples.
        float highest = 0.0f;
        const float until = Engine::Time::time() + row.seconds;
        while (Engine::Time::time() < until) {
            Step();
            highest = std::max(highest, mover->PathPosition());
        }
        EXPECT_EQ(mover->CurentLoops, row.endLoops);
        if (row.endPosition >= 0.0f) {
            EXPECT_FLOAT_EQ(mover->PathPosition(), row.endPosition);
        }
        EXPECT_FLOAT_EQ(mover->moveSign, row.endSign);
        EXPECT_GT(highest, 0.9f);
        if (row.loops > 0) {
            // Finished: the body is steered onto the point it stopped at.
            EXPECT_NEAR((body->position() - mover->TargetPosition()).Magnitude(), 0.0f, 0.05f);
            // Position 0 or 1 times the path length of 10 gives x = 0 or x = 10. This checks the
            // point the mover aims at, while the check before it allows the body itself 5 cm
            // around that point.
            EXPECT_NEAR(mover->TargetPosition().x, row.endPosition * 10.0f, 1e-3f);
        }
        // Both objects go at once, so the next row starts without a second mover or path in the
        // world.
        Engine::Object::DestroyImmediate(body->gameObject());
        Engine::Object::DestroyImmediate(pathObject);
    }
}

// A run counts as under way when its position has left 0 and it still has loops to go. Play must
// leave such a run alone, and otherwise it starts again from position 0 with no loops counted.
TEST_F(PropsTest, PlayRestartsOnlyARunThatIsNotUnderWay) {
    struct Case {
        const char* name;
        float position;
        int loops;
        int done;
        bool restarted;
    };
    // The first two rows differ only in position: with one of two loops done, 0.4 is left alone
    // and 0.0 restarts. The last row keeps 0.4 but has two of two loops done, so it restarts from
    // the middle of the path.
    const std::vector<Case> cases{
        {"under way", 0.4f, 2, 1, false},
        {"at the start", 0.0f, 2, 1, true},
        {"all loops done", 0.4f, 2, 2, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto* mover = Engine::GameObject::Create("mover")->AddComponent<RigidbodyFollowOvelPath>();
        mover->loops = row.loops;
        mover->SetPathPosition(row.position);
        mover->CurentLoops = row.done;
        mover->Play();
        // Every row begins with at least one loop done, so a count of 0 can only come from a
        // restart. In the row that is already at position 0 the count is the sole evidence.
        EXPECT_EQ(mover->CurentLoops == 0 && mover->PathPosition() == 0.0f, row.restarted);
    }
}

// ---- transform followers ----

TEST_F(PropsTest, ATransformFollowerReachesTheOffsetTargetAndTurnsTheShortWayRound) {
    struct Case {
        const char* name;
        float targetYaw;
        float turn; // the sign of the body's turn about up; 0 for none
    };
    const std::vector<Case> cases{
        {"target turned right", 90.0f, 1.0f},
        {"target turned left", -90.0f, -1.0f},
        {"already aligned", 0.0f, 0.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* targetObject = Engine::GameObject::Create("target");
        targetObject->transform()->SetPosition({2.0f, 1.0f, 0.0f});
        targetObject->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, row.targetYaw, 0.0f));
        Engine::Rigidbody* body = Body("follower", Vector3::zero);
        // Angular drag would damp the spin before it is read.
        body->SetAngularDrag(0.0f);
        body->gameObject()->SetActive(false);
        auto* follower = body->gameObject()->AddComponent<RigidbodyFollowTransform>();
        follower->target = targetObject->transform();
        // The target stands at (2, 1, 0), so the body has to arrive at (2, 1.5, 0). The offset
        // points straight up and the target turns about that same axis, so the yaw of a row does
        // not change the expected point.
        follower->positionOffset = {0.0f, 0.5f, 0.0f};
        follower->followPosition = true;
        follower->followRotation = true;
        body->gameObject()->SetActive(true);
        // An enabled follower keeps the body non-kinematic, so that it can be steered by velocity.
        // Disabling the follower has to make it kinematic again, as the end of the loop checks.
        EXPECT_FALSE(body->isKinematic());

        // A single step of the fixed length is run instead of a frame through Step, because the
        // body must be at the target after one physics step and the spin is read right then.
        Engine::Application::Step(Engine::Time::fixedDeltaTime());
        EXPECT_NEAR((body->position() - Vector3(2.0f, 1.5f, 0.0f)).Magnitude(), 0.0f, 1e-3f);
        const Vector3 spin = body->angularVelocity();
        EXPECT_NEAR(spin.x, 0.0f, 1e-3f);
        EXPECT_NEAR(spin.z, 0.0f, 1e-3f);
        if (row.turn == 0.0f) {
            EXPECT_NEAR(spin.y, 0.0f, 1e-3f);
        } else {
            // Multiplying by the expected sign lets one check serve both directions. For the left
            // turn a spin of -3 times -1 gives 3 and passes, while going the long way round would
            // give a negative product. The limit of 0.5 also rejects a body that hardly turns.
            EXPECT_GT(spin.y * row.turn, 0.5f);
        }
        // Switched off, the body is left to whatever moves it.
        follower->SetEnabled(false);
        EXPECT_TRUE(body->isKinematic());
        Engine::Object::DestroyImmediate(body->gameObject());
        Engine::Object::DestroyImmediate(targetObject);
    }
}

// ---- speed cap ----

TEST_F(PropsTest, TheSpeedCapActsOnlyOnTheAuthority) {
    // The cap is 2 in every row. On the authority a speed of 5 comes down to 2 and a speed of 1.5
    // is left as it is. On a client, or with limitMaxSpeed off, the 5 survives.
    struct Case {
        const char* name;
        bool authority;
        bool limit;
        float speed;
        float expected;
    };
    // Client rows first: the authority stays up once listening.
    const std::vector<Case> cases{
        {"client", false, true, 5.0f, 5.0f},
        {"authority, too fast", true, true, 5.0f, 2.0f},
        {"authority, slow enough", true, true, 1.5f, 1.5f},
        {"authority, switched off", true, false, 5.0f, 5.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Listening starts at the first authority row and is not repeated, since the server is
        // still active when the later rows arrive.
        if (row.authority && !server.IsActive()) {
            Listen();
        }
        Engine::Rigidbody* body = Body("fast", Vector3::zero);
        // With no drag, and no gravity from Body, the cap is the one thing that can change the
        // speed during the frame.
        body->SetDrag(0.0f);
        body->gameObject()->SetActive(false);
        auto* limiter = body->gameObject()->AddComponent<VelocityLimiter>();
        limiter->limitMaxSpeed = row.limit;
        limiter->maxSpeed = 2.0f;
        body->gameObject()->SetActive(true);
        // The speed is given after activation and directly before the frame, so the value read
        // back shows the effect of that one frame.
        body->SetVelocity({0.0f, 0.0f, row.speed});
        Step();
        EXPECT_NEAR(body->velocity().Magnitude(), row.expected, 1e-3f);
        Engine::Object::DestroyImmediate(body->gameObject());
    }
}

// ---- pullers ----

class PullerTest : public PropsTest {
protected:
    // The base SetUp has to run first, because Listen works on the world it prepares. All puller
    // tests then run with the server listening.
    void SetUp() override {
        PropsTest::SetUp();
        Listen();
    }
    /// A puller whose segment runs from `start` 10 m along x, with no hazard effect on heroes.
    KinematicObjectPuller* Puller(const std::string& name, const Vector3& start,
                                  float breakForce = 20000.0f) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The puller is configured while inactive, so its segment and break force are set before
        // it first becomes active.
        object->SetActive(false);
        object->transform()->SetPosition(start);
        object->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        auto* puller = object->AddComponent<KinematicObjectPuller>();
        puller->OnPlayerEntered = Character::HeroStatusAction::None;
        puller->startPoint = start;
        puller->endPoint = start + Vector3(10.0f, 0.0f, 0.0f);
        puller->breakForce = breakForce;
        object->SetActive(true);
        return puller;
    }
    PullInteractableObjects* Trigger(std::vector<KinematicObjectPuller*> pullers) {
        // The trigger gets no collider, since the tests hand their touches straight to OnEntered.
        // The pullers are kept in the order given.
        auto* trigger = Engine::GameObject::Create("trigger")->AddComponent<PullInteractableObjects>();
        for (KinematicObjectPuller* puller : pullers) {
            trigger->pullers.emplace_back(puller);
        }
        return trigger;
    }
    /// A physics part of `hero` for `organ` at `at`.
    static Character::BodyPartController* Part(Character::Hero* hero, BodyOrgan organ, const Vector3& at) {
        Engine::Rigidbody* body = Body("part", at);
        Engine::GameObject* object = body->gameObject();
        // Body returns an active object, so it is switched off until the hero and the organ are
        // known. Initialize comes last, and Hero reads the rigid of the finished part afterwards.
        object->SetActive(false);
        auto* part = object->AddComponent<Character::BodyPartController>();
        part->hero = hero;
        part->SetOrgan(organ);
        object->SetActive(true);
        part->Initialize();
        return part;
    }
    // These are plain pointers that own nothing. The parts are separate root objects and not
    // children of the hero, so destroying the hero leaves them behind and a test that cleans up
    // has to destroy them one by one.
    struct Dummy {
        Character::Hero* hero;
        Character::BodyPartController* pelvis;
        Character::BodyPartController* head;
    };
    /// A hero whose body is a pelvis and a head at `at`.
    static Dummy Hero(const std::string& name, const Vector3& at) {
        auto* hero = Engine::GameObject::Create(name)->AddComponent<Character::Hero>();
        Dummy dummy{hero, Part(hero, BodyOrgan::Pelvis, at),
                    Part(hero, BodyOrgan::Head, at + Vector3(0.0f, 0.6f, 0.0f))};
        // The slots are filled by hand because no real skeleton is built. Each slot needs both the
        // controller and its rigid body: the puller remembers the first and joins itself to the
        // second.
        hero->Body.Pelvis.controller = dummy.pelvis;
        hero->Body.Pelvis.rigid = dummy.pelvis->rigid;
        hero->Body.Head.controller = dummy.head;
        hero->Body.Head.rigid = dummy.head->rigid;
        return dummy;
    }
    // Parts and crates are both built on Body, which gives them a sphere collider, so the lookup
    // finds one for either.
    static Engine::Collider* ColliderOf(Engine::Component* component) {
        return component->GetComponent<Engine::Collider>();
    }
};

TEST_F(PullerTest, AHeroIsDraggedByThePelvisOrTheHeadByTheOrganThatTouched) {
    struct Case {
        const char* name;
        BodyOrgan organ;
        const char* grip; // "pelvis", "head" or "" for none
    };
    // The foot, the anchor and a part without an organ lead to the pelvis, while the hand and the
    // breast lead to the head. The last row joins two flags into a value that equals neither of
    // them, and such a touch must start no pull.
    const std::vector<Case> cases{
        {"foot", BodyOrgan::LeftFoot, "pelvis"},
        {"anchor", BodyOrgan::Anchor, "pelvis"},
        {"no organ", BodyOrgan::None, "pelvis"},
        {"hand", BodyOrgan::RightHand, "head"},
        {"breast", BodyOrgan::Breast, "head"},
        {"two organs at once",
         static_cast<BodyOrgan>(static_cast<int>(BodyOrgan::Pelvis) | static_cast<int>(BodyOrgan::Head)), ""},
    };
    // One puller serves all the rows, so every row has to leave it idle for the next.
    KinematicObjectPuller* puller = Puller("puller", {0.0f, 0.0f, 0.0f});
    PullInteractableObjects* trigger = Trigger({puller});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Dummy dummy = Hero("hero", {0.0f, 5.0f, 0.0f});
        // The touching part is a third body, 1 m below the pelvis. The grip therefore has to be
        // looked up through the hero: a touch by the foot at y = 4 must end with the pelvis at y =
        // 5 on the joint.
        Character::BodyPartController* touching = Part(dummy.hero, row.organ, {0.0f, 4.0f, 0.0f});
        trigger->OnEntered(ColliderOf(touching));
        const std::string grip = row.grip;
        Character::BodyPartController* expected = grip == "pelvis" ? dummy.pelvis
                                                  : grip == "head" ? dummy.head
                                                                   : nullptr;
        EXPECT_EQ(puller->IsPulling, expected != nullptr);
        EXPECT_EQ(puller->ConnectedBodyPart.Get(), expected);
        if (expected != nullptr) {
            EXPECT_EQ(puller->FixedJoint()->connectedBody(), expected->rigid);
            // No frame has run since the touch, so the puller must jump to the gripped body within
            // OnEntered itself. Its start point is 5 m below the pelvis, so standing still would
            // fail.
            EXPECT_EQ(puller->transform()->position(), expected->rigid->position());
        }
        // This runs before the bodies are destroyed, so the joint no longer holds one of them. It
        // is also called after the row in which no pull began and has to do no harm there.
        puller->StopPulling();
        for (Engine::Component* part :
             {static_cast<Engine::Component*>(dummy.pelvis), static_cast<Engine::Component*>(dummy.head),
              static_cast<Engine::Component*>(touching)}) {
            Engine::Object::DestroyImmediate(part->gameObject());
        }
        Engine::Object::DestroyImmediate(dummy.hero->gameObject());
    }
}

TEST_F(PullerTest, OnlyOneHeroAtATimeButEachLooseObjectGetsAnIdlePuller) {
    // The pullers are 20 m apart along z. The second hero at z = 19 is next to the far one, so
    // distance cannot be the reason when it is refused.
    KinematicObjectPuller* near = Puller("near", {0.0f, 0.0f, 0.0f});
    KinematicObjectPuller* far = Puller("far", {0.0f, 0.0f, 20.0f});
    PullInteractableObjects* trigger = Trigger({near, far});

    Dummy first = Hero("first", {0.0f, 1.0f, 1.0f});
    Dummy second = Hero("second", {0.0f, 1.0f, 19.0f});
    trigger->OnEntered(ColliderOf(first.pelvis));
    EXPECT_EQ(near->ConnectedBodyPart.Get(), first.pelvis);
    // The far puller is idle and nearest, yet a hero is already being pulled.
    trigger->OnEntered(ColliderOf(second.pelvis));
    EXPECT_FALSE(far->IsPulling);
    near->StopPulling();

    auto crate = [](const std::string& name, const Vector3& at) {
        Engine::Rigidbody* body = Body(name, at);
        auto* object = body->gameObject()->AddComponent<PhysicsUtility::InteractableObject>();
        object->Initialize();
        return object;
    };
    // Both crates are closer to the near puller. The second, at z = 3, is 17 m from the far one
    // along z and still has to go there, because the near puller is busy with the first.
    PhysicsUtility::InteractableObject* one = crate("one", {0.0f, 1.0f, 2.0f});
    PhysicsUtility::InteractableObject* two = crate("two", {0.0f, 1.0f, 3.0f});
    trigger->OnEntered(ColliderOf(one));
    EXPECT_EQ(near->ConnectedInteractableObject.Get(), one);
    // Touching again changes nothing; another object goes to the idle puller, however far.
    trigger->OnEntered(ColliderOf(one));
    EXPECT_FALSE(far->IsPulling);
    trigger->OnEntered(ColliderOf(two));
    EXPECT_EQ(near->ConnectedInteractableObject.Get(), one);
    EXPECT_EQ(far->ConnectedInteractableObject.Get(), two);
}

TEST_F(PullerTest, APullEndsBackAtTheStartWhenCompleteOrWhenTheJointBreaks) {
    struct Case {
        const char* name;
        float breakForce;
        bool gravity; // a falling body pulls on the joint
        float seconds;
        bool pulling;
    };
    // The 10 m segment must still be in progress after 1 s and be over by 2.2 s. In the last row
    // the limit is so small that the weight of the load has to break the joint within 0.1 s, long
    // before the pull could complete.
    const std::vector<Case> cases{
        {"holding on", 20000.0f, false, 1.0f, true},
        {"complete", 20000.0f, false, 2.2f, false},
        {"broken joint", 0.001f, true, 0.1f, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        KinematicObjectPuller* puller = Puller("puller", {0.0f, 2.0f, 0.0f}, row.breakForce);
        Engine::Rigidbody* body = Body("load", {0.0f, 2.0f, 0.0f});
        body->SetUseGravity(row.gravity);
        auto* object = body->gameObject()->AddComponent<PhysicsUtility::InteractableObject>();
        object->Initialize();
        puller->StartPulling(*object);
        // The pull must have begun, or the rows that expect it to be over would pass without
        // testing anything.
        ASSERT_TRUE(puller->IsPulling);
        Run(row.seconds);
        EXPECT_EQ(puller->IsPulling, row.pulling);
        if (row.pulling) {
            EXPECT_GT(puller->transform()->position().x, 0.5f);
            EXPECT_EQ(puller->ConnectedInteractableObject.Get(), object);
        } else {
            // The comparison is exact, so the puller has to be put back on its start point and not
            // merely drift towards it.
            EXPECT_EQ(puller->transform()->position(), puller->startPoint);
            EXPECT_EQ(puller->ConnectedInteractableObject.Get(), nullptr);
            // Even after a break the puller must have a joint, holding no body, ready for the next
            // pull. The assertion stops the test before the next line would use a null pointer.
            ASSERT_NE(puller->FixedJoint(), nullptr);
            EXPECT_EQ(puller->FixedJoint()->connectedBody(), nullptr);
        }
        Engine::Object::DestroyImmediate(puller->gameObject());
        Engine::Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(PullerTest, PullingNoBodyIsRefused) {
    KinematicObjectPuller* puller = Puller("puller", {0.0f, 0.0f, 0.0f});
    // The capture has to exist before the call whose message it records.
    Engine::Testing::LogCapture log;
    puller->StartPulling(nullptr, {}, {1.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_FALSE(puller->IsPulling);
    // The whole list is compared, so a second error or another wording fails as well as silence.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Rigidbody is null"});
}

// ---- sinking platform ----

class TouchedWater : public WaterCollider {
    ENGINE_TYPE("Tests.TouchedWater")
public:
    // Makes the collision handler callable from a test, so a touch arrives at a chosen moment
    // without two bodies having to meet in the physics world.
    void Touch(const Engine::Collision& collision) { OnCollisionEnter(collision); }
};

TEST_F(PropsTest, ATouchSinksThePlatformOnceAndASecondTouchChangesNothing) {
    Engine::GameObject* object = Engine::GameObject::Create("platform");
    object->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    object->AddComponent<Engine::BoxCollider>()->SetSize({2.0f, 0.2f, 2.0f});
    // A kinematic body does not fall, so any change of height comes from the sinking.
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* water = object->AddComponent<TouchedWater>();
    // The load floats 1 m above the platform without gravity and does not fall onto it, so the
    // touches are those the test sends.
    Engine::Rigidbody* load = Body("load", {0.0f, 6.0f, 0.0f});
    Engine::Collision touch;
    touch.rigidbody = load;
    touch.collider = load->GetComponent<Engine::Collider>();

    water->Touch(touch);
    const float start = water->startTimestamp;
    // The time in at counts seconds from the first touch. Sinking starts at 0.5 s and lasts 2 s,
    // so at 1.5 s half of the metre is done and the height is 4.5, and at 2.4 s it is 1.9 / 2 =
    // 0.95 of the way, at 4.05. The collider is off from 2.5 to 3.5 s, after which the platform is
    // back at 5.
    struct Sample {
        float at;
        float height;
        bool collider;
        bool drowning;
    };
    // Defaults: 0.5 s wait, 1 m down over 2 s, 1 s with the collider off.
    const std::vector<Sample> samples{
        {0.4f, 5.0f, true, true},  {1.5f, 4.5f, true, true},  {2.4f, 4.05f, true, true},
        {2.8f, 4.0f, false, true}, {3.4f, 4.0f, false, true}, {3.6f, 5.0f, true, false},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.at);
        // Only the time still missing is run, measured from the first touch. The extra frames of
        // earlier samples therefore do not add up.
        Run(start + sample.at - Engine::Time::time());
        // Of the sample times only 1.5 lies in this window, so the second touch comes while the
        // platform is on its way down. If it restarted the timeline, startTimestamp would change
        // and the later heights would be wrong.
        if (sample.at > 0.9f && sample.at < 1.6f) {
            water->Touch(touch);
        }
        Step(); // let a move made this frame reach the body
        // At half a metre per second, 0.08 m is 0.16 s of sinking, which leaves room for the extra
        // frame and for the sample falling between frames.
        EXPECT_NEAR(object->transform()->position().y, sample.height, 0.08f);
        EXPECT_EQ(object->GetComponent<Engine::Collider>()->enabled(), sample.collider);
        EXPECT_EQ(water->IsDrowning(), sample.drowning);
        EXPECT_EQ(water->startTimestamp, start);
    }
}

TEST_F(PropsTest, OnlyTouchesFromTheTargetLayersCountAndAStaticColliderUsesItsOwnLayer) {
    const std::int32_t hero = Engine::LayerMask::NameToLayer("Hero");
    const std::int32_t environment = Engine::LayerMask::NameToLayer("Environment");
    struct Case {
        const char* name;
        bool withBody;
        std::int32_t bodyLayer;
        std::int32_t colliderLayer;
        bool sinks;
    };
    // The two layers differ in every row, so the result shows which one was used. With a body its
    // layer decides, even if the collider sits on a target layer, and without a body the
    // collider's own layer decides.
    const std::vector<Case> cases{
        {"body on a target layer", true, hero, environment, true},
        {"body on another layer", true, environment, hero, false},
        {"static collider on a target layer", false, environment, hero, true},
        {"static collider on another layer", false, hero, environment, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* object = Engine::GameObject::Create("platform");
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>();
        auto* water = object->AddComponent<TouchedWater>();
        // The mask holds the single bit of the hero layer, so the environment layer is not a
        // target. It is set before the platform is activated.
        water->targetLayers = Engine::LayerMask(1 << hero);
        object->SetActive(true);

        Engine::GameObject* bodyObject = Engine::GameObject::Create("body");
        bodyObject->SetLayer(row.bodyLayer);
        // The collider sits on a child, which lets it have a different layer from the body above
        // it. In the static rows the parent keeps its layer but has no Rigidbody, so that layer
        // must not count.
        Engine::GameObject* colliderObject = Engine::GameObject::Create("collider", bodyObject->transform());
        colliderObject->SetLayer(row.colliderLayer);
        Engine::Collision touch;
        touch.collider = colliderObject->AddComponent<Engine::SphereCollider>();
        touch.rigidbody = row.withBody ? bodyObject->AddComponent<Engine::Rigidbody>() : nullptr;
        water->Touch(touch);
        // Drowning has to be decided by the touch itself, as no frame runs in between.
        EXPECT_EQ(water->IsDrowning(), row.sinks);
        Engine::Object::DestroyImmediate(object);
        Engine::Object::DestroyImmediate(bodyObject);
    }
}

} // namespace
} // namespace Vorn::Gameplay
