// Contact and trigger events, and the pairs that never touch (ignored colliders, layers).

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Engine::PhysicsTests {
namespace {

/// Records every physics callback with the frame it arrived in.
class Recorder : public Behaviour {
public:
    // Each entry reads kind, other object's name, frame number, separated by spaces, as in
    // "CollisionStay Ground 12". Runs() and the tests cut entries apart by these spaces, so the
    // frame has to stay last.
    std::vector<std::string> log;
    // Filled by the three collision callbacks; trigger callbacks carry just a Collider and leave
    // it alone. Entries are in the same order as the collision lines of the log.
    std::vector<Collision> collisions;

protected:
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }

private:
    // Keeps a copy of the collision, then hands its collider to the other overload, so that both
    // families of callbacks end up in one log in order of arrival.
    void Note(const char* what, const Collision& c) {
        collisions.push_back(c);
        Note(what, c.collider);
    }
    void Note(const char* what, Collider* other) {
        log.push_back(std::string(what) + " " + other->name() + " " + std::to_string(Time::frameCount()));
    }
};

/// The kinds of callbacks in order, each run of equal kinds collapsed to one entry with its length.
std::vector<std::string> Runs(const std::vector<std::string>& log) {
    // A log of "CollisionEnter Ground 5", "CollisionStay Ground 6", "CollisionStay Ground 7" gives
    // "CollisionEnter Ground x1", "CollisionStay Ground x2". An empty log gives an empty list.
    std::vector<std::string> runs;
    std::string last;
    int count = 0;
    for (const std::string& line : log) {
        // Cutting at the last space drops the frame number but keeps the other object's name, so
        // stays against two differently named objects count as separate runs.
        const std::string kind = line.substr(0, line.rfind(' '));
        if (kind == last) {
            ++count;
            continue;
        }
        // The kind is empty only before the first entry, when there is no finished run to store
        // yet.
        if (!last.empty()) {
            runs.push_back(last + " x" + std::to_string(count));
        }
        last = kind;
        count = 1;
    }
    // The loop stores a run when the next one begins, so the final run has to be stored here.
    if (!last.empty()) {
        runs.push_back(last + " x" + std::to_string(count));
    }
    return runs;
}

// Supplies the scene shared by the tests below: a floor with its top at y = 0 and a ball that
// rests on it with its centre near y = 0.5.
class EventTest : public PhysicsTest {
protected:
    GameObject* Ground() {
        // The box is 1 high and centred at -0.5, so it spans y = -1 to 0. A ball whose centre is
        // under -2 has therefore gone right through it.
        GameObject* ground = Make("Ground", Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
        return ground;
    }
    GameObject* Ball(const Vector3& position) {
        GameObject* ball = Make("Ball", position);
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
        return ball;
    }
};

TEST_F(EventTest, ContactEnterStayExitArriveOnceEachInStepOrder) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<Recorder>();
    GameObject* ball = Ball(Vector3(0, 0.6f, 0));
    auto* ballLog = ball->AddComponent<Recorder>();
    Run(30);
    // Lifting the ball far off the ground ends the contact; two steps are enough for the exit to
    // arrive but not for the ball to fall back and touch again.
    ball->transform()->SetPosition(Vector3(0, 5, 0));
    Run(2);
    const auto runs = Runs(ballLog->log);
    // An assertion rather than an expectation, because the lines below index three runs.
    ASSERT_EQ(runs.size(), 3u) << ::testing::PrintToString(ballLog->log);
    EXPECT_EQ(runs[0], "CollisionEnter Ground x1");
    // rfind with start position 0 can match at the beginning alone, so this is a prefix test. The
    // number of stays is left open, as it depends on the step in which the ball lands.
    EXPECT_EQ(runs[1].rfind("CollisionStay Ground x", 0), 0u);
    EXPECT_EQ(runs[2], "CollisionExit Ground x1");
    EXPECT_EQ(Runs(groundLog->log)[0], "CollisionEnter Ball x1");
    // Stays follow the enter one per step, in consecutive frames.
    const int enterFrame = std::stoi(ballLog->log[0].substr(ballLog->log[0].rfind(' ') + 1));
    // Starts after the enter and stops before the last entry, which is the exit. If the enter came
    // in frame 12, entry 3 has to carry frame 15.
    for (std::size_t i = 1; i + 1 < ballLog->log.size(); ++i) {
        EXPECT_EQ(std::stoi(ballLog->log[i].substr(ballLog->log[i].rfind(' ') + 1)),
                  enterFrame + static_cast<int>(i));
    }
}

TEST_F(EventTest, CollisionCarriesContactsAndRelativeVelocity) {
    Ground();
    GameObject* ball = Ball(Vector3(0, 2, 0));
    auto* log = ball->AddComponent<Recorder>();
    Run(64);
    ASSERT_FALSE(log->collisions.empty());
    // The first collision stored is the enter. The reference stays valid because no further step
    // runs and so nothing more is added to the vector.
    const Collision& hit = log->collisions.front();
    EXPECT_EQ(hit.gameObject->name(), "Ground");
    // The ground has a collider but no Rigidbody, so there is no body to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, hit.gameObject->transform());
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f) << "away from the ground, towards the ball";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    // The ground stands still, so subtracting the ball's downward velocity leaves a positive y.
    EXPECT_GT(hit.relativeVelocity.y, 3.0f) << "the ground's velocity minus the falling ball's";
}

TEST_F(EventTest, TriggerEnterStayExit) {
    GameObject* volume = Make("Volume", Vector3(0, 0, 0));
    volume->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* volumeLog = volume->AddComponent<Recorder>();
    GameObject* ball = Ball(Vector3(0, 3, 0));
    auto* ballLog = ball->AddComponent<Recorder>();
    // No ground is made in this test, so the ball can fall through the volume and on past y = -3.
    Run(96);
    EXPECT_LT(ball->transform()->position().y, -3.0f) << "triggers do not stop bodies";
    const auto runs = Runs(ballLog->log);
    // Exactly three runs means that the overlap began once and ended once, with no gap between the
    // stays.
    ASSERT_EQ(runs.size(), 3u) << ::testing::PrintToString(ballLog->log);
    EXPECT_EQ(runs[0], "TriggerEnter Volume x1");
    EXPECT_EQ(runs[1].rfind("TriggerStay Volume x", 0), 0u);
    EXPECT_EQ(runs[2], "TriggerExit Volume x1");
    EXPECT_EQ(Runs(volumeLog->log).front(), "TriggerEnter Ball x1");
}

TEST_F(EventTest, MovedBodiesTripTriggersOnBothObjects) {
    // Each mover is moved with MovePosition across x = 0, where the other collider stands still.
    struct Case {
        const char* title;
        bool kinematic;
        bool moverTrigger;
        bool standingTrigger;
        bool events;
    };
    const Case cases[] = {
        {"kinematic body through a static trigger", true, false, true, true},
        {"dynamic body through a static trigger", false, false, true, true},
        {"kinematic body's trigger over a static collider", true, true, false, true},
        {"kinematic body past a static collider", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameObject* standing = Make("Standing", Vector3(0, 0, 0));
        standing->AddComponent<BoxCollider>()->SetIsTrigger(c.standingTrigger);
        auto* standingLog = standing->AddComponent<Recorder>();
        GameObject* mover = Make("Mover", Vector3(-3, 0, 0));
        mover->AddComponent<SphereCollider>()->SetIsTrigger(c.moverTrigger);
        auto* body = mover->AddComponent<Rigidbody>();
        body->SetIsKinematic(c.kinematic);
        // Without gravity the dynamic mover stays on the line y = 0 and meets the standing box
        // like the kinematic ones.
        body->SetUseGravity(false);
        auto* moverLog = mover->AddComponent<Recorder>();
        for (int i = 1; i <= 48; ++i) {
            // Each step covers 6 / 48 = 0.125 m: from x = -3, step 24 reaches 0 and step 48
            // reaches 3, clear of the box on the far side.
            body->MovePosition(Vector3(-3.0f + 6.0f * i / 48.0f, 0, 0));
            Run(1);
        }
        const std::vector<std::string> expected =
            c.events ? std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}
                     : std::vector<std::string>{};
        // Both sides are held to the same list: the events have to reach the mover and the
        // standing object alike, or neither of them.
        for (auto* log : {moverLog, standingLog}) {
            std::vector<std::string> kinds;
            for (const std::string& run : Runs(log->log)) {
                // Cutting at the first space leaves the bare callback name. The two logs name
                // different objects, so this is what makes them comparable with one list.
                kinds.push_back(run.substr(0, run.find(' ')));
            }
            EXPECT_EQ(kinds, expected) << ::testing::PrintToString(log->log);
        }
        // The next case builds its objects at the same places, so these must be gone first. The
        // logs die with them, which is why they are checked above.
        Object::DestroyImmediate(standing);
        Object::DestroyImmediate(mover);
        Run(1);
    }
}

TEST_F(EventTest, ChildColliderContactsGoToTheBodyTriggersToBoth) {
    Ground();
    GameObject* volume = Make("Volume", Vector3(0, 2, 0));
    volume->AddComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* root = Make("Body", Vector3(0, 4, 0));
    root->AddComponent<Rigidbody>();
    auto* bodyLog = root->AddComponent<Recorder>();
    // The child has a collider but no Rigidbody of its own; its shape belongs to the body on the
    // root.
    GameObject* child = Make("Child", Vector3(0, 4, 0), root);
    child->AddComponent<SphereCollider>();
    auto* childLog = child->AddComponent<Recorder>();
    Run(128);
    auto kinds = [](const Recorder& r) {
        std::vector<std::string> out;
        for (const std::string& run : Runs(r.log)) {
            // Drops the count but keeps the other object's name, since here it matters whether an
            // event came from the volume or from the ground.
            out.push_back(run.substr(0, run.rfind(" x")));
        }
        return out;
    };
    // The full list is compared, so a ground contact delivered to the child would fail here:
    // contacts go to the body's object alone, trigger events to both.
    EXPECT_EQ(kinds(*childLog),
              (std::vector<std::string>{"TriggerEnter Volume", "TriggerStay Volume", "TriggerExit Volume"}));
    const auto body = kinds(*bodyLog);
    // Three trigger runs followed by two contact runs. The child has to leave the volume before it
    // reaches the ground, or the runs would interleave and their number would change.
    ASSERT_EQ(body.size(), 5u) << ::testing::PrintToString(bodyLog->log);
    EXPECT_EQ(body[0], "TriggerEnter Volume");
    EXPECT_EQ(body[3], "CollisionEnter Ground");
    EXPECT_EQ(body[4], "CollisionStay Ground");
}

TEST_F(EventTest, IgnoreCollisionLetsTwoBodiesPass) {
    GameObject* ground = Ground();
    GameObject* ball = Ball(Vector3(0, 1, 0));
    auto* log = ball->AddComponent<Recorder>();
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
    // Asked with the two colliders in the opposite order from the call above, so the rule must
    // hold for the pair whichever one is named first.
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(ground->GetComponent<Collider>(), ball->GetComponent<Collider>()));
    Run(64);
    EXPECT_LT(ball->transform()->position().y, -2.0f);
    EXPECT_TRUE(log->log.empty());
}

TEST_F(EventTest, IgnoredPairOutlivesDeactivationOfEitherSide) {
    for (bool ballSide : {true, false}) {
        SCOPED_TRACE(ballSide ? "ball deactivated" : "ground deactivated");
        GameObject* ground = Ground();
        GameObject* ball = Ball(Vector3(0, 1, 0));
        Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
        GameObject* toggled = ballSide ? ball : ground;
        toggled->SetActive(false);
        // One step passes while the object is inactive, so the rule has to survive the physics
        // world running without that side of the pair.
        Run(1);
        toggled->SetActive(true);
        EXPECT_TRUE(
            Physics::GetIgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>()));
        Run(64);
        EXPECT_LT(ball->transform()->position().y, -2.0f) << "still passes through";
        // The second round makes its own ground and ball at the same places, so this pair has to
        // go.
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(ball);
    }
}

TEST_F(EventTest, IgnoringAPairInContactReleasesIt) {
    GameObject* ground = Ground();
    GameObject* ball = Ball(Vector3(0, 0.5f, 0));
    // The ball settles first, so that the rule is applied to a contact that already exists and not
    // to a pair that has yet to meet.
    Run(32);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
    Run(32);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
    // Passing false takes the rule back. No step follows, so just the stored state is checked
    // here, not the motion.
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>(), false);
    EXPECT_FALSE(
        Physics::GetIgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>()));
}

TEST_F(EventTest, LayerMatrixDecidesWhatTouches) {
    Ground();
    GameObject* ghost = Ball(Vector3(0, 1, 0));
    // This ball depends on the layer setup already in force; the "Water" ball below depends on a
    // rule added at run time, after its objects exist.
    ghost->SetLayer(LayerMask::NameToLayer("Ignore All"));
    GameObject* hero = Ball(Vector3(3, 1, 0));
    hero->SetLayer(LayerMask::NameToLayer("Hero"));
    GameObject* runtime = Ball(Vector3(6, 1, 0));
    runtime->SetLayer(LayerMask::NameToLayer("Water"));
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Water"), 0);
    // Reads the rule back with the layers swapped and "Water" given as 4, so it also requires that
    // name to map to layer 4 and the order not to matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 4));
    Run(64);
    EXPECT_LT(ghost->transform()->position().y, -2.0f);
    // The control: a ball on a layer that still touches the ground comes to rest, so the other two
    // fall because of their layers.
    EXPECT_NEAR(hero->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(runtime->transform()->position().y, -2.0f);
}

// A rule that changes while a pair touches: the pair lets go at once, contacts and all, and touches again
// when the rule is undone, though neither side moves (a pair is otherwise only made when boxes meet).
struct RuleCase {
    // Becomes the name of the generated test.
    const char* name;
    // Called with apart = true to stop the ball and the ground from touching and with false to
    // undo that. A plain function pointer is enough because the lambdas below capture nothing.
    void (*separate)(GameObject& ball, Collider& ground, bool apart);
    bool secondCollider = false; // a box on a child object of the ball, touching nothing
    bool trigger = false;        // the ball is a trigger riding on its body
};

class RuleChangeTest : public EventTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleChangeTest, TouchingPairLetsGoAndTouchesAgain) {
    GameObject* ground = Ground();
    // With the ball's radius of 0.5 and the ground's top at 0, this centre gives an overlap of
    // 0.01, so the pair touches from the first step without any fall.
    GameObject* ball = Make("Ball", Vector3(0, 0.49f, 0));
    // Two of the rules rest on this layer: "Layer" moves the ball off it and back, "LayerMatrix"
    // switches it against layer 0.
    ball->SetLayer(LayerMask::NameToLayer("Water"));
    ball->AddComponent<SphereCollider>()->SetIsTrigger(GetParam().trigger);
    if (GetParam().secondCollider) {
        Make("Side", Vector3(0, 2, 0), ball)->AddComponent<BoxCollider>();
    }
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeAll); // it never moves, so the broadphase stays put
    // The exact count of stays below needs a body that goes on being simulated, so it must not
    // fall asleep although it never moves.
    body->SetSleepThreshold(0.0f);
    auto* log = ball->AddComponent<Recorder>();
    const std::string kind = GetParam().trigger ? "Trigger" : "Collision";
    // Four steps of touching give one enter and then three stays.
    const std::vector<std::string> touching{kind + "Enter Ground x1", kind + "Stay Ground x3"};
    Run(4);
    ASSERT_EQ(Runs(log->log), touching);
    // Cleared before each phase, so that each comparison covers the events of its own four steps.
    log->log.clear();
    GetParam().separate(*ball, *ground->GetComponent<Collider>(), true);
    Run(4);
    // One exit and nothing else in four steps: no stay slips in after the rule changes, and the
    // pair does not touch again by itself.
    EXPECT_EQ(Runs(log->log), std::vector<std::string>{kind + "Exit Ground x1"});
    log->log.clear();
    GetParam().separate(*ball, *ground->GetComponent<Collider>(), false);
    Run(4);
    EXPECT_EQ(Runs(log->log), touching);
    // The ball is still where it was placed, so the new enter came from the rule being undone and
    // not from movement.
    EXPECT_NEAR(ball->transform()->position().y, 0.49f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleChangeTest,
    ::testing::Values(RuleCase{"IgnoredPair",
                               [](GameObject& ball, Collider& ground, bool apart) {
                                   Physics::IgnoreCollision(ball.GetComponent<SphereCollider>(), &ground,
                                                            apart);
                               }},
                      RuleCase{"IgnoredPairOfOneOfTwoColliders",
                               [](GameObject& ball, Collider& ground, bool apart) {
                                   // Just the sphere's pair is ignored. The child's box stays free
                                   // to touch the ground but is about 2 m above it, so the exit
                                   // must come although the body has another collider that is not
                                   // ignored.
                                   Physics::IgnoreCollision(ball.GetComponent<SphereCollider>(), &ground,
                                                            apart);
                               },
                               true},
                      RuleCase{"Layer",
                               [](GameObject& ball, Collider&, bool apart) {
                                   ball.SetLayer(LayerMask::NameToLayer(apart ? "Ignore All" : "Water"));
                               }},
                      RuleCase{"LayerMatrix",
                               [](GameObject&, Collider&, bool apart) {
                                   // Changes the rule between the layers and leaves both objects
                                   // untouched, so the pair must react to a change made in neither
                                   // of them.
                                   Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Water"), 0, apart);
                               },
                               true},
                      RuleCase{"DetectCollisionsOfATriggersBody",
                               [](GameObject& ball, Collider&, bool apart) {
                                   // The setter takes the opposite sense: apart means that
                                   // detection is off.
                                   ball.GetComponent<Rigidbody>()->SetDetectCollisions(!apart);
                               },
                               false, true}),
    [](const auto& p) { return std::string(p.param.name); });

// A body lifted just clear of the ground keeps its broadphase pair while its own box is apart; whatever
// the gap, it falls back onto the ground and rests there, touching it.
struct LiftCase {
    // Metres by which the resting ball is raised before it is let go.
    float gap;
    bool secondCollider; // a box on a child object, so the body's shape has two children
};

class LiftedBodyTest : public EventTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftedBodyTest, LandsAgainAndRestsOnTheGround) {
    Ground();
    GameObject* ball = Ball(Vector3(0, 0.5f, 0));
    if (GetParam().secondCollider) {
        // The small box rides 1 m above the ball's centre, so it adds a second shape to the body
        // without reaching the ground.
        Make("Side", Vector3(0, 1.5f, 0), ball)
            ->AddComponent<BoxCollider>()
            ->SetSize(Vector3(0.2f, 0.2f, 0.2f));
    }
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetSleepThreshold(0.0f);
    auto* log = ball->AddComponent<Recorder>();
    Run(40);
    // Measured rather than taken as 0.5, because the settled height may differ by up to 0.02 and
    // the smallest gap is just 0.005.
    const float rest = ball->transform()->position().y;
    ASSERT_NEAR(rest, 0.5f, 0.02f);
    ball->transform()->SetPosition(Vector3(0, rest + GetParam().gap, 0));
    // The fall has to start from rest, as the landing speed worked out below assumes.
    body->SetVelocity(Vector3::zero);
    float lowest = rest + GetParam().gap;
    for (int i = 0; i < 60; ++i) {
        Run(1);
        lowest = std::min(lowest, ball->transform()->position().y);
    }
    // A step's fall may carry it into the ground before its contact stops it, no deeper.
    const float landing = std::sqrt(2.0f * -Physics::gravity().y * GetParam().gap);
    // The landing speed is sqrt(2 * g * gap): with g = 9.81 and a gap of 0.12 that is about 1.53
    // m/s. Multiplied by the step time it gives the distance one step may carry the ball too far,
    // and 0.02 is added as slack.
    EXPECT_GT(lowest, rest - 0.02f - landing * Time::fixedDeltaTime()) << "it never sinks through the ground";
    EXPECT_NEAR(ball->transform()->position().y, rest, 0.01f);
    ASSERT_FALSE(log->log.empty());
    // The last entry must be a stay, so the ball is touching the ground at the end and not merely
    // hovering at the right height.
    EXPECT_EQ(log->log.back().rfind("CollisionStay Ground", 0), 0u) << ::testing::PrintToString(log->log);
}

INSTANTIATE_TEST_SUITE_P(Gaps, LiftedBodyTest,
                         ::testing::Values(LiftCase{0.005f, false}, LiftCase{0.03f, false},
                                           LiftCase{0.06f, false}, LiftCase{0.12f, false},
                                           LiftCase{0.3f, false}, LiftCase{0.03f, true},
                                           LiftCase{0.06f, true}, LiftCase{0.12f, true}));

// There is no ground here: the "Hero" box is the one thing in the way, so reaching y = -1 shows
// that the sphere passed through it.
TEST_F(EventTest, JointlessBodiesOnIgnoreHeroSkipHeroes) {
    GameObject* heroPart = Make("Part", Vector3(0, 0, 0));
    heroPart->SetLayer(LayerMask::NameToLayer("Hero"));
    heroPart->AddComponent<BoxCollider>();
    GameObject* sphere = Ball(Vector3(0, 1.2f, 0));
    sphere->SetLayer(LayerMask::NameToLayer("Ignore Hero"));
    Run(64);
    EXPECT_LT(sphere->transform()->position().y, -1.0f);
}

TEST_F(EventTest, DisabledColliderSendsNoEventsAndLetsGo) {
    GameObject* ground = Ground();
    GameObject* ball = Ball(Vector3(0, 0.5f, 0));
    auto* log = ball->AddComponent<Recorder>();
    Run(8);
    ground->GetComponent<Collider>()->SetEnabled(false);
    // Cleared after the collider is disabled, so anything sent during that call is not judged; the
    // steps that follow must stay silent, without even a late exit.
    log->log.clear();
    Run(16);
    EXPECT_TRUE(log->log.empty()) << ::testing::PrintToString(log->log);
    EXPECT_LT(ball->transform()->position().y, 0.3f);
    ground->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_TRUE(ground->GetComponent<Collider>()->enabled());
}

TEST_F(EventTest, HandlersMayDestroyWhatTheyTouch) {
    struct Destroyer : Behaviour {
        // Destroys the other object and then its own while the callback is still running, so
        // nothing after the second call may use this component.
        void OnCollisionEnter(const Collision& c) override {
            Object::DestroyImmediate(c.gameObject);
            Object::DestroyImmediate(gameObject());
        }
    };
    Ground();
    // Its top is level with the ground's and it spans x = 2 to 4, so the other ball still has
    // support once the ground has been destroyed.
    GameObject* second = Make("Second", Vector3(3, -0.5f, 0));
    second->AddComponent<BoxCollider>()->SetSize(Vector3(2, 1, 2));
    // A Ref can be tested after its object is destroyed, as is done below; a raw pointer would
    // dangle there.
    Ref<GameObject> ball = Ball(Vector3(0, 0.6f, 0));
    ball->AddComponent<Destroyer>();
    // Falls from the same height as the destroying ball, so its own contact is reported around the
    // time objects are being removed.
    GameObject* other = Ball(Vector3(3, 0.6f, 0));
    auto* log = other->AddComponent<Recorder>();
    Run(32);
    EXPECT_FALSE(ball);
    EXPECT_EQ(GameObject::Find("Ground"), nullptr);
    EXPECT_FALSE(log->log.empty()) << "the other pair still reports";
    // Steps on without the destroyed objects, so a leftover reference to them in the physics world
    // would have a chance to show.
    Run(8);
}

TEST_F(EventTest, ExceptionInAHandlerIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    Testing::LogCapture capture;
    Ground();
    GameObject* ball = Ball(Vector3(0, 0.6f, 0));
    ball->AddComponent<Thrower>();
    // Sits on the same object as the throwing component and is added after it, so it gets its
    // events only if the exception does not end the delivery.
    auto* log = ball->AddComponent<Recorder>();
    Run(32);
    // One message for the single enter, with the exception's own text. The stays that follow do
    // not throw, because only the enter handler is overridden.
    EXPECT_EQ(capture.Messages(LogType::Exception), std::vector<std::string>{"boom"});
    EXPECT_FALSE(log->log.empty());
}

} // namespace
} // namespace Engine::PhysicsTests

namespace Engine::PhysicsTests {
namespace {

// A ball growing a little every step while it rests on the ground, held sideways by a joint: it stays one
// body in one contact, however the body is made up.
struct GrowCase {
    const char* name;
    bool secondCollider; // a box beside the ball on the same body
};

class GrowingBallTest : public EventTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(GrowingBallTest, KeepsItsContactAndJointWhileGrowing) {
    Ground();
    GameObject* neck = Make("Neck", Vector3(0, 1, 0));
    auto* neckBody = neck->AddComponent<Rigidbody>();
    // A kinematic body stays put under gravity and contacts, which gives the joint a fixed anchor.
    neckBody->SetIsKinematic(true);
    GameObject* head = Make("Head", Vector3(0, 0.2f, 0));
    auto* sphere = head->AddComponent<SphereCollider>();
    sphere->SetRadius(0.2f);
    if (GetParam().secondCollider) {
        // The box's underside is at y = 0.35, clear of the ground, so the ball alone carries the
        // contact.
        GameObject* side = Make("Side", Vector3(0, 0.4f, 0.5f), head);
        side->AddComponent<BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.1f));
    }
    head->AddComponent<Rigidbody>();
    auto* joint = head->AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(neckBody);
    // X and Z are locked here and Y is not, because the head has to rise as it grows.
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    auto* log = head->AddComponent<Recorder>();
    Run(10);
    float radius = 0.2f;
    for (int i = 0; i < 30; ++i) {
        // Thirty steps of 0.015 add 0.45, so the radius ends at 0.65 and the centre has to rise
        // from 0.2 to about 0.65.
        radius += 0.015f;
        sphere->SetRadius(radius);
        // Set anew in each step, so a joint lost during any resize would let the head drift along
        // x and fail the position check below.
        head->GetComponent<Rigidbody>()->SetVelocity(Vector3(2, 0, 0)); // pushed sideways
        Run(1);
    }
    Run(20);
    const auto runs = Runs(log->log);
    // Losing the contact for even one step would add an exit and another enter, so two runs show
    // that it held through all the resizes.
    ASSERT_EQ(runs.size(), 2u) << ::testing::PrintToString(log->log);
    EXPECT_EQ(runs[0], "CollisionEnter Ground x1");
    EXPECT_EQ(runs[1].rfind("CollisionStay Ground x", 0), 0u);
    EXPECT_NEAR(sphere->bounds().size().x, 2.0f * radius, 1e-4f);
    EXPECT_NEAR(head->transform()->position().y, radius, 0.03f) << "rests on its new size";
    EXPECT_NEAR(head->transform()->position().x, 0.0f, 0.02f) << "the joint still holds it";
    EXPECT_EQ(joint->connectedBody(), neckBody);
}

INSTANTIATE_TEST_SUITE_P(Bodies, GrowingBallTest,
                         ::testing::Values(GrowCase{"Alone", false}, GrowCase{"WithABox", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EventTest, ResizedStaticSphereIsHitAtItsNewSize) {
    GameObject* post = Make("Post", Vector3(0, 0, 0));
    auto* sphere = post->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    // Lets the world take in the sphere at its old size first. No step follows the resize, so the
    // ray must find the new size straight away.
    Run(1);
    sphere->SetRadius(2.0f);
    RaycastHit hit;
    // Off the old ball's box: found only when the world's box grew with the ball.
    ASSERT_TRUE(Physics::Raycast(Vector3(1.5f, 5, 0), Vector3(0, -1, 0), hit, 10.0f));
    // At x = 1.5 the sphere of radius 2 has its surface at y = sqrt(4 - 2.25), about 1.323, so a
    // ray from y = 5 travels about 3.677.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(4.0f - 2.25f), 1e-3f);
}

} // namespace
} // namespace Engine::PhysicsTests
