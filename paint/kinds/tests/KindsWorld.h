#pragma once
// The weapon kinds' test world: the weapons' world (a dedicated server on loopback, catalog heroes) with
// a weapon template carrying the shooting status, a muzzle and the settings providers the kinds read, the
// catalog entries the tests pick by weapon id, and probes: loose bodies standing in for a hero's body part
// or a prop, with no gravity, so an impulse shows as their velocity.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/BodyPartController.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "paint/kinds/KindsRegistration.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponTargets.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {

/// Every hit a hero's status took, as it took it.
struct DamageLog {
    std::vector<Character::DamageInfo> hits;
    void Watch(Character::Hero* hero) {
        hero->Status()->OnDamageReceived.Add(
            [this](Character::Hero*, const Character::DamageInfo& hit) { hits.push_back(hit); });
    }
};

class KindsWorld : public WeaponWorld {
protected:
    static constexpr float Attack = 2.0f;

    void SetUp() override {
        WeaponWorld::SetUp();
        RegisterPaintKindTypes();
        auto catalog = Super::Testing::GameCatalog();
        for (const auto& [id, settings] : Entries()) {
            Lumio::Shared::Models::CatalogItem entry;
            entry.id = id;
            entry.itemClass = "paint_weapon";
            entry.customData = R"({"rarity":"Common","settings":{)" + settings + "}}";
            catalog.push_back(entry);
        }
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));
        status = weaponTemplate->AddComponent<WeaponAssaultStatus>();
        aimSettings = weaponTemplate->AddComponent<PaintWeaponAimSettingsProvider>();
        bulletSettings = weaponTemplate->AddComponent<PaintWeaponBulletSettingsProvider>();
        muzzle = Muzzle("muzzle", 0, {0.0f, 1.0f, 0.5f});
    }

    /// Weapon ids and their settings documents (JSON texts inside the settings object).
    static std::vector<std::pair<std::string, std::string>> Entries() {
        return {{"pw_test", R"("assault":"{\"shootInterval\":0.05,\"inkConsumptionPerShoot\":1}")"},
                {"pw_test_even", R"("assault_projectile_damage":"{\"headshotDamageMultiplier\":25.0005}")"},
                {"pw_focus_opponents", R"("aim":"{\"focusTargets\":1,\"maxRaycastDistance\":20}")"}};
    }

    WeaponProjectileOriginProvider* Muzzle(const std::string& name, std::uint8_t index,
                                           const Engine::Vector3& local) {
        Engine::GameObject* object = Engine::GameObject::CreateTemplate(name, weaponTemplate->transform());
        object->transform()->SetLocalPosition(local);
        auto* origin = object->AddComponent<WeaponProjectileOriginProvider>();
        origin->status = status;
        origin->weaponIndex = index;
        origin->originTransform = object->transform();
        return origin;
    }

    /// A hero of a human with an attack value the tests know.
    Character::Hero* Fighter(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        Character::Hero* hero = HeroAt(controller, team, "h_dragon", feet);
        WeaponTargets::RecordOf(*hero)->AttackValue = Attack;
        return hero;
    }

    /// A loose body standing in for a body part of `hero` (or, without one, a prop), far from the floor.
    Engine::Rigidbody* Probe(Character::Hero* hero, const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create("probe");
        object->transform()->SetPosition(at);
        auto* rigid = object->AddComponent<Engine::Rigidbody>();
        rigid->SetMass(2.0f);
        rigid->SetUseGravity(false);
        rigid->SetDrag(0.0f);
        object->AddComponent<Engine::SphereCollider>();
        if (hero != nullptr) {
            auto* part = object->AddComponent<Character::BodyPartController>();
            part->hero = hero;
            part->category = PhysicsUtility::InteractableObject::Category::Body;
            part->SetOrgan(PhysicsUtility::BodyOrgan::Breast);
            part->Initialize();
        } else {
            auto* prop = object->AddComponent<PhysicsUtility::InteractableObject>();
            prop->category = PhysicsUtility::InteractableObject::Category::Prop;
            prop->Initialize();
        }
        return rigid;
    }

    /// Steps `seconds` in frames of `frame`.
    void StepFor(float seconds, float frame) {
        for (float passed = 0.0f; passed < seconds - frame * 0.5f; passed += frame) {
            clock += frame;
            Engine::Application::Step(frame);
        }
    }

    WeaponAssaultStatus* status = nullptr;
    PaintWeaponAimSettingsProvider* aimSettings = nullptr;
    PaintWeaponBulletSettingsProvider* bulletSettings = nullptr;
    WeaponProjectileOriginProvider* muzzle = nullptr;
};

} // namespace Vorn::Gameplay::Weapons::Testing
