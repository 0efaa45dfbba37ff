/*
 * Ties a child slider to one stored sound level, converting between the slider's 0..1 and
 * decibels. Scene start loads the level into the slider and then runs OnValueChanged by hand, the
 * same path a drag takes, so storing and the choice of icon live in one place. Scene teardown
 * stops following the slider.
 */
#include "menu/SoundSliderUI.h"

#include "engine/assets/SpriteValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/storage/SoundSettings.h"
#include "foundation/tools/ToolsConvert.h"
#include "menu/SettingsManager.h"

#include <algorithm>

namespace Vorn::Game::Menu {

SoundSliderUI& SoundSliderUI::operator=(const SoundSliderUI& other) {
    exposedParam = other.exposedParam;
    icon = other.icon;
    enabledIcon = other.enabledIcon;
    disabledIcon = other.disabledIcon;
    return *this;
}

const Engine::FieldTable& SoundSliderUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("exposedParam", &SoundSliderUI::exposedParam)
                                  .Field("icon", &SoundSliderUI::icon)
                                  .Field("enabledIcon", &SoundSliderUI::enabledIcon)
                                  .Field("disabledIcon", &SoundSliderUI::disabledIcon);
    return table;
}

void SoundSliderUI::OnSceneStart() {
    slider = GetComponentInChildren<Engine::UI::Slider>(true);
    Engine::UI::Slider* found = slider.Get();
    if (found == nullptr) {
        return;
    }
    // The range is set before the listener is added, so a value shifted by the new limits cannot
    // overwrite the stored level.
    found->SetMinValue(0.0f);
    found->SetMaxValue(1.0f);
    found->onValueChanged().Add(Engine::Action<float>::Bind<&SoundSliderUI::OnValueChanged>(this));
    // Set without notifying, because OnValueChanged is called directly below and would otherwise
    // run twice.
    found->SetValueWithoutNotify(SharedUtility::Convert::DecibelToPercentage(
        SettingsManager::Sound().LoadFromDisk(exposedParam, 0.0f)));
    OnValueChanged(found->value());
}

void SoundSliderUI::OnSceneDestroy() {
    if (Engine::UI::Slider* found = slider.Get()) {
        // Removal uses a newly bound action, so it relies on actions matching by method and
        // object.
        found->onValueChanged().Remove(Engine::Action<float>::Bind<&SoundSliderUI::OnValueChanged>(this));
    }
}

void SoundSliderUI::OnValueChanged(float value) {
    // The logarithm of 0 is not finite, so 0 is raised to 1e-8, which gives 10 · -8 = -80 dB, the
    // level a switch writes for Off.
    value = std::max(value, Floor);
    SettingsManager::Sound().SetFloat(exposedParam, SharedUtility::Convert::PercentageToDecibel(value), true);
    if (Engine::UI::Image* image = icon.Get()) {
        // Compares the slider value, not decibels: 1e-4 is -40 dB, so the muted icon appears while
        // the stored level is still above the floor.
        image->SetSprite(value < MutedBelow ? disabledIcon : enabledIcon);
    }
}

} // namespace Vorn::Game::Menu
