/*
 * Feeds title data, a set of keys with JSON texts, to the static Title and checks which containers
 * change, in what order and what a failure leaves behind. Update walks the containers in Title's
 * own order and stops at the first text that does not parse; IsFetched turns true when the walk
 * completes. The state is shared by the whole process, so the fixture destroys it before and after
 * a test. Containers are updated in place, which keeps references taken before an update valid
 * after it.
 */
#include "engine/core/Testing.h"
#include "online/containers/Title.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Engine::LogType;

TitleData Data(std::initializer_list<std::pair<std::string, std::string>> entries) {
    TitleData data;
    for (const auto& [key, text] : entries) {
        // A key given twice keeps its last text.
        data.insert_or_assign(key, text);
    }
    return data;
}

class TitleTest : public ::testing::Test {
protected:
    TitleTest() { Title::Destroy(); }
    ~TitleTest() override { Title::Destroy(); }

    Engine::Testing::LogCapture capture;
};

TEST_F(TitleTest, BeforeTitleDataOnlyTrueListenersRun) {
    EXPECT_FALSE(Title::IsFetched);
    auto& ads = Title::Settings::Ads();
    EXPECT_FALSE(ads.HasNonDefaultValue());
    EXPECT_EQ(ads.Value.adToGemsRate, 10);

    std::vector<std::string> calls;
    ads.AddListener(Engine::Action<>([&] { calls.push_back("ifNonDefault"); }),
                    ShouldRaise::IfNonDefaultValue);
    ads.AddListener(Engine::Action<const Lumio::Shared::Models::AdSettings&>(
                        [&](const Lumio::Shared::Models::AdSettings& v) {
                            calls.push_back("true:" + std::to_string(v.adToGemsRate));
                        }),
                    ShouldRaise::True);
    EXPECT_EQ(calls, (std::vector<std::string>{"true:10"}));

    ASSERT_TRUE(Title::Update(Data({{"settings_ads", R"({"adToGemsRate":7})"}})));
    EXPECT_TRUE(Title::IsFetched);
    EXPECT_TRUE(ads.HasNonDefaultValue());
    EXPECT_EQ(ads.Value.adToGemsRate, 7);
    // The text names one field; the others come from a freshly built value, so this one shows its
    // default of 10.
    EXPECT_EQ(ads.Value.rewardedAdLimitCount, 10);
    // After the update the value listener runs first although it was added second. "ifNonDefault"
    // appears just once, as it was not called when added.
    EXPECT_EQ(calls, (std::vector<std::string>{"true:10", "true:7", "ifNonDefault"}));
}

TEST_F(TitleTest, AbsentAndEmptyKeysLeaveTheirContainersUntouched) {
    int roomRaises = 0;
    int adsRaises = 0;
    Title::Settings::Room().AddListener(Engine::Action<>([&] { ++roomRaises; }), ShouldRaise::False);
    Title::Settings::Ads().AddListener(Engine::Action<>([&] { ++adsRaises; }), ShouldRaise::False);

    // "{}" is a text like any other and raises, while the empty text counts as no value. The same
    // "{}" sent again raises again, hence two raises for ads.
    ASSERT_TRUE(Title::Update(Data({{"settings_ads", "{}"}, {"settings_room", ""}})));
    ASSERT_TRUE(Title::Update(Data({{"settings_ads", "{}"}})));
    EXPECT_EQ(roomRaises, 0);
    EXPECT_EQ(adsRaises, 2);
    EXPECT_FALSE(Title::Settings::Room().HasNonDefaultValue());

    // Reset by hand to show that data without a single key still completes the update and marks it
    // as fetched.
    Title::IsFetched = false;
    EXPECT_TRUE(Title::Update(TitleData{}));
    EXPECT_TRUE(Title::IsFetched);
}

TEST_F(TitleTest, TextThatDoesNotParseStopsTheUpdateAtItsKey) {
    ASSERT_TRUE(Title::Update(Data({{"price_book", "{}"}})));
    Title::IsFetched = false;
    // Taken after a successful update, so an unchanged count later proves that the failing update
    // did not get as far as the price book.
    const auto priceBookCount = Title::PriceBook().UpdateCount;

    // Ads come before rooms, rooms before the price book.
    const bool updated = Title::Update(Data({{"settings_ads", R"({"adToGemsRate":3})"},
                                             {"settings_room", R"({"searchResultPerPage":"many"})"},
                                             {"price_book", "{}"}}));
    EXPECT_FALSE(updated);
    EXPECT_FALSE(Title::IsFetched);
    // Containers fed before the failing key keep their new values; the update is not rolled back.
    EXPECT_EQ(Title::Settings::Ads().Value.adToGemsRate, 3);
    // The text is parsed into a separate value, so a failure halfway leaves the default 30 in
    // place.
    EXPECT_EQ(Title::Settings::Room().Value.searchResultPerPage, 30);
    EXPECT_EQ(Title::PriceBook().UpdateCount, priceBookCount);
    const auto errors = capture.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    // Searching backwards from position 0 can match just the start of the message, which leaves
    // the parser's own words after it open.
    EXPECT_EQ(errors[0].rfind("Title.Update: unable to parse \"settings_room\"", 0), 0U) << errors[0];
}

TEST_F(TitleTest, DestroyRestoresDefaultsAndDropsListeners) {
    int raises = 0;
    Title::Settings::Trophy().AddListener(Engine::Action<>([&] { ++raises; }), ShouldRaise::False);
    ASSERT_TRUE(Title::Update(Data({{"settings_ads", R"({"adToGemsRate":2})"}, {"settings_trophy", "{}"}})));
    EXPECT_EQ(raises, 1);

    Title::Destroy();
    EXPECT_FALSE(Title::IsFetched);
    EXPECT_EQ(Title::Settings::Ads().Value.adToGemsRate, 10);
    EXPECT_FALSE(Title::Settings::Ads().HasNonDefaultValue());
    ASSERT_TRUE(Title::Update(Data({{"settings_trophy", "{}"}})));
    // The listener went with Destroy, so this second update of the same key does not reach it.
    EXPECT_EQ(raises, 1);
}

TEST_F(TitleTest, NestedDictionariesAreReadByKeyAndMatchType) {
    ASSERT_TRUE(
        Title::Update(Data({{"settings_gameplay_rewards", R"({"brawl":{"Room":{"won":[]},"Event":{}}})"}})));
    const auto& rewards = Title::Settings::GameplayRewards().Value;
    ASSERT_EQ(rewards.count("brawl"), 1U);
    // "Event" holds an empty object and still counts as an entry beside "Room".
    EXPECT_EQ(rewards.at("brawl").size(), 2U);
}

struct Bucket {
    int count = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("count", self.count);
    }
    LUMIO_VISIT_FIELDS
};

TEST_F(TitleTest, JoinedContainersAreFedInTheirPlaceAndDestroyedWithTheRest) {
    TitleDataContainer<std::map<std::string, Bucket>> missions("missions", {});
    // Title keeps the pointer and does not own the container, which lives on this test's stack.
    Title::JoinMissions(&missions);
    std::vector<std::string> order;
    Title::TrophyRoad().AddListener(Engine::Action<>([&] { order.push_back("trophy_road"); }),
                                    ShouldRaise::False);
    missions.AddListener(Engine::Action<>([&] { order.push_back("missions"); }), ShouldRaise::False);
    Title::PriceBook().AddListener(Engine::Action<>([&] { order.push_back("price_book"); }),
                                   ShouldRaise::False);

    ASSERT_TRUE(Title::Update(
        Data({{"price_book", "{}"}, {"missions", R"({"daily":{"count":4}})"}, {"trophy_road", "{}"}})));
    // The data lists the price book first, but the walk follows Title's order, with the joined
    // container between trophy road and price book.
    EXPECT_EQ(order, (std::vector<std::string>{"trophy_road", "missions", "price_book"}));
    EXPECT_EQ(missions.Value.at("daily").count, 4);

    Title::Destroy();
    EXPECT_TRUE(missions.Value.empty());
    EXPECT_FALSE(missions.HasNonDefaultValue());
    // The local container is gone before the fixture's destructor calls Title::Destroy, so the
    // pointer is withdrawn here.
    Title::JoinMissions(nullptr);
}

} // namespace
} // namespace Vorn::Networking
