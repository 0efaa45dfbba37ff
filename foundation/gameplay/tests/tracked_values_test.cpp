#include "engine/core/Testing.h"
#include "foundation/gameplay/KeyValue.h"
#include "foundation/gameplay/ObservableDictionary.h"
#include "foundation/gameplay/SetPropertyUtility.h"
#include "foundation/gameplay/StackedFloatDictionary.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "foundation/gameplay/TrackableBool.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn {
namespace {

using ::testing::ElementsAre;

TEST(TrackableBoolTest, OnlyAChangeIsStoredAndAnnounced) {
    TrackableBool flag;
    std::vector<bool> seen;
    flag.OnUpdated += [&seen](bool v) { seen.push_back(v); };
    flag.SetValue(false);
    EXPECT_FALSE(flag.TrySetValue(false));
    EXPECT_TRUE(flag.TrySetValue(true));
    flag.SetValue(true);
    flag.SetValue(false);
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_FALSE(flag);
}

TEST(TrackableBoolTest, AThrowingHandlerReachesTheSetterAfterTheValueIsStored) {
    TrackableBool flag;
    flag.OnUpdated += [](bool) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(flag.SetValue(true), std::runtime_error);
    EXPECT_TRUE(flag.Value());
}

TEST(TrackValueChangeTest, FeedsAnnounceEachChangeOnce) {
    TrackBoolValueChange tracker;
    std::vector<bool> seen;
    tracker.OnChanged += [&seen](bool v) { seen.push_back(v); };
    for (bool fed : {false, true, true, false}) {
        tracker.Check(fed);
    }
    EXPECT_THAT(seen, ElementsAre(true, false));

    TrackBoolValueChange startsTrue(true);
    int raised = 0;
    startsTrue.OnChanged += [&raised](bool) { ++raised; };
    startsTrue.Check(true);
    EXPECT_EQ(raised, 0);
}

TEST(TrackValueChangeTest, AThrowingHandlerIsLoggedAndNeverReachesTheFeeder) {
    Engine::Testing::LogCapture log;
    TrackBoolValueChange tracker;
    tracker.OnChanged += [](bool) { throw std::runtime_error("effect failed"); };
    EXPECT_NO_THROW(tracker.Check(true));
    EXPECT_TRUE(tracker.cache);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre("effect failed"));
}

class StackedFloatDictionaryTest : public ::testing::Test {
protected:
    StackedFloatDictionaryTest() {
        speed.OnValueChanged += [this](float v) { events.push_back(v); };
    }
    StackedFloatDictionary speed{1.0f};
    std::vector<float> events;
};

TEST_F(StackedFloatDictionaryTest, TheValueIsTheProductOfTheContributions) {
    speed.Set("rage", 1.5f);
    EXPECT_FLOAT_EQ(speed.Value(), 1.5f);
    speed.Set("crown", 2.0f);
    EXPECT_FLOAT_EQ(speed.Value(), 3.0f);
    speed.Set("rage", 1.0f);
    EXPECT_FLOAT_EQ(speed.Value(), 2.0f);
    speed.Set("rage", 1.0f);
    EXPECT_THAT(events, ElementsAre(1.5f, 3.0f, 2.0f));
    EXPECT_EQ(speed.Values.front().first, "rage");
}

TEST_F(StackedFloatDictionaryTest, RemoveTakesEffectAtTheNextSet) {
    speed.Set("resize_body", 2.0f);
    speed.Remove("resize_body");
    EXPECT_FLOAT_EQ(speed.Value(), 2.0f);
    speed.Set("shrink_body", 1.0f);
    EXPECT_FLOAT_EQ(speed.Value(), 1.0f);
    EXPECT_THAT(events, ElementsAre(2.0f, 1.0f));
}

TEST_F(StackedFloatDictionaryTest, AZeroContributionZeroesTheValue) {
    speed.Set("rage", 4.0f);
    speed.Set("stun", 0.0f);
    speed.Set("crown", 3.0f);
    EXPECT_EQ(speed.Value(), 0.0f);
    EXPECT_EQ(speed.StartValue(), 1.0f);
}

} // namespace
} // namespace Vorn

namespace SharedUtility {
namespace {

using ::testing::ElementsAre;
using Dictionary = ObservableDictionary<std::string, int, std::map<std::string, int>>;

struct DictionaryCase {
    const char* name;
    std::function<void(Dictionary&)> change;
    std::vector<std::string> notifications;
    std::map<std::string, int> after;
};

std::string Describe(const CollectionChangedEventArgs<std::string, int>& e) {
    static const char* const names[] = {"Add", "Remove", "Replace", "Move", "Reset"};
    std::string text = names[static_cast<int>(e.action)];
    if (e.newItem) {
        text += " new " + e.newItem->first + "=" + std::to_string(e.newItem->second);
    }
    if (e.oldItem) {
        text += " old " + e.oldItem->first + "=" + std::to_string(e.oldItem->second);
    }
    return text;
}

TEST(ObservableDictionaryTest, EveryWriteNotifiesInItsOrder) {
    const std::vector<DictionaryCase> cases = {
        {"add",
         [](Dictionary& d) { d.Add("b", 2); },
         {"Add new b=2", "Count", "Keys", "Values"},
         {{"a", 1}, {"b", 2}}},
        {"add pair",
         [](Dictionary& d) {
             d.Add({"b", 2});
         },
         {"Add new b=2", "Count", "Keys", "Values"},
         {{"a", 1}, {"b", 2}}},
        {"set new key",
         [](Dictionary& d) { d.Set("b", 2); },
         {"Add new b=2", "Count", "Keys", "Values"},
         {{"a", 1}, {"b", 2}}},
        {"set existing key",
         [](Dictionary& d) { d.Set("a", 5); },
         {"Replace new a=5 old a=1", "Values"},
         {{"a", 5}}},
        {"remove",
         [](Dictionary& d) { EXPECT_TRUE(d.Remove("a")); },
         {"Remove old a=1", "Count", "Keys", "Values"},
         {}},
        {"remove pair with another value",
         [](Dictionary& d) { EXPECT_TRUE(d.Remove(std::pair<std::string, int>("a", 9))); },
         {"Remove old a=1", "Count", "Keys", "Values"},
         {}},
        {"remove absent", [](Dictionary& d) { EXPECT_FALSE(d.Remove("z")); }, {}, {{"a", 1}}},
        {"clear", [](Dictionary& d) { d.Clear(); }, {"Reset", "Count", "Keys", "Values"}, {}},
        {"add existing", [](Dictionary& d) { EXPECT_THROW(d.Add("a", 3), ArgumentError); }, {}, {{"a", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrapped = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
        Dictionary dictionary(wrapped);
        std::vector<std::string> seen;
        dictionary.CollectionChanged += [&](const Dictionary* sender, const auto& e) {
            EXPECT_EQ(sender, &dictionary);
            seen.push_back(Describe(e));
        };
        dictionary.PropertyChanged += [&](const Dictionary* sender, const std::string& property) {
            EXPECT_EQ(sender, &dictionary);
            seen.push_back(property);
        };
        c.change(dictionary);
        EXPECT_EQ(seen, c.notifications);
        EXPECT_EQ(*wrapped, c.after);
    }
}

TEST(ObservableDictionaryTest, ReadsGoStraightToTheWrappedDictionary) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_THROW(dictionary["z"], std::out_of_range);
    int value = -1;
    EXPECT_FALSE(dictionary.TryGetValue("z", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dictionary.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_THAT(dictionary.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(dictionary.Values(), ElementsAre(1, 2));
    EXPECT_TRUE(dictionary.Contains({"a", 1}));
    EXPECT_FALSE(dictionary.Contains({"a", 2}));
    std::vector<std::pair<std::string, int>> copy(1);
    dictionary.CopyTo(copy, 1);
    EXPECT_EQ(copy[2].first, "b");
}

TEST(SetPropertyUtilityTest, AssignsOnlyWhatDiffers) {
    std::shared_ptr<std::string> none;
    EXPECT_FALSE(SetPropertyUtility::SetClass(none, std::shared_ptr<std::string>()));
    auto current = std::make_shared<std::string>("ink");
    EXPECT_FALSE(SetPropertyUtility::SetClass(current, std::make_shared<std::string>("ink")));
    EXPECT_TRUE(SetPropertyUtility::SetClass(current, std::shared_ptr<std::string>()));
    EXPECT_EQ(current, nullptr);

    int count = 3;
    EXPECT_FALSE(SetPropertyUtility::SetStruct(count, 3));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(SetPropertyUtility::SetStruct(count, 4));
    EXPECT_EQ(count, 4);

    const KeyValue<std::string, int> pair("rage", 2);
    EXPECT_EQ(pair.key, "rage");
    EXPECT_EQ(pair.value, 2);
}

} // namespace
} // namespace SharedUtility
