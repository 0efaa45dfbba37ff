#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void Other(int value) { calls->push_back(name + "other" + std::to_string(value)); }
};

int twice(int value) {
    return value * 2;
}
int thrice(int value) {
    return value * 3;
}

TEST(DelegateTest, ComparesByTargetAndFunction) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    auto lambda = Action<int>([](int) {});
    const auto copy = lambda;

    struct Case {
        const char* title;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same method, same target",
         Action<int>::Bind<&Listener::OnValue>(&a) == Action<int>::Bind<&Listener::OnValue>(&a)},
        {"same method, other target",
         Action<int>::Bind<&Listener::OnValue>(&a) == Action<int>::Bind<&Listener::OnValue>(&b)},
        {"other method, same target",
         Action<int>::Bind<&Listener::OnValue>(&a) == Action<int>::Bind<&Listener::Other>(&a)},
        {"same function", Func<int, int>(&twice) == Func<int, int>::Bind<&twice>()},
        {"other function", Func<int, int>(&twice) == Func<int, int>(&thrice)},
        {"copies of one lambda", lambda == copy},
        {"two lambdas of one signature", Action<int>([](int) {}) == Action<int>([](int) {})},
        {"empty and empty", Action<int>() == Action<int>(nullptr)},
        {"empty and bound", Action<int>() == lambda},
    };
    const std::vector<bool> expected = {true, false, false, true, false, true, false, true, false};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].equal, expected[i]) << cases[i].title;
    }
}

TEST(DelegateTest, CallsWhatItIsBoundTo) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Action<int>::Bind<&Listener::OnValue> (&a)(1);
    EXPECT_EQ((Func<int, int>(&twice)(4)), 8);
    int captured = 0;
    Action<int>([&captured](int v) { captured = v; })(7);
    EXPECT_EQ(captured, 7);
    EXPECT_THAT(calls, ElementsAre("a1"));
    EXPECT_THROW(Action<int>()(1), std::bad_function_call);
}

TEST(EventTest, RemoveTakesTheLastEqualEntryAndRaisesKeepTheirSnapshot) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> event;
    const auto handlerA = Action<int>::Bind<&Listener::OnValue>(&a);
    const auto handlerB = Action<int>::Bind<&Listener::OnValue>(&b);
    event += handlerA;
    event += handlerB;
    event += handlerA;
    event -= handlerA;
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a1", "b1"));

    // A handler that unsubscribes another during a raise does not change that raise.
    calls.clear();
    Action<int> remover = [&](int) { event -= handlerB; };
    Event<int> second;
    second += remover;
    event += remover;
    event.Invoke(2);
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("a2", "b2", "a3"));
    event -= remover;
    event -= handlerA;
    EXPECT_TRUE(event.IsEmpty());
}

TEST(EventTest, AThrowingHandlerStopsTheRaise) {
    std::vector<int> calls;
    Event<> event;
    event += [&] { calls.push_back(1); };
    event += [] { throw std::runtime_error("x"); };
    event += [&] { calls.push_back(3); };
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre(1));
}

} // namespace
} // namespace Engine
