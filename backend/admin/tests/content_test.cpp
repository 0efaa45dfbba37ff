/*
 * Tests what the administration service answers about the host's content, which can be read but
 * not replaced, and how the analytics update fills in missing records. Each test starts with one
 * signed-in administrator and compares the answers with the content or records the host itself
 * holds.
 */
#include "AdminFixture.h"

namespace Lumio::Backend::Admin::Testing {
namespace {

class AdminContentTest : public AdminFixture {
protected:
    AdminContentTest() { admin = &Admin(); }
    Tool* admin = nullptr;
};

TEST_F(AdminContentTest, TitleDataAndCatalogAreReadFromTheContent) {
    const Content& content = host.GetContent();
    ASSERT_FALSE(content.catalog.empty());
    ASSERT_GT(content.titleData.size(), 0u);
    // Taken from the loaded content, so the test does not depend on a particular key.
    const std::string key = content.titleData.begin()->first;

    AdminGetTitleDataRequest titleData;
    titleData.keys = std::vector<std::string>{key, "no_such_key"};
    const auto data = Ask<AdminGetTitleDataResponse>(*admin, titleData);
    ASSERT_TRUE(data.response) << data.message;
    // The unknown key is simply missing from the answer; it does not make the request fail.
    EXPECT_EQ(*data.response->data, (std::map<std::string, std::string>{{key, *content.FindTitleData(key)}}));
    // Without a list of keys the whole title data comes back.
    titleData.keys.reset();
    EXPECT_EQ(Ask<AdminGetTitleDataResponse>(*admin, titleData).response->data->size(), content.titleData.size());

    AdminGetCatalogRequest catalog;
    catalog.ids = std::vector<std::string>{"no_such_item", content.catalog.front().id};
    const auto items = Ask<AdminGetCatalogResponse>(*admin, catalog);
    ASSERT_TRUE(items.response) << items.message;
    ASSERT_EQ(items.response->catalog->size(), 1u);
    EXPECT_EQ(items.response->catalog->front().id, content.catalog.front().id);
}

TEST_F(AdminContentTest, ContentWritesAreRefused) {
    AdminSetTitleDataRequest titleData;
    titleData.data = std::map<std::string, std::string>{{"title_settings", "{}"}};
    EXPECT_EQ(Ask<AdminSetTitleDataResponse>(*admin, titleData).code, 501);
    AdminSetCatalogRequest catalog;
    // Makes the catalog present though empty, so the refusal is not about a missing member.
    catalog.catalog.emplace();
    EXPECT_EQ(Ask<AdminSetCatalogResponse>(*admin, catalog).code, 501);
}

TEST_F(AdminContentTest, AnalyticsUpdateGivesMissingRecordsOnce) {
    AddPlayer("A", "Alice", 1, 1);
    AddPlayer("B", "Bob", 2, 2);
    AdminStore(db).SaveAnalytics("B", [] {
        Shared::Models::UserAnalyticsModel analytics;
        analytics.playtime = 77;
        return analytics;
    }());
    // The first round creates a record for A and keeps B's, the second finds both in place. Both
    // rounds process two users.
    for (const std::int32_t expected : {1, 0}) {
        const auto answer = Ask<AdminUpdateUserAnalyticsResponse>(*admin, AdminUpdateUserAnalyticsRequest{});
        ASSERT_TRUE(answer.response) << answer.message;
        EXPECT_EQ(answer.response->progress->processedCount, 2);
        EXPECT_EQ(answer.response->progress->updatedCount, expected);
    }
    AdminCountUsersRequest count;
    // Only B's record was saved with 77, so a count of 1 shows that the update did not replace it
    // with a fresh one.
    count.filter = "playtime = 77";
    EXPECT_EQ(Ask<AdminCountUsersResponse>(*admin, count).response->count, 1) << "an existing record is kept";
}

} // namespace
} // namespace Lumio::Backend::Admin::Testing
