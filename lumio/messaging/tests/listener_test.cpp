/*
 * Checks the identity of listeners and the order and lifetime rules of the list that calls them.
 * Equality decides which entry Remove takes out, so the identity test underpins the list tests. In
 * those, member and free listeners write to one shared call log, which makes the order across both
 * kinds visible.
 */
#include "lumio/messaging/Listener.h"
#include "lumio/messaging/tests/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Messaging {
namespace {

using Calls = std::vector<std::string>;
using IntListener = Listener<void(int)>;

// A free function has no object to record into, so it goes through this pointer. It must point at
// a live log before FreeA runs; the fixture sets it and resets it around each test.
Calls* freeCalls = nullptr;
void FreeA(int value) {
    freeCalls->push_back("free" + std::to_string(value));
}

struct Target {
    Calls calls;
    void OnValue(int value) { calls.push_back("a" + std::to_string(value)); }
    void OnOther(int value) { calls.push_back("b" + std::to_string(value)); }
};

TEST(Listener, IdentityIsTargetAndFunction) {
    Target first;
    Target second;
    EXPECT_EQ(IntListener::Bind<&Target::OnValue>(&first), IntListener::Bind<&Target::OnValue>(&first));
    EXPECT_NE(IntListener::Bind<&Target::OnValue>(&first), IntListener::Bind<&Target::OnValue>(&second));
    EXPECT_NE(IntListener::Bind<&Target::OnValue>(&first), IntListener::Bind<&Target::OnOther>(&first));
    EXPECT_EQ(IntListener(&FreeA), IntListener(&FreeA));

    const IntListener lambda = [](int) {};
    const IntListener copy = lambda;
    // A copied lambda keeps its identity, while a second lambda is a different listener even with
    // the same body. To remove a lambda later, keep the listener that was added.
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, IntListener([](int) {}));
    EXPECT_FALSE(IntListener());
}

class Multicast : public ::testing::Test {
protected:
    void SetUp() override { freeCalls = &target.calls; }
    void TearDown() override { freeCalls = nullptr; }

    Target target;
    ListenerList<void(int)> list;
    IntListener a = IntListener::Bind<&Target::OnValue>(&target);
    IntListener b = IntListener::Bind<&Target::OnOther>(&target);
};

TEST_F(Multicast, AddAppendsAndRemoveTakesTheLastEqualEntry) {
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Add(&FreeA);
    list.Invoke(1);
    EXPECT_EQ(target.calls, (Calls{"a1", "b1", "a1", "free1"}));

    target.calls.clear();
    // Of a, b, a, free the later a goes. Had the first gone, the order below would be b, a, free.
    list.Remove(a);
    list.Remove(IntListener([](int) {})); // never added: nothing
    list.Invoke(2);
    EXPECT_EQ(target.calls, (Calls{"a2", "b2", "free2"}));

    target.calls.clear();
    list.Remove(a);
    // Only one a is left, so this second removal finds nothing and changes nothing.
    list.Remove(a);
    list.Invoke(3);
    EXPECT_EQ(target.calls, (Calls{"b3", "free3"}));
}

TEST_F(Multicast, ACallRunsTheListAsItWasWhenItBegan) {
    bool added = false;
    list.Add([&](int value) {
        target.calls.push_back("first" + std::to_string(value));
        // The flag limits the change to the first call. During that call b still runs and a does
        // not, although the list has already been changed.
        if (!added) {
            added = true;
            list.Add(a);
            list.Remove(b);
        }
    });
    list.Add(b);
    list.Invoke(1);
    EXPECT_EQ(target.calls, (Calls{"first1", "b1"}));
    target.calls.clear();
    list.Invoke(2);
    EXPECT_EQ(target.calls, (Calls{"first2", "a2"}));
}

TEST_F(Multicast, GuardedCallLogsAFailureAndGoesOn) {
    Testing::LogCapture log;
    list.Add([](int) { throw std::runtime_error("boom"); });
    list.Add(a);
    list.InvokeGuarded(1);
    EXPECT_EQ(target.calls, (Calls{"a1"}));
    EXPECT_EQ(log.Texts(Utility::LogType::Exception), (std::vector<std::string>{"std::runtime_error: boom"}));
    // Plain Invoke lets the exception out to the caller; only the guarded form turns it into a log
    // line.
    EXPECT_THROW(list.Invoke(2), std::runtime_error);
}

} // namespace
} // namespace Lumio::Messaging
