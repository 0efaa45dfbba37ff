// The graphics screen: options exist only for the title's entries, confirmed presets ask first, and the
// camera sliders wait for the title graphics settings.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/storage/GraphicsSettings.h"
#include "menu/MenuRegistration.h"
#include "menu/SettingsGraphicsTeamColorsOptionUI.h"
#include "menu/SettingsGraphicsUI.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UIButton.h"
#include "ui/UIPopupButton.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Vorn::Game::Menu {
namespace {

using ::testing::ElementsAre;
using UI::UIPopup;

// Two resolutions (the second asks first) and two shadow presets (the first asks first).
constexpr const char* TitleGraphicsJson = R"({
  "defaultResolutionIdx": 0,
  "resolutions": [{"name": "#res_low"}, {"name": "#res_high", "askForConfirmation": true}],
  "defaultShadowIdx": 1,
  "shadows": [{"name": "#shadows_on", "askForConfirmation": true, "type": "Soft"}, {"name": "#shadows_off"}],
  "cameraDistanceDefault": 0.25,
  "cameraOrbitSpeedDefault": 0.75
})";

// Builds a graphics screen by hand, feeds it title graphics and plays taps and slider moves
// against it. The outcome is read from object activity, sprites, the main popup and PlayerPrefs.
// Title data and screen start may come in either order: one test starts the screen first and
// expects it to fill on arrival, the others have the data in place before OnSceneStart. The title
// graphics, the settings' source and PlayerPrefs are reached through static calls, not through the
// fixture's own fields.
class GraphicsSettingsTest : public Networking::Testing::ScreenFixture {
protected:
    GraphicsSettingsTest() : ScreenFixture({}) {
        RegisterMenuTypes();
        MakePopups();
        backend = MakeManager(); // installs the title graphics as the device settings' source
        backend->SetEnabled(false);
        auto* object = Engine::GameObject::Create("Graphics");
        screen = object->AddComponent<SettingsGraphicsUI>();
        // Three objects stand against the two resolutions of TitleGraphicsJson, so index 2 has no
        // entry and shows how the screen treats a surplus option.
        for (int i = 0; i < 3; ++i) {
            screen->resolutionOptions.emplace_back(Option<SettingsGraphicsResolutionOptionUI>(object));
        }
        for (int i = 0; i < 2; ++i) {
            screen->shadowOptions.emplace_back(Option<SettingsGraphicsShadowOptionUI>(object));
        }
        distance = Slider<SettingsGraphicsCameraDistanceUI>(object);
        orbitSpeed = Slider<SettingsGraphicsCameraOrbitSpeedUI>(object);
        screen->cameraDistance = distance;
        screen->cameraOrbitSpeed = orbitSpeed;
    }
    // The source is static and outlives the fixture, so it is emptied here; otherwise the one
    // installed for this test would still be set when the next begins. This body runs before the
    // base fixture is torn down.
    ~GraphicsSettingsTest() override { GraphicsSettings::Source() = {}; }

    // Button, image and label share one object with the option, which lets Click find the button
    // through GetComponent. Every option gets the same two sprites, and Chosen relies on that.
    template <class T>
    T* Option(Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create("Option", parent->transform());
        object->AddComponent<UI::UIButton>();
        auto* option = object->AddComponent<T>();
        option->image = object->AddComponent<Engine::UI::Image>();
        option->labelText = object->AddComponent<UI::LocalizedTextMesh>();
        option->active = activeSprite;
        option->passive = passiveSprite;
        return option;
    }
    // The text mesh is wired by hand because the value label is a LocalizedTextMesh that writes
    // through a separate Text component.
    template <class T>
    static T* Slider(Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create("Camera", parent->transform());
        auto* option = object->AddComponent<T>();
        option->slider = object->AddComponent<Engine::UI::Slider>();
        auto* text = object->AddComponent<UI::LocalizedTextMesh>();
        text->textMesh = object->AddComponent<Engine::UI::Text>();
        option->valueText = text;
        return option;
    }
    // A failed ASSERT leaves only this function, not the calling test, which would then run on
    // without the data.
    static void Arrive() {
        ASSERT_TRUE(Networking::Title::Settings::Graphics().UpdateJsonValue(TitleGraphicsJson));
    }
    std::vector<bool> ResolutionsShown() const {
        std::vector<bool> shown;
        for (const auto& option : screen->resolutionOptions) {
            shown.push_back(option->gameObject()->activeSelf());
        }
        return shown;
    }
    // Compares sprites by identity: both are default-built, so only the pointer tells active from
    // passive. False therefore means "not the active sprite", which also covers an option that was
    // never given one.
    template <class T>
    std::vector<bool> Chosen(const std::vector<Engine::Ref<T>>& options) const {
        std::vector<bool> chosen;
        for (const auto& option : options) {
            chosen.push_back(option->image->sprite() == activeSprite);
        }
        return chosen;
    }
    // Goes through the button, so the link from button to option is tested too. The base type lets
    // resolution and shadow options share it.
    static void Click(SettingsGraphicsPresetOptionUI* option) {
        option->GetComponent<UI::UIButton>()->Press();
    }
    // The cast skips spawned objects that are not buttons, and the first matching label wins. It
    // returns right after OnClick, so the loop never goes on over a list the click may have
    // changed. A label that isn't found fails the test without stopping it.
    static void PressPopupButton(const std::string& label) {
        for (const auto& spawned : UIPopup::Main()->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
                button != nullptr && button->labelText->GetTextValue() == label) {
                button->OnClick();
                return;
            }
        }
        ADD_FAILURE() << "no button " << label;
    }

    Networking::LumioManager* backend = nullptr;
    SettingsGraphicsUI* screen = nullptr;
    SettingsGraphicsCameraDistanceUI* distance = nullptr;
    SettingsGraphicsCameraOrbitSpeedUI* orbitSpeed = nullptr;
    // Member initializers run before the constructor body, so both sprites exist by the time
    // Option hands them out.
    std::shared_ptr<Engine::Sprite> activeSprite = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> passiveSprite = std::make_shared<Engine::Sprite>();
};

TEST_F(GraphicsSettingsTest, WithoutTitleGraphicsEverythingIsHiddenUntilTheyArrive) {
    screen->OnSceneStart();
    EXPECT_THAT(ResolutionsShown(), ElementsAre(false, false, false));
    EXPECT_FALSE(screen->shadowOptions[0]->gameObject()->activeSelf());
    EXPECT_FALSE(distance->gameObject()->activeSelf());
    EXPECT_FALSE(orbitSpeed->gameObject()->activeSelf());

    Arrive();
    EXPECT_THAT(ResolutionsShown(), ElementsAre(true, true, false)); // one object more than entries
    // No index has been stored, so the title's defaults decide: defaultResolutionIdx 0 marks the
    // first resolution, defaultShadowIdx 1 the second shadow preset.
    EXPECT_THAT(Chosen(screen->resolutionOptions), ElementsAre(true, false, false));
    EXPECT_THAT(Chosen(screen->shadowOptions), ElementsAre(false, true));
    EXPECT_EQ(screen->resolutionOptions[1]->labelText->DictKey(), "#res_high");
    ASSERT_TRUE(distance->gameObject()->activeSelf());
    EXPECT_EQ(distance->slider->value(), 0.25f);
    EXPECT_EQ(orbitSpeed->slider->value(), 0.75f);
}

TEST_F(GraphicsSettingsTest, AnOptionWithoutConfirmationAppliesOnTheFirstTap) {
    Arrive();
    screen->OnSceneStart();
    Click(screen->shadowOptions[1].Get());
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    // Shadow 1 is already the default, so the sprites look the same with or without the tap. The
    // stored index is the proof, and the fallback of -1 keeps a missing key from passing as 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("shad_idx", -1), 1);
    EXPECT_THAT(Chosen(screen->shadowOptions), ElementsAre(false, true));
}

TEST_F(GraphicsSettingsTest, AConfirmedOptionAsksAndCancelKeepsTheStoredIndex) {
    Arrive();
    screen->OnSceneStart();
    Click(screen->resolutionOptions[1].Get());
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_THAT(Lines(UIPopup::Main()), ElementsAre("#confirm_graphics_setting"));
    EXPECT_THAT(Buttons(UIPopup::Main()), ElementsAre("Cancel", "Confirm"));
    PressPopupButton("Cancel");
    // Checks for the key itself, since a cancelled tap must leave nothing stored, not even the
    // default index.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("res_idx"));
    EXPECT_THAT(Chosen(screen->resolutionOptions), ElementsAre(true, false, false));

    // The same option is tapped again to show that a cancelled question is asked anew and can
    // still be confirmed.
    Click(screen->resolutionOptions[1].Get());
    PressPopupButton("Confirm");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("res_idx", -1), 1);
    EXPECT_THAT(Chosen(screen->resolutionOptions), ElementsAre(false, true, false));
}

TEST_F(GraphicsSettingsTest, TheCameraSliderStoresItsValueAndShowsItRoundedToEven) {
    Arrive();
    screen->OnSceneStart();
    // 0.125 is exact in binary and lies midway between 0.12 and 0.13, so the text reveals the
    // rounding rule: to even gives 0.12, half up would give 0.13.
    distance->slider->SetValue(0.125f);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("cam_dist", -1.0f), 0.125f);
    EXPECT_EQ(distance->valueText->GetTextValue(), "0.12");
    orbitSpeed->slider->SetValue(1.0f);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("cam_orbit_spd", -1.0f), 1.0f);
}

// A team-colour option starts on for the stored choice, the default one also when nothing is stored, and
// stores its preset's path when selected.
TEST_F(GraphicsSettingsTest, TeamColourOptionsStartOnForTheStoredChoiceAndStoreTheirPreset) {
    const auto option = [](const char* path) {
        auto* object = Engine::GameObject::Create("TeamColours");
        // The object stays inactive while the toggle and preset are assigned, so activation finds
        // both fields filled.
        object->SetActive(false);
        auto* colours = object->AddComponent<SettingsGraphicsTeamColorsOptionUI>();
        colours->toggle = object->AddComponent<UI::UIToggle>();
        colours->preset = Vorn::Gameplay::TeamGraphicsPresetReference(path);
        object->SetActive(true);
        return colours;
    };
    auto* standard = option("");
    auto* contrast = option("Settings/TeamGraphics/Contrast");
    EXPECT_TRUE(standard->toggle->IsOn());
    EXPECT_FALSE(contrast->toggle->IsOn());
    contrast->toggle->Press();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("team_graphics_preset", "none"),
              "Settings/TeamGraphics/Contrast");
    // Fresh options are built after the press, so their state has to come from the stored path and
    // not from the earlier toggles.
    EXPECT_TRUE(option("Settings/TeamGraphics/Contrast")->toggle->IsOn());
    EXPECT_FALSE(option("")->toggle->IsOn());
}

// The stand-in backend's title data: every option of the screen has an entry, and each list has one that
// asks first.
TEST_F(GraphicsSettingsTest, TheShippedTitleGraphicsFillTheScreenAndAskForOneOfEach) {
    // The path is relative, so the test depends on the working directory. Checking the stream
    // first gives a plain failure where parsing an unopened file would throw.
    std::ifstream file("assets/backend/title_data.json");
    ASSERT_TRUE(file);
    const auto titleData = nlohmann::json::parse(file);
    ASSERT_TRUE(
        Networking::Title::Settings::Graphics().UpdateJsonValue(titleData.at("settings_graphics").dump()));
    const auto& graphics = Networking::Title::Settings::Graphics().Value;
    // The minimums match the fixture's three resolution and two shadow objects; further entries
    // are allowed.
    ASSERT_GE(graphics.resolutions.size(), 3u);
    ASSERT_GE(graphics.shadows.size(), 2u);
    const auto asking = [](const auto& entries) {
        return std::count_if(entries.begin(), entries.end(),
                             [](const auto& e) { return e.askForConfirmation; });
    };
    EXPECT_EQ(asking(graphics.resolutions), 1);
    EXPECT_EQ(asking(graphics.shadows), 1);
    screen->OnSceneStart();
    EXPECT_THAT(ResolutionsShown(), ElementsAre(true, true, true));
    // Nothing was tapped, so the second resolution is the data file's own default; changing it
    // there means changing this expectation.
    EXPECT_THAT(Chosen(screen->resolutionOptions), ElementsAre(false, true, false));
}

} // namespace
} // namespace Vorn::Game::Menu
