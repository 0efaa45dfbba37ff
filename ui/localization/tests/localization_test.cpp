// The active language on the authored presets: first start, stored codes, switches, fonts and reading
// order, lookups and their fall-backs, and a restart.
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/LocalData.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/tests/LocalizationFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorn::UI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(LocalizationTest, AFirstStartMakesEnglishActiveStoresItAndReadsItsPackWithoutAnnouncing) {
    // The counter subscribes before Start, so an announcement made during start-up would be
    // counted.
    EventCounter events;
    Start();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("language"), "en");
    EXPECT_EQ(Localization::ActiveLanguage()->Iso(), "en");
    EXPECT_TRUE(Localization::isInited);
    // The stored code is the designer's active preset: nothing switches, but the pack is read.
    EXPECT_EQ(events.languages, 0);
    EXPECT_EQ(events.fonts, 0);
    EXPECT_EQ(Localization::Translate(LoKeys::OutOfGems.key), "Not enough gems");
    EXPECT_EQ(Game::LocalData::Sources().language(), "en");
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(LocalizationTest, AStoredCodeWithoutPresetIsLoggedKeptStoredAndLeavesTheDesignersLanguage) {
    Engine::PlayerPrefs::SetString("language", "xx");
    Start();
    // The preset lookup and the font lookup fail separately, one with a plain log line and the
    // other with an error.
    EXPECT_THAT(log.Messages(Engine::LogType::Log), ElementsAre("Language is missing: xx"));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Font is not found xx"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("language"), "xx");
    EXPECT_EQ(Localization::ActiveLanguage()->Iso(), "en");
    EXPECT_EQ(Localization::Translate("Try again"), "Try again");
    // "Try again" is its own English text, so Translate would return it even without a pack; this
    // lookup shows that the pack was really read.
    EXPECT_TRUE(Localization::HasLocalized("#OutOfCoins"));
}

TEST_F(LocalizationTest, ARightToLeftFontReversesComposedTextsUntilALeftToRightOneReturns) {
    Start();
    // Created after Start, so only the switches below are counted.
    EventCounter events;
    Asset().SetLanguage("ar");
    EXPECT_EQ(events.languages, 1);
    EXPECT_EQ(events.fonts, 1);
    EXPECT_EQ(Localization::ActiveFont()->name(), "Arabic");
    // The order is reversed character by character, signs and decimal points included: -5 becomes
    // "5-" and 1.5 becomes "5.1".
    EXPECT_EQ(LocalizationOrder::FixOrder("123"), "321");
    EXPECT_EQ(LocalizationOrder::FixOrder(-5), "5-");
    EXPECT_EQ(LocalizationOrder::FixOrder(1.5f), "5.1");
    EXPECT_EQ(Localization::Translate("Yes"), "نعم");

    Asset().SetLanguage("en");
    EXPECT_EQ(LocalizationOrder::FixOrder("123"), "123");
    EXPECT_EQ(LocalizationOrder::FixOrder(-5), "-5");
    EXPECT_EQ(Localization::ActiveFont()->name(), "Latin");
}

// English and German use the same font preset, so the switch raises the language event alone.
TEST_F(LocalizationTest, LanguagesSharingAFontSwitchTextsButNotTheFont) {
    Start();
    EventCounter events;
    Asset().SetLanguage("de");
    EXPECT_EQ(events.languages, 1);
    EXPECT_EQ(events.lastLanguage, "de");
    EXPECT_EQ(events.fonts, 0);
    EXPECT_EQ(Localization::Translate("Close"), "Schließen");
    // Only the active preset keeps a pack.
    for (const auto& preset : Asset().presetManager.allPresets) {
        // English's pack was read at start-up, so its absence here shows that the switch unloaded
        // it.
        EXPECT_EQ(preset->languagePack.has_value(), preset->Iso() == "de") << preset->Iso();
    }
}

TEST_F(LocalizationTest, SwitchingToTheActiveLanguageDoesNothingUnlessForced) {
    Start();
    EventCounter events;
    Asset().SetLanguage("en");
    EXPECT_EQ(events.languages, 0);
    EXPECT_EQ(events.fonts, 0);

    // The two managers are forced one by one, because each has its own check for the active code
    // and its own event.
    Asset().presetManager.OnChangeLanguage("en", true);
    Asset().fontManager.OnChangeLanguage("en", true);
    EXPECT_EQ(events.languages, 1);
    EXPECT_EQ(events.fonts, 1);
    // A forced switch unloads the pack first, so a loaded one here means it was read back.
    EXPECT_TRUE(Localization::ActiveLanguage()->IsLoaded());
}

TEST_F(LocalizationTest, ALanguageChosenBeforeARestartIsActiveAfterIt) {
    Start();
    Asset().SetLanguage("de");
    Restart();
    // The flag has to be down before the second Start, or it would say nothing about the new run.
    EXPECT_FALSE(Localization::isInited);
    Start();
    EXPECT_EQ(Localization::ActiveLanguage()->Iso(), "de");
    EXPECT_EQ(Localization::Translate("Yes"), "Ja");
}

// There is no second Start here, so the order and the flag must have been put back by the shutdown
// and not by a new singleton.
TEST_F(LocalizationTest, TheReadingOrderAndTheAppliedFlagGoBackWithTheEngine) {
    Start();
    Asset().SetLanguage("ar");
    Restart();
    EXPECT_EQ(LocalizationOrder::FixOrder("123"), "123");
    EXPECT_FALSE(Localization::isInited);
}

TEST_F(LocalizationTest, LookupsFallBackAsEachOneSays) {
    Start();
    // The old value shows that a failed lookup empties its output instead of leaving it alone.
    std::string value = "stale";
    EXPECT_FALSE(Localization::TryGetLocalized("#nothing", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(Localization::TryGetLocalized("Ok", value));
    EXPECT_EQ(value, "Ok");
    EXPECT_EQ(Localization::Translate("#nothing"), "#nothing");
    EXPECT_FALSE(Localization::HasLocalized(""));
    // Up to here the misses are silent: the static lookups leave reporting to their callers.
    EXPECT_THAT(log.Lines(), IsEmpty());

    // A key without a text has no value, while TryGetValue returns the given fallback and
    // TextTranslation the key itself.
    EXPECT_EQ(LocalizedKey("#nothing").Value(), std::nullopt);
    EXPECT_EQ(LocalizedKey("").Value(), std::nullopt);
    EXPECT_EQ(LocalizedKey("#nothing").TryGetValue("fallback"), "fallback");
    EXPECT_EQ(LoKeys::AreYouSure.ToString(), "Are you sure?");
    EXPECT_EQ(TextTranslation("#nothing").Value(), "#nothing");
    EXPECT_TRUE(LocalizedKey("a") == LocalizedKey("a"));
    EXPECT_FALSE(TextTranslation("a") == TextTranslation("b"));
    // Of the misses since the last check just one logs an error.
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Localized key is not found: #nothing"));
}

// Start is not called, so there is no singleton. The three lookups leave three logged exceptions,
// but none reaches the caller, which gets the key or false.
TEST_F(LocalizationTest, LookupsWithoutASingletonLogTheFailureAndFallBack) {
    EXPECT_EQ(Localization::Translate("Ok"), "Ok");
    std::string value;
    EXPECT_FALSE(Localization::TryGetLocalized("Ok", value));
    EXPECT_FALSE(Localization::HasLocalized("Ok"));
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 3U);
    EXPECT_FALSE(Localization::isInited);
}

TEST_F(LocalizationTest, AMissingPackFileLeavesTheLanguageActiveWithAnEmptyPackNotReadAgain) {
    Start();
    auto* broken = Engine::ScriptableObject::CreateInstance<LanguagePreset>();
    broken->SetName("fr");
    // No file exists at this path, so the preset is found but its pack cannot be read.
    broken->resourcePath = "Localization/none";
    Asset().presetManager.allPresets.emplace_back(broken);
    Asset().presetManager.OnChangeLanguage("fr", false);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1U);
    EXPECT_TRUE(broken->IsLoaded());
    // The empty pack still gets the preset's code. That makes it count as loaded, so the failing
    // file is not tried again at each lookup.
    EXPECT_EQ(broken->languagePack->code, "fr");
    EXPECT_EQ(Localization::Translate(LoKeys::Ok.key), "Ok");
    std::string value;
    // Cleared so that the check below sees only what this one lookup logs.
    log.Clear();
    EXPECT_FALSE(Localization::TryGetLocalized("Ok", value));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Localization dictinary is empty"));
}

TEST_F(LocalizationTest, AFontPresetMissingAtItsPathKeepsTheFontAndOrder) {
    Start();
    // Starting from Arabic makes a kept font and order visible: a fall back to the start-up state
    // would give "Latin" and "ab".
    Asset().SetLanguage("ar");
    Asset().fontManager.fontReferences.push_back(
        FontPresetReference("Assets/Resources/Fonts/Gone.asset", {"fr"}));
    // The constructor turns the asset path into a Resources path by dropping the
    // "Assets/Resources/" prefix and the extension.
    EXPECT_EQ(Asset().fontManager.fontReferences.back().presetPath, "Fonts/Gone");
    EventCounter events;
    // Only the font manager is asked, so the missing "fr" language preset plays no part.
    Asset().fontManager.OnChangeLanguage("fr", false);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Font is not found fr"));
    EXPECT_EQ(events.fonts, 0);
    EXPECT_EQ(Localization::ActiveFont()->name(), "Arabic");
    EXPECT_EQ(LocalizationOrder::FixOrder("ab"), "ba");
}

TEST_F(LocalizationTest, TheOfferedLanguagesAndTheActivePacksKeysComeInFileOrder) {
    Start();
    EXPECT_THAT(Asset().GetAllLanguages(), ElementsAre("en", "de", "ar"));
    const auto keys = Asset().presetManager.FindAllKeys();
    // The active pack is English: its keys in the order its file lists them.
    std::ifstream file("assets/Resources/Localization/en.json");
    // ordered_json keeps the members as the file lists them; the plain json type would sort them
    // and hide a wrong order.
    const auto pack = nlohmann::ordered_json::parse(file);
    std::vector<std::string> inFile;
    for (const auto& entry : pack.at("dictionary").items()) {
        inFile.push_back(entry.key());
    }
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(inFile.empty());
    EXPECT_EQ(keys, inFile);
}

// Handlers run in the order they subscribed. On the switch to "de" the first one throws, so the
// second is not reached and the exception is logged instead of leaving SetLanguage. With the
// thrower removed, the next raise reaches the second handler, hence a count of 1.
TEST_F(LocalizationTest, AHandlerThatThrowsEndsThatRaiseOnly) {
    Start();
    int later = 0;
    Engine::Action<LanguagePreset*> thrower{[](LanguagePreset*) { throw std::runtime_error("boom"); }};
    Engine::Action<LanguagePreset*> after{[&later](LanguagePreset*) { ++later; }};
    LocalizationEvents::OnLanguageChanged += thrower;
    LocalizationEvents::OnLanguageChanged += after;
    Asset().SetLanguage("de");
    LocalizationEvents::OnLanguageChanged -= thrower;
    // This has to name another language, because switching to the active one raises nothing.
    Asset().SetLanguage("en");
    LocalizationEvents::OnLanguageChanged -= after;
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre("boom"));
    EXPECT_EQ(later, 1);
}

} // namespace
} // namespace Vorn::UI::Testing
