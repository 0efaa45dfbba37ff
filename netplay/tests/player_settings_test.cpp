// The player settings text: what a client writes, and what the authority accepts of outside text.

#include "engine/core/Testing.h"
#include "netplay/InitialPlayerDataSettings.h"
#include "netplay/NetworkPlayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

// Looks for two fragments and not the whole text, so the test depends only on how missing values
// are written: absent data is an empty object, while an absent ticket is null.
TEST(PlayerSettings, NothingSelectedSendsAnEmptyDataObject) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    const std::string json = NetworkPlayer::LocalSettings().ToJson();
    EXPECT_NE(json.find(R"("data":{})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("ticketId":null)"), std::string::npos) << json;
}

// Values in the data object are all texts, so the list ["dash","kick"] is written as a quoted
// string with its inner quotes escaped. Parse undoes only that outer layer: the caller gets the
// JSON text of the list back and has to parse it again to reach the elements.
TEST(PlayerSettings, ArraysTravelAsJsonTextInsideAText) {
    InitialPlayerDataSettings settings;
    settings.playerID = "p1";
    settings.heroId = "h_bob";
    settings.ticketId = "t-9";
    settings.SetData("costume", "cs_red");
    settings.SetData("ragdoll_actions", std::vector<std::string>{"dash", "kick"});
    // Comparing the whole text also fixes the order of the keys.
    EXPECT_EQ(settings.ToJson(),
              R"({"playerID":"p1","heroId":"h_bob","ticketId":"t-9","data":{"costume":"cs_red",)"
              R"("ragdoll_actions":"[\"dash\",\"kick\"]"}})");
    std::string error;
    const auto back = InitialPlayerDataSettings::Parse(settings.ToJson(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->playerID, "p1");
    EXPECT_EQ(back->ticketId, "t-9");
    ASSERT_NE(back->Data("ragdoll_actions"), nullptr);
    EXPECT_EQ(*back->Data("ragdoll_actions"), R"(["dash","kick"])");
}

TEST(PlayerSettings, TheAuthorityReadsOnlyASmallObjectOfTheRightShape) {
    // Builds valid JSON of exactly the given size: 24 bytes of opening, the filler, then 2 bytes
    // of closing. A size of 100 gives 24 + 74 + 2. The size must be at least 26, or the unsigned
    // subtraction wraps round.
    const auto padded = [](std::size_t size) {
        std::string text = R"({"playerID":"p1","pad":")";
        text += std::string(size - text.size() - 2, 'x');
        return text + "\"}";
    };
    struct Case {
        std::string what;
        std::string text;
        bool accepted;
    };
    // The two padded rows differ by a single byte, which pins the limit as inclusive. Most of the
    // refused rows are valid JSON with a value of the wrong type, so a successful parse alone is
    // not enough to be accepted.
    const std::vector<Case> cases{
        {"at the size limit", padded(InitialPlayerDataSettings::MaxTextSize), true},
        {"one byte over", padded(InitialPlayerDataSettings::MaxTextSize + 1), false},
        {"unknown keys and a null ticket", R"({"playerID":"p1","ticketId":null,"extra":[1,2]})", true},
        {"broken text", R"({"playerID":"p1")", false},
        {"not an object", R"(["p1"])", false},
        {"empty", "", false},
        {"id not a text", R"({"playerID":7})", false},
        {"hero not a text", R"({"playerID":"p1","heroId":{}})", false},
        {"ticket a number", R"({"playerID":"p1","ticketId":3})", false},
        {"data not an object", R"({"playerID":"p1","data":"x"})", false},
        {"data value not a text", R"({"playerID":"p1","data":{"skin":["s"]}})", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        std::string error;
        const auto settings = InitialPlayerDataSettings::Parse(row.text, error);
        EXPECT_EQ(settings.has_value(), row.accepted) << error;
        // The error text and the result must agree: empty exactly when the settings are accepted.
        EXPECT_EQ(error.empty(), row.accepted);
    }
}

} // namespace
} // namespace Vorn::Networking
