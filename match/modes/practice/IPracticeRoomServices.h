#pragma once
// What the practice room needs of the folders built on top of it: the football's ball action, the Supers,
// the paint weapons, the match HUD and the bots. The match's mode registration installs the room's
// services at start-up (today they hold the football's ball action; the Supers, paint weapons and HUD
// join them as those folders arrive). Without them NoPracticeRoomServices is the headless stand-in: no
// ball action, no Rage Super, a weapon left as instantiated, no HUD, no bot controller to switch off.
// The room runs its rules on the authority; main thread.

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

class IPracticeRoomServices {
public:
    virtual ~IPracticeRoomServices() = default;

    /// The football's DartBallAction for a hero; null for none. Authority, as the room spawns a hero.
    virtual std::unique_ptr<Character::RagdollAction> CreateDartBallAction(Character::Hero& hero) = 0;
    /// Whether a Super is a Rage Super or derives from one. The local player's machine, as its Super is
    /// set up (a Rage Super calls in a sparring bot).
    virtual bool IsRage(const Character::Superpower& superpower) = 0;
    /// Sets a paint-weapon copy to Active and binds it to its hero (Weapon.SetUp). Authority, as the room
    /// gives a hero the chosen weapon, before the weapon is spawned.
    virtual void SetUpPaintWeapon(Engine::GameObject& weapon, Character::Hero& hero) = 0;
    /// The object of the match HUD (GameUI), or null. The local player's machine, as it leaves the room.
    virtual Engine::GameObject* MatchHud() = 0;
    /// Switches off the bot controller on a bot's record. Authority, as the room spawns a sparring bot.
    virtual void DisableBotController(PlayerData& record) = 0;

    /// The installed services, or NoPracticeRoomServices.
    static IPracticeRoomServices& Get();
    /// Not owned; null restores NoPracticeRoomServices.
    static void Install(IPracticeRoomServices* services) { installed_ = services; }
    static bool IsInstalled() { return installed_ != nullptr; }
    /// Back to NoPracticeRoomServices (tests).
    static void Reset() { installed_ = nullptr; }

private:
    static inline IPracticeRoomServices* installed_ = nullptr;
};

/// The headless stand-in; the room's own services derive from it for what is not there yet.
class NoPracticeRoomServices : public IPracticeRoomServices {
public:
    std::unique_ptr<Character::RagdollAction> CreateDartBallAction(Character::Hero&) override;
    bool IsRage(const Character::Superpower&) override { return false; }
    void SetUpPaintWeapon(Engine::GameObject&, Character::Hero&) override {}
    Engine::GameObject* MatchHud() override { return nullptr; }
    void DisableBotController(PlayerData&) override {}
};

} // namespace Vorn::Gameplay
