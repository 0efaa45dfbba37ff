#pragma once
// The Supers' test world: an authority listening on loopback (a dedicated server until BecomeHost gives it
// its own client; MatchWorld's loopback clients a and b are for replication checks only, since a client
// in this process makes the authority act as a host), a
// floor on "Environment", the game's catalog with its Supers, the Super spawner and templates, and heroes
// of real player records placed where a test wants them. Heroes take no network input: a test presses
// their buttons itself. Run from the repository root.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "foundation/storage/LocalData.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "hero/SuperpowerMaker.h"
#include "match/MatchSpawnables.h"
#include "match/NetplayHooks.h"
#include "match/PlayerData.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "match/tests/MatchWorld.h"
#include "models/CatalogItem.h"
#include "models/GD.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/ISuperPresentation.h"
#include "supers/SuperpowerSpawner.h"
#include "supers/held/HeldRegistration.h"
#include "supers/saucer/SaucerRegistration.h"
#include "supers/spawning/SpawningRegistration.h"
#include "supers/springpunch/SpringpunchRegistration.h"
#include "supers/targeted/TargetedRegistration.h"
#include "supers/turret/TurretRegistration.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super::Testing {

/// The game's catalog as the backend serves it.
inline std::vector<Lumio::Shared::Models::CatalogItem> GameCatalog() {
    std::ifstream file("assets/backend/catalog.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Lumio::Shared::Models::CatalogItem> items;
    EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), items)) << "assets/backend/catalog.json";
    return items;
}

/// A table row's own name as its test's name.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

/// Where a Super runs and who uses it: a dedicated server or a host, a human or a bot.
struct RoleCase {
    const char* name;
    bool host;
    bool bot;
};

/// The four roles every Super is tried in.
inline const std::vector<RoleCase>& AllRoles() {
    static const std::vector<RoleCase> roles{{"DedicatedServerHero", false, false},
                                             {"DedicatedServerBot", false, true},
                                             {"HostHero", true, false},
                                             {"HostBot", true, true}};
    return roles;
}

class SuperWorld : public Gameplay::Testing::MatchWorld {
protected:
    static constexpr float PhysicsStep = 0.02f;

    void SetUp() override {
        MatchWorld::SetUp();
        Gameplay::Testing::RegisterModeTestTypes();
        RegisterTargetedSuperTypes();
        RegisterSpawningSuperTypes();
        RegisterTurretSuperTypes();
        RegisterHeldSuperTypes();
        RegisterSaucerSuperTypes();
        RegisterSpringpunchSuperTypes();
        InstallNetplayHooks();
        RegisterMatchSpawnables();
        InstallSuperpowerSpawner();
        RegisterSuperSpawnables();
        Engine::Time::SetFixedDeltaTime(PhysicsStep);
        Engine::Physics::SetGravity({0.0f, -21.0f, 0.0f});
        Lumio::Shared::Models::SharedCatalog::Reset();
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(GameCatalog()));

        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({80.0f, 1.0f, 80.0f});

        recordTemplate = Template<Gameplay::Testing::FixedBackend, PlayerData>("record");
        Listen();
    }
    void TearDown() override {
        Engine::Debug::Guarded([&] { hostClient.Disconnect(); });
        Networking::NetworkPlayer::SetLocal(nullptr);
        MatchWorld::TearDown();
        Character::SuperpowerMaker::spawner = {};
        Character::Superpower::OnInitialized.Clear();
        ISuperPresentation::Reset();
        Lumio::Shared::Models::SharedCatalog::Reset();
        Lumio::Shared::Models::GD::IDs::ResetCatalogValues();
        Game::LocalData::SetPlayerID(std::nullopt);
        Game::LocalData::ResetCache();
    }

    /// Makes this authority a host: its own client shares the server's objects and takes its client calls.
    /// A host's heroes dress only once its own player has a ready record, so it gets one (with no hero).
    void BecomeHost() {
        ASSERT_TRUE(hostClient.ConnectHost(server));
        PlayerData* own = Player(HostController, 0, "h_alien");
        Engine::GameObject* object = Engine::GameObject::Create("host player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID(own->PlayerID());
        Networking::NetworkPlayer::SetLocal(player);
    }
    /// The controller id of the host's own player.
    static constexpr std::uint8_t HostController = 200;

    /// A spawned, ready record of a human owning `heroId` at `level`.
    PlayerData* Player(std::uint8_t controller, std::uint8_t team, const std::string& heroId, int level = 0) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        object->GetComponent<Gameplay::Testing::FixedBackend>()->heroes = {
            Gameplay::Testing::OwnedHero(heroId, level, 0)};
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId(heroId);
        record->SetControllerID(controller);
        record->SetTeamID(team);
        record->SetPlayerID("p" + std::to_string(controller));
        EXPECT_TRUE(StepUntil([&] { return record->IsReady(); }, 50)) << "record " << int(controller);
        return record;
    }

    /// The record's hero standing at `feet`, stepped until it (and its Super, when it gets one) is ready.
    Character::Hero* HeroAt(PlayerData* record, const Engine::Vector3& feet) {
        const auto* original =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/" + record->HeroId());
        EXPECT_NE(original, nullptr) << record->HeroId();
        if (original == nullptr) {
            return nullptr;
        }
        Engine::GameObject* object = Engine::Instantiate(original, feet, Engine::Quaternion::identity);
        auto* character = object->GetComponent<Networking::NetworkCharacter>();
        character->IgnoreNetworkInput = true;
        server.Spawn(object);
        character->SetControllerID(record->ControllerID());
        auto* hero = object->GetComponent<Character::Hero>();
        EXPECT_TRUE(StepUntil(
            [&] {
                const Character::Superpower* super = SuperOf(hero);
                return hero->IsReady() &&
                       (super == nullptr ? !hero->SpawnSuperpower || Settled(hero) : super->IsReady());
            },
            60))
            << record->HeroId();
        return hero;
    }

    /// A human of `heroId` on the team, standing at `feet`.
    Character::Hero* HeroAt(std::uint8_t controller, std::uint8_t team, const std::string& heroId,
                            const Engine::Vector3& feet, int level = 0) {
        return HeroAt(Player(controller, team, heroId, level), feet);
    }

    static Character::Superpower* SuperOf(const Character::Hero* hero) {
        const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
        return status != nullptr ? status->superpower.Get() : nullptr;
    }
    /// The hero's Super object, ready or not (the status learns of it only at the end of its start-up).
    static Character::Superpower* SuperObjectOf(const Character::Hero* hero) {
        if (hero == nullptr) {
            return nullptr;
        }
        auto supers = hero->gameObject()->GetComponentsInChildren<Character::Superpower>(true);
        return supers.empty() ? nullptr : supers.front();
    }
    static float Energy(const Character::Hero* hero) { return hero->Status()->Energy(); }
    /// Gives the hero energy (on the authority).
    static void Charge(Character::Hero* hero, float energy = 100.0f) { hero->Status()->SetEnergy(energy); }
    /// Presses the hero's Super button for one frame. The hero refreshes its buttons before its Super
    /// reads them, so the press outlasts the next frame's refresh and is released by the one after.
    void PressSuper(Character::Hero* hero) {
        hero->Input().Super.Press(Frame * 1.5f);
        Step();
    }

private:
    /// A hero without a Super object a frame after it became ready has none to wait for.
    bool Settled(const Character::Hero* hero) {
        if (SuperObjectOf(hero) != nullptr) {
            return false;
        }
        return ++settleFrames_ > 2;
    }
    int settleFrames_ = 0;

protected:
    Engine::GameObject* recordTemplate = nullptr;
    Netcode::NetworkClient hostClient;
};

} // namespace Vorn::Gameplay::Super::Testing
