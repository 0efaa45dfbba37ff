#pragma once
// Crown tests: an authority with an arena whose walkable box covers a 20 m floor and a pit beside it,
// player records spawned on the network, heroes built in code (a head part that touches crowns, a render
// skeleton with a head bone) and crowns spawned where the test puts them.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/BodyPartController.h"
#include "hero/CrownWearers.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/SceneData.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownModeManager.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/crown/CrownTypes.h"
#include "match/modes/crown/NetworkCrownSpawner.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {

class CrownWorld : public MatchWorld {
protected:
    /// The floor covers x in [-10, 10] and z in [-11, 11] with its top at y 0; the walkable box (y -1 to 5)
    /// reaches to x 20, where there is no floor (the pit).
    static constexpr float PitX = 15.0f;
    static constexpr std::int32_t HeroLayer = 8;

    void SetUp() override {
        MatchWorld::SetUp();
        ResetModeStatics();
        Character::CrownWearers::Reset();
        CrownModeEvents::OnCrownOwnerChanged.Clear();
        Listen();
        InstallNetplayHooks();
        InstallCrownWearers();
        sceneData = ArenaScene(Engine::Bounds({5.0f, 0.0f, 0.0f}, {40.0f, 40.0f, 40.0f}),
                               {Engine::Bounds({5.0f, 2.0f, 0.0f}, {30.0f, 6.0f, 20.0f})}, false);

        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 22.0f});

        recordTemplate = Template<FixedBackend, PlayerData>("record");
        crownTemplate = Template<Engine::SphereCollider, CrownObject>("crown");
        crownTemplate->GetComponent<CrownObject>()->walkableLayers = 1; // the default layer
    }
    void TearDown() override {
        Character::CrownWearers::Reset();
        CrownModeEvents::OnCrownOwnerChanged.Clear();
        MatchWorld::TearDown();
        ResetModeStatics();
    }

    /// A spawned ready record with a controller id, human or bot (the hero waits for a ready record).
    PlayerData* Player(std::uint8_t controller, bool bot = false) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        auto* backend = object->GetComponent<FixedBackend>();
        backend->heroes = {OwnedHero("h_a", 1, 10)};
        backend->bot = bot;
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_a");
        record->SetControllerID(controller);
        record->SetTeamID(controller);
        record->SetPlayerID("p" + std::to_string(controller));
        record->SetIsConnected(true);
        return record;
    }

    struct Body {
        Character::Hero* hero;
        Networking::NetworkCharacter* character;
        PlayerData* record;
        Engine::Transform* head;     // the part that touches crowns
        Engine::Transform* headBone; // the render skeleton's head
    };
    /// A hero standing at x, z with its head part at 1.6 m; its record is spawned and ready.
    Body Hero(std::uint8_t controller, float x, float z = 0.0f, bool bot = false) {
        PlayerData* record = Player(controller, bot);
        Engine::GameObject* object = Engine::GameObject::Create("hero " + std::to_string(controller));
        object->transform()->SetPosition({x, 0.0f, z});
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        // The match keeps a hero whose breast is inside the arena.
        Engine::GameObject* breast = Engine::GameObject::Create("breast_bone", bones->transform());
        breast->transform()->SetPosition({x, 1.3f, z});
        Engine::GameObject* bone = Engine::GameObject::Create("head_bone", bones->transform());
        bone->transform()->SetPosition({x, 1.7f, z});
        auto* hero = object->AddComponent<Character::Hero>();
        auto* character = object->AddComponent<Networking::NetworkCharacter>();
        character->SetControllerID(controller);
        Engine::GameObject* head = Engine::GameObject::Create("head_physics", object->transform());
        head->transform()->SetPosition({x, 1.6f, z});
        head->SetLayer(HeroLayer); // not ground a crown rests on
        head->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto* body = head->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        head->AddComponent<Character::BodyPartController>()->hero = hero;
        return {hero, character, record, head->transform(), bone->transform()};
    }

    /// A crown spawned at a place; it settles at its first frame.
    CrownObject* Crown(const Engine::Vector3& at, float multiplier = 1.0f) {
        Engine::GameObject* object = Engine::Instantiate(crownTemplate);
        object->transform()->SetPosition(at);
        auto* crown = object->GetComponent<CrownObject>();
        crown->scorePointMultiplier = multiplier;
        server.Spawn(object);
        return crown;
    }

    /// Moves a hero (its head part and render head) so its head is at the point.
    static void MoveHead(const Body& body, const Engine::Vector3& to) {
        body.head->SetPosition(to);
        body.headBone->SetPosition(to + Engine::Vector3{0.0f, 0.1f, 0.0f});
    }

    static bool Logged(const Engine::Testing::LogCapture& log, const std::string& part) {
        for (const std::string& line : log.Lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    SceneData* sceneData = nullptr;
    Engine::GameObject* recordTemplate = nullptr;
    Engine::GameObject* crownTemplate = nullptr;
};

} // namespace Vorn::Gameplay::Testing
