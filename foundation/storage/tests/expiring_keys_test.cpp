#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "foundation/storage/tests/StorageFixture.h"

namespace Vorn {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;

constexpr std::int64_t Now = 1'700'000'000'000;

class ExpiringKeysTest : public SharedUtility::Testing::StorageTest {
protected:
    ExpiringKeysTest() {
        Engine::Time::SetUtcClock([] { return Now; });
    }
};

TEST_F(ExpiringKeysTest, AnExpiredKeyIsDeletedAtStartWithItsEntry) {
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::SetInt("now", 1);
    PlayerPrefs::SetString("keys_ttl",
                           R"({"now":)" + std::to_string(Now) + R"(,"old":)" + std::to_string(Now - 1) + "}");
    PlayerPrefs::Save();
    Restart();
    Engine::Time::SetUtcClock([] { return Now; });
    PlayerPrefsExtension::Init();
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_TRUE(PlayerPrefs::HasKey("now")); // expiring exactly now is not expired yet
    EXPECT_EQ(PlayerPrefs::GetString("keys_ttl"), R"({"now":)" + std::to_string(Now) + "}");
    Engine::Time::SetUtcClock([] { return Now + 1; });
    EXPECT_EQ(PlayerPrefsExtension::RemoveExpiredKeys(), std::vector<std::string>{"now"});
    EXPECT_FALSE(PlayerPrefs::HasKey("keys_ttl"));
}

TEST_F(ExpiringKeysTest, AnEmptyRegisterWritesNothing) {
    EXPECT_TRUE(PlayerPrefsExtension::RemoveExpiredKeys().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("keys_ttl"));
}

TEST_F(ExpiringKeysTest, SetKeyTTLCases) {
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefsExtension::SetKeyTTL("k", Now + 10);
    EXPECT_EQ(PlayerPrefsExtension::TTL().Value(), (PlayerPrefsExtension::Register{{"k", Now + 10}}));
    PlayerPrefsExtension::SetKeyTTL("k", 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("keys_ttl"));
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    PlayerPrefsExtension::SetKeyTTL("k", Now + 10);
    PlayerPrefsExtension::SetKeyTTL("k", Now - 10);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_FALSE(PlayerPrefs::HasKey("keys_ttl"));

    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefsExtension::SetKeyTTL("kept", Now + 10);
    PlayerPrefsExtension::RemoveKeyTTL("kept");
    EXPECT_FALSE(PlayerPrefs::HasKey("keys_ttl"));
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
}

TEST_F(ExpiringKeysTest, BadArgumentsAreLoggedAndChangeNothing) {
    Engine::Testing::LogCapture log;
    PlayerPrefsExtension::SetKeyTTL("", Now + 10);
    PlayerPrefsExtension::SetKeyTTL("absent", Now + 10);
    PlayerPrefsExtension::RemoveKeyTTL("");
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"TTL Key is null or empty", "The prefs key absent is not found",
                                        "TTL Key is null or empty"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("keys_ttl"));
}

TEST_F(ExpiringKeysTest, DeleteAllTellsListenersBeforeAndAfter) {
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefsExtension::SetKeyTTL("k", Now + 10);
    std::vector<std::string> seen;
    const Engine::Action<> before([&] { seen.push_back(PlayerPrefs::HasKey("k") ? "before:k" : "before"); });
    const Engine::Action<> after(
        [&] { seen.push_back(PlayerPrefs::HasKey("keys_ttl") ? "after:ttl" : "after"); });
    PlayerPrefsExtension::OnBeforeDeletePrefs() += before;
    PlayerPrefsExtension::OnAfterDeletePrefs() += after;
    PlayerPrefsExtension::DeleteAll();
    PlayerPrefsExtension::OnBeforeDeletePrefs() -= before;
    PlayerPrefsExtension::OnAfterDeletePrefs() -= after;
    EXPECT_EQ(seen, (std::vector<std::string>{"before:k", "after"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

} // namespace
} // namespace Vorn
