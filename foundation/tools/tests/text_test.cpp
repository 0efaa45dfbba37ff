#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsText.h"
#include "foundation/tools/ToolsTextCompare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace SharedUtility {
namespace {

using Engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TextTest, ContainsIgnoreCaseFoldsEveryCharacter) {
    struct Case {
        std::string source;
        std::string part;
        bool contains;
    };
    for (const Case& c :
         {Case{"Head_Bone", "head", true}, Case{"Head_Bone", "BONE", true}, Case{"Head_Bone", "", true},
          Case{"", "", true}, Case{"Head", "heads", false}, Case{"MainMenu", "menu", true},
          Case{"ÉCOLE", "éco", true}, Case{"straße", "SSE", false}, Case{"Σίσυφος", "ΣΊ", true}}) {
        EXPECT_EQ(Tools::ContainsIgnoreCase(c.source, c.part), c.contains) << c.source << " / " << c.part;
    }
    const std::string* none = nullptr;
    EXPECT_FALSE(Tools::ContainsIgnoreCase(none, ""));
    const std::string name = "Arena";
    EXPECT_TRUE(Tools::ContainsIgnoreCase(&name, "REN"));
}

TEST(TextTest, ContainsHonoursTheComparisonKind) {
    EXPECT_FALSE(Tools::Contains("Head", "head", StringComparison::Ordinal));
    EXPECT_FALSE(Tools::Contains("Head", "head", StringComparison::CurrentCulture));
    EXPECT_TRUE(Tools::Contains("Head", "Hea", StringComparison::InvariantCulture));
    EXPECT_TRUE(Tools::Contains("Head", "head", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(Tools::Contains("Head", "head", StringComparison::InvariantCultureIgnoreCase));
    const std::string* none = nullptr;
    EXPECT_FALSE(Tools::Contains(none, "", StringComparison::Ordinal));
}

TEST(TextTest, CompareOrdersByTheComparisonKind) {
    using SharedUtility::StringComparison;
    struct Case {
        std::string a;
        std::string b;
        StringComparison comparison;
        int sign;
    };
    const Case cases[] = {
        // Culture: punctuation before digits before letters, case second and lower case first.
        {"e_a", "e1", StringComparison::InvariantCulture, -1},
        {"e1", "ea", StringComparison::CurrentCulture, -1},
        {"apple", "Banana", StringComparison::CurrentCulture, -1},
        {"a", "A", StringComparison::CurrentCulture, -1},
        {"A", "a", StringComparison::InvariantCultureIgnoreCase, 0},
        {"e_panda", "e_panda_dance", StringComparison::CurrentCulture, -1},
        {"same", "same", StringComparison::CurrentCulture, 0},
        // Ordinal: code points.
        {"e_a", "e1", StringComparison::Ordinal, 1},
        {"apple", "Banana", StringComparison::Ordinal, 1},
        {"apple", "BANANA", StringComparison::OrdinalIgnoreCase, -1},
        {"", "a", StringComparison::Ordinal, -1},
    };
    for (const Case& c : cases) {
        const int order = Tools::Compare(c.a, c.b, c.comparison);
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
        const int reverse = Tools::Compare(c.b, c.a, c.comparison);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(TextTest, EqualsIgnoreCaseTellsNullFromEmpty) {
    EXPECT_TRUE(Tools::EqualsIgnoreCase("Lobby", "LOBBY"));
    EXPECT_TRUE(Tools::EqualsIgnoreCase("", ""));
    EXPECT_FALSE(Tools::EqualsIgnoreCase("Lobby", "Lobb"));
    EXPECT_TRUE(Tools::EqualsIgnoreCase("ıSTANBUL", "Istanbul")) << "dotless i folds to I";
    const std::string empty;
    EXPECT_TRUE(Tools::EqualsIgnoreCase(static_cast<const std::string*>(nullptr), nullptr));
    EXPECT_FALSE(Tools::EqualsIgnoreCase(nullptr, &empty));
    EXPECT_FALSE(Tools::EqualsIgnoreCase(&empty, nullptr));
}

TEST(TextTest, PrefixAndPostfixAreRemovedOnlyWhenPresent) {
    EXPECT_EQ(Tools::RemovePrefix("p_x", "p_"), "x");
    EXPECT_EQ(Tools::RemovePrefix("x_p", "p_"), "x_p");
    EXPECT_EQ(Tools::RemovePrefix("P_x", "p_"), "P_x");
    EXPECT_EQ(Tools::RemovePostfix("room-ping", "-ping"), "room");
    EXPECT_EQ(Tools::RemovePostfix("room-pong", "-ping"), "room-pong");
    EXPECT_EQ(Tools::RemovePostfix("x", ""), "x");
}

TEST(TextTest, ReverseKeepsUtf8CharactersWholeAndUtf16ReversesUnits) {
    EXPECT_EQ(Tools::Reverse("ab"), "ba");
    EXPECT_EQ(Tools::Reverse("a"), "a");
    EXPECT_EQ(Tools::Reverse(""), "");
    EXPECT_EQ(Tools::Reverse("שלום"), "םולש");
    EXPECT_EQ(Tools::Reverse("a😀b"), "b😀a");
    EXPECT_EQ(Tools::Reverse(std::string("a\xFF"
                                         "b")),
              std::string("b\xFF"
                          "a"))
        << "stray bytes survive";
    EXPECT_EQ(Tools::Reverse(std::u16string(u"abc")), u"cba");
    EXPECT_EQ(Tools::Reverse(std::u16string(u"a\xD83D\xDE00")), std::u16string(u"\xDE00\xD83D"
                                                                               u"a"));
    // The per-thread buffer is empty between calls, also on other threads.
    std::string fromThread;
    std::thread([&fromThread] { fromThread = Tools::Reverse("xyz"); }).join();
    EXPECT_EQ(fromThread, "zyx");
    EXPECT_EQ(Tools::Reverse("12"), "21");
}

TEST(TextTest, ToStringClearEmptiesTheBuffer) {
    std::string buffer = "Level ";
    buffer += "12";
    EXPECT_EQ(Tools::ToStringClear(buffer), "Level 12");
    EXPECT_EQ(Tools::ToStringClear(buffer), "");
    std::u16string units = u"ab";
    EXPECT_EQ(Tools::ToStringClear(units), u"ab");
    EXPECT_TRUE(units.empty());
}

TEST(TextTest, IndexOfFindsTheWholeValueFromTheStart) {
    struct Case {
        std::string buffer;
        std::string value;
        int start;
        bool ignoreCase;
        int index;
    };
    for (const Case& c :
         {Case{"12.50", ".", 0, false, 2}, Case{"12.50", ".", 3, false, -1}, Case{"12.50", ".", 2, false, 2},
          Case{"12.50", "50", 0, false, 3}, Case{"12.50", ".", 99, false, -1},
          Case{"Score: x", "SCORE", 0, true, 0}, Case{"Score: x", "SCORE", 0, false, -1},
          Case{"aé.É", "é", 2, true, 4}, Case{"ab", "abc", 0, false, -1}}) {
        EXPECT_EQ(Tools::IndexOf(c.buffer, c.value, c.start, c.ignoreCase), c.index)
            << c.buffer << " " << c.value;
    }
    EXPECT_EQ(Tools::IndexOf(std::u16string(u"12.50"), u".", 0, false), 2);
    EXPECT_EQ(Tools::IndexOf(std::u16string(u"12.50"), u".", 3, false), -1);
    EXPECT_EQ(Tools::IndexOf(std::u16string(u"Xéy"), u"É", 0, true), 1);
    EXPECT_EQ(Tools::IndexOf(std::u16string(u"ab"), u"abc", 0, true), -1);
    EXPECT_THROW(Tools::IndexOf("abc", "", 0, false), ArgumentError);
    EXPECT_THROW(Tools::IndexOf("abc", "a", -1, false), ArgumentError);
    EXPECT_THROW(Tools::IndexOf(std::u16string(u"abc"), u"", 0, false), ArgumentError);
}

TEST(TextTest, RandomStringsDrawEachCharacterFromTheAlphabet) {
    Engine::Random::InitState(99);
    const std::string code = Tools::GenerateRandomString(8);
    Engine::Random::InitState(99);
    std::string expected;
    for (int i = 0; i < 8; ++i) {
        expected.push_back(
            Tools::DefaultRandomAlphabet[static_cast<std::size_t>(Engine::Random::Range(0, 62))]);
    }
    EXPECT_EQ(code, expected);
    EXPECT_EQ(Tools::GenerateRandomString(0), "");
    EXPECT_EQ(Tools::GenerateRandomString(4, "x"), "xxxx");
    const std::string accents = Tools::GenerateRandomString(50, "éü");
    for (std::size_t pos = 0; pos < accents.size(); pos += 2) {
        const std::string unit = accents.substr(pos, 2);
        EXPECT_TRUE(unit == "é" || unit == "ü") << unit;
    }
    EXPECT_THROW(Tools::GenerateRandomString(-1), ArgumentError);
    EXPECT_THROW(Tools::GenerateRandomString(3, ""), ArgumentError);
    EXPECT_EQ(Tools::GenerateRandomString(0, ""), "");
    Engine::Random::InitState(0);
}

TEST(TextTest, RomanNumeralsAndTheirRange) {
    Engine::Testing::LogCapture log;
    struct Case {
        int number;
        const char* numeral;
    };
    for (const Case& c : {Case{1, "I"}, Case{4, "IV"}, Case{9, "IX"}, Case{14, "XIV"}, Case{40, "XL"},
                          Case{90, "XC"}, Case{400, "CD"}, Case{944, "CMXLIV"}, Case{1994, "MCMXCIV"},
                          Case{2024, "MMXXIV"}, Case{3999, "MMMCMXCIX"}, Case{0, ""}}) {
        EXPECT_EQ(Tools::ConvertToRomanNumber(c.number), c.numeral) << c.number;
    }
    EXPECT_THAT(log.Entries(), IsEmpty());

    EXPECT_EQ(Tools::ConvertToRomanNumber(-5), "");
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Insert value between 1 and 3999"));
    log.Clear();
    EXPECT_EQ(Tools::ConvertToRomanNumber(4000), "MMMM");
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Insert value between 1 and 3999"));
}

} // namespace
} // namespace SharedUtility
