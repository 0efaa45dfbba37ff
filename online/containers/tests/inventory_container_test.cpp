/*
 * Checks how two kinds of inventory container turn a list of records into items: the plain one
 * holds just what arrived, the predefined one keeps a fixed list of ids and fills in the matches.
 * Ids flattens a container to "id:count" texts, so one comparison covers order, ids and values.
 * The fixture counts the raises of both containers, which tells a refill apart from a change made
 * silently. Expiry is checked against a clock source that the fixture's destructor removes.
 */
#include "engine/core/Testing.h"
#include "models/InventoryItemBase.h"
#include "online/containers/InventoryContainer.h"
#include "online/containers/InventoryPredefinedContainer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Lumio::Shared::Models::InventoryItem;

// A counted item without catalog: enough to see which record values reached which entry.
class Counted : public Lumio::Shared::Models::InventoryItemBase {
public:
    std::int32_t count = 0;
    bool IsUnlocked() const override { return count > 0; }
    std::shared_ptr<const Lumio::Shared::Models::ItemPropertiesBase> GetBaseProperties() const override {
        return nullptr;
    }
    // The base class takes its share of the record first; the count is added here, and Ids would
    // show 0 for filled items without it.
    void SetValues(const InventoryItem& rawItem) override {
        InventoryItemBase::SetValues(rawItem);
        count = rawItem.count;
    }
};

// The default expire of 0 means an item that does not run out, as "s_never" shows in the expiry
// test.
InventoryItem Record(std::string id, std::int32_t count, std::int64_t expire = 0) {
    InventoryItem item;
    item.id = std::move(id);
    item.count = count;
    item.expire = expire;
    return item;
}

std::vector<std::string> Ids(const InventoryContainerBase<Counted>& container) {
    std::vector<std::string> ids;
    for (const auto& item : container) {
        ids.push_back(item->id + ":" + std::to_string(item->count));
    }
    return ids;
}

class InventoryContainerTest : public ::testing::Test {
protected:
    // The clock source is static and would outlast the test that set it, so a fixed time would
    // leak into later tests.
    ~InventoryContainerTest() override { ServerClock::SetSource({}); }

    Engine::Testing::LogCapture capture;
    InventoryContainer<Counted> plain;
    InventoryPredefinedContainer<Counted> predefined{{"h_a", "h_b", "h_c"}};
    int plainRaises = 0;
    int predefinedRaises = 0;

    void SetUp() override {
        plain.AddListener(Engine::Action<>([this] { ++plainRaises; }), ShouldRaise::False);
        predefined.AddListener(Engine::Action<>([this] { ++predefinedRaises; }), ShouldRaise::False);
    }
};

TEST_F(InventoryContainerTest, FreshContainersAreNotYetFetched) {
    EXPECT_TRUE(Ids(plain).empty());
    // The predefined entries exist with count 0 before data arrives, so a non-empty list does not
    // mean that the inventory was fetched.
    EXPECT_EQ(Ids(predefined), (std::vector<std::string>{"h_a:0", "h_b:0", "h_c:0"}));
    EXPECT_FALSE(plain.HasNonDefaultValue());
    EXPECT_FALSE(predefined.HasNonDefaultValue());
}

TEST_F(InventoryContainerTest, PlainHoldsExactlyTheValidRecords) {
    // The record with the empty id is dropped with an error, and its neighbours keep their order.
    plain.UpdateValues(std::vector<InventoryItem>{Record("e_wave", 1), Record("", 3), Record("e_dance", 2)});
    EXPECT_EQ(Ids(plain), (std::vector<std::string>{"e_wave:1", "e_dance:2"}));
    EXPECT_EQ(capture.Messages(Engine::LogType::Error), (std::vector<std::string>{"Invalid inventory item"}));
    EXPECT_TRUE(plain.HasNonDefaultValue());
    EXPECT_EQ(plainRaises, 1);

    // A null pointer in the list is passed over, and the record behind it is still taken.
    std::vector<std::shared_ptr<InventoryItem>> withNull{nullptr,
                                                         std::make_shared<InventoryItem>(Record("e_x", 1))};
    plain.UpdateValues(withNull);
    EXPECT_EQ(Ids(plain), (std::vector<std::string>{"e_x:1"}));

    // An empty list is a real answer for the plain container: it clears the items, raises a third
    // time and still counts as fetched.
    plain.UpdateValues(std::vector<InventoryItem>{});
    EXPECT_TRUE(Ids(plain).empty());
    EXPECT_TRUE(plain.HasNonDefaultValue());
    EXPECT_EQ(plainRaises, 3);
}

TEST_F(InventoryContainerTest, PredefinedFillsKnownIdsDropsUnknownAndIgnoresEmptyLists) {
    // "h_b" comes twice and the later record wins, giving 2. The unknown id is left out with a
    // plain log message, not an error.
    predefined.UpdateValues(
        std::vector<InventoryItem>{Record("h_b", 1), Record("h_zzz", 4), Record("h_b", 2)});
    EXPECT_EQ(Ids(predefined), (std::vector<std::string>{"h_a:0", "h_b:2", "h_c:0"}));
    EXPECT_EQ(capture.Messages(Engine::LogType::Log),
              (std::vector<std::string>{"Item is not defined in Backend Constants : h_zzz"}));
    EXPECT_TRUE(predefined.HasNonDefaultValue());
    EXPECT_EQ(predefinedRaises, 1);

    // Here an empty list is ignored, unlike in the plain container: no raise, no count, and "h_b"
    // keeps its 2.
    predefined.UpdateValues(std::vector<InventoryItem>{});
    EXPECT_EQ(Ids(predefined), (std::vector<std::string>{"h_a:0", "h_b:2", "h_c:0"}));
    EXPECT_EQ(predefined.UpdateCount, 1U);
    EXPECT_EQ(predefinedRaises, 1);

    predefined.UpdateValues(std::vector<InventoryItem>{Record("h_c", 5)});
    // A list with records replaces the earlier state as a whole, so "h_b", not named this time,
    // falls from 2 to 0.
    EXPECT_EQ(Ids(predefined), (std::vector<std::string>{"h_a:0", "h_b:0", "h_c:5"}));
}

TEST_F(InventoryContainerTest, FindOrAddGrowsWithoutRaisingAndFindReturnsTheSameItem) {
    const auto added = plain.FindOrAdd("e_new");
    EXPECT_EQ(plain.Value.size(), 1U);
    // These compare pointers, so a lookup has to return the very object that was added and not an
    // equal copy.
    EXPECT_EQ(plain.Find("e_new"), added);
    EXPECT_EQ(plain.FindOrAdd("e_new"), added);
    // Ids match by exact letter case.
    EXPECT_EQ(plain.Find("E_NEW"), nullptr);
    std::shared_ptr<Counted> found;
    EXPECT_FALSE(plain.TryFind("e_other", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(plainRaises, 0);
}

TEST_F(InventoryContainerTest, ExpiredItemsBecomeBlankInPlaceWithOneRaise) {
    constexpr std::int64_t now = 1'700'000'000'000;
    ServerClock::SetSource(ServerClock::Source([] { return now; }));
    // Against now, the expire times are 0 (exempt), now - 1 (past), now itself (not yet past) and
    // 5 (long past), so two of the four items expire.
    plain.UpdateValues(std::vector<InventoryItem>{Record("s_never", 1, 0), Record("s_gone", 2, now - 1),
                                                  Record("s_edge", 3, now), Record("s_old", 4, 5)});
    plainRaises = 0;

    plain.RemoveExpired();
    // Expired items keep their place as blanks with count 0, so the positions of the others do not
    // shift.
    EXPECT_EQ(Ids(plain), (std::vector<std::string>{"s_never:1", "s_gone:0", "s_edge:3", "s_old:0"}));
    EXPECT_EQ(plainRaises, 1);
    // The second pass finds nothing new to blank and therefore does not raise.
    plain.RemoveExpired();
    EXPECT_EQ(plainRaises, 1);
}

TEST_F(InventoryContainerTest, ListenersOfARefillSeeOnlyTheFinalList) {
    std::vector<std::vector<std::string>> seen;
    predefined.AddListener(Engine::Action<>([&] { seen.push_back(Ids(predefined)); }), ShouldRaise::False);
    predefined.UpdateValues(std::vector<InventoryItem>{Record("h_a", 1), Record("h_c", 1)});
    // A single snapshot with both filled entries: no raise happens between resetting the list and
    // filling "h_c".
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"h_a:1", "h_b:0", "h_c:1"}}));
}

} // namespace
} // namespace Vorn::Networking
