// The paint arena and a whole local paint match on it: every grid of the arena loads with its points in
// the arena, the deck is on the bots' mesh, every hero holds its weapon Active and full of ink on the
// authority and on a loopback client's copy, and the paint laid for one player becomes that player's
// score.

#include "BotMatchRun.h"
#include "SuperBotMatch.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "match/GameplaySettings.h"
#include "match/MatchSpawnables.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkManager.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/NetworkTransform.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/PaintTag.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/weapons/PaintWeapon.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Painting::PaintGrid;
using Weapons::PaintWeapon;

constexpr const char* Arena = "PaintPark";

class PaintArenaTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::RegisterModeTestTypes(); }
    Engine::Testing::EngineScope engine;
};

TEST_F(PaintArenaTest, EveryGridLoadsWithItsPointsInsideTheArenaOnBothLevels) {
    Engine::SceneFiles::AddScene(Arena, std::string("assets/Scenes/") + Arena + ".json");
    Engine::SceneManager::LoadScene(Arena);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), Arena);
    const std::vector<PaintGrid*> grids = Engine::FindObjectsOfType<PaintGrid>();
    ASSERT_GE(grids.size(), 2u);
    // A client's grids load on a worker.
    for (int i = 0; i < 200; ++i) {
        bool all = true;
        for (const PaintGrid* grid : grids) {
            all = all && grid->IsLoaded();
        }
        if (all) {
            break;
        }
        Engine::Application::Step(0.02f);
    }
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    ASSERT_NE(settings, nullptr);
    const SceneSettings* scene = settings->GetScene(Arena);
    ASSERT_NE(scene, nullptr);

    std::set<std::uint32_t> ids;
    bool floor = false;
    bool deck = false;
    for (const PaintGrid* grid : grids) {
        SCOPED_TRACE(grid->gameObject()->name());
        ids.insert(grid->gridId);
        ASSERT_TRUE(grid->IsLoaded());
        ASSERT_GT(grid->Data.points.size(), 1000u);
        EXPECT_EQ(grid->Data.normals.size(), grid->Data.points.size());
        EXPECT_FALSE(grid->Data.tags.at(Painting::PaintTag::NoSwim).empty());
        EXPECT_FALSE(grid->Data.tags.at(Painting::PaintTag::NoJump).empty());
        int outside = 0;
        for (std::size_t i = 0; i < grid->Data.points.size(); ++i) {
            const Engine::Vector3 point = grid->GridToWorldPosition(static_cast<std::int32_t>(i));
            bool inBounds = false;
            for (const Engine::Bounds& bounds : scene->bounds) {
                inBounds = inBounds || bounds.Contains(point);
            }
            outside += inBounds ? 0 : 1;
            floor = floor || std::abs(point.y) < 0.05f;
            deck = deck || std::abs(point.y - 2.0f) < 0.05f;
            EXPECT_GT(grid->Data.normals[i].y, 0.7f) << "no face steeper than 45 degrees";
        }
        EXPECT_EQ(outside, 0);
    }
    EXPECT_EQ(ids.size(), grids.size()) << "grid ids are distinct";
    EXPECT_TRUE(floor);
    EXPECT_TRUE(deck);

    // The deck is the arena's high ground: bots must be able to walk up.
    Engine::Application::Step(0.02f);
    ASSERT_TRUE(Engine::NavMesh::HasMesh());
    for (const auto* spawn : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
        Engine::NavMeshPath path;
        EXPECT_TRUE(Engine::NavMesh::CalculatePath(spawn->transform()->position(), {0, 2, 0},
                                                   Engine::NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
    }
}

class PaintMatchTest : public ::testing::Test {
protected:
    static Testing::BotMatchPlan Plan() {
        Testing::BotMatchPlan plan;
        plan.arena = Arena;
        plan.scenePath = std::string("assets/Scenes/") + Arena + ".json";
        plan.mode = "paint";
        plan.gameplayMode = GameplayMode::Paint;
        plan.seed = 5;
        plan.seconds = 20.0;
        return plan;
    }
    static std::vector<PaintWeapon*> Weapons() {
        std::vector<PaintWeapon*> weapons;
        for (PlayerData* record : PlayerData::Created) {
            Networking::NetworkCharacter* character = record->Character();
            weapons.push_back(character != nullptr ? character->GetComponentInChildren<PaintWeapon>()
                                                   : nullptr);
        }
        return weapons;
    }

    Engine::Testing::EngineScope engine;
};

TEST_F(PaintMatchTest, EveryHeroHoldsItsWeaponEverywhereAndPaintLaidForAPlayerBecomesItsScore) {
    // As the match programs wire them: every hero has its Super (a weapon waits for it), and the networked
    // objects' templates are registered so that a joining machine can make its copies.
    Testing::BotMatchRun run(Plan());
    const Testing::SupersScope supers;
    RegisterMatchSpawnables();
    Painting::RegisterPaintModeSpawnables();
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(PlayerData::Created.size(), 6u);
    ASSERT_TRUE(Painting::PaintGridManager::Inst() != nullptr);

    // The authority's weapons, ready.
    for (int i = 0; i < 200; ++i) {
        bool ready = true;
        for (const PaintWeapon* weapon : Weapons()) {
            ready = ready && weapon != nullptr && weapon->IsReady();
        }
        if (ready) {
            break;
        }
        run.Step();
    }
    std::vector<std::uint32_t> netIds;
    std::map<std::uint32_t, std::uint32_t> heroNetIds;
    std::map<std::uint32_t, const PaintWeapon*> originals;
    for (const PaintWeapon* weapon : Weapons()) {
        ASSERT_NE(weapon, nullptr);
        SCOPED_TRACE(weapon->id);
        EXPECT_TRUE(weapon->IsReady());
        ASSERT_NE(weapon->Hero(), nullptr);
        EXPECT_TRUE(weapon->transform()->IsChildOf(weapon->Hero()->transform()));
        EXPECT_EQ(weapon->State(), PaintWeapon::Active);
        EXPECT_FLOAT_EQ(weapon->Ink(), 100.0f);
        netIds.push_back(weapon->netId());
        heroNetIds[weapon->netId()] = weapon->CharacterNetId();
        originals[weapon->netId()] = weapon;
    }

    // A second machine joining over loopback gets copies of them, in the same state. It is a bare client in
    // the authority's process: its copies must not take the server beside it for their own.
    Netcode::NetworkServer* server = Netcode::NetworkManager::singleton()->server();
    ASSERT_NE(server, nullptr);
    Netcode::NetworkClient remote;
    Networking::NetworkTransform::RegisterHandlers(&remote);
    ASSERT_TRUE(remote.Connect("127.0.0.1", server->Port()));
    const auto copyOf = [&remote](std::uint32_t netId) -> PaintWeapon* {
        Netcode::NetworkIdentity* identity = remote.FindSpawned(netId);
        return identity != nullptr ? identity->GetComponent<PaintWeapon>() : nullptr;
    };
    for (int i = 0; i < 500; ++i) {
        bool all = true;
        for (std::uint32_t netId : netIds) {
            all = all && copyOf(netId) != nullptr;
        }
        if (all) {
            break;
        }
        run.Step();
    }
    for (std::uint32_t netId : netIds) {
        SCOPED_TRACE(netId);
        const PaintWeapon* copy = copyOf(netId);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->isServer());
        EXPECT_EQ(copy->CharacterNetId(), heroNetIds[netId]) << "held by the same hero";
        EXPECT_EQ(copy->State(), PaintWeapon::Active);
        if (copy->id == "pw_roller") {
            EXPECT_NEAR(copy->Ink(), originals[netId]->Ink(), 2.0f)
                << "the roller's tank as the authority has it";
        } else {
            EXPECT_FLOAT_EQ(copy->Ink(), 100.0f);
        }
    }
    // And they follow the authority's: half a tank spent shows on the copy.
    PaintWeapon* spender = Weapons().front();
    spender->SetInk(50.0f);
    for (int i = 0; i < 10; ++i) {
        run.Step();
    }
    // (within what the authority refills between two sends)
    EXPECT_NEAR(copyOf(spender->netId())->Ink(), spender->Ink(), 2.0f);
    EXPECT_LT(copyOf(spender->netId())->Ink(), 60.0f);
    remote.Disconnect();

    // Paint laid for one player in a corner nobody else reaches: the bots stand, so the score is the paint.
    PlayerData* painter = PlayerData::Created.front();
    float area = 0.0f;
    const std::int32_t painted = Painting::PaintGridManager::Inst()->PaintRadius(
        *painter, Engine::Vector3(-11, 0, -4), Engine::Vector3(0, 1, 0), 1.5f, 0.0f, area);
    EXPECT_GT(painted, 20);
    EXPECT_FLOAT_EQ(area, static_cast<float>(painted) * 0.25f);
    for (int i = 0; i < 50; ++i) {
        run.Step();
    }
    EXPECT_FLOAT_EQ(painter->Score(), static_cast<float>(painted));
    for (PlayerData* other : PlayerData::Created) {
        const Networking::NetworkCharacter* character = other->Character();
        const PaintWeapon* held =
            character != nullptr ? character->GetComponentInChildren<PaintWeapon>() : nullptr;
        if (other == painter) {
            continue;
        }
        if (held != nullptr && held->id == "pw_roller") {
            EXPECT_GT(other->Score(), 0.0f) << "a roller paints where it stands";
        } else {
            EXPECT_FLOAT_EQ(other->Score(), 0.0f) << other->PlayerID();
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
