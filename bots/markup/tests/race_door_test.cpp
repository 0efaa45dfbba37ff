// Race door puzzles: the draw of breakable doors, what a lock does to a door's bodies, joints and links,
// a door revealed by the first bot that reaches it and hidden again by its timer, and a breakable door
// that reveals the whole group.

#include "bots/markup/AI_RaceDoor.h"
#include "bots/markup/AI_RaceDoorGroup.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Builds single doors and whole groups in an engine scope of their own for each test, then checks
// how lock and reveal state show up in bodies, joints and links. A door or group is filled in
// while its object is inactive and only then activated, so its wake-up code sees the finished
// setup. The tests then drive doors directly through SetIsLocked, Reveal and OnVolumeEnter, redraw
// a group with Generate, or advance time with Run for the hide timer.
class RaceDoorTest : public ::testing::Test {
protected:
    // The constructor body runs after the engine member is built and the destructor body before it
    // is torn down, so both seedings happen while the scope is alive. The fixed seed gives each
    // test the same starting random state.
    RaceDoorTest() { Engine::Random::InitState(7); }
    ~RaceDoorTest() override { Engine::Random::InitState(0); }

    /// A door panel held by a fixed joint and a hinge, with a link through its doorway; `setup` runs
    /// before it wakes.
    template <class F>
    AI_RaceDoor* Door(const std::string& name, F&& setup) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::Rigidbody>();
        auto* fixed = object->AddComponent<Engine::FixedJoint>();
        // The hinge sits on a second object with its own body, so a door has to gather bodies from
        // two objects; nothing here fills its rigids list.
        Engine::GameObject* hingeObject = Engine::GameObject::Create(name + " leaf");
        hingeObject->AddComponent<Engine::Rigidbody>();
        auto* hinge = hingeObject->AddComponent<Engine::HingeJoint>();
        auto* link = object->AddComponent<Engine::OffMeshLink>();
        link->startTransform = object->transform();
        link->endTransform = hingeObject->transform();
        auto* door = object->AddComponent<AI_RaceDoor>();
        door->useSegments = false;
        door->fixedJoints = {fixed};
        door->hingeJoints = {hinge};
        door->navLinks = {link};
        door->setKinematicWhenLocked = true;
        door->setJointBreakForces = true;
        setup(*door);
        object->SetActive(true);
        return door;
    }
    AI_RaceDoor* Door(const std::string& name) {
        return Door(name, [](AI_RaceDoor&) {});
    }
    AI_RaceDoorGroup* Group(int doorCount, std::vector<int> drops, bool revealAll = true) {
        Engine::GameObject* object = Engine::GameObject::Create("doors");
        object->SetActive(false);
        auto* group = object->AddComponent<AI_RaceDoorGroup>();
        group->useSegments = false;
        group->revealAllWhenPathIsDiscovered = revealAll;
        // The size must be read before the next line moves the list away. Equal weights make each
        // drop as likely as the others, and an empty list leaves an empty table.
        group->unlockedDoorsDrop.weights.assign(drops.size(), 1.0f);
        group->unlockedDoorsDrop.drops = std::move(drops);
        for (int i = 0; i < doorCount; ++i) {
            // Each door is already awake when it joins the list, while the group itself is still
            // inactive, so the group wakes with a complete set of doors.
            group->doors.emplace_back(Door("door " + std::to_string(i)));
        }
        object->SetActive(true);
        // One step gives the group's start-up a frame to run, because callers read the lock states
        // as soon as this returns.
        Engine::Application::Step(Frame);
        return group;
    }
    static std::vector<AI_RaceDoor*> Doors(const AI_RaceDoorGroup& group) {
        std::vector<AI_RaceDoor*> doors;
        for (const auto& door : group.doors) {
            doors.push_back(door.Get());
        }
        return doors;
    }
    // Counts list entries, not distinct doors: an unlocked door listed twice adds two.
    static int Unlocked(const AI_RaceDoorGroup& group) {
        int count = 0;
        for (const AI_RaceDoor* door : Doors(group)) {
            count += door->IsLocked() ? 0 : 1;
        }
        return count;
    }
    // Looks at the first link only, which is enough because Door() gives each door exactly one.
    // The list must not be empty.
    static bool LinksOpen(const AI_RaceDoor& door) { return door.navLinks.front()->enabled(); }
    static void Run(float seconds) {
        // The small margin keeps rounding in the summed frames from adding a step: Run(1.0f) takes
        // ten steps of 0.1 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Engine::Application::Step(Frame);
        }
    }

    static constexpr float Frame = 0.1f;
    Engine::Testing::EngineScope engine;
};

TEST_F(RaceDoorTest, TheDrawUnlocksAsManyDoorsAsTheTableGivesAndNoMore) {
    struct Case {
        const char* what;
        int doors;
        std::vector<int> drops;
        int unlocked;
    };
    // Each table holds at most one drop, so the result doesn't depend on the seed. The draw is
    // held between zero and the number of doors: 6 for four doors opens 4, and -2 opens none.
    const Case cases[] = {
        {"one of four", 4, {1}, 1},
        {"three of four", 4, {3}, 3},
        {"more than there are", 4, {6}, 4},
        {"none", 4, {0}, 0},
        {"a negative draw", 4, {-2}, 0},
        {"an empty table", 4, {}, 0},
        {"no doors", 0, {2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AI_RaceDoorGroup* group = Group(c.doors, c.drops);
        EXPECT_EQ(Unlocked(*group), c.unlocked);
    }
}

TEST_F(RaceDoorTest, ADoorListedTwiceCountsOnce) {
    AI_RaceDoorGroup* group = Group(2, {0});
    // The list becomes door 0, door 1, door 0, all locked by the first draw of 0. A draw of 3 then
    // covers all three entries, which leaves two open doors but a count of 3.
    group->doors.push_back(group->doors.front());
    group->unlockedDoorsDrop.drops = {3};
    group->Generate();
    EXPECT_EQ(Unlocked(*group), 3) << "both doors open, the first counted at each listing";
    EXPECT_FALSE(group->doors[0]->IsLocked());
    EXPECT_FALSE(group->doors[1]->IsLocked());
}

TEST_F(RaceDoorTest, AgainTheDrawStartsFromAllLocked) {
    AI_RaceDoorGroup* group = Group(4, {2});
    ASSERT_EQ(Unlocked(*group), 2);
    group->unlockedDoorsDrop.drops = {1};
    // If Generate() only unlocked doors, the two from the first draw would stay open and the count
    // could not fall to 1.
    group->Generate();
    EXPECT_EQ(Unlocked(*group), 1) << "doors opened by the last draw are locked first";
}

TEST_F(RaceDoorTest, ALockedDoorHoldsAndAnUnlockedOneBreaksAtItsLimits) {
    AI_RaceDoor* door = Door("door", [](AI_RaceDoor& d) {
        d.unlockedBreakForce = 300.0f;
        d.unlockedBreakTorque = 200.0f;
    });
    ASSERT_EQ(door->rigids.size(), 2u) << "the bodies of the fixed joint's and the hinge's objects";
    struct Case {
        bool locked;
        float force;
        float torque;
    };
    const float inf = Engine::Mathf::Infinity;
    // Locked comes round a second time to show that the infinite limits return after 300 and 200
    // were applied, and that the bodies turn kinematic again.
    for (const Case& c : {Case{true, inf, inf}, Case{false, 300.0f, 200.0f}, Case{true, inf, inf}}) {
        SCOPED_TRACE(c.locked ? "locked" : "unlocked");
        door->SetIsLocked(c.locked);
        // The casts give the braced list a single element type; the two joint classes alone would
        // not let it be deduced.
        for (const Engine::Joint* joint : {static_cast<Engine::Joint*>(door->fixedJoints.front().Get()),
                                           static_cast<Engine::Joint*>(door->hingeJoints.front().Get())}) {
            EXPECT_EQ(joint->breakForce(), c.force);
            EXPECT_EQ(joint->breakTorque(), c.torque);
        }
        for (const auto& body : door->rigids) {
            EXPECT_EQ(body->isKinematic(), c.locked);
        }
    }
}

TEST_F(RaceDoorTest, TheDesignersSwitchesLeaveBodiesAndJointsAlone) {
    AI_RaceDoor* door = Door("door", [](AI_RaceDoor& d) {
        d.setKinematicWhenLocked = false;
        d.setJointBreakForces = false;
        // Set before the door wakes, so the 50 has to survive both waking and the lock below,
        // which would otherwise raise it to infinity.
        d.fixedJoints.front()->SetBreakForce(50.0f);
    });
    door->SetIsLocked(true);
    EXPECT_EQ(door->fixedJoints.front()->breakForce(), 50.0f);
    for (const auto& body : door->rigids) {
        EXPECT_FALSE(body->isKinematic());
    }
}

TEST_F(RaceDoorTest, ARevealedLockedDoorClosesItsLinksUntilItsTimerHidesItAgain) {
    AI_RaceDoor* door = Door("door", [](AI_RaceDoor& d) {
        d.m_isLocked = true;
        d.reEnableNavMesh = true;
    });
    int notices = 0;
    door->OnStateRevealed.Add([&notices](AI_RaceDoor*) { ++notices; });
    // A locked door that no bot has found keeps its links open, so paths may still lead through it
    // until it is revealed.
    ASSERT_TRUE(LinksOpen(*door));
    // The door is entered with a null bot, so revealing must not depend on who came in.
    door->OnVolumeEnter(nullptr);
    EXPECT_TRUE(door->IsStateRevealed());
    EXPECT_FALSE(LinksOpen(*door)) << "bots plan round a door they know is locked";
    EXPECT_EQ(notices, 1);
    door->OnVolumeEnter(nullptr);
    EXPECT_EQ(notices, 1) << "a revealed door tells once";

    // The two runs end at about 19.5 s and 20.5 s, half a second either side of the 20 s limit,
    // which is well over one 0.1 s frame.
    Run(19.5f);
    EXPECT_TRUE(door->IsStateRevealed());
    EXPECT_FALSE(LinksOpen(*door));
    Run(1.0f);
    EXPECT_FALSE(door->IsStateRevealed()) << "hidden again 20 s after it was revealed";
    EXPECT_TRUE(LinksOpen(*door));
    door->Reveal(true);
    // A total of 2 also shows that hiding the door raised no notice of its own.
    EXPECT_EQ(notices, 2) << "the next bot reveals it again";
}

TEST_F(RaceDoorTest, WithoutReEnableALockedDoorStaysClosedAndAnUnlockedOneKeepsItsLinks) {
    AI_RaceDoor* locked = Door("locked", [](AI_RaceDoor& d) { d.m_isLocked = true; });
    AI_RaceDoor* open = Door("open");
    locked->Reveal(false);
    open->Reveal(false);
    // Well past the 20 s after which a door with reEnableNavMesh set would have been hidden again.
    Run(30.0f);
    EXPECT_TRUE(locked->IsStateRevealed());
    EXPECT_FALSE(LinksOpen(*locked));
    EXPECT_TRUE(open->IsStateRevealed());
    EXPECT_TRUE(LinksOpen(*open));
    locked->SetIsLocked(false);
    EXPECT_FALSE(locked->IsStateRevealed()) << "a new lock state is not known yet";
    EXPECT_TRUE(LinksOpen(*locked));
}

TEST_F(RaceDoorTest, FindingTheBreakableDoorRevealsTheWholeGroup) {
    for (const bool revealAll : {true, false}) {
        SCOPED_TRACE(revealAll ? "reveal all" : "each door on its own");
        AI_RaceDoorGroup* group = Group(4, {1}, revealAll);
        const std::vector<AI_RaceDoor*> doors = Doors(*group);
        AI_RaceDoor* open = nullptr;
        AI_RaceDoor* locked = nullptr;
        // One drop of 1 leaves one open door and three locked ones; the last locked door in the
        // list is kept.
        for (AI_RaceDoor* door : doors) {
            (door->IsLocked() ? locked : open) = door;
        }
        ASSERT_NE(open, nullptr);
        ASSERT_NE(locked, nullptr);

        locked->OnVolumeEnter(nullptr);
        for (const AI_RaceDoor* door : doors) {
            EXPECT_EQ(door->IsStateRevealed(), door == locked) << "a locked door tells only of itself";
        }
        open->OnVolumeEnter(nullptr);
        for (const AI_RaceDoor* door : doors) {
            const bool known = revealAll || door == locked || door == open;
            EXPECT_EQ(door->IsStateRevealed(), known);
            // A link closes only when its door is both locked and known. With reveal-all, the
            // three locked doors close; without it, only the one that was entered does, and the
            // other two stay open to planning.
            EXPECT_EQ(LinksOpen(*door), !door->IsLocked() || !known);
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
