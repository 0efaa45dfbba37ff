/*
 * Connects the events of a button or toggle on the same object to OnTriggered, and keeps the
 * player's vibration setting for the whole application. The trigger flags choose the events, which
 * Start subscribes to and OnDestroy leaves again. The setting is read from PlayerPrefs on first
 * use and held in isEnabled until shutdown.
 */
#include "ui/UIVibration.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "ui/ElementTypes.h"
#include "ui/UIButtonBase.h"
#include "ui/UIToggle.h"

namespace Vorn::UI {

namespace {
constexpr const char* kKey = "vibrations";
} // namespace

// The values are single bits, so triggers can be combined: 6 is OnClicked (2) plus OnSelected (4).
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

// Start and OnDestroy share this walk so that both visit the same events. That holds as long as
// trigger and the components on the object do not change in between.
template <class F>
void UIVibration::ForEachTriggerEvent(F&& visit) {
    const auto named = [this](VibrateTrigger flag) { return HasFlag(trigger, flag); };
    auto* button = GetComponent<UIButtonBase>();
    auto* toggle = GetComponent<UIToggle>();
    if (button != nullptr && named(VibrateTrigger::OnClicked)) {
        visit(button->onClickEvent);
    }
    if (toggle != nullptr && named(VibrateTrigger::OnSelected)) {
        visit(toggle->onSelectedEvent);
    }
    if (toggle != nullptr && named(VibrateTrigger::OnDeselected)) {
        visit(toggle->onDeselectEvent);
    }
    // The button comes first if both are present. The cast gives the two branches the common type
    // that the conditional operator needs.
    Clickable* control = button != nullptr ? static_cast<Clickable*>(button) : toggle;
    if (control != nullptr && named(VibrateTrigger::OnInteractable)) {
        visit(control->onInteractable);
    }
    if (control != nullptr && named(VibrateTrigger::OnUninteractable)) {
        visit(control->onUninteractable);
    }
}

void UIVibration::Start() {
    ForEachTriggerEvent([this](Engine::Event<>& event) {
        event.Add(Engine::Action<>::Bind<&UIVibration::OnTriggered>(this));
    });
}

void UIVibration::OnDestroy() {
    ForEachTriggerEvent([this](Engine::Event<>& event) {
        event.Remove(Engine::Action<>::Bind<&UIVibration::OnTriggered>(this));
    });
}

bool UIVibration::IsEnabled() {
    if (!isEnabled) {
        // A static initialiser runs once per process, so the shutdown handler is added once,
        // however often the cache is emptied and refilled. Emptying it makes the next IsEnabled
        // read the stored value again.
        static const bool hooked = [] {
            Engine::Application::shuttingDown() += Engine::Action<>([] { isEnabled.reset(); });
            return true;
        }();
        (void)hooked;
        // A missing key counts as 1, so vibration is on until it is switched off.
        isEnabled = Engine::PlayerPrefs::GetInt(kKey, 1) > 0;
    }
    return *isEnabled;
}

void UIVibration::SetIsEnabled(bool value) {
    // The call also fills the cache first; an unchanged value then costs no write to PlayerPrefs.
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
