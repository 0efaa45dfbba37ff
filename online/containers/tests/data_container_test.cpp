/*
 * Pins down how a container stores a value, counts its updates and calls two lists of listeners,
 * one taking the value and one taking nothing. The tests drive it through UpdateValue,
 * TryUpdateValue, AddListener, RemoveListener and Destroy, then compare the recorded calls with
 * UpdateCount and HasNonDefaultValue. Listeners are mostly added with ShouldRaise::False, which
 * keeps the call made at the moment of adding out of the results. Where a listener throws, a
 * LogCapture created before the container holds the logged text for the check.
 */
#include "engine/core/Testing.h"
#include "online/containers/DataContainer.h"
#include "online/containers/DataContainerValueType.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Engine::LogType;

// Equality goes by content, which is what lets TryUpdateValue tell an equal but separately built
// Note from a changed one.
struct Note {
    std::string text;
    bool operator==(const Note&) const = default;
};

// Records every call of the listeners it hands out, in order.
class CallLog {
public:
    // The action captures the log by address, so the log has to live as long as raises can still
    // reach the action.
    Engine::Action<> Updated(std::string name) {
        return Engine::Action<>([this, name] { calls.push_back(name); });
    }
    // The passed value is ignored and just the name recorded, so value listeners and plain ones
    // share one ordered list.
    template <class T>
    Engine::Action<const T&> Value(std::string name) {
        return Engine::Action<const T&>([this, name](const T&) { calls.push_back(name); });
    }
    std::vector<std::string> calls;
};

TEST(DataContainer, UpdateZeroCountsButStaysDefault) {
    DataContainerValueType<int> container;
    container.UpdateValue(0);
    // Zero equals the default of int, so the update counts (0 becomes 1) while the container still
    // reports no value of its own.
    EXPECT_EQ(container.UpdateCount, 1U);
    EXPECT_FALSE(container.HasNonDefaultValue());

    // The listeners are added after the update, so what the log holds comes from AddListener
    // itself and not from a raise.
    CallLog log;
    container.AddListener(log.Updated("ifUpdated"), ShouldRaise::IfUpdated);
    container.AddListener(log.Updated("ifNonDefault"), ShouldRaise::IfNonDefaultValue);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"ifUpdated"}));
}

TEST(DataContainer, ListenersAddedAreCalledAtOnceAsTheirChoiceSays) {
    // One row gives the expected call at the moment of adding in three states: untouched, updated
    // with the default 0, and updated with 7.
    struct Case {
        ShouldRaise shouldRaise;
        bool onFresh;
        bool afterDefaultUpdate;
        bool afterValue;
    };
    const Case cases[] = {
        {ShouldRaise::False, false, false, false},
        {ShouldRaise::IfNonDefaultValue, false, false, true},
        {ShouldRaise::IfUpdated, false, true, true},
        {ShouldRaise::True, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shouldRaise));
        DataContainerValueType<int> container;
        std::vector<int> seen;
        const auto record = Engine::Action<const int&>([&seen](const int& v) { seen.push_back(v); });

        container.AddListener(record, c.shouldRaise);
        EXPECT_EQ(seen.size(), c.onFresh ? 1U : 0U);
        // Without this the listener from the first step would also hear UpdateValue(0), and the
        // row for True would then see two calls where one is expected.
        container.ClearListeners();
        seen.clear();

        container.UpdateValue(0);
        container.AddListener(record, c.shouldRaise);
        EXPECT_EQ(seen.size(), c.afterDefaultUpdate ? 1U : 0U);
        container.ClearListeners();
        seen.clear();

        container.UpdateValue(7);
        container.AddListener(record, c.shouldRaise);
        // Compares the values and not just their number: after the update to 7, a listener called
        // at once must be handed 7.
        EXPECT_EQ(seen, c.afterValue ? std::vector<int>{7} : std::vector<int>{});
    }
}

TEST(DataContainer, RaiseCountsThenCallsValueThenUpdatedListenersInOrder) {
    DataContainer<int> container;
    std::vector<std::string> calls;
    // The first listener added takes no value, yet "u1" is expected after both value listeners, so
    // the order of adding matters within a list but not between the two.
    container.AddListener(
        Engine::Action<>([&] { calls.push_back("u1:" + std::to_string(container.UpdateCount)); }),
        ShouldRaise::False);
    container.AddListener(Engine::Action<const int&>([&](const int& v) {
                              calls.push_back("v1:" + std::to_string(v) + ":" +
                                              std::to_string(container.UpdateCount));
                          }),
                          ShouldRaise::False);
    container.AddListener(Engine::Action<>([&] { calls.push_back("u2"); }), ShouldRaise::False);
    container.AddListener(Engine::Action<const int&>([&](const int&) { calls.push_back("v2"); }),
                          ShouldRaise::False);

    container.UpdateValue(5);
    // "v1:5:1" reads as value 5 at count 1: the count has already gone up when the first listener
    // runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"v1:5:1", "v2", "u1:1", "u2"}));
}

TEST(DataContainer, ThrowingListenerSkipsOnlyTheRestOfItsList) {
    Engine::Testing::LogCapture capture;
    DataContainer<int> container;
    CallLog log;
    container.AddListener(log.Value<int>("v1"), ShouldRaise::False);
    // The second of three value listeners throws. "v3" behind it is skipped, while "u1" is in the
    // other list and still runs.
    container.AddListener(
        Engine::Action<const int&>([](const int&) { throw std::runtime_error("value broke"); }),
        ShouldRaise::False);
    container.AddListener(log.Value<int>("v3"), ShouldRaise::False);
    container.AddListener(log.Updated("u1"), ShouldRaise::False);

    container.UpdateValue(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"v1", "u1"}));
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"value broke"}));
}

TEST(DataContainer, ThrowingListenerAddedWithTrueIsLoggedNotThrown) {
    Engine::Testing::LogCapture capture;
    DataContainer<int> container;
    // ShouldRaise::True calls the listener inside AddListener, so an exception let through would
    // reach the code that is merely subscribing. It goes to the log as an Exception message
    // instead.
    EXPECT_NO_THROW(container.AddListener(Engine::Action<>([] { throw std::runtime_error("at once"); }),
                                          ShouldRaise::True));
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"at once"}));
}

TEST(DataContainer, TryUpdateRaisesOnlyOnChangeWhileUpdateAlwaysRaises) {
    DataContainer<Note> container;
    container.UpdateValue(Note{"a"});
    // Equal content gives false and leaves the count at 1, whereas the UpdateValue below raises it
    // to 2 with the very same content.
    EXPECT_FALSE(container.TryUpdateValue(Note{"a"}));
    EXPECT_EQ(container.UpdateCount, 1U);
    container.UpdateValue(Note{"a"});
    EXPECT_EQ(container.UpdateCount, 2U);
    EXPECT_TRUE(container.TryUpdateValue(Note{"b"}));
    EXPECT_EQ(container.UpdateCount, 3U);
}

TEST(DataContainer, SharedObjectsCompareByContentAndNullIsDefault) {
    DataContainer<std::shared_ptr<Note>> container;
    // A fresh container already holds null, so this is no change and the count stays 0.
    EXPECT_FALSE(container.TryUpdateValue(nullptr));
    container.UpdateValue(nullptr);
    EXPECT_FALSE(container.HasNonDefaultValue());
    container.UpdateValue(std::make_shared<Note>(Note{"x"}));
    EXPECT_TRUE(container.HasNonDefaultValue());
    // A different pointer to an equal Note: the objects are compared, not their addresses, so
    // nothing is raised.
    EXPECT_FALSE(container.TryUpdateValue(std::make_shared<Note>(Note{"x"})));
    EXPECT_TRUE(container.TryUpdateValue(nullptr));
    // The three counted updates are the null, the first "x" and the final change back to null;
    // both refused tries add nothing.
    EXPECT_EQ(container.UpdateCount, 3U);
}

TEST(DataContainer, SamePairAddedTwiceIsCalledTwiceAndRemovedOneAtATime) {
    DataContainer<int> container;
    int calls = 0;
    const auto listener = Engine::Action<>([&calls] { ++calls; });
    container.AddListener(listener, ShouldRaise::False);
    container.AddListener(listener, ShouldRaise::False);
    container.UpdateValue(1);
    EXPECT_EQ(calls, 2);

    // One removal takes away one of the two equal entries, so the next update adds a single call:
    // 2 becomes 3.
    container.RemoveListener(listener);
    container.UpdateValue(1);
    EXPECT_EQ(calls, 3);
    container.RemoveListener(listener);
    // Nothing is left to remove here, and removing a listener that is not held has no effect.
    container.RemoveListener(listener);
    container.UpdateValue(1);
    EXPECT_EQ(calls, 3);
}

class Screen {
public:
    void OnValue(const int& value) { seen.push_back(value); }
    std::vector<int> seen;
};

TEST(DataContainer, MethodListenersAreRemovedByOwnerAndHandler) {
    DataContainer<int> container;
    Screen first;
    Screen second;
    container.AddListener(Engine::Action<const int&>::Bind<&Screen::OnValue>(&first), ShouldRaise::False);
    container.AddListener(Engine::Action<const int&>::Bind<&Screen::OnValue>(&second), ShouldRaise::False);
    // A newly bound action matches the stored one because owner and handler are the same, so
    // callers need not keep the action they added. The handler alone would not do, as both screens
    // share it.
    container.RemoveListener(Engine::Action<const int&>::Bind<&Screen::OnValue>(&first));
    container.UpdateValue(4);
    EXPECT_TRUE(first.seen.empty());
    EXPECT_EQ(second.seen, std::vector<int>{4});
}

TEST(DataContainer, UpdateInsideARaiseRunsANestedRaiseAndAddsWaitForTheNext) {
    DataContainer<int> container;
    std::vector<std::string> calls;
    const auto late = Engine::Action<>([&] { calls.push_back("late"); });
    container.AddListener(Engine::Action<const int&>([&](const int& v) {
                              calls.push_back("v" + std::to_string(v) + "#" +
                                              std::to_string(container.UpdateCount));
                              // The guard ends the recursion: the nested raise passes 2 and so
                              // neither adds nor updates again.
                              if (v == 1) {
                                  container.AddListener(late, ShouldRaise::False);
                                  container.UpdateValue(2);
                              }
                          }),
                          ShouldRaise::False);
    container.UpdateValue(1);
    // The nested raise sees the listener added meanwhile; the outer one keeps its starting list.
    EXPECT_EQ(calls, (std::vector<std::string>{"v1#1", "v2#2", "late"}));
    // The outer raise has count 1 and the nested one 2. "late" runs once, in the nested raise,
    // although both raises finish after it was added.
    EXPECT_EQ(container.UpdateCount, 2U);
}

TEST(DataContainer, DestroyDropsListenersAndValueButKeepsTheCount) {
    DataContainerValueType<int> container;
    int calls = 0;
    container.AddListener(Engine::Action<>([&calls] { ++calls; }), ShouldRaise::False);
    container.UpdateValue(9);
    container.Destroy();
    EXPECT_EQ(container.Value, 0);
    EXPECT_FALSE(container.HasNonDefaultValue());
    // Destroy takes the value back to 0 but not the count, so a destroyed container differs from a
    // fresh one for IfUpdated listeners.
    EXPECT_EQ(container.UpdateCount, 1U);

    container.UpdateValue(3);
    // The listener was dropped by Destroy, so the update to 3 leaves its calls at 1.
    EXPECT_EQ(calls, 1);
    bool atOnce = false;
    container.Destroy();
    // The value is the default again, yet the count stands at 2, and IfUpdated looks at the count.
    container.AddListener(Engine::Action<>([&atOnce] { atOnce = true; }), ShouldRaise::IfUpdated);
    EXPECT_TRUE(atOnce);
}

TEST(DataContainer, TrueOnAFreshContainerPassesTheDefault) {
    DataContainerValueType<bool> container;
    std::vector<bool> seen;
    container.AddListener(Engine::Action<const bool&>([&seen](const bool& v) { seen.push_back(v); }),
                          ShouldRaise::True);
    EXPECT_EQ(seen, std::vector<bool>{false});
    // The cast reads the held value through the container's own conversion.
    EXPECT_FALSE(static_cast<const bool&>(container));
}

} // namespace
} // namespace Vorn::Networking
