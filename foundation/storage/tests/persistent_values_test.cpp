#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PersistentBool.h"
#include "foundation/storage/PersistentDouble.h"
#include "foundation/storage/PersistentFloat.h"
#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/PersistentLong.h"
#include "foundation/storage/PersistentObject.h"
#include "foundation/storage/PersistentSecureObject.h"
#include "foundation/storage/PersistentString.h"
#include "foundation/storage/tests/StorageFixture.h"

#include <clocale>
#include <map>
#include <memory>

namespace SharedUtility {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;

class PersistentValuesTest : public Testing::StorageTest {};

TEST_F(PersistentValuesTest, BoolReadsIntegersAboveZeroAsTrue) {
    const PersistentBool flag("b", true);
    EXPECT_TRUE(flag.Value());
    for (const auto& [stored, expected] :
         std::vector<std::pair<int, bool>>{{0, false}, {5, true}, {-1, false}}) {
        PlayerPrefs::SetInt("b", stored);
        EXPECT_EQ(static_cast<bool>(flag), expected) << stored;
    }
    flag.SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
}

TEST_F(PersistentValuesTest, LongIsDecimalTextAndTwoHandlesAgree) {
    const PersistentLong a("l", 9);
    const PersistentLong b("l");
    EXPECT_EQ(a.Value(), 9);
    a.SetValue(-42);
    EXPECT_EQ(PlayerPrefs::GetString("l"), "-42");
    EXPECT_EQ(b.Value(), -42);
    const PersistentInt i("i", 3);
    const PersistentFloat f("f", 0.5F);
    EXPECT_EQ(i.Value(), 3);
    EXPECT_EQ(f.Value(), 0.5F);
}

TEST_F(PersistentValuesTest, DoubleIsWrittenWithADecimalPointWhateverTheLocale) {
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
    }
    const PersistentDouble half("d");
    half.SetValue(0.5);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "0.5");
    EXPECT_EQ(half.Value(), 0.5);
    half.SetValue(0.1);
    EXPECT_EQ(half.Value(), 0.1);
    std::setlocale(LC_ALL, "C");
}

TEST_F(PersistentValuesTest, ACorruptStoredNumberReadsAsTheDefaultWithALogLine) {
    PlayerPrefs::SetString("l", "12x");
    PlayerPrefs::SetString("d", "0,5");
    Engine::Testing::LogCapture log;
    EXPECT_EQ(PersistentLong("l", 7).Value(), 7);
    EXPECT_EQ(PersistentDouble("d", 1.5).Value(), 1.5);
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"The stored value of l is not a number, reading the default",
                                        "The stored value of d is not a number, reading the default"}));
}

TEST_F(PersistentValuesTest, StringKeepsAStoredEmptyText) {
    const PersistentString text("s", "default");
    EXPECT_EQ(text.Value(), "default");
    EXPECT_EQ(PersistentString("s").Value(), std::nullopt);
    text.SetValue("");
    EXPECT_EQ(text.Value(), "");
}

TEST_F(PersistentValuesTest, ObjectEqualToItsDefaultDeletesTheKey) {
    const std::map<std::string, std::int64_t> empty;
    const PersistentObject<std::map<std::string, std::int64_t>> map("m", empty);
    map.SetValue({{"a", 1}});
    EXPECT_EQ(PlayerPrefs::GetString("m"), R"({"a":1})");
    map.SetValue(empty);
    EXPECT_FALSE(PlayerPrefs::HasKey("m"));
    EXPECT_TRUE(map.Value().empty());

    const PersistentObject<std::shared_ptr<int>> nothing("p");
    nothing.SetValue(std::make_shared<int>(4));
    EXPECT_EQ(*nothing.Value(), 4);
    nothing.SetValue(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("p"));
}

TEST_F(PersistentValuesTest, ObjectOnTextThatIsNotItsJsonLogsOneExceptionAndReadsTheDefault) {
    PlayerPrefs::SetString("m", "{not json");
    Engine::Testing::LogCapture log;
    const PersistentObject<std::map<std::string, std::int64_t>> map("m", {{"d", 2}});
    EXPECT_EQ(map.Value(), (std::map<std::string, std::int64_t>{{"d", 2}}));
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1U);
}

TEST_F(PersistentValuesTest, SecureObjectIsStoredEncipheredAndReadThroughTheBase) {
    const PersistentSecureObject<std::map<std::string, std::int64_t>> secure("s", {});
    const PersistentObject<std::map<std::string, std::int64_t>>& base = secure;
    secure.SetValue({{"x", 5}});
    EXPECT_NE(PlayerPrefs::GetString("s"), R"({"x":5})");
    const std::map<std::string, std::int64_t> read = base;
    EXPECT_EQ(read, (std::map<std::string, std::int64_t>{{"x", 5}}));
    secure.SetValue({});
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

} // namespace
} // namespace SharedUtility
