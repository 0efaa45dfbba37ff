// The hero presence volume: who is counted inside and when enter, stay and exit are raised; the border's
// hysteresis, the polling rate, switching the volume off, destroyed heroes, failing handlers, handlers that
// switch the volume off mid-poll, the volume's frame, and the designer actions wired to it.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "hero/Hero.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/Hero_VolumeTriggerUnityAction.h"
#include "match/tests/MatchWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;
using Events = std::vector<std::string>;

// Polls a presence volume frame by frame and compares the events it raises, logged as text with
// the hero's name. Volume() makes a volume whose handlers write to `events`, HeroAt() makes a
// registered hero, and Poll() returns what a single frame raised. Between polls the tests move the
// pelvis, which is what the volume looks at. Tests that expect events call Listen() first, as
// nothing is raised without an active server. Loops over cases destroy their volume and hero each
// time, since the log and the heroes' registry are shared.
class VolumeTriggerTest : public Testing::MatchWorld {
protected:
    /// A live hero standing in with a render pelvis at `at`; its transform is the pelvis.
    static Engine::Transform* HeroAt(const std::string& name, const Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        pelvis->transform()->SetPosition(at);
        // Registered at once: the volume looks only at the live heroes' registry.
        object->AddComponent<Hero>()->Initialize();
        return pelvis->transform();
    }
    // Undoes HeroAt: pelvis to bones to hero object. It works only for a pelvis made there, as
    // neither parent is checked for null.
    static Hero* HeroOf(Engine::Transform* pelvis) {
        return pelvis->parent()->parent()->gameObject()->GetComponent<Hero>();
    }
    /// A 2 m world-space box round the origin that polls every frame and logs its events.
    Hero_VolumeTrigger* Volume() {
        auto* trigger = Engine::GameObject::Create("volume")->AddComponent<Hero_VolumeTrigger>();
        // Polls per second: 1000 makes the interval 1 ms, shorter than a frame, so every Tick
        // polls.
        trigger->updateFrequency = 1000;
        trigger->OnEnter.Add([this](Hero* hero) { events.push_back("enter " + hero->gameObject()->name()); });
        trigger->OnStay.Add([this](Hero* hero) { events.push_back("stay " + hero->gameObject()->name()); });
        trigger->OnExit.Add([this](Hero* hero) { events.push_back("exit " + hero->gameObject()->name()); });
        return trigger;
    }
    void Tick(float seconds = Frame) {
        // The inherited clock moves by the same amount as the engine; stepping the engine alone
        // would let the two drift apart.
        clock += seconds;
        Engine::Application::Step(seconds);
    }
    /// The events of one more frame.
    Events Poll() {
        // Cleared first, so events raised by earlier frames or by calls made between polls do not
        // show up in the result.
        events.clear();
        Tick();
        return events;
    }

    Events events;
};

TEST_F(VolumeTriggerTest, AHeroIsEnteredInOnePollStaysInTheNextAndLeavesOnce) {
    Listen();
    Hero_VolumeTrigger* trigger = Volume();
    Engine::Transform* pelvisA = HeroAt("a", {5.0f, 0.0f, 0.0f});
    EXPECT_EQ(Poll(), Events{});
    pelvisA->SetPosition({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(Poll(), Events{"enter a"});
    EXPECT_EQ(Poll(), Events{"stay a"});
    Engine::Transform* pelvisB = HeroAt("b", {0.0f, 0.5f, 0.0f});
    EXPECT_EQ(Poll(), (Events{"stay a", "enter b"}));
    // Heroes are listed in the order in which they entered.
    EXPECT_EQ(trigger->InsideVolume, (std::vector<Hero*>{HeroOf(pelvisA), HeroOf(pelvisB)}));
    // 0.2 m beyond the box's face at x = 1, which is enough to leave with the default stay
    // thickness.
    pelvisA->SetPosition({1.2f, 0.0f, 0.0f});
    // The exit comes after the stay, although a entered before b: departures are raised once the
    // heroes inside have been dealt with.
    EXPECT_EQ(Poll(), (Events{"stay b", "exit a"}));
    EXPECT_EQ(Poll(), Events{"stay b"});
    EXPECT_EQ(trigger->InsideVolume, std::vector<Hero*>{HeroOf(pelvisB)});
}

TEST_F(VolumeTriggerTest, AHeroAlreadyInsideLeavesOnlyBeyondTheStayThickness) {
    Listen();
    struct Case {
        const char* name;
        float thickness;
        float outside; // metres beyond the plain box
        Events next;
    };
    const Case cases[] = {
        {"0.3 m out, thickness 0.5", 0.5f, 0.3f, {"stay a"}},
        {"0.6 m out, thickness 0.5", 0.5f, 0.6f, {"exit a"}},
        {"0.3 m out, no thickness", 0.0f, 0.3f, {"exit a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero_VolumeTrigger* trigger = Volume();
        trigger->onStayVolumeThickness = c.thickness;
        Engine::Transform* pelvisA = HeroAt("a", {0.0f, 0.0f, 0.0f});
        ASSERT_EQ(Poll(), Events{"enter a"});
        // The plain face is at x = 1. With thickness 0.5 a hero is kept up to 1.5, so 1.3 stays
        // and 1.6 leaves; with no thickness 1.3 already leaves.
        pelvisA->SetPosition({1.0f + c.outside, 0.0f, 0.0f});
        EXPECT_EQ(Poll(), c.next);
        // The thickness only keeps a hero in: outside the plain box, one that left is not entered again.
        EXPECT_EQ(Poll(), c.next == Events{"stay a"} ? c.next : Events{});
        // An old volume would go on writing to the shared log, and the next case's hero has the
        // same name.
        Engine::Object::DestroyImmediate(trigger->gameObject());
        Engine::Object::DestroyImmediate(HeroOf(pelvisA)->gameObject());
    }
}

TEST_F(VolumeTriggerTest, AHeroCrossingAThinVolumeBetweenTwoPollsIsNeverReported) {
    Listen();
    struct Case {
        int updateFrequency;
        bool reported;
    };
    // At 30 polls a second the interval is a little over three 0.01 s frames, so every fourth
    // frame polls. At 200 it is 5 ms, so each frame polls and the hero is caught in the slab, for
    // example at x 0.3.
    for (const Case c : {Case{30, false}, Case{200, true}}) {
        SCOPED_TRACE(c.updateFrequency);
        // A 0.1 m slab from x 0.25 to 0.35, crossed at 5 m/s in 0.01 s frames: polled at 30 a second, the
        // hero is at x 0.2 at one poll and 0.4 at the next.
        Hero_VolumeTrigger* trigger = Volume();
        trigger->updateFrequency = c.updateFrequency;
        trigger->volume.box.min = {0.25f, -1.0f, -1.0f};
        trigger->volume.box.max = {0.35f, 1.0f, 1.0f};
        // Makes the first poll due on frame 0. That pins the slow polls to x 0, 0.2 and 0.4; a
        // different phase could land one inside the slab.
        trigger->nextCheckTime = 0.0f;
        Engine::Transform* pelvisA = HeroAt("a", {0.0f, 0.0f, 0.0f});
        // These frames go through Tick and not Poll, so the previous case's events have to be
        // cleared by hand.
        events.clear();
        // 21 frames take the hero from x 0 to 1, well past the slab.
        for (int frame = 0; frame <= 20; ++frame) {
            pelvisA->SetPosition({0.05f * static_cast<float>(frame), 0.0f, 0.0f});
            Tick(0.01f);
        }
        EXPECT_EQ(!events.empty(), c.reported) << ::testing::PrintToString(events);
        Engine::Object::DestroyImmediate(trigger->gameObject());
        Engine::Object::DestroyImmediate(HeroOf(pelvisA)->gameObject());
    }
}

TEST_F(VolumeTriggerTest, SwitchingTheVolumeOffForgetsItsHeroesWithoutExitAndOnAgainEntersThem) {
    Listen();
    Hero_VolumeTrigger* trigger = Volume();
    HeroAt("a", {0.5f, 0.0f, 0.0f});
    HeroAt("b", {-0.5f, 0.0f, 0.0f});
    ASSERT_EQ(Poll(), (Events{"enter a", "enter b"}));
    // Cleared before the switch, so that an exit raised by SetEnabled itself would be seen in the
    // check below.
    events.clear();
    trigger->SetEnabled(false);
    EXPECT_TRUE(trigger->InsideVolume.empty());
    Tick();
    EXPECT_EQ(events, Events{});
    trigger->SetEnabled(true);
    // Neither hero has moved; both are entered again because switching off dropped them from the
    // list.
    EXPECT_EQ(Poll(), (Events{"enter a", "enter b"}));
}

TEST_F(VolumeTriggerTest, AHeroDestroyedInsideLeavesWithoutExit) {
    Listen();
    Hero_VolumeTrigger* trigger = Volume();
    Engine::Transform* pelvisA = HeroAt("a", {0.5f, 0.0f, 0.0f});
    Engine::Transform* pelvisB = HeroAt("b", {-0.5f, 0.0f, 0.0f});
    ASSERT_EQ(Poll(), (Events{"enter a", "enter b"}));
    Engine::Object::DestroyImmediate(HeroOf(pelvisA)->gameObject());
    // Checked before any further poll: destruction itself must take the hero out of the list, or
    // the list would hold a dangling pointer.
    EXPECT_EQ(trigger->InsideVolume, std::vector<Hero*>{HeroOf(pelvisB)});
    EXPECT_EQ(Poll(), Events{"stay b"});
}

TEST_F(VolumeTriggerTest, OnAClientNothingIsEverRaised) {
    // No server is active in this process.
    Hero_VolumeTrigger* trigger = Volume();
    Engine::Transform* pelvisA = HeroAt("a", {5.0f, 0.0f, 0.0f});
    // Into the box, a little further within it, and out again: on a server this path would raise
    // an enter, a stay and an exit.
    for (const Vector3& at :
         {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.2f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)}) {
        pelvisA->SetPosition(at);
        EXPECT_EQ(Poll(), Events{});
    }
    EXPECT_TRUE(trigger->InsideVolume.empty());
}

TEST_F(VolumeTriggerTest, AHeroWithoutAPelvisIsNeverInside) {
    Listen();
    Hero_VolumeTrigger* trigger = Volume();
    Engine::GameObject* object = Engine::GameObject::Create("bare");
    object->AddComponent<Hero>()->Initialize();
    // The hero's own object is at the origin, inside the box, so falling back to its transform
    // when the pelvis is missing would wrongly count it.
    EXPECT_FALSE(trigger->IsInside(*object->GetComponent<Hero>()));
    EXPECT_EQ(Poll(), Events{});
}

TEST_F(VolumeTriggerTest, AFailingHandlerIsLoggedAndTheOtherHeroesAreStillReported) {
    Listen();
    Hero_VolumeTrigger* trigger = Volume();
    // Added next to the logging handler from Volume(), and it throws for one hero only.
    trigger->OnEnter.Add([](Hero* hero) {
        if (hero->gameObject()->name() == "a") {
            throw std::runtime_error("handler failed");
        }
    });
    HeroAt("a", {0.5f, 0.0f, 0.0f});
    HeroAt("b", {-0.5f, 0.0f, 0.0f});
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Poll(), (Events{"enter a", "enter b"}));
    // The throw does not undo the entry: a is counted as inside, so the next poll reports a stay
    // and not a second enter.
    EXPECT_EQ(trigger->InsideVolume.size(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{"handler failed"});
    EXPECT_EQ(Poll(), (Events{"stay a", "stay b"}));
}

TEST_F(VolumeTriggerTest, AHandlerSwitchingTheVolumeOffMidPollStillLetsTheNextHeroIn) {
    Listen();
    Hero_VolumeTrigger* trigger = Volume();
    // Switches the volume off from inside its own poll, which empties InsideVolume while the poll
    // is still going through the heroes. The poll must therefore not rely on that list staying
    // unchanged across a handler call.
    trigger->OnEnter.Add([trigger](Hero* hero) {
        if (hero->gameObject()->name() == "a") {
            trigger->SetEnabled(false);
        }
    });
    HeroAt("a", {0.5f, 0.0f, 0.0f});
    Engine::Transform* pelvisB = HeroAt("b", {-0.5f, 0.0f, 0.0f});
    EXPECT_EQ(Poll(), (Events{"enter a", "enter b"}));
    // Switching off dropped a, then the rest of the same poll added b. So a disabled volume can
    // still list a hero.
    EXPECT_EQ(trigger->InsideVolume, std::vector<Hero*>{HeroOf(pelvisB)});
    EXPECT_EQ(Poll(), Events{}) << "switched off, it polls no more";
}

// IsInside and GetCenter are asked directly and no frame is run, so this test needs neither a
// server nor heroes.
TEST_F(VolumeTriggerTest, ALocalVolumeFollowsItsObjectAndAWorldVolumeDoesNot) {
    struct Case {
        const char* name;
        bool localSpace;
        Vector3 point;
        bool inside;
        Vector3 center;
    };
    // The volume's object stands at (10, 0, 0), turned 90 degrees about up; the box spans x 0..2.
    const Case cases[] = {
        {"local: beside the object, along its turned x",
         true,
         {10.0f, 0.0f, -1.0f},
         true,
         {10.0f, 0.0f, -1.0f}},
        {"local: at the box's own place in the world", true, {1.0f, 0.0f, 0.0f}, false, {10.0f, 0.0f, -1.0f}},
        {"world: at the box's own place", false, {1.0f, 0.0f, 0.0f}, true, {1.0f, 0.0f, 0.0f}},
        {"world: beside the object", false, {10.0f, 0.0f, -1.0f}, false, {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* object = Engine::GameObject::Create("volume");
        object->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        // The quarter turn sends local +x to world -z, so the box's local centre (1, 0, 0) ends up
        // at (10, 0, -1).
        object->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto* trigger = object->AddComponent<Hero_VolumeTrigger>();
        trigger->volume.localSpace = c.localSpace;
        trigger->volume.box.min = {0.0f, -0.5f, -0.5f};
        trigger->volume.box.max = {2.0f, 0.5f, 0.5f};
        EXPECT_EQ(trigger->IsInside(c.point), c.inside);
        // The centre is that of the box in world space, not the object's position: the two are 1 m
        // apart in the local case.
        const Vector3 center = trigger->GetCenter();
        EXPECT_NEAR((center - c.center).Magnitude(), 0.0f, 1e-4f);
        // A sphere of 0.4 m touching the box grown by 0.2 m counts as inside.
        const Vector3 beyond = c.point + Vector3(0.0f, 1.0f, 0.0f);
        // The point is 1 m above the box's middle and the top face is at 0.5, which leaves a gap
        // of 0.5 m. Radius 0.4 plus growth 0.2 makes 0.6 and bridges it; 0.2 plus 0.2 makes 0.4
        // and does not.
        EXPECT_EQ(trigger->IsInside(beyond, 0.4f, 0.2f), c.inside);
        EXPECT_FALSE(trigger->IsInside(beyond, 0.2f, 0.2f));
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(VolumeTriggerTest, TheDesignerActionsRunForTheFlaggedEventsOnly) {
    Listen();
    struct Case {
        const char* name;
        bool onEnter, onStay, onExit;
        Events ran;
    };
    const Case cases[] = {
        {"all three", true, true, true, {"enter", "stay", "exit"}},
        {"enter and exit", true, false, true, {"enter", "exit"}},
        {"none", false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* object = Engine::GameObject::Create("volume");
        // Inactive while the flags and actions are filled in, so both components wake with their
        // final settings.
        object->SetActive(false);
        auto* trigger = object->AddComponent<Hero_VolumeTrigger>();
        trigger->updateFrequency = 1000;
        auto* actions = object->AddComponent<Hero_VolumeTriggerUnityAction>();
        actions->onEnter = c.onEnter;
        actions->onStay = c.onStay;
        actions->onExit = c.onExit;
        Events ran;
        // The actions hold a reference to `ran`, which lives for one turn of the loop; the object
        // is destroyed before that turn ends.
        actions->onEnterEvent.Add([&ran] { ran.push_back("enter"); });
        actions->onStayEvent.Add([&ran] { ran.push_back("stay"); });
        actions->onExitEvent.Add([&ran] { ran.push_back("exit"); });
        object->SetActive(true);
        Engine::Transform* pelvisA = HeroAt("a", {0.0f, 0.0f, 0.0f});
        // One frame for each event: the hero enters here, stays in the second frame and, once
        // moved, exits in the third. The flags then decide which of the three reach `ran`.
        Tick();
        Tick();
        pelvisA->SetPosition({5.0f, 0.0f, 0.0f});
        Tick();
        EXPECT_EQ(ran, c.ran);
        Engine::Object::DestroyImmediate(object);
        Engine::Object::DestroyImmediate(HeroOf(pelvisA)->gameObject());
    }
}

TEST_F(VolumeTriggerTest, AFailingDesignerActionIsLoggedAndTheVolumeGoesOn) {
    Listen();
    Engine::GameObject* object = Engine::GameObject::Create("volume");
    object->SetActive(false);
    auto* trigger = object->AddComponent<Hero_VolumeTrigger>();
    trigger->updateFrequency = 1000;
    auto* actions = object->AddComponent<Hero_VolumeTriggerUnityAction>();
    actions->onEnter = true;
    actions->onEnterEvent.Add([] { throw std::runtime_error("action failed"); });
    object->SetActive(true);
    int entered = 0;
    // Counts entries on the volume's own event, apart from the designer action, so it shows that
    // the throwing action stops neither the other handlers nor the second hero.
    trigger->OnEnter.Add([&entered](Hero*) { ++entered; });
    HeroAt("a", {0.0f, 0.0f, 0.0f});
    HeroAt("b", {0.1f, 0.0f, 0.0f});
    Engine::Testing::LogCapture log;
    Tick();
    EXPECT_EQ(entered, 2);
    // One message for each hero: the action is run again for b after failing for a.
    EXPECT_EQ(log.Messages(Engine::LogType::Exception),
              (std::vector<std::string>{"action failed", "action failed"}));
}

} // namespace
} // namespace Vorn::Gameplay
