#pragma once
// The weapons' test world: the Supers' world (an authority on loopback, catalog heroes with their
// Supers) with a paint-weapon template registered for spawning, controllers that journal every call
// they get, and the paint mode's way of arming a hero.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponController.h"
#include "paint/weapons/WeaponsRegistration.h"
#include "supers/tests/SuperWorld.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {

using Journal = std::vector<std::string>;

/// A controller that writes each call it gets into the test's journal.
class RecordingController : public WeaponController {
    ENGINE_TYPE("Tests.RecordingWeaponController")
public:
    int Order() const override { return order; }
    void OnReady() override { Note("ready"); }
    void OnUpdate() override {
        Note("update");
        if (throwsOnUpdate) {
            throw std::runtime_error(name + " fails");
        }
    }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnWeaponStateChange(std::uint16_t newState) override { Note("state " + std::to_string(newState)); }
    void OnWeaponDestroy() override { Note("destroy"); }

    std::string name;
    int order = 0;
    bool throwsOnUpdate = false;
    Journal* journal = nullptr;

private:
    void Note(const std::string& what) {
        if (journal != nullptr) {
            journal->push_back(name + " " + what);
        }
    }
};

/// The calls of one kind, in the order they came.
inline Journal Calls(const Journal& journal, const std::string& kind) {
    Journal picked;
    for (const std::string& line : journal) {
        if (line.size() >= kind.size() && line.compare(line.size() - kind.size(), kind.size(), kind) == 0) {
            picked.push_back(line);
        }
    }
    return picked;
}

class WeaponWorld : public Super::Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        RegisterPaintWeaponTypes();
        weaponTemplate = Template<PaintWeapon>("Tests/PaintWeapon");
        weaponTemplate->GetComponent<PaintWeapon>()->id = "pw_test";
    }
    void TearDown() override {
        Weapon::OnWeaponReady.Clear();
        SuperWorld::TearDown();
    }

    RecordingController* Controller(const std::string& name, int order, Engine::GameObject* on = nullptr) {
        auto* controller = (on != nullptr ? on : weaponTemplate)->AddComponent<RecordingController>();
        controller->name = name;
        controller->order = order;
        controller->journal = &journal;
        return controller;
    }

    /// As the paint mode arms a hero: a copy of the template under it, Active, bound, spawned.
    PaintWeapon* Arm(Character::Hero* hero) {
        Engine::GameObject* object = Engine::Instantiate(weaponTemplate, hero->transform());
        auto* weapon = object->GetComponent<PaintWeapon>();
        weapon->SetState(Weapon::Active);
        weapon->SetUp(*hero);
        server.Spawn(object);
        return weapon;
    }
    PaintWeapon* ReadyWeapon(Character::Hero* hero) {
        PaintWeapon* weapon = Arm(hero);
        EXPECT_TRUE(StepUntil([&] { return weapon->IsReady(); }, 30));
        return weapon;
    }
    Character::Hero* Dragon(std::uint8_t controller = 1) {
        return HeroAt(controller, 1, "h_dragon", {2.0f * controller, 0.0f, 0.0f});
    }
    /// Steps until `seconds` of engine time have passed since the weapon's last state change.
    void StepToSinceChange(const PaintWeapon* weapon, float seconds) {
        const float target = weapon->PrevStateChange() + seconds;
        while (Engine::Time::time() + Frame < target) {
            Step();
        }
        const float rest = target - Engine::Time::time();
        if (rest > 0.0f) {
            clock += rest;
            Engine::Application::Step(rest);
        }
    }

    Engine::GameObject* weaponTemplate = nullptr;
    Journal journal;
};

} // namespace Vorn::Gameplay::Weapons::Testing
