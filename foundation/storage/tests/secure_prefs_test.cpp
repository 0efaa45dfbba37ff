#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/Base64.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "foundation/storage/tests/StorageFixture.h"

#include <algorithm>
#include <clocale>
#include <fstream>

namespace SharedUtility {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;

class SecurePrefsTest : public Testing::StorageTest {};

TEST_F(SecurePrefsTest, AValueSurvivesARestartEnciphered) {
    SecurePlayerPrefs::SetString("name", "Zoë 🎮");
    SecurePlayerPrefs::Save();
    Restart();
    EXPECT_NE(PlayerPrefs::GetString("name"), "Zoë 🎮");
    EXPECT_EQ(SecurePlayerPrefs::GetString("name"), "Zoë 🎮");
}

TEST_F(SecurePrefsTest, StoredTextHasTheBase64LengthOfWholeBlocks) {
    struct Case {
        const char* text;
        std::size_t length;
        const char* ending;
    };
    for (const Case& c : {Case{"a", 24, "=="}, Case{"abcdefgh", 44, "="}, Case{"abcdefg", 24, "=="}}) {
        SecurePlayerPrefs::SetString("k", c.text);
        const std::string stored = PlayerPrefs::GetString("k");
        EXPECT_EQ(stored.size(), c.length) << c.text;
        EXPECT_TRUE(stored.ends_with(c.ending)) << c.text;
        EXPECT_NE(stored.substr(stored.size() - std::string_view(c.ending).size() - 1, 1), "=") << c.text;
        EXPECT_EQ(SecurePlayerPrefs::Decrypt(stored), c.text);
    }
}

TEST_F(SecurePrefsTest, TheStoredFormIsUtf16AesCbcBase64) {
    // Reference made with the OpenSSL command line over the UTF-16LE bytes of "hi" and the test key.
    EXPECT_EQ(SecurePlayerPrefs::Encrypt("hi"), "rwv1OmWw8mmTW3UZWsX1gQ==");
    EXPECT_EQ(SecurePlayerPrefs::Decrypt("rwv1OmWw8mmTW3UZWsX1gQ=="), "hi");
}

TEST_F(SecurePrefsTest, TamperedOrPlainValuesReadAsTheDefaultWithOneLogLine) {
    SecurePlayerPrefs::SetString("k", "secret value");
    std::string tampered = PlayerPrefs::GetString("k");
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    for (const std::string& stored : {tampered, std::string("plain"), std::string("not base64 at all")}) {
        PlayerPrefs::SetString("k", stored);
        Engine::Testing::LogCapture log;
        EXPECT_EQ(SecurePlayerPrefs::GetString("k", "default"), "default") << stored;
        EXPECT_EQ(log.Lines(),
                  std::vector<std::string>{
                      "Error: SecurePlayerPrefs: the value of k cannot be deciphered, reading the default"})
            << stored;
    }
}

TEST_F(SecurePrefsTest, BlanksReadAsPlusSigns) {
    std::string stored;
    for (int i = 0; i < 64 && stored.find('+') == std::string::npos; ++i) {
        stored = SecurePlayerPrefs::Encrypt("value " + std::to_string(i));
    }
    ASSERT_NE(stored.find('+'), std::string::npos);
    const std::string expected = SecurePlayerPrefs::Decrypt(stored);
    std::replace(stored.begin(), stored.end(), '+', ' ');
    PlayerPrefs::SetString("k", stored);
    EXPECT_EQ(SecurePlayerPrefs::GetString("k"), expected);
}

TEST_F(SecurePrefsTest, DecryptHandsBackUndecipherableTextRepaired) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(SecurePlayerPrefs::Decrypt(R"({"a": 1})"), R"({"a":+1})");
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1U);
    EXPECT_EQ(SecurePlayerPrefs::Decrypt(""), "");
}

TEST_F(SecurePrefsTest, EmptyTextIsStoredEmptyAndReadsTheDefault) {
    SecurePlayerPrefs::SetString("k", "");
    EXPECT_EQ(PlayerPrefs::GetString("k", "x"), "");
    EXPECT_EQ(SecurePlayerPrefs::GetString("k", "d"), "d");
    Engine::Testing::LogCapture log;
    EXPECT_EQ(SecurePlayerPrefs::GetString("absent", "d"), "d");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SecurePrefsTest, NumbersAndFlagsReadBack) {
    SecurePlayerPrefs::SetInt("i", -7);
    SecurePlayerPrefs::SetFloat("f", 2.5F);
    SecurePlayerPrefs::SetBool("b", false);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("i"), -7);
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("f"), 2.5F);
    EXPECT_FALSE(SecurePlayerPrefs::GetBool("b", true));
    EXPECT_TRUE(SecurePlayerPrefs::GetBool("absent", true));
    SecurePlayerPrefs::SetString("i", "seven");
    Engine::Testing::LogCapture log;
    EXPECT_EQ(SecurePlayerPrefs::GetInt("i", 3), 3);
    EXPECT_EQ(
        log.Messages(LogType::Error),
        std::vector<std::string>{"SecurePlayerPrefs: the value of i is not a number, reading the default"});
}

TEST_F(SecurePrefsTest, FloatsUseADecimalPointWhateverTheLocale) {
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
    }
    SecurePlayerPrefs::SetFloat("f", 2.5F);
    EXPECT_EQ(SecurePlayerPrefs::Decrypt(PlayerPrefs::GetString("f")), "2.5");
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("f"), 2.5F);
    SecurePlayerPrefs::SetString("f", " +1.5e1 ");
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("f"), 15.0F);
    std::setlocale(LC_ALL, "C");
}

TEST_F(SecurePrefsTest, AFailedEncipherWritesNothing) {
    SecurePlayerPrefs::SetString("k", "old");
    const std::string before = PlayerPrefs::GetString("k");
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(SecurePlayerPrefs::SetString("k", "bad \xff utf-8"));
    EXPECT_EQ(PlayerPrefs::GetString("k"), before);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1U);
}

TEST_F(SecurePrefsTest, DeleteAllAlsoRemovesPlainKeys) {
    PlayerPrefs::SetInt("plain", 1);
    SecurePlayerPrefs::SetInt("secure", 1);
    SecurePlayerPrefs::DeleteAll();
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("plain"));
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("secure"));
}

TEST_F(SecurePrefsTest, SettingsNeedSixteenPrintableCharactersEach) {
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(SecurePrefsSettings::Apply(R"({"key":"short","iv":"0123456789abcdef"})"));
    EXPECT_FALSE(SecurePrefsSettings::Apply("not json"));
    EXPECT_FALSE(SecurePrefsSettings::Load(folder.Path() + "/missing.json"));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3U);
    EXPECT_TRUE(SecurePrefsSettings::Load(std::string(SecurePrefsSettings::DefaultPath)));
}

TEST(Base64Test, RefusesWhatIsNotStrictBase64) {
    EXPECT_EQ(Base64::Encode("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    EXPECT_EQ(Base64::Decode("YW55IGNhcm5hbCBwbGVhcw=="), "any carnal pleas");
    for (const char* bad : {"YW5", "YW5=x===", "Y===", "YW 5", "=AAA"}) {
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace SharedUtility
