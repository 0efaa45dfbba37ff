#pragma once
// The HUD's touch controls: which of them show for the local hero's Super, paint weapon and the football
// situation, the grab dropped by a punch, and the Super button's polling. The HUD root sets it up after
// its other modules (OnInitialize) and disposes it with itself (OnDispose); the container shows and
// hides the element holding the controls, and lets go of every input through ReleaseAll. Client only.
// Main thread.

#include "engine/core/Ref.h"
#include "presentation/hud/UIModule.h"

#include <cstdint>

namespace Engine {
class ButtonFill;
class Joystick;
class TouchButton;
} // namespace Engine

namespace Vorn::Character {
class Superpower;
}

namespace Vorn::Gameplay {
class PlayerData;
enum class GameplayMode : std::uint8_t;
namespace Weapons {
class Weapon;
}
} // namespace Vorn::Gameplay

namespace Vorn::UI {
class UIElementBase;
}

namespace Vorn::Gameplay::Hud {

class DigitalSuperpowerButton;
class GameUI;
class UIPaintWeaponState;

class UIInputController : public UIModule<GameUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.UIInputController")
public:
    UIInputController() = default;
    UIInputController& operator=(const UIInputController& other);
    static const Engine::FieldTable& DesignerFields();

    /// The element holding the controls; found among the parents when not set.
    Engine::Ref<Vorn::UI::UIElementBase> uiElement;
    Engine::Ref<Engine::TouchButton> lift;
    Engine::Ref<Engine::TouchButton> jump;
    Engine::Ref<Engine::TouchButton> hit;
    Engine::Ref<Engine::TouchButton> dive;
    Engine::Ref<Engine::Joystick> aimJoystick;
    Engine::Ref<DigitalSuperpowerButton> superButton;
    Engine::Ref<Engine::ButtonFill> hitPower;
    Engine::Ref<UIPaintWeaponState> paintWeaponStateButton;

    Character::Superpower* Superpower() const;
    void SetSuperpower(Character::Superpower* super);
    Weapons::Weapon* Weapon() const;
    void SetWeapon(Weapons::Weapon* weapon);

    /// Unbinds what set-up bound.
    void OnDispose(GameUI& manager) override;
    void RefreshUI();
    /// Lets go of every button, the Super's lock included, and recentres the aim stick.
    void ReleaseAll();

    void OnGameplayModeChanged(GameplayMode mode);
    void OnSuperpowerInitialized(Character::Superpower* sup);
    void OnWeaponReady(Weapons::Weapon* weapon);
    void OnWeaponDestroyed(Weapons::Weapon* weapon);
    void OnBallOwnerChanged(PlayerData* old, PlayerData* player);

protected:
    /// Binds the handlers (once).
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unbind();

    Engine::Ref<Character::Superpower> superpower_;
    Engine::Ref<Weapons::Weapon> weapon_;
    bool initialized_ = false;
};

} // namespace Vorn::Gameplay::Hud
