// The first language, picked once per installation when the menu is first ready.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/storage/PlayerPrefs.h"
#include "menu/LocalLanguageObtainer.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "menu/SettingsChangeLanguageUI.h"
#include "models/UserAccountInfo.h"
#include "online/LumioManager.h"
#include "online/tests/ScreenFixture.h"
#include "ui/localization/Localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::CountryCode;
using ::testing::Contains;

// The obtainer is driven through the static MenuManager::IsReady value and a disabled
// LumioManager, so a test decides the account, the system language and the moment of readiness.
// SignIn and SetSystemLanguage come before StartMenu; the result is then read from the "language"
// preference.
class LocalLanguageTest : public Networking::Testing::ScreenFixture {
protected:
    LocalLanguageTest() : ScreenFixture({}) {
        RegisterMenuTypes();
        MakePopups(); // the authored localisation and its presets
        backend = MakeManager();
        backend->SetEnabled(false);
    }
    // Readiness outlives menus; no menu here drops it.
    ~LocalLanguageTest() override {
        // The listeners go before the value falls to false, so the reset calls nothing that
        // belonged to the finished test. The value is static and would otherwise carry true into
        // the next one.
        MenuManager::IsReady().OnValueUpdated.Clear();
        MenuManager::IsReady().UpdateValue(false);
    }

    void SignIn(CountryCode country) {
        auto account = std::make_shared<Lumio::Shared::Models::UserAccountInfo>();
        account->country = country;
        backend->User.Account.UpdateValue(account);
    }
    /// A menu scene's start, then the menu becoming ready; whether the obtainer is still there.
    bool StartMenu() {
        // A second call in one test finds the value still true from the first. Dropping it here
        // makes the update below a change from false to true again.
        MenuManager::IsReady().UpdateValue(false);
        auto* obtainer = Engine::GameObject::Create("Language")->AddComponent<LocalLanguageObtainer>();
        // The component may be destroyed during the frame below, so the Ref is asked afterwards;
        // the raw pointer would dangle.
        Engine::Ref<LocalLanguageObtainer> alive(obtainer);
        obtainer->OnSceneStart();
        MenuManager::IsReady().UpdateValue(true);
        Frame(0.02f);
        return alive.Get() != nullptr;
    }
    // The fallback "none" is no language code, so a preference that was not stored cannot pass for
    // "en".
    static std::string Language() { return Engine::PlayerPrefs::GetString("language", "none"); }

    Networking::LumioManager* backend = nullptr;
};

TEST_F(LocalLanguageTest, TheAccountCountryChoosesFirst) {
    SignIn(CountryCode::AT);
    // Arabic contradicts the country on purpose: "de" can then come from AT alone.
    Engine::Application::SetSystemLanguage("Arabic");
    Engine::Testing::LogCapture logs;
    StartMenu();
    EXPECT_EQ(Language(), "de");
    EXPECT_THAT(logs.Messages(Engine::LogType::Log), Contains("Language is set to de using CountryCode AT"));
    EXPECT_TRUE(LocalLanguageObtainer::IsLocalLanguageSet().Value());
}

TEST_F(LocalLanguageTest, WithoutAListedCountryTheSystemLanguageChooses) {
    for (const CountryCode country : {CountryCode::Unknown, CountryCode::JP}) {
        SCOPED_TRACE(static_cast<int>(country));
        // The first pass stores "de". Without this the second pass would start with a language
        // already chosen.
        Engine::PlayerPrefs::DeleteAll();
        SignIn(country);
        Engine::Application::SetSystemLanguage("German");
        Engine::Testing::LogCapture logs;
        StartMenu();
        EXPECT_EQ(Language(), "de");
        EXPECT_THAT(logs.Messages(Engine::LogType::Log),
                    Contains("Language is set to de using the System Language German"));
    }
}

TEST_F(LocalLanguageTest, OtherwiseEnglishOnceAndNeverAgain) {
    SignIn(CountryCode::JP);
    Engine::Application::SetSystemLanguage("Japanese");
    EXPECT_FALSE(StartMenu()); // done: the component goes
    EXPECT_EQ(Language(), "en");
    EXPECT_TRUE(LocalLanguageObtainer::IsLocalLanguageSet().Value());

    // DE would lead to "de" if the choice were made again, so "en" shows that the stored language
    // stands.
    SignIn(CountryCode::DE);
    EXPECT_FALSE(StartMenu());
    EXPECT_EQ(Language(), "en");
}

// The settings screen's language buttons: the chosen code is stored and its texts shown at once.
TEST_F(LocalLanguageTest, ALanguageButtonSwitchesAndStoresTheLanguage) {
    auto* buttons = Engine::GameObject::Create("Languages")->AddComponent<SettingsChangeLanguageUI>();
    buttons->SetLanguage("de");
    EXPECT_EQ(Language(), "de");
    EXPECT_EQ(UI::Localization::Translate("Network Error"), "Netzwerkfehler");
    // The key is its own English text, so the German check before it is the one that proves a
    // lookup.
    buttons->SetLanguage("en");
    EXPECT_EQ(Language(), "en");
    EXPECT_EQ(UI::Localization::Translate("Network Error"), "Network Error");
}

} // namespace
} // namespace Vorn::Game::Menu
