#pragma once
// The hero sandbox with heroes placed where a test needs them (their ragdolls are built from the shared
// preset when they wake on the authority) and props to hold.

#include "HeroSandbox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPartController.h"

namespace Vorn::Character::Testing {

class BodyWorld : public HeroSandbox {
protected:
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
