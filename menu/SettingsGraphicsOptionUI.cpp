/*
 * Drives the graphics screen's preset buttons and camera sliders. A preset button finds its place
 * among its siblings at initialisation and uses that number both to pick its title entry and as
 * the value stored on the device. A click stores the number, directly or after a confirmation, and
 * then redraws all siblings from the stored choice. The base classes hold this flow, while the
 * derived ones supply the title list, the stored setting and the owner's array. The sliders use
 * the title settings only to decide whether to show.
 */
#include "menu/SettingsGraphicsOptionUI.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "foundation/storage/GraphicsSettings.h"
#include "foundation/tools/FloatText.h"
#include "menu/SettingsGraphicsUI.h"
#include "online/containers/Title.h"
#include "ui/UIButtonBase.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

// Null while the title settings still have their default value. The pointer leads into the shared
// setting, so callers use it at once and do not keep it.
const Lumio::Shared::Models::GraphicsSettings* TitleGraphics() {
    const auto& graphics = Networking::Title::Settings::Graphics();
    return graphics.HasNonDefaultValue() ? &graphics.Value : nullptr;
}

// Collects the options that still exist, in array order. Empty references are skipped and later
// ones move up: in {A, empty, C}, C takes position 1.
template <class Option>
std::vector<SettingsGraphicsPresetOptionUI*> Live(const std::vector<Engine::Ref<Option>>& options) {
    std::vector<SettingsGraphicsPresetOptionUI*> live;
    for (const auto& option : options) {
        if (Option* found = option.Get()) {
            live.push_back(found);
        }
    }
    return live;
}

} // namespace

const Engine::FieldTable& SettingsGraphicsPresetOptionUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("image", &SettingsGraphicsPresetOptionUI::image)
                                  .Field("labelText", &SettingsGraphicsPresetOptionUI::labelText);
    return table;
}

// Takes over the visible setup only; the module base is not assigned. The copied index is
// provisional, since OnInitialize works it out again.
void SettingsGraphicsPresetOptionUI::CopyFrom(const SettingsGraphicsPresetOptionUI& other) {
    active = other.active;
    passive = other.passive;
    image = other.image;
    labelText = other.labelText;
    index = other.index;
}

void SettingsGraphicsPresetOptionUI::OnInitialize() {
    // Siblings() uses Manager() without a test, so the owner is checked first.
    const auto siblings = Manager() != nullptr ? Siblings() : std::vector<SettingsGraphicsPresetOptionUI*>{};
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    // An option outside the owner's array gets -1, which Refresh hides and OnClick ignores.
    index = it == siblings.end() ? -1 : static_cast<std::int32_t>(it - siblings.begin());
    if (auto* button = GetComponent<UI::UIButtonBase>()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&SettingsGraphicsPresetOptionUI::OnClick>(this));
    }
}

void SettingsGraphicsPresetOptionUI::Refresh() {
    const auto entries = Entries();
    // Buttons beyond the title's list disappear: with three entries, indexes 0 to 2 show and index
    // 3 is hidden. No settings means no entries, so every button is hidden.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed because an earlier Refresh may have hidden the button before the settings arrived.
    gameObject()->SetActive(true);
    if (Engine::UI::Image* target = image.Get()) {
        // The choice is read from the device settings each time, so no button keeps a selected
        // flag that could go stale.
        target->SetSprite(Chosen() == index ? active : passive);
    }
    if (UI::LocalizedText* label = labelText.Get()) {
        // The entry's name serves as a localisation key.
        label->SetKey(entries[static_cast<std::size_t>(index)].name);
    }
}

void SettingsGraphicsPresetOptionUI::OnClick() {
    // Read again on the click, as the title's list may have changed since the last Refresh.
    const auto entries = Entries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return;
    }
    if (!entries[static_cast<std::size_t>(index)].askForConfirmation) {
        Apply();
        return;
    }
    // Nothing is stored until Confirm calls Apply; Cancel has no action, and without a Main popup
    // the click changes nothing.
    if (UI::UIPopup* popup = UI::UIPopup::Main()) {
        popup->Clear()
            .AddText("#confirm_graphics_setting")
            .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
            .AddButton(UI::LoKeys::Confirm,
                       Engine::Action<>::Bind<&SettingsGraphicsPresetOptionUI::Apply>(this),
                       UI::ButtonStyle::Green, true)
            .AddCloseButtons({})
            .Open();
    }
}

void SettingsGraphicsPresetOptionUI::Apply() {
    // Must come before the redraw, because each Refresh reads the stored choice to pick its
    // sprite.
    Choose(index);
    if (Manager() == nullptr) {
        Refresh();
        return;
    }
    // Redraws the whole group, so the button chosen before falls back to its passive sprite.
    for (SettingsGraphicsPresetOptionUI* option : Siblings()) {
        option->Refresh();
    }
}

SettingsGraphicsResolutionOptionUI&
SettingsGraphicsResolutionOptionUI::operator=(const SettingsGraphicsResolutionOptionUI& other) {
    CopyFrom(other);
    return *this;
}

std::vector<SettingsGraphicsPresetOptionUI::Entry> SettingsGraphicsResolutionOptionUI::Entries() const {
    std::vector<Entry> entries;
    if (const auto* title = TitleGraphics()) {
        // Keeps the title's order, since the position in this list is what gets stored as the
        // resolution index.
        for (const auto& resolution : title->resolutions) {
            entries.push_back({resolution.name, resolution.askForConfirmation});
        }
    }
    return entries;
}

std::int32_t SettingsGraphicsResolutionOptionUI::Chosen() const {
    return GraphicsSettings::ResolutionIdx();
}

void SettingsGraphicsResolutionOptionUI::Choose(std::int32_t value) const {
    GraphicsSettings::SetResolutionIdx(value);
}

std::vector<SettingsGraphicsPresetOptionUI*> SettingsGraphicsResolutionOptionUI::Siblings() const {
    // Requires an owner; OnInitialize and Apply test Manager() before they call this.
    return Live(Manager()->resolutionOptions);
}

SettingsGraphicsShadowOptionUI&
SettingsGraphicsShadowOptionUI::operator=(const SettingsGraphicsShadowOptionUI& other) {
    CopyFrom(other);
    return *this;
}

std::vector<SettingsGraphicsPresetOptionUI::Entry> SettingsGraphicsShadowOptionUI::Entries() const {
    std::vector<Entry> entries;
    if (const auto* title = TitleGraphics()) {
        // As with resolutions, the order gives the stored index, here the separate shadow one.
        for (const auto& shadow : title->shadows) {
            entries.push_back({shadow.name, shadow.askForConfirmation});
        }
    }
    return entries;
}

std::int32_t SettingsGraphicsShadowOptionUI::Chosen() const {
    return GraphicsSettings::ShadowIdx();
}

void SettingsGraphicsShadowOptionUI::Choose(std::int32_t value) const {
    GraphicsSettings::SetShadowIdx(value);
}

std::vector<SettingsGraphicsPresetOptionUI*> SettingsGraphicsShadowOptionUI::Siblings() const {
    return Live(Manager()->shadowOptions);
}

const Engine::FieldTable& SettingsGraphicsSliderOptionUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("slider", &SettingsGraphicsSliderOptionUI::slider)
                                  .Field("valueText", &SettingsGraphicsSliderOptionUI::valueText);
    return table;
}

void SettingsGraphicsSliderOptionUI::CopyFrom(const SettingsGraphicsSliderOptionUI& other) {
    slider = other.slider;
    valueText = other.valueText;
}

void SettingsGraphicsSliderOptionUI::OnInitialize() {
    if (Engine::UI::Slider* target = slider.Get()) {
        target->onValueChanged().Add(
            Engine::Action<float>::Bind<&SettingsGraphicsSliderOptionUI::OnValueChanged>(this));
    }
}

void SettingsGraphicsSliderOptionUI::Refresh() {
    // Only the presence of the title settings matters here; the slider's value comes from the
    // device.
    if (TitleGraphics() == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (Engine::UI::Slider* target = slider.Get()) {
        // The range is set before the value, so the stored value is applied against 0 to 1 and not
        // an earlier range.
        target->SetMinValue(0.0f);
        target->SetMaxValue(1.0f);
        target->SetValue(Current());
    }
}

void SettingsGraphicsSliderOptionUI::OnValueChanged(float value) {
    // Stores the value unrounded; the rounding below affects the label only.
    Store(value);
    if (UI::LocalizedText* text = valueText.Get()) {
        // Rounds to two decimals by way of hundredths: 0.456 becomes 45.6, then 46, and shows as
        // 0.46.
        text->SetTextValue(SharedUtility::Tools::FloatToText(Engine::Mathf::Round(value * 100.0f) / 100.0f));
    }
}

SettingsGraphicsCameraDistanceUI&
SettingsGraphicsCameraDistanceUI::operator=(const SettingsGraphicsCameraDistanceUI& other) {
    CopyFrom(other);
    return *this;
}

float SettingsGraphicsCameraDistanceUI::Current() const {
    return GraphicsSettings::CameraDistance();
}

void SettingsGraphicsCameraDistanceUI::Store(float value) const {
    GraphicsSettings::SetCameraDistance(value);
}

SettingsGraphicsCameraOrbitSpeedUI&
SettingsGraphicsCameraOrbitSpeedUI::operator=(const SettingsGraphicsCameraOrbitSpeedUI& other) {
    CopyFrom(other);
    return *this;
}

float SettingsGraphicsCameraOrbitSpeedUI::Current() const {
    return GraphicsSettings::CameraOrbitSpeed();
}

// Called for each value the slider reports, so one drag can store many times.
void SettingsGraphicsCameraOrbitSpeedUI::Store(float value) const {
    GraphicsSettings::SetCameraOrbitSpeed(value);
}

} // namespace Vorn::Game::Menu
