#pragma once
// A fresh engine and physics world with the game's types registered and the content folder as resource
// root, and bodies built from the heroes' shared skeleton and ragdoll preset.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTesting.h"
#include "hero/HeroTypes.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/RagdollMaker.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"

#include <string>

namespace Vorn::Character::Testing {

inline constexpr const char* PresetPath = "Prefabs/Characters/Presets/HeroRagdollPreset";

class RagdollWorld {
public:
    RagdollWorld() {
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        RegisterHeroTypes();
        Engine::Resources::SetRoot("assets/Resources");
    }

    HumanoidRagdollPreset* Preset() const { return Engine::Resources::Load<HumanoidRagdollPreset>(PresetPath); }

    /// The render skeleton of a hero template.
    const Engine::GameObject* Skeleton() const {
        const auto* hero = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/h_alien");
        Engine::Transform* bones = hero != nullptr ? hero->transform()->Find("bones") : nullptr;
        return bones != nullptr ? bones->gameObject() : nullptr;
    }

    /// An object with a ragdoll maker over a copy of the shared skeleton, not yet built.
    RagdollMaker* Owner(const std::string& name = "hero", const Engine::Vector3& position = Engine::Vector3::zero) {
        Engine::GameObject* owner = Engine::GameObject::Create(name);
        owner->transform()->SetPosition(position);
        if (const Engine::GameObject* bones = Skeleton()) {
            Engine::GameObject* copy = Engine::Instantiate(bones, owner->transform());
            copy->SetName("bones");
        }
        auto* maker = owner->AddComponent<RagdollMaker>();
        maker->preset = Preset();
        return maker;
    }

private:
    Engine::Testing::PhysicsScope physics_;
};

} // namespace Vorn::Character::Testing
