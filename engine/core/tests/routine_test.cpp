#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> steps;

class Host : public Behaviour {
    ENGINE_TYPE("Tests.Host")
};

Routine Note(std::string label) {
    steps.push_back(label + ":first");
    co_await NextFrame{};
    steps.push_back(label + ":second@" + std::to_string(Time::frameCount()));
}

Routine Waits() {
    steps.push_back("begin@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(0.25f);
    steps.push_back("seconds@" + std::to_string(Time::frameCount()));
    co_await WaitForFrames(2);
    steps.push_back("frames@" + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    steps.push_back("endOfFrame@" + std::to_string(Time::frameCount()));
    co_await WaitForFixedUpdate{};
    steps.push_back("fixed@" + std::to_string(Time::frameCount()));
}

Routine EndsAtOnce() {
    steps.push_back("inner");
    co_return;
}

Routine Outer() {
    steps.push_back("outer:first");
    co_await EndsAtOnce();
    steps.push_back("outer:after@" + std::to_string(Time::frameCount()));
}

Routine Throws() {
    steps.push_back("throws:first");
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

Routine AwaitsThrower() {
    co_await Throws();
    steps.push_back("never");
}

Routine Forever(std::string label) {
    for (;;) {
        steps.push_back(label);
        co_await NextFrame{};
    }
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        steps.clear();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    EngineScope engine;
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    host->StartCoroutine(Note("a"));
    EXPECT_THAT(steps, ElementsAre("a:first"));
    Application::Step(0.02f);
    EXPECT_THAT(steps, ElementsAre("a:first", "a:second@1"));
}

TEST_F(RoutineTest, WaitsResumeAtTheirPoints) {
    host->StartCoroutine(Waits());
    for (int i = 0; i < 20; ++i) {
        Application::Step(0.1f);
    }
    // 0.25 s of 0.1 s frames: frame 3; two frames later: 5; the same frame's end; the next fixed step: 6.
    EXPECT_THAT(steps, ElementsAre("begin@0", "seconds@3", "frames@5", "endOfFrame@5", "fixed@6"));
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerLaterNotInsideItsLastStep) {
    Coroutine c = host->StartCoroutine(Outer());
    EXPECT_THAT(steps, ElementsAre("outer:first", "inner"));
    EXPECT_TRUE(c.IsRunning());
    Application::Step(0.02f);
    EXPECT_THAT(steps, ElementsAre("outer:first", "inner", "outer:after@1"));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutineAndItsCallers) {
    LogCapture log;
    Coroutine c = host->StartCoroutine(AwaitsThrower());
    Application::Step(0.02f);
    Application::Step(0.02f);
    EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre("routine failed"));
    EXPECT_THAT(steps, ElementsAre("throws:first"));
    EXPECT_FALSE(c.IsRunning());
}

Routine Inner(std::string label) {
    steps.push_back(label + ":inner@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    steps.push_back(label + ":inner-last@" + std::to_string(Time::frameCount()));
}

Routine Caller(std::string label) {
    co_await Inner(label);
    steps.push_back(label + ":caller@" + std::to_string(Time::frameCount()));
    co_await EndsAtOnce();
    steps.push_back(label + ":caller-again@" + std::to_string(Time::frameCount()));
}

Routine Watch(std::string label) {
    steps.push_back(label + ":watch@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    steps.push_back(label + ":watch@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, CallerResumesInThePassWhereItsNestedRoutineEnds) {
    // A routine started after the caller shows where the pass is: the caller's step comes first.
    host->StartCoroutine(Caller("c"));
    host->StartCoroutine(Watch("w"));
    Application::Step(0.02f);
    EXPECT_THAT(steps, ElementsAre("c:inner@0", "w:watch@0", "c:inner-last@1", "c:caller@1", "inner",
                                   "c:caller-again@1", "w:watch@1"));
}

Routine ThrowsInSecondStep(std::string label) {
    steps.push_back(label + ".first@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    steps.push_back(label + ".throw@" + std::to_string(Time::frameCount()));
    throw std::runtime_error("thrown");
}

Routine WaitsOn(std::string label, const Coroutine* other, bool nextFrame) {
    if (nextFrame) {
        co_await NextFrame{};
    }
    co_await *other;
    steps.push_back(label + ".RESUMED@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WhatWaitsOnARoutineThatThrowsIsNotResumed) {
    // Both places in the pass: the waiter stepped before the thrower, and after it.
    for (bool waiterFirst : {true, false}) {
        SCOPED_TRACE(waiterFirst);
        Application::Shutdown();
        steps.clear();
        LogCapture log;
        auto* h = GameObject::Create("Host")->AddComponent<Host>();
        Coroutine thrower;
        Coroutine waiter;
        if (waiterFirst) {
            // Listed first, it starts waiting in the pass in which the thrower throws.
            waiter = h->StartCoroutine(WaitsOn("W", &thrower, true));
            thrower = h->StartCoroutine(ThrowsInSecondStep("X"));
        } else {
            thrower = h->StartCoroutine(ThrowsInSecondStep("X"));
            waiter = h->StartCoroutine(WaitsOn("W", &thrower, false));
        }
        for (int i = 0; i < 4; ++i) {
            Application::Step(0.02f);
        }
        EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre("thrown"));
        EXPECT_THAT(steps, ElementsAre("X.first@0", "X.throw@1"));
        EXPECT_FALSE(waiter.IsRunning());
    }
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost) {
    struct Case {
        const char* title;
        void (*end)(Host&);
    };
    const std::vector<Case> cases = {
        {"host destroyed", [](Host& h) { Object::DestroyImmediate(&h); }},
        {"object deactivated", [](Host& h) { h.gameObject()->SetActive(false); }},
        {"host disabled", [](Host& h) { h.SetEnabled(false); }},
        {"stopped", [](Host& h) { h.StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Application::Shutdown();
        steps.clear();
        auto* h = GameObject::Create("Host")->AddComponent<Host>();
        Coroutine routine = h->StartCoroutine(Forever("tick"));
        Application::Step(0.02f);
        c.end(*h);
        EXPECT_FALSE(routine.IsRunning());
        Application::Step(0.02f);
        Application::Step(0.02f);
        EXPECT_THAT(steps, ElementsAre("tick", "tick"));
    }
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(Note("x"));
    EXPECT_FALSE(c);
    EXPECT_TRUE(steps.empty());
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Coroutine couldn't be started because the the game object 'Host' is inactive!"));
}

Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    steps.push_back("until@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WaitUntilPollsEachPassAndStopMidWaitNeverResumes) {
    bool flag = false;
    host->StartCoroutine(Until(&flag));
    Coroutine other = host->StartCoroutine(Until(&flag));
    Application::Step(0.02f);
    host->StopCoroutine(other);
    flag = true;
    Application::Step(0.02f);
    EXPECT_THAT(steps, ElementsAre("until@2"));
}

} // namespace
} // namespace Engine::Testing
