#pragma once
// The brawl's test world: an authority in an arena with one walkable box over a floor, the brawl manager
// and hub spawned from a template whose pickups carry a presence sphere, and stand-in heroes (a render
// skeleton only) with their records.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "hero/Hero.h"
#include "match/GameplaySettings.h"
#include "match/NetplayHooks.h"
#include "match/SceneData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {

class BrawlWorld : public ModeWorld {
protected:
    void SetUp() override {
        ModeWorld::SetUp();
        BrawlPointObject::ActivePoints.clear();
        BrawlModeEvents::OnPointActivityChanged.Clear();
        Listen();
        InstallNetplayHooks();
        sceneData = ArenaScene(Engine::Bounds({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 100.0f}),
                               {Engine::Bounds({0.0f, 1.0f, 0.0f}, {20.0f, 2.0f, 20.0f})}, true);
        gameplay = sceneData->gameplaySettings.Get();

        // Ground whose top is at y 0, wider than the walkable box.
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});

        pointTemplate = PointTemplate();
        Engine::GameObject* managerTemplate = Template<BrawlModeManager, BrawlModeEvents>("brawl");
        managerTemplate->GetComponent<BrawlModeManager>()->pointTemplate =
            pointTemplate->GetComponent<BrawlPointObject>();
        manager = Spawn<BrawlModeManager>(managerTemplate);
        // The base's own finish rules stay out of these tests.
        manager->MatchMaxDuration = 1e9;
        hub = manager->GetComponent<BrawlModeEvents>();
        Step();
    }
    void TearDown() override {
        ModeWorld::TearDown();
        BrawlPointObject::ActivePoints.clear();
    }

    /// A pickup template: the pickup with a presence sphere of radius 1, switched off as designed.
    virtual Engine::GameObject* PointTemplate() {
        Engine::GameObject* object = Template<BrawlPointObject, Hero_VolumeTrigger>("point");
        auto* volume = object->GetComponent<Hero_VolumeTrigger>();
        volume->volume.SetVolumeType(VolumeType::Sphere);
        volume->volume.sphere.radius = 1.0f;
        volume->volume.localSpace = true;
        volume->volume.sphere.origin = Engine::Vector3::zero;
        return object;
    }

    struct Fighter {
        PlayerData* record;
        Character::Hero* hero;
        Engine::Transform* pelvis;
    };
    /// A hero standing at `feet` (pelvis 0.9 above, chest 1.3 above) with its record.
    Fighter Join(std::uint8_t controller, const Engine::Vector3& feet, bool bot = false) {
        const StandIn body = StandInHero(controller, feet);
        Character::Hero* hero = body.hero;
        Engine::GameObject* object = hero->gameObject();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        Engine::GameObject* recordObject = Engine::GameObject::Create("record" + std::to_string(controller));
        recordObject->AddComponent<Netcode::NetworkIdentity>();
        recordObject->AddComponent<FixedBackend>()->bot = bot;
        auto* record = recordObject->AddComponent<PlayerData>();
        record->SetControllerID(controller);
        // The authority's hero joins the live heroes once its record is ready.
        record->SetIsReady(true);
        return {record, hero, body.pelvis};
    }
    /// Moves a hero so that its pelvis is at `point`.
    static void PelvisTo(const Fighter& fighter, const Engine::Vector3& point) {
        fighter.pelvis->SetPosition(point);
    }

    SceneData* sceneData = nullptr;
    GameplaySettings* gameplay = nullptr;
    Engine::GameObject* pointTemplate = nullptr;
    BrawlModeManager* manager = nullptr;
    BrawlModeEvents* hub = nullptr;
};

} // namespace Vorn::Gameplay::Testing
