#include "ui/UIVibration.h"

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vorn::UI {

namespace {
constexpr const char* kKey = "vibrations";
} // namespace

const Engine::EnumTable& DescribeEnum(UIVibration::VibrateTrigger) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"OnClicked", 2},
                                          {"OnSelected", 4},
                                          {"OnDeselected", 8},
                                          {"OnInteractable", 16},
                                          {"OnUninteractable", 32}},
                                         true};
    return table;
}

const Engine::FieldTable& UIVibration::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("trigger", &UIVibration::trigger).Field("type", &UIVibration::type);
    return table;
}

bool UIVibration::IsEnabled() {
    if (!isEnabled) {
        static const bool hooked = [] {
            Engine::Application::shuttingDown() += Engine::Action<>([] { isEnabled.reset(); });
            return true;
        }();
        (void)hooked;
        isEnabled = Engine::PlayerPrefs::GetInt(kKey, 1) > 0;
    }
    return *isEnabled;
}

void UIVibration::SetIsEnabled(bool value) {
    if (IsEnabled() == value) {
        return;
    }
    isEnabled = value;
    Engine::PlayerPrefs::SetInt(kKey, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void UIVibration::Vibrate(Game::HapticPattern preset) {
    if (IsEnabled()) {
        Game::Haptics::Current().PlayPreset(preset);
    }
}

void UIVibration::VibrateDevice() {
    Game::Haptics::Current().Vibrate();
}

} // namespace Vorn::UI
