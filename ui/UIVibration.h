#pragma once
// Haptic feedback for the UI: the player's switch (stored under "vibrations"), preset patterns played
// through the device's haptics while it is on, and the plain device vibration regardless of it. The
// component plays its own pattern.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/storage/Haptics.h"

#include <cstdint>
#include <optional>

namespace Vorn::UI {

class UIVibration : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIVibration")
public:
    /// Flags: the control events that play the pattern.
    enum class VibrateTrigger : std::int32_t {
        None = 0,
        OnClicked = 2,
        OnSelected = 4,
        OnDeselected = 8,
        OnInteractable = 16,
        OnUninteractable = 32,
    };

    VibrateTrigger trigger = VibrateTrigger::None;
    Game::HapticPattern type = Game::HapticPattern::LightImpact;

    /// The switch, read from the store once (on when nothing is stored) and then cached.
    static bool IsEnabled();
    /// A different value is cached, stored as 1 or 0 and saved at once.
    static void SetIsEnabled(bool value);

    /// Plays the preset while the switch is on.
    static void Vibrate(Game::HapticPattern preset);
    /// Plays this component's pattern.
    void Vibrate() const { Vibrate(type); }
    /// The device's plain vibration, whatever the switch says.
    static void VibrateDevice();

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Connects Vibrate to the events the trigger names, of the button or toggle on this object.
    void Start() override;
    void OnDestroy() override;

private:
    void OnTriggered() { Vibrate(); }
    /// Calls `visit` with each connected event (the ones the trigger names and the object has).
    template <class F>
    void ForEachTriggerEvent(F&& visit);

    /// Unset until first read; unset again at every engine reset.
    static inline std::optional<bool> isEnabled;
};

const Engine::EnumTable& DescribeEnum(UIVibration::VibrateTrigger);

} // namespace Vorn::UI
