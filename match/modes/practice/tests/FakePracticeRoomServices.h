/*
 * Lets a test script single answers of the practice room's services. Each override calls its
 * std::function if the test assigned one and otherwise falls back to null, false or no action,
 * written out here without calling the base class.
 */
#pragma once
// The practice room's services as a test sets them: each answer given is used, every other is the
// headless stand-in's. Installed by the fixture that owns it.

#include "hero/MovementModule.h"
#include "match/modes/practice/IPracticeRoomServices.h"

#include <functional>
#include <memory>

namespace Vorn::Gameplay::Testing {

class FakePracticeRoomServices : public NoPracticeRoomServices {
public:
    ~FakePracticeRoomServices() override {
        // Resets only while this object is the installed one, so the global does not keep a
        // dangling pointer and a service installed later is not removed.
        if (&IPracticeRoomServices::Get() == this) {
            IPracticeRoomServices::Reset();
        }
    }

    std::function<std::unique_ptr<Character::RagdollAction>(Character::Hero&)> createDartBallAction;
    std::function<bool(const Character::Superpower&)> isRage;
    std::function<void(Engine::GameObject&, Character::Hero&)> setUpPaintWeapon;
    std::function<Engine::GameObject*()> matchHud;
    std::function<void(PlayerData&)> disableBotController;

    std::unique_ptr<Character::RagdollAction> CreateDartBallAction(Character::Hero& hero) override {
        return createDartBallAction ? createDartBallAction(hero) : nullptr;
    }
    // Calling an empty std::function throws, so the test for one comes first.
    bool IsRage(const Character::Superpower& superpower) override { return isRage && isRage(superpower); }
    void SetUpPaintWeapon(Engine::GameObject& weapon, Character::Hero& hero) override {
        if (setUpPaintWeapon) {
            setUpPaintWeapon(weapon, hero);
        }
    }
    Engine::GameObject* MatchHud() override { return matchHud ? matchHud() : nullptr; }
    void DisableBotController(PlayerData& record) override {
        if (disableBotController) {
            disableBotController(record);
        }
    }
};

} // namespace Vorn::Gameplay::Testing
