// The settings screen: sound switches and sliders against the stored decibels, vibration, the privacy
// policy, sign-out and the consent button.
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "menu/IConsentService.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "menu/SettingsManager.h"
#include "menu/SoundSliderUI.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UIButton.h"
#include "ui/UIToggle.h"
#include "ui/UIVibration.h"
#include "ui/localization/LocalizedText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace Vorn::Game::Menu {
namespace {

using ::testing::ElementsAre;
using UI::UIPopup;
using UI::UIToggle;

// The same string is the PlayerPrefs key and the name of the mixer's exposed parameter, so a test
// can compare the stored level with the audible one under one name.
constexpr const char* Music = "MusicVol";
constexpr const char* Sfx = "SfxVol";

// Builds the settings screen by hand from bare controls. MakeGameSettings is optional and goes
// before MakeScreen; a test that needs a stored preference writes it before the screen or slider
// is made, because the controls take their first state from the store at start.
class SettingsTest : public Networking::Testing::ScreenFixture {
protected:
    SettingsTest() : ScreenFixture({}) {
        RegisterMenuTypes();
        MakePopups();
    }
    // The service is installed globally, and the consent test installs one that lives on its own
    // stack, so the pointer must not outlast the test.
    ~SettingsTest() override { IConsentService::Install(nullptr); }

    /// The device settings with one mixer exposing both levels.
    void MakeGameSettings() {
        // Both levels start at 0 dB, so a later reading of -80 can only come from the switch under
        // test.
        mixer = Engine::AudioMixer::Create("Main", {{"Master", 0.0f}, {Music, 0.0f}, {Sfx, 0.0f}});
        auto* device = Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
        device->Sound().mixerSettings = {{mixer, "Master", {Music, Sfx}}};
    }

    /// The menu with its settings screen, then the scene's start.
    void MakeScreen() {
        auto* object = Engine::GameObject::Create("Menu");
        // Kept inactive until the fields below are filled in, so that activation finds the
        // controls, parameter names and text resource already in place.
        object->SetActive(false);
        auto* menu = object->AddComponent<MenuManager>();
        settings = object->AddComponent<SettingsManager>();
        settings->musicVolumeExposed = Music;
        settings->sfxVolumeExposed = Sfx;
        music = Child<UIToggle>("Music");
        sfx = Child<UIToggle>("Sfx");
        vibration = Child<UIToggle>("Vibration");
        privacy = Child<UI::UIButton>("Privacy");
        consent = Child<UI::UIButton>("Consent");
        logOut = Child<UI::UIButton>("LogOut");
        settings->musicToggle = music;
        settings->sfxToggle = sfx;
        settings->vibrationToggle = vibration;
        settings->privacyPolicyButton = privacy;
        settings->gdprButton = consent;
        settings->logOutButton = logOut;
        settings->privacyPolicyTextResource = SharedUtility::TextAssetResource("Texts/PrivacyPolicy");
        menu->settingsManager = settings;
        object->SetActive(true);
        // The scene start is called by hand because no scene is loaded here; the frame after it
        // lets per-frame work settle before a test looks at the controls.
        settings->OnSceneStart();
        Frame(0.02f);
    }
    template <class T>
    static T* Child(const char* name) {
        // No parent is passed, so each control is a root object and does not go away when a test
        // destroys the menu object.
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    /// A volume slider over its child slider, after the scene's start.
    SoundSliderUI* MakeSlider(const char* parameter) {
        auto* object = Engine::GameObject::Create("Slider");
        auto* slider = object->AddComponent<SoundSliderUI>();
        // The parameter has to be set before OnSceneStart, which picks the starting value by it.
        slider->exposedParam = parameter;
        slider->icon = object->AddComponent<Engine::UI::Image>();
        // Two separate sprites, so comparing pointers tells which icon is showing.
        slider->enabledIcon = std::make_shared<Engine::Sprite>();
        slider->disabledIcon = std::make_shared<Engine::Sprite>();
        // The child slider is not assigned to any field; tests reach it through Slider() on the
        // component.
        Engine::GameObject::Create("Bar", object->transform())->AddComponent<Engine::UI::Slider>();
        slider->OnSceneStart();
        return slider;
    }

    // Runs one frame after the press, so expectations that follow see its effects even where they
    // wait for an update.
    void Press(UI::Clickable* control) {
        control->Press();
        Frame(0.02f);
    }

    // Null unless the test calls MakeGameSettings.
    std::shared_ptr<Engine::AudioMixer> mixer;
    // This pointer and the control pointers below are null until MakeScreen and are replaced each
    // time it runs. They do not own anything.
    SettingsManager* settings = nullptr;
    UIToggle* music = nullptr;
    UIToggle* sfx = nullptr;
    UIToggle* vibration = nullptr;
    UI::UIButton* privacy = nullptr;
    UI::UIButton* consent = nullptr;
    UI::UIButton* logOut = nullptr;
};

TEST_F(SettingsTest, ASwitchIsOnOnlyAboveMinusSeventyDecibels) {
    // The limit itself counts as off: -70 gives off and -69.5 gives on. With nothing stored the
    // switch is on, the same as for a stored 0 dB.
    struct Case {
        std::optional<float> stored;
        bool on;
    };
    for (const Case& c : {Case{-75.0f, false}, Case{-70.0f, false}, Case{-69.5f, true},
                          Case{std::nullopt, true}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : std::string("nothing"));
        // Removes the value of the previous case; without this the case with nothing stored would
        // still read -69.5.
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            Engine::PlayerPrefs::SetFloat(Music, *c.stored);
        }
        MakeScreen();
        EXPECT_EQ(music->IsOn(), c.on);
        // Each pass builds a whole menu, so the old one is removed at once rather than left beside
        // the next.
        Engine::Object::DestroyImmediate(settings->gameObject());
    }
}

TEST_F(SettingsTest, SwitchesWriteZeroAndMinusEightyToStoreAndMixer) {
    MakeGameSettings();
    MakeScreen();
    // Nothing is stored, so the switch starts on and the first press turns it off.
    ASSERT_TRUE(sfx->IsOn());
    Press(sfx);
    // The fallback of 1 is a level the switch does not write, so a missing key fails the check
    // instead of passing by chance.
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(Sfx, 1.0f), -80.0f);
    float level = 1.0f;
    ASSERT_TRUE(mixer->GetFloat(Sfx, level));
    EXPECT_EQ(level, -80.0f);
    Press(sfx);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(Sfx, 1.0f), 0.0f);
    // Neither building the screen nor pressing the other switch may write the music level.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Music));
}

TEST_F(SettingsTest, TheSliderStoresDecibelsAndShowsTheMutedIconBelowOneTenThousandth) {
    Engine::PlayerPrefs::SetFloat(Music, -10.0f);
    SoundSliderUI* slider = MakeSlider(Music);
    // The slider position is 10^(dB / 10), so a stored -10 dB gives 10^-1 = 0.1.
    EXPECT_NEAR(slider->Slider()->value(), 0.1f, 1e-6f);
    EXPECT_EQ(slider->icon->sprite(), slider->enabledIcon);
    struct Case {
        float value;
        float decibels;
        bool muted;
    };
    // Going back, the level is 10 * log10(value): 0.0001 gives -40 and 1 gives 0. Zero has no
    // logarithm and is stored as the floor of -80. The value 0.0001 itself still shows the enabled
    // icon.
    for (const Case& c : {Case{0.0f, -80.0f, true}, Case{0.0001f, -40.0f, false}, Case{1.0f, 0.0f, false}}) {
        SCOPED_TRACE(c.value);
        slider->Slider()->SetValue(c.value);
        EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(Music, 99.0f), c.decibels, 1e-4f);
        EXPECT_EQ(slider->icon->sprite(), c.muted ? slider->disabledIcon : slider->enabledIcon);
    }
}

TEST_F(SettingsTest, NothingStoredShowsTheSliderFull) {
    SoundSliderUI* slider = MakeSlider(Sfx);
    EXPECT_EQ(slider->Slider()->value(), 1.0f);
    // Unlike the switches, the slider writes at start: the key now holds 0 dB, where an absent key
    // would return the fallback of 99.
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(Sfx, 99.0f), 0.0f);
}

TEST_F(SettingsTest, TheVibrationSwitchFollowsAndSetsTheStoredChoice) {
    // Stored before the screen exists, so the switch has to start off and the press turns it on.
    Engine::PlayerPrefs::SetInt("vibrations", 0);
    MakeScreen();
    EXPECT_FALSE(vibration->IsOn());
    Press(vibration);
    EXPECT_TRUE(UI::UIVibration::IsEnabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("vibrations", -1), 1);
}

TEST_F(SettingsTest, ThePrivacyPolicyShowsTheTextResourceWithOk) {
    MakeScreen();
    Press(privacy);
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    const auto lines = Lines(UIPopup::Main());
    ASSERT_EQ(lines.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this checks the prefix
    // and leaves the rest of the text free.
    EXPECT_EQ(lines[0].rfind("Privacy Policy", 0), 0u);
    EXPECT_THAT(Buttons(UIPopup::Main()), ElementsAre("Ok"));
}

// Covers the question alone; neither answer is pressed.
TEST_F(SettingsTest, SignOutAsksFirst) {
    MakeScreen();
    Press(logOut);
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_THAT(Lines(UIPopup::Main()), ElementsAre("Are you sure?"));
    EXPECT_THAT(Buttons(UIPopup::Main()), ElementsAre("Cancel", "Yes"));
}

// Records the calls in order and lets a test change the country answer while the service stays
// installed.
class FakeConsent final : public IConsentService {
public:
    bool inGdpr = true;
    std::vector<std::string> calls;
    bool IsCountryInGDPR() const override { return inGdpr; }
    void ResetConsent() override { calls.push_back("reset"); }
    void GatherConsent() override { calls.push_back("gather"); }
};

// The button is decided anew on every authentication event, so the test fires it three times:
// without a service, with one inside the GDPR area, and with one outside it.
TEST_F(SettingsTest, TheConsentButtonStaysInactiveWithoutAServiceAndAsksAgainWithOne) {
    MakeScreen();
    LocalData::SetPlayerID("P42");
    GameEvents::OnBackendAuthenticated.Invoke();
    EXPECT_FALSE(consent->gameObject()->activeSelf());
    // The label is left unset on purpose of this check: the event above ran with a player ID and
    // had to cope without a label to write to.
    EXPECT_EQ(settings->playerIdLabel.Get(), nullptr);

    FakeConsent service;
    IConsentService::Install(&service);
    GameEvents::OnBackendAuthenticated.Invoke();
    ASSERT_TRUE(consent->gameObject()->activeSelf());
    Press(consent);
    // The order matters: the old answer is dropped before a new one is asked for.
    EXPECT_THAT(service.calls, ElementsAre("reset", "gather"));

    service.inGdpr = false;
    GameEvents::OnBackendAuthenticated.Invoke();
    EXPECT_FALSE(consent->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Menu
