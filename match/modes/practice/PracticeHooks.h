#pragma once
// What the practice room needs of the folders built on top of the match (football, Supers, paint
// weapons, the match HUD, the bots). Each is installed by its folder at start; an unset hook is the
// headless stand-in: no ball action, no Rage Super, a weapon left as instantiated, no HUD, no bot
// controller to switch off.

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
}

namespace Vorn::Character {
class Hero;
class RagdollAction;
class Superpower;
} // namespace Vorn::Character

namespace Vorn::Gameplay {

class PlayerData;

struct PracticeHooks {
    /// The football's DartBallAction for a hero (given by every mode's registration).
    std::function<std::unique_ptr<Character::RagdollAction>(Character::Hero&)> createDartBallAction;
    /// Whether a Super is a Rage Super or derives from one.
    std::function<bool(const Character::Superpower&)> isRage;
    /// Sets a paint-weapon copy to Active and binds it to its hero (Weapon.SetUp).
    std::function<void(Engine::GameObject& weapon, Character::Hero& hero)> setUpPaintWeapon;
    /// The object of the match HUD (GameUI), or null.
    std::function<Engine::GameObject*()> matchHud;
    /// Switches off the bot controller on a bot's record.
    std::function<void(PlayerData&)> disableBotController;

    static PracticeHooks& Get();
    static void Reset();
};

} // namespace Vorn::Gameplay
