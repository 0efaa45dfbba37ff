#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Testing.h"
#include "foundation/tools/ToolsInvoke.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace SharedUtility {
namespace {

using Engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Damage {
    int amount = 0;
    std::string source;
};

class SafeInvokeTest : public ::testing::Test {
protected:
    Engine::Testing::LogCapture log;
    std::vector<std::string> calls;
};

TEST_F(SafeInvokeTest, ANullEventOrEmptyDelegateDoesNothing) {
    Engine::Event<int> nobody;
    Tools::SafeInvoke(nobody, 1);
    Tools::SafeInvoke(Engine::Action<int>(), 1);
    Tools::SafeInvoke(Engine::Func<int>());
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(SafeInvokeTest, AThrowingSubscriberIsLoggedAndEndsOnlyThatRaise) {
    Engine::Event<int, const Damage&, bool> hit;
    Engine::Action<int, const Damage&, bool> first = [this](int id, const Damage& d, bool crit) {
        calls.push_back("first " + std::to_string(id) + " " + d.source + std::to_string(d.amount) +
                        (crit ? "!" : ""));
    };
    bool failing = true;
    Engine::Action<int, const Damage&, bool> second = [this, &failing](int, const Damage&, bool) {
        calls.push_back("second");
        if (failing) {
            throw std::runtime_error("listener broke");
        }
    };
    Engine::Action<int, const Damage&, bool> third = [this](int id, const Damage& d, bool) {
        calls.push_back("third " + std::to_string(id) + " " + d.source);
    };
    hit += first;
    hit += second;
    hit += third;

    Tools::SafeInvoke(hit, 7, Damage{12, "paint"}, true);
    calls.push_back("raiser continues");
    EXPECT_THAT(calls, ElementsAre("first 7 paint12!", "second", "raiser continues"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].message, "listener broke") << "the exception's own text, nothing added";

    calls.clear();
    failing = false;
    Tools::SafeInvoke(hit, 8, Damage{1, "fall"}, false);
    EXPECT_THAT(calls, ElementsAre("first 8 fall1", "second", "third 8 fall"));
}

TEST_F(SafeInvokeTest, ExceptionsOfAnyTypeAreCaught) {
    Engine::Event<> raised;
    Engine::Action<> odd = [] { throw 42; };
    raised += odd;
    Tools::SafeInvoke(raised);
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1u);
}

TEST_F(SafeInvokeTest, SingleDelegatesAreGuardedToo) {
    Engine::Action<std::string> named = [this](std::string name) { calls.push_back(name); };
    Tools::SafeInvoke(named, "x");
    Engine::Func<int, int> failing = [](int) -> int { throw std::logic_error("no result"); };
    Tools::SafeInvoke(failing, 3);
    EXPECT_THAT(calls, ElementsAre("x"));
    EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre("no result"));
}

} // namespace
} // namespace SharedUtility
