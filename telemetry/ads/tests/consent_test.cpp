/*
 * Follows a consent answer from the question to its storage, its expiry and the gate that turns it
 * into a yes or no for ads, for both the custom form and the platform's own. It also covers the
 * switches for single networks, the advertising id and a text loaded from an asset. Tests set up
 * the account or a scripted service first, then wake a component, run a frame and read what was
 * stored. Answers live in PlayerPrefs with their expiry in a separate map, so loops clear
 * PlayerPrefs where a case needs a clean start. Time comes from the fixture's clock, which lets a
 * year pass in one call.
 */
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/storage/PlayerPrefsExtension.h"
#include "online/tests/ManagerFixture.h"
#include "services/AdvertisingId.h"
#include "services/ScriptedConsentForm.h"
#include "telemetry/ads/AdServiceConsentManager.h"
#include "telemetry/ads/AdsRegistration.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/CustomConsentManager.h"
#include "telemetry/ads/GDPRConsentOptions.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/ads/SetTextValueFromAsset.h"
#include "telemetry/ads/TrackingIDManager.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::SDK {
namespace {

using Lumio::Shared::Models::CountryCode;
using Lumio::Shared::Models::UserAccountInfo;

// A fixed time in milliseconds, so expected expiries are exact sums. The year added to it below is
// 365 × 24 × 3600 × 1000 = 31,536,000,000.
constexpr std::int64_t Now = 1'800'000'000'000;

class ConsentTest : public Networking::Testing::ManagerFixture {
protected:
    // The ad types are registered and the clock is set before the manager is made, so both are in
    // place before any test builds a form from its prefab or stores an answer.
    ConsentTest() {
        MakePopups();
        RegisterAdsTypes();
        SetClock(Now);
        manager = MakeManager();
    }
    // An installed form is a pointer to a test's local, so it must not stay installed for the next
    // test.
    ~ConsentTest() override { AdServiceConsentManager::InstallForm(nullptr); }

    // The engine reads the member through the lambda, so time stands still until the next call
    // here.
    void SetClock(std::int64_t utc) {
        clock = utc;
        Engine::Time::SetUtcClock([this] { return clock; });
    }

    // Makes a new account object each time. Signing in again with the same country therefore still
    // hands over a different pointer, which a test below uses to make the manager look at the
    // country again.
    void SignIn(CountryCode country) {
        auto account = std::make_shared<UserAccountInfo>();
        account->country = country;
        manager->User.Account.UpdateValue(account);
    }

    // The object stays inactive while its fields are filled, because the manager checks the
    // player's country on waking and would otherwise see an empty list and no form path. For that
    // check to find a player, SignIn has to come first.
    CustomConsentManager* MakeCustom(std::vector<CountryCode> countries) {
        auto* object = Engine::GameObject::Create("Consent");
        object->SetActive(false);
        auto* custom = object->AddComponent<CustomConsentManager>();
        custom->gdprCountries = std::move(countries);
        custom->formTemplate.resourcePath = "Prefabs/Other/PrivacyConsentForm";
        object->SetActive(true);
        Frame(0.02f);
        return custom;
    }

    // Gives no value when the consent key has no expiry entry, so a missing entry fails a
    // comparison with a time instead of passing as zero.
    static std::optional<std::int64_t> Expiry() {
        const auto ttl = PlayerPrefsExtension::TTL().Value();
        const auto found = ttl.find(std::string(PrivacyConsent::Key));
        return found == ttl.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
    }

    // A button that is missing counts as not shown, and the state read is the button's own, not
    // that of its parents.
    static bool Shown(const Engine::Ref<Engine::UI::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }

    std::int64_t clock = Now;
    Networking::LumioManager* manager = nullptr;
};

TEST_F(ConsentTest, OnlyObtainedAndNotRequiredOpenTheGate) {
    const struct {
        Consent status;
        bool allowed;
    } cases[] = {{Consent::Unknown, false},
                 {Consent::NotRequired, true},
                 {Consent::Required, false},
                 {Consent::Obtained, true},
                 {Consent::Rejected, false}};
    EXPECT_FALSE(ConsentGate::Allowed()) << "nothing stored";
    for (const auto& c : cases) {
        PrivacyConsent::SetStatus(c.status);
        EXPECT_EQ(PrivacyConsent::Status(), c.status);
        EXPECT_EQ(ConsentGate::Allowed(), c.allowed) << static_cast<int>(c.status);
    }
    // Writes past SetStatus to imitate a damaged store. Reading 9 falls back to Unknown, which
    // keeps the gate closed.
    Engine::PlayerPrefs::SetInt(PrivacyConsent::Key, 9);
    EXPECT_EQ(PrivacyConsent::Status(), Consent::Unknown) << "a number outside the answers";
    EXPECT_FALSE(ConsentGate::Allowed());
}

TEST_F(ConsentTest, AChangedAnswerExpiresAYearLaterAndTheSameAnswerKeepsItsExpiry) {
    std::vector<Consent> changes;
    // Kept in a variable because the same action is needed for Remove at the end; it captures the
    // local vector and must not stay registered after the test.
    Engine::Action<Consent> record([&](Consent status) { changes.push_back(status); });
    PrivacyConsent::OnChanged().Add(record);
    PrivacyConsent::SetStatus(Consent::Required);
    EXPECT_EQ(Expiry(), Now + 31'536'000'000);

    SetClock(Now + 5000);
    // Five seconds on, the repeated answer changes neither the expiry nor the list of changes. The
    // different answer after it starts a new year from Now + 5000, so three calls give two
    // notifications.
    PrivacyConsent::SetStatus(Consent::Required);
    EXPECT_EQ(Expiry(), Now + 31'536'000'000) << "the same answer again";
    PrivacyConsent::SetStatus(Consent::Obtained);
    EXPECT_EQ(Expiry(), Now + 5000 + 31'536'000'000);
    EXPECT_EQ(changes, (std::vector<Consent>{Consent::Required, Consent::Obtained}));

    // A year on, the next start forgets it.
    SetClock(Now + 5001 + 31'536'000'000);
    // The clock is one millisecond past the expiry of the second answer. Init drops the expired
    // entry, and a missing answer reads as Unknown.
    PlayerPrefsExtension::Init();
    EXPECT_EQ(PrivacyConsent::Status(), Consent::Unknown);
    PrivacyConsent::OnChanged().Remove(record);
}

TEST_F(ConsentTest, TheCustomManagerAsksOnlyPlayersOfListedCountries) {
    const struct {
        const char* name;
        std::optional<CountryCode> country;
        Consent status;
        bool form;
        bool inRegion;
        std::vector<std::string> errors;
    } cases[] = {
        {"listed", CountryCode::DE, Consent::Required, true, true, {}},
        {"not listed", CountryCode::US, Consent::NotRequired, false, false, {}},
        {"not signed in", std::nullopt, Consent::Unknown, false, false, {"Error, not logged in"}},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        if (c.country) {
            SignIn(*c.country);
        } else {
            // Clearing PlayerPrefs does not touch the account, so the player signed in by the case
            // before is removed here.
            manager->User.Account.UpdateValue(nullptr);
        }
        // Starts before the manager is made, so errors logged while it wakes are caught as well.
        Engine::Testing::LogCapture captured;
        CustomConsentManager* custom = MakeCustom({CountryCode::DE, CountryCode::FR});
        // Without an account, waking leaves the status Unknown, so the check is made by hand. The
        // single expected error shows that waking did not log one of its own.
        if (!c.country) {
            custom->Check();
        }
        EXPECT_EQ(PrivacyConsent::Status(), c.status) << c.name;
        EXPECT_EQ(static_cast<bool>(custom->consentForm), c.form) << c.name;
        EXPECT_EQ(custom->IsCountryInGDPR(), c.inRegion) << c.name;
        EXPECT_EQ(captured.Messages(Engine::LogType::Error), c.errors) << c.name;
        EXPECT_EQ(Game::Menu::IConsentService::Get(), custom) << c.name;
        // The manager is the consent service while it lives, and destroying it empties that slot,
        // which leaves the next case free to register its own.
        Engine::Object::DestroyImmediate(custom->gameObject());
        EXPECT_EQ(Game::Menu::IConsentService::Get(), nullptr) << c.name;
    }
}

TEST_F(ConsentTest, TheCustomFormStoresTheAnswerGivenWithOkAndCanBeRefused) {
    // Accepting is a box that each press flips, and OK stores the state it is in. No press gives
    // Rejected, one gives Obtained, and two flip it back to Rejected.
    const struct {
        const char* name;
        int acceptPresses;
        Consent status;
    } cases[] = {
        {"accepted", 1, Consent::Obtained},
        {"ok at once", 0, Consent::Rejected},
        {"accepted, then unticked", 2, Consent::Rejected},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        SignIn(CountryCode::DE);
        CustomConsentManager* custom = MakeCustom({CountryCode::DE});
        // The form is dereferenced below, so the test has to stop here if it was not made.
        ASSERT_TRUE(custom->consentForm) << c.name;
        PrivacyConsentForm* form = custom->consentForm.Get();
        EXPECT_EQ(form->transform()->parent(), custom->transform()) << c.name;
        EXPECT_TRUE(Shown(form->acceptButton)) << c.name;
        EXPECT_FALSE(Shown(form->rejectButton)) << c.name;
        EXPECT_TRUE(Shown(form->okButton)) << c.name << ": a player can always leave";
        for (int i = 0; i < c.acceptPresses; ++i) {
            // Accept and reject are one box: whichever shows is the one pressed.
            (form->isAccepted ? form->rejectButton : form->acceptButton)->Press();
            EXPECT_EQ(Shown(form->rejectButton), form->isAccepted) << c.name;
            EXPECT_TRUE(Shown(form->okButton)) << c.name;
        }
        // A minute passes between showing the form and pressing OK, which proves that the year is
        // counted from the answer and not from the question.
        SetClock(Now + 60'000);
        form->okButton->Press();
        Frame(0.02f);
        EXPECT_EQ(PrivacyConsent::Status(), c.status) << c.name;
        EXPECT_EQ(Expiry(), Now + 60'000 + 31'536'000'000) << c.name;
        EXPECT_FALSE(custom->consentForm) << c.name << ": the form closes";
        EXPECT_EQ(ConsentGate::Allowed(), c.status == Consent::Obtained) << c.name;
        Engine::Object::DestroyImmediate(custom->gameObject());
        SetClock(Now);
    }
}

TEST_F(ConsentTest, ADecidedAnswerIsKeptWhateverTheListAndAskingAgainShowsTheForm) {
    for (const Consent decided : {Consent::Obtained, Consent::Rejected}) {
        Engine::PlayerPrefs::DeleteAll();
        // Stored before the manager wakes, so the check on waking already finds a decided answer
        // and opens no form.
        PrivacyConsent::SetStatus(decided);
        SignIn(CountryCode::US);
        CustomConsentManager* custom = MakeCustom({CountryCode::DE});
        custom->gdprCountries = {CountryCode::US};
        // Signing in again after the list was changed to hold the player's country gives the
        // manager a reason to ask, yet the decided answer stays.
        SignIn(CountryCode::US);
        EXPECT_EQ(PrivacyConsent::Status(), decided);
        EXPECT_FALSE(custom->consentForm);
        EXPECT_TRUE(custom->IsCountryInGDPR()) << "a stored answer counts as in the region";

        // The settings' privacy button: forget, then ask, even outside the list.
        custom->ResetConsent();
        // Asking by hand leaves the status at Unknown while the form is open, whereas the check on
        // waking stores Required for a listed country.
        custom->GatherConsent();
        EXPECT_EQ(PrivacyConsent::Status(), Consent::Unknown);
        EXPECT_TRUE(custom->consentForm);
        Engine::Object::DestroyImmediate(custom->gameObject());
    }
}

TEST_F(ConsentTest, ThePlatformManagerStoresThePlatformsAnswer) {
    using Answer = Services::ScriptedConsentForm::Answer;
    const struct {
        const char* name;
        bool regionAsks;
        bool formAvailable;
        std::optional<std::string> updateError;
        Answer answer;
        Consent status;
        int formsShown;
        std::vector<std::string> errors;
    } cases[] = {
        {"player consents", true, true, std::nullopt, Answer::Consent, Consent::Obtained, 1, {}},
        {"player closes the form", true, true, std::nullopt, Answer::Close, Consent::Required, 1, {}},
        {"no form available", true, false, std::nullopt, Answer::Consent, Consent::NotRequired, 0, {}},
        {"region does not ask", false, true, std::nullopt, Answer::Consent, Consent::NotRequired, 0, {}},
        {"update fails",
         true,
         true,
         std::string("no network"),
         Answer::Consent,
         Consent::Unknown,
         0,
         {"no network"}},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        // Each case starts from a stored Required, so the outcomes have to replace it. A failed
        // update ends in Unknown rather than leaving the old answer in place.
        PrivacyConsent::SetStatus(Consent::Required);
        Services::ScriptedConsentForm platform;
        platform.ScriptRegionNeedsConsent(c.regionAsks);
        platform.ScriptFormAvailable(c.formAvailable);
        platform.ScriptAnswer(c.answer);
        if (c.updateError) {
            platform.ScriptNextUpdateError(*c.updateError);
        }
        // The object below is active, so the component can start as soon as it is added; the
        // scripted form has to be installed by then.
        AdServiceConsentManager::InstallForm(&platform);
        Engine::Testing::LogCapture captured;
        auto* object = Engine::GameObject::Create("Consent");
        auto* consent = object->AddComponent<AdServiceConsentManager>();
        Frame(0.02f);
        EXPECT_EQ(PrivacyConsent::Status(), c.status) << c.name;
        EXPECT_EQ(platform.FormsShown(), c.formsShown) << c.name;
        EXPECT_EQ(platform.Journal().front(), "update") << c.name << ": not tagged as under age";
        EXPECT_EQ(captured.Messages(Engine::LogType::Error), c.errors) << c.name;
        // Stricter than the stored status. When the region asks but no form is available,
        // NotRequired is stored and requests are still refused; when the region does not ask, the
        // same status allows them.
        EXPECT_EQ(consent->CanRequestAds(),
                  c.status == Consent::Obtained || (c.status == Consent::NotRequired && !c.regionAsks))
            << c.name;

        consent->ResetConsent();
        EXPECT_EQ(PrivacyConsent::Status(), Consent::Unknown) << c.name;
        EXPECT_EQ(platform.Journal().back(), "reset") << c.name;
        // The component goes first, then the installed pointer, and the scripted form itself last,
        // when the pass ends, so nothing is left pointing at a destroyed form.
        Engine::Object::DestroyImmediate(object);
        AdServiceConsentManager::InstallForm(nullptr);
    }
}

class GDPRConsentOptionsTest : public ConsentTest {
protected:
    // Builds the smallest screen that works: one row with a toggle and a label below it, used as
    // the template for the rows, and a notification. It is inactive until all references are set,
    // since the screen makes its rows on waking.
    GDPRConsentOptions* MakeScreen() {
        auto* root = Engine::GameObject::Create("GDPR");
        root->SetActive(false);
        auto* screen = root->AddComponent<GDPRConsentOptions>();
        auto* row = Engine::GameObject::Create("Option", root->transform());
        auto* label = Engine::GameObject::Create("Label", row->transform());
        auto* text = label->AddComponent<UI::LocalizedUIText>();
        text->text = label->AddComponent<Engine::UI::Label>();
        screen->optionTemplate = row->AddComponent<Engine::UI::Toggle>();
        auto* note = Engine::GameObject::Create("Withdrawn", root->transform());
        screen->notification = note->AddComponent<UI::UINotification>();
        root->SetActive(true);
        Frame(0.02f);
        return screen;
    }

    // Finds a button of the main popup by its visible text and clicks it without input events. It
    // returns right after the click, because the click may change the list being walked. A missing
    // button is recorded as a failure, but the test goes on.
    static void Press(const std::string& label) {
        UI::UIPopup* popup = UI::UIPopup::Main();
        for (const auto& spawned : popup->spawnedObjects) {
            auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
            if (button != nullptr && button->labelText && button->labelText->GetTextValue() == label) {
                button->OnClick();
                return;
            }
        }
        ADD_FAILURE() << "no button " << label;
    }
};

TEST_F(GDPRConsentOptionsTest, EveryNetworkIsTickedUntilThePlayerConfirmsAWithdrawal) {
    GDPRConsentOptions* screen = MakeScreen();
    ASSERT_EQ(screen->Rows().size(), 28u);
    EXPECT_FALSE(screen->optionTemplate->gameObject()->activeSelf());
    for (const auto& row : screen->Rows()) {
        EXPECT_TRUE(row->isOn()) << row->gameObject()->name();
        EXPECT_TRUE(row->gameObject()->activeSelf());
    }
    // Rows are picked by position, so the name is checked first to make sure that row 11 belongs
    // to the flag used below. The label shows the same name with its underscores turned into
    // spaces.
    Engine::UI::Toggle* meta = screen->Rows()[11].Get();
    EXPECT_EQ(meta->gameObject()->name(), "Meta_Audience_Network");
    EXPECT_EQ(meta->gameObject()->GetComponentInChildren<UI::LocalizedText>()->GetTextValue(),
              "Meta Audience Network");
    const auto flag = static_cast<std::uint64_t>(GDPROption::Meta_Audience_Network);

    // Unticking opens the question and stores nothing yet. Cancel sets the tick again, and Confirm
    // writes the mask without this network's bit.
    meta->SetIsOn(false);
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    EXPECT_EQ(Lines(UI::UIPopup::Main()), std::vector<std::string>{"Please confirm"});
    Press("Cancel");
    Frame(0.02f);
    EXPECT_TRUE(meta->isOn());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GDPRConsentOptions::Key)) << "cancelling stores nothing";

    meta->SetIsOn(false);
    Press("Confirm");
    Frame(0.02f);
    // The full value has 32 bits set although the screen has 28 rows, so the expected value is all
    // ones less one flag, not a sum of the rows.
    EXPECT_EQ(GDPRConsentOptions::Options(), 0xFFFFFFFFull & ~flag);
    EXPECT_EQ(screen->notification->ShownCount, 1);

    // A later screen shows the withdrawal; ticking the row again allows every network, and the key goes.
    Engine::Object::DestroyImmediate(screen->gameObject());
    screen = MakeScreen();
    Engine::UI::Toggle* again = screen->Rows()[11].Get();
    EXPECT_FALSE(again->isOn());
    again->SetIsOn(true);
    // Ticking asks no question and takes effect inside SetIsOn, with no popup button pressed and
    // no frame run.
    EXPECT_EQ(GDPRConsentOptions::Options(), 0xFFFFFFFFull);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GDPRConsentOptions::Key));
}

} // namespace
} // namespace Vorn::SDK

namespace Vorn::SDK {
namespace {

TEST_F(ConsentTest, TheAdvertisingIdComesBackOnceOrAsNoneWhenItCannotBeRead) {
    for (const bool fails : {false, true}) {
        Services::ScriptedAdvertisingId service("ad-id-1");
        service.ScriptFailure(fails);
        TrackingIDManager::Install(&service);
        Engine::Testing::LogCapture captured;
        // A list rather than a single value, so a second callback would show up as an extra entry.
        // The answer arrives before GetAdvertisingID returns, as no frame is run.
        std::vector<std::optional<std::string>> answers;
        TrackingIDManager::GetAdvertisingID(Engine::Action<std::optional<std::string>>(
            [&](std::optional<std::string> id) { answers.push_back(id); }));
        EXPECT_EQ(answers,
                  (std::vector<std::optional<std::string>>{fails ? std::nullopt : std::optional("ad-id-1")}));
        // A failed read is logged as one exception and answered with no id; it does not reach the
        // caller. The read count of 1 shows that it is not tried again.
        EXPECT_EQ(captured.Messages(Engine::LogType::Exception).size(), fails ? 1u : 0u);
        EXPECT_EQ(service.Reads(), 1);
        TrackingIDManager::Install(nullptr);
    }
}

TEST_F(ConsentTest, ATextElementTakesTheWholeTextOfItsAsset) {
    auto* object = Engine::GameObject::Create("Policy");
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::UI::Label>();
    auto* setter = object->AddComponent<SetTextValueFromAsset>();
    setter->textAsset.resourcePath = "Texts/PrivacyPolicy";
    object->SetActive(true);
    Frame(0.02f);
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>("Texts/PrivacyPolicy");
    ASSERT_NE(asset, nullptr);
    // Two empty texts would also compare equal, so the asset has to hold something for the next
    // check to mean anything.
    EXPECT_FALSE(asset->text().empty());
    EXPECT_EQ(label->text(), asset->text());
}

} // namespace
} // namespace Vorn::SDK

namespace Vorn::SDK {
namespace {

TEST_F(ConsentTest, AFormThatCannotBeMadeIsToldOnceAndTheAnswerStaysRequired) {
    const struct {
        const char* path;
        std::vector<std::string> errors;
    } cases[] = {
        {"", {"The consent form has no template"}},
        {"Prefabs/Other/NoSuchForm", {"Resource path is not found: Prefabs/Other/NoSuchForm"}},
    };
    for (const auto& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        SignIn(CountryCode::DE);
        // Set up by hand instead of through MakeCustom, which fixes the form's path. The log
        // capture also has to be running before the object is activated, since the form is
        // attempted on waking.
        auto* object = Engine::GameObject::Create("Consent");
        object->SetActive(false);
        auto* custom = object->AddComponent<CustomConsentManager>();
        custom->gdprCountries = {CountryCode::DE};
        custom->formTemplate.resourcePath = c.path;
        Engine::Testing::LogCapture captured;
        object->SetActive(true);
        Frame(0.02f);
        EXPECT_EQ(captured.Messages(Engine::LogType::Error), c.errors) << c.path;
        // The question is still open, so Required stays stored and, as the gate test shows, that
        // status does not allow personalised ads.
        EXPECT_EQ(PrivacyConsent::Status(), Consent::Required) << c.path;
        EXPECT_FALSE(custom->consentForm) << c.path;
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Vorn::SDK
