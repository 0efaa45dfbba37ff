#pragma once
// The hero sandbox with heroes made from the real character template: their ragdoll is built from the
// shared preset when they wake on the authority.

#include "HeroSandbox.h"

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPartController.h"
#include "hero/HeroTypes.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"

namespace Vorn::Character::Testing {

class BodyWorld : public HeroSandbox {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        RegisterHeroTypes();
        Engine::Resources::SetRoot("assets/Resources");
        HeroSandbox::SetUp();
        auto* hero = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/h_alien");
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(Netcode::SpawnRegistry::Register("h_alien", hero));
        heroTemplate = hero;
    }

    /// A ready hero of the team standing at the position.
    Hero* HeroAt(std::uint8_t controllerId, std::uint8_t team, const Engine::Vector3& position) {
        SandboxRecord* record = SpawnRecord(controllerId, team);
        Engine::GameObject* object = Engine::Instantiate(heroTemplate, position, Engine::Quaternion::identity);
        auto* character = object->GetComponent<Networking::NetworkCharacter>();
        character->IgnoreNetworkInput = true;
        server.Spawn(object);
        character->SetControllerID(record->controllerId);
        Hero* hero = object->GetComponent<Hero>();
        for (int i = 0; i < 10 && !hero->IsReady(); ++i) {
            Frame();
        }
        EXPECT_TRUE(hero->IsReady());
        return hero;
    }

    /// A prop with a body, a box and an interactable of that priority.
    static PhysicsUtility::InteractableObject* Crate(const Engine::Vector3& position,
                                                     PhysicsUtility::InteractableObject::Priority priority) {
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::Rigidbody>();
        object->AddComponent<Engine::BoxCollider>();
        auto* interactable = object->AddComponent<PhysicsUtility::InteractableObject>();
        interactable->category = PhysicsUtility::InteractableObject::Category::Prop;
        interactable->priority = priority;
        return interactable;
    }
};

} // namespace Vorn::Character::Testing
