#include "models/utility/Hashing.h"
#include "models/utility/SignInHashSettings.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Lumio::Utility::ErrorKind;
using Lumio::Utility::Hashing;
using Lumio::Utility::RollingHashParameters;
using Lumio::Utility::SignInHashSettings;

// Small constants that keep hand computation easy; the real ones live in the settings file.
constexpr RollingHashParameters Small{31, 1000};

TEST(KeyedHash, Shuffle) {
    struct Case {
        std::u16string text;
        std::u16string shuffled;
    };
    const std::vector<Case> cases = {{u"", u""}, {u"a", u"a"}, {u"ab", u"ba"}, {u"abc", u"bca"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Hashing::Shuffle(c.text), c.shuffled);
    }
}

TEST(KeyedHash, HandComputedSteps) {
    // v = 0; v = (0 * 31 + 'a') % 1000 = 97; v = (97 * 31 + 'b') % 1000 = 105; "0123456789"[105 % 10] = '5'.
    EXPECT_EQ(Hashing::GetHashChar(u"ab", 0, u"0123456789", Small).Value(), u'5');
    // The start is the previous output character: v = 121 % 1000, then (121 * 31 + 'a') % 1000 = 848.
    EXPECT_EQ(Hashing::GetHashChar(u"a", 121, u"xyz", Small).Value(), u'z');
    // Round over "a": the one-letter target never rotates; 'a' from 0 gives index 97 % 3 = 1 ('y'), then 'z'.
    EXPECT_EQ(Hashing::GetHashString(u"a", u"", u"xyz", 2, Small).Value(), u"yz");
    // Units above 0xFF fold as whole UTF-16 units: (0 * 31 + 0x4E2D) % 1000 = 973.
    EXPECT_EQ(Hashing::GetHashChar(u"\u4E2D", 0, u"0123456789", Small).Value(), u'3');
    // A negative start is taken as its non-negative residue: -1 is 999, (999 * 31 + 'a') % 1000 = 66.
    EXPECT_EQ(Hashing::GetHashChar(u"a", -1, u"0123456789", Small).Value(), u'6');
}

TEST(KeyedHash, RoundsAndLengths) {
    const std::u16string alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    EXPECT_EQ(Hashing::Hash(u"input", u"secret", alphabet, 16, 0, Small).Value(), u"input");
    EXPECT_EQ(Hashing::Hash(u"input", u"secret", alphabet, 0, 3, Small).Value(), u"");
    EXPECT_EQ(Hashing::Hash(u"input", u"secret", alphabet, -4, 1, Small).Value(), u"");
    for (const std::int32_t length : {1, 2, 16, 100}) {
        const auto code =
            Hashing::GetHashString(u"1766739600000:Ab3dEf7hIjKl", u"secret", alphabet, length, Small);
        ASSERT_TRUE(code.IsOk());
        ASSERT_EQ(code.Value().size(), static_cast<std::size_t>(length));
        for (const char16_t c : code.Value()) {
            EXPECT_NE(alphabet.find(c), std::u16string::npos);
        }
    }
    // Each round works on the previous output.
    const auto once = Hashing::Hash(u"input", u"secret", alphabet, 16, 1, Small).Value();
    const auto twice = Hashing::Hash(u"input", u"secret", alphabet, 16, 2, Small).Value();
    EXPECT_EQ(Hashing::Hash(once, u"secret", alphabet, 16, 1, Small).Value(), twice);
}

TEST(KeyedHash, RefusedParameters) {
    struct Case {
        const char* name;
        std::u16string alphabet;
        RollingHashParameters rolling;
        ErrorKind kind;
        const char* parameter;
    };
    const std::vector<Case> cases = {
        {"empty alphabet", u"", Small, ErrorKind::DivideByZero, "alphabet"},
        {"zero modulus", u"ab", {31, 0}, ErrorKind::ArgumentOutOfRange, "rolling"},
        {"negative multiplier", u"ab", {-31, 1000}, ErrorKind::ArgumentOutOfRange, "rolling"},
        {"steps overflow 64 bits", u"ab", {INT64_MAX / 2, 1000}, ErrorKind::ArgumentOutOfRange, "rolling"},
    };
    for (const auto& c : cases) {
        const auto result = Hashing::Hash(u"text", u"secret", c.alphabet, 16, 4, c.rolling);
        ASSERT_FALSE(result.IsOk()) << c.name;
        EXPECT_EQ(result.GetError().kind, c.kind) << c.name;
        EXPECT_EQ(result.GetError().parameter, c.parameter) << c.name;
    }
}

// The constants the game and the stand-in backend share, found from the repository root (CTest runs every
// test program there; VORN_SOURCE_DIR names it for a run from elsewhere).
SignInHashSettings SharedSettings() {
    const char* root = std::getenv("VORN_SOURCE_DIR");
    const auto loaded = SignInHashSettings::Load(std::string(root != nullptr ? root : ".") + "/" +
                                                 std::string(SignInHashSettings::DefaultPath));
    EXPECT_TRUE(loaded.IsOk()) << (loaded.IsOk() ? "" : loaded.GetError().message);
    return loaded.ValueOr({});
}

// What the backend does with a sign-in proof: recompute it and compare.
bool Verify(const SignInHashSettings& s, const std::u16string& key, const std::u16string& hash) {
    const auto expected = Hashing::Hash(key, s.secret, s.alphabet, 16, 4, s.rolling);
    return expected.IsOk() && !hash.empty() && expected.Value() == hash;
}

TEST(SignInHash, SharedSettingsFitTheProof) {
    const SignInHashSettings s = SharedSettings();
    EXPECT_TRUE(s.rolling.IsValid());
    EXPECT_LT(s.rolling.modulus, std::int64_t{1} << 31);
    EXPECT_EQ(s.secret.size(), 32u);
    ASSERT_EQ(s.alphabet.size(), 32u);
    for (const char16_t c : s.alphabet) {
        EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'));
    }
    EXPECT_EQ(std::set<char16_t>(s.alphabet.begin(), s.alphabet.end()).size(), s.alphabet.size());
}

TEST(SignInHash, VerifiedByTheSameCodeAndRefusedWhenChanged) {
    const SignInHashSettings s = SharedSettings();
    const std::u16string key = u"1766739600000:Ab3dEf7hIjKl";
    const auto made = Hashing::Hash(key, s.secret, s.alphabet, 16, 4, s.rolling);
    ASSERT_TRUE(made.IsOk());
    ASSERT_EQ(made.Value().size(), 16u);
    // Worked out from the rule by hand (a separate script), with the shared constants, not by this code.
    EXPECT_EQ(Hashing::Hash(key, s.secret, s.alphabet, 16, 1, s.rolling).Value(), u"K9GC5SN2ACFN798L");
    EXPECT_EQ(made.Value(), u"TZELV64WFUV5PD8Y");
    EXPECT_TRUE(Verify(s, key, made.Value()));

    for (std::size_t i = 0; i < key.size(); ++i) {
        std::u16string tampered = key;
        tampered[i] = tampered[i] == u'7' ? u'8' : u'7';
        EXPECT_FALSE(Verify(s, tampered, made.Value())) << "changed character at " << i;
    }
    std::u16string forged = made.Value();
    forged[5] = forged[5] == s.alphabet[0] ? s.alphabet[1] : s.alphabet[0];
    EXPECT_FALSE(Verify(s, key, forged));
    EXPECT_FALSE(Verify(s, key, u""));
    SignInHashSettings otherSecret = s;
    otherSecret.secret[0] = otherSecret.secret[0] == u'x' ? u'y' : u'x';
    EXPECT_FALSE(Verify(otherSecret, key, made.Value()));
}

TEST(SignInHash, SettingsReader) {
    const auto read = SignInHashSettings::Parse(
        R"({ "about": "x", "flag": true, "ratio": 0.5, "none": null,
             "multiplier": 31, "modulus": 1000, "secret": "s\u0041\"\\", "alphabet": "ab" })");
    ASSERT_TRUE(read.IsOk()) << read.GetError().message;
    EXPECT_EQ(read.Value().rolling, Small);
    EXPECT_EQ(read.Value().secret, u"sA\"\\");
    EXPECT_EQ(read.Value().alphabet, u"ab");

    struct Case {
        const char* name;
        const char* json;
        const char* parameter;
    };
    const std::vector<Case> cases = {
        {"not an object", R"([1, 2])", ""},
        {"nested object", R"({"multiplier": {"a": 1}, "modulus": 1000, "secret": "s", "alphabet": "ab"})",
         ""},
        {"text after the object", R"({"multiplier": 31, "modulus": 1000, "secret": "s", "alphabet": "ab"} x)",
         ""},
        {"unterminated text", R"({"multiplier": 31, "secret": "s)", ""},
        {"missing modulus", R"({"multiplier": 31, "secret": "s", "alphabet": "ab"})", "modulus"},
        {"fractional multiplier", R"({"multiplier": 3.5, "modulus": 1000, "secret": "s", "alphabet": "ab"})",
         "multiplier"},
        {"secret as a number", R"({"multiplier": 31, "modulus": 1000, "secret": 5, "alphabet": "ab"})",
         "secret"},
        {"empty alphabet", R"({"multiplier": 31, "modulus": 1000, "secret": "s", "alphabet": ""})",
         "alphabet"},
        {"zero modulus", R"({"multiplier": 31, "modulus": 0, "secret": "s", "alphabet": "ab"})",
         "multiplier"},
        {"number too large",
         R"({"multiplier": 99999999999999999999, "modulus": 1, "secret": "s", "alphabet": "a"})", ""},
    };
    for (const auto& c : cases) {
        const auto result = SignInHashSettings::Parse(c.json);
        ASSERT_FALSE(result.IsOk()) << c.name;
        EXPECT_EQ(result.GetError().kind, ErrorKind::InvalidData) << c.name;
        EXPECT_EQ(result.GetError().parameter, c.parameter) << c.name;
    }
    const auto missing = SignInHashSettings::Load("/nonexistent/sign_in_hash.json");
    ASSERT_FALSE(missing.IsOk());
    EXPECT_EQ(missing.GetError().kind, ErrorKind::IoError);
}

// Records as the shared models write them.
struct Rank {
    int level = 0;
    std::string title;
    template <class V>
    void VisitFields(V&& visit) const {
        visit("level", level);
        visit("title", title);
    }
};

enum class Mode : std::uint8_t { Solo = 1, Team = 2 };

struct Request {
    std::string name;
    std::optional<int> version;
    Mode mode = Mode::Solo;
    std::vector<Rank> ranks;
    std::map<std::string, double> weights;
    const Rank* highlighted = nullptr;
    template <class V>
    void VisitFields(V&& visit) const {
        visit("name", name);
        visit("version", version);
        visit("mode", mode);
        visit("ranks", ranks);
        visit("weights", weights);
        visit("highlighted", highlighted);
    }
};

Request SampleRequest() {
    Request r;
    r.name = "weekly";
    r.version = 3;
    r.mode = Mode::Team;
    r.ranks = {{1, "bronze"}, {2, "silver"}};
    r.weights = {{"a", 0.5}, {"b", 2.0}};
    return r;
}

constexpr std::int32_t Seed = Hashing::RecursiveHashSeed;

// h * 7302013 with 32-bit wrapping.
std::int32_t Scaled(std::int32_t h) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 7302013u);
}

TEST(RecursiveHash, NoElementAndPlainValues) {
    EXPECT_EQ(Hashing::GetRecursiveHashCode(nullptr, 0), 418277645);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(nullptr, 1), 7302013 ^ 418277645);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(std::optional<int>(), 0), 418277645);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(static_cast<const Rank*>(nullptr), 0), 418277645);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(std::shared_ptr<Rank>(), 0), 418277645);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(static_cast<const char*>(nullptr), 0), 418277645);
    // The seed's multiple wraps in 32 bits.
    EXPECT_EQ(Hashing::GetRecursiveHashCode(nullptr, Seed), Scaled(Seed) ^ 418277645);

    EXPECT_EQ(Hashing::GetRecursiveHashCode(5, Seed), 5 ^ Scaled(Seed));
    EXPECT_EQ(Hashing::GetRecursiveHashCode(true, 0), 1);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(Mode::Team, 0), 2);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(std::optional<int>(5), Seed),
              Hashing::GetRecursiveHashCode(5, Seed));
    EXPECT_EQ(Hashing::GetRecursiveHashCode(0.0, 3), Hashing::GetRecursiveHashCode(-0.0, 3));

    // Texts fold UTF-16 units whatever holds them; the value is the same in every run.
    const std::int32_t text = Hashing::GetRecursiveHashCode(std::string("h\xC3\xA9ro"), Seed);
    EXPECT_EQ(text, Hashing::GetRecursiveHashCode(std::u16string(u"h\u00E9ro"), Seed));
    EXPECT_EQ(text, Hashing::GetRecursiveHashCode("h\xC3\xA9ro", Seed));
    EXPECT_EQ(Hashing::GetRecursiveHashCode(std::string("abc"), 0), 440920331);
}

TEST(RecursiveHash, Structure) {
    const std::vector<int> forward = {1, 2, 3};
    const std::vector<int> backward = {3, 2, 1};
    EXPECT_NE(Hashing::GetRecursiveHashCode(forward, Seed), Hashing::GetRecursiveHashCode(backward, Seed));
    // Every sequence kind folds its items in order.
    const std::int32_t h = Hashing::GetRecursiveHashCode(forward, Seed);
    EXPECT_EQ(h, Hashing::GetRecursiveHashCode(std::list<int>{1, 2, 3}, Seed));
    EXPECT_EQ(h, Hashing::GetRecursiveHashCode(std::array<int, 3>{1, 2, 3}, Seed));
    EXPECT_EQ(h, Hashing::GetRecursiveHashCode(std::set<int>{3, 1, 2}, Seed));
    EXPECT_EQ(h, Hashing::GetRecursiveHashCode(
                     3, Hashing::GetRecursiveHashCode(2, Hashing::GetRecursiveHashCode(1, Seed))));
    EXPECT_EQ(Hashing::GetRecursiveHashCode(std::vector<int>{}, Seed), Seed);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(std::vector<bool>{true, false}, 0),
              Hashing::GetRecursiveHashCode(std::array<bool, 2>{true, false}, 0));

    // A map hashes as its keys followed by its values.
    const std::map<std::string, int> map = {{"a", 10}, {"b", 20}};
    const std::vector<std::optional<std::string>> keys = {"a", "b"};
    const std::int32_t afterKeys = Hashing::GetRecursiveHashCode(keys, Seed);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(map, Seed),
              Hashing::GetRecursiveHashCode(std::vector<int>{10, 20}, afterKeys));

    // A record folds its members in the order it visits them; a null member counts as no element.
    const Rank rank{4, "gold"};
    EXPECT_EQ(Hashing::GetRecursiveHashCode(rank, Seed),
              Hashing::GetRecursiveHashCode(std::string("gold"), Hashing::GetRecursiveHashCode(4, Seed)));
    Request empty;
    empty.version.reset();
    const std::int32_t expected = Hashing::GetRecursiveHashCode(
        nullptr, Hashing::GetRecursiveHashCode(
                     std::map<int, int>{},
                     Hashing::GetRecursiveHashCode(
                         std::vector<Rank>{},
                         Hashing::GetRecursiveHashCode(
                             Mode::Solo, Hashing::GetRecursiveHashCode(
                                             nullptr, Hashing::GetRecursiveHashCode(std::string(), Seed))))));
    EXPECT_EQ(Hashing::GetRecursiveHashCode(empty, Seed), expected);
}

TEST(RecursiveHash, EqualRecordsHashEqually) {
    const Request a = SampleRequest();
    Request b = SampleRequest();
    EXPECT_EQ(Hashing::GetRecursiveHashCode(a, Seed), Hashing::GetRecursiveHashCode(b, Seed));
    b.ranks[1].title = "silvery";
    EXPECT_NE(Hashing::GetRecursiveHashCode(a, Seed), Hashing::GetRecursiveHashCode(b, Seed));

    // A pointer member is hashed as what it points to, not by address.
    Request c = SampleRequest();
    Request d = SampleRequest();
    const auto first = std::make_unique<Rank>(Rank{9, "x"});
    const auto second = std::make_unique<Rank>(Rank{9, "x"});
    c.highlighted = first.get();
    d.highlighted = second.get();
    EXPECT_EQ(Hashing::GetRecursiveHashCode(c, Seed), Hashing::GetRecursiveHashCode(d, Seed));
    EXPECT_NE(Hashing::GetRecursiveHashCode(c, Seed), Hashing::GetRecursiveHashCode(a, Seed));
}

} // namespace
