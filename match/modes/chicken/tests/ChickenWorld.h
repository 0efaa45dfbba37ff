#pragma once
// The chicken mode's test world: an authority running the chicken manager and hub, a base per side,
// chickens spawned from a template, and stand-in heroes (a render skeleton only) with their records.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/ChickenObject.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace Vorn::Gameplay::Testing {

class ChickenWorld : public ModeWorld {
protected:
    void SetUp() override {
        ModeWorld::SetUp();
        ChickenModeEvents::ClearAll();
        Listen();
        InstallNetplayHooks();
        chickenTemplate = Template<ChickenObject>("chicken");
        recordTemplate = Template<FixedBackend, PlayerData>("record");
        manager = Spawn<ChickenModeManager>(Template<ChickenModeManager, ChickenModeEvents>("chicken-mode"));
        // The base's own finish rules stay out of these tests.
        manager->MatchMaxDuration = 1e9;
        hub = manager->GetComponent<ChickenModeEvents>();
        blueBase = Base(Team::BLUE, {-10.0f, 0.0f, 0.0f});
        redBase = Base(Team::RED, {10.0f, 0.0f, 0.0f});
        Step();
    }
    void TearDown() override {
        ModeWorld::TearDown();
        ChickenModeEvents::ClearAll();
    }

    /// A base whose box spans 2 m on each axis around `centre`.
    static ChickenArenaBase* Base(std::uint32_t side, const Engine::Vector3& centre) {
        Engine::GameObject* object = Engine::GameObject::Create("base" + std::to_string(side));
        object->transform()->SetPosition(centre);
        auto* base = object->AddComponent<ChickenArenaBase>();
        base->ownerId = side;
        // Added after creation: centre the box as a designed base does at start.
        base->CenterToTransform();
        return base;
    }

    ChickenObject* Chicken(const Engine::Vector3& at, float radius = 0.5f) {
        auto* chicken = Spawn<ChickenObject>(chickenTemplate);
        chicken->radius = radius;
        chicken->transform()->SetPosition(at);
        return chicken;
    }

    struct Fighter {
        PlayerData* record;
        Character::Hero* hero;
    };
    /// A stand-in hero with its record on `team`; a networked record is spawned for the clients.
    Fighter Join(std::uint8_t controller, std::uint8_t team, bool bot = false, bool networked = false,
                 const std::function<void(Character::Hero&)>& build = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        Engine::GameObject::Create("breast_bone", pelvis->transform());
        auto* hero = object->AddComponent<Character::Hero>();
        if (build) {
            build(*hero);
        }
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        Engine::GameObject* recordObject = Engine::Instantiate(recordTemplate);
        recordObject->GetComponent<FixedBackend>()->bot = bot;
        auto* record = recordObject->GetComponent<PlayerData>();
        record->SetTeamID(team);
        if (networked) {
            server.Spawn(recordObject);
        }
        record->SetControllerID(controller);
        record->SetIsReady(true);
        return {record, hero};
    }

    Engine::GameObject* chickenTemplate = nullptr;
    Engine::GameObject* recordTemplate = nullptr;
    ChickenModeManager* manager = nullptr;
    ChickenModeEvents* hub = nullptr;
    ChickenArenaBase* blueBase = nullptr;
    ChickenArenaBase* redBase = nullptr;
};

} // namespace Vorn::Gameplay::Testing
