// The authored packs: English holds every shared key and the time units, and every other language holds
// exactly English's keys with the same placeholders.
#include "engine/assets/Resources.h"
#include "ui/localization/LanguagePack.h"
#include "ui/localization/LoKeys.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace Vorn::UI {
namespace {

// A missing file fails the test without stopping it: the caller goes on with an empty pack, whose
// lookups then fail under their own messages.
LanguagePack Read(const std::string& code) {
    const auto* text = Engine::Resources::Load<Engine::TextAsset>("Localization/" + code);
    EXPECT_NE(text, nullptr) << code;
    return text != nullptr ? LanguagePack::Parse(text->text()) : LanguagePack{};
}

// Collects the numbered placeholders, format part included: "{0} of {1:N0}" gives "{0}" and
// "{1:N0}". A multiset ignores their order, which a translation may change, but keeps repeats, so
// using "{0}" twice where English uses it once is a difference.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(LanguagePacks, EnglishHoldsEverySharedKeyAndTheAuthoredTimeUnits) {
    const LanguagePack english = Read("en");
    EXPECT_EQ(english.code, "en");
    for (const LocalizedKey* key : LoKeys::All()) {
        // A shared key may be empty, and an empty key has no entry to find.
        if (!key->key.empty()) {
            EXPECT_NE(english.Find(key->key), nullptr) << key->key;
        }
    }
    const std::pair<const char*, const char*> units[] = {
        {"#time_d", "d"}, {"#time_h", "h"},       {"#time_m", "m"},
        {"#time_s", "s"}, {"#time_days", "days"}, {"Enter Text", "Enter Text"}};
    for (const auto& [key, text] : units) {
        // ASSERT rather than EXPECT, since the next line dereferences the result.
        ASSERT_NE(english.Find(key), nullptr) << key;
        EXPECT_EQ(*english.Find(key), text);
    }
    // The empty key stands for "no key" and has no entry.
    EXPECT_EQ(english.Find(""), nullptr);
}

TEST(LanguagePacks, OtherLanguagesHoldExactlyEnglishsKeysAndPlaceholders) {
    const LanguagePack english = Read("en");
    for (const std::string code : {"de", "ar"}) {
        const LanguagePack pack = Read(code);
        EXPECT_EQ(pack.code, code);
        // Comparing sets leaves the order of the keys in each file free, yet catches both missing
        // and surplus keys.
        EXPECT_EQ(std::set<std::string>(pack.keys.begin(), pack.keys.end()),
                  std::set<std::string>(english.keys.begin(), english.keys.end()))
            << code;
        for (const auto& [key, text] : english.dictionary) {
            const std::string* translated = pack.Find(key);
            // The set comparison above does not stop the test, so a missing key has to end it here
            // before it is dereferenced.
            ASSERT_NE(translated, nullptr) << code << " " << key;
            EXPECT_FALSE(translated->empty()) << code << " " << key;
            EXPECT_EQ(Placeholders(*translated), Placeholders(text)) << code << " " << key;
        }
    }
}

// The code may be absent and unknown members are ignored, but a root that is no object, a text or
// code that is a number, and input that is not JSON each throw.
TEST(LanguagePacks, APackWithoutCodeParsesAndOtherShapesAreRefused) {
    const LanguagePack uncoded = LanguagePack::Parse(R"({"dictionary": {"a": "b"}, "extra": 1})");
    EXPECT_EQ(uncoded.code, "");
    ASSERT_NE(uncoded.Find("a"), nullptr);
    for (const char* bad : {"[1]", "{\"dictionary\": {\"a\": 1}}", "{\"code\": 5}", "not json"}) {
        EXPECT_THROW(LanguagePack::Parse(bad), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace Vorn::UI
