// The paint mode's manager: scores by the points each player painted last, the weapon a player's inventory
// allows, bots' weapons, and every spawned hero armed.

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "match/PlayerBackendData.h"
#include "models/GDIDs.h"
#include "netcode/NetworkIdentity.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/tests/TestGrids.h"
#include "paint/mode/PaintModeManager.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/mode/PaintWeaponArming.h"
#include "paint/swim/PaintSwim.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponInkController.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Engine::Vector3;
using Lumio::Shared::Models::InventoryPaintWeapon;

/// A backend whose every fetch also brings the paint weapons the test gave the player.
class PaintBackend : public Gameplay::Testing::FixedBackend {
    ENGINE_TYPE("Tests.PaintBackend")
public:
    void Fetch() override {
        // Before the fetch completes: its end readies the record, which spawns the hero.
        PaintWeapons = paintWeapons;
        FixedBackend::Fetch();
    }
    // Each Fetch writes this list over PaintWeapons, so a change made to PaintWeapons alone is
    // lost at the next fetch.
    std::vector<InventoryPaintWeapon> paintWeapons;
};

class PaintModeTest : public Weapons::Testing::WeaponWorld {
protected:
    // The record template and the mode's types must be in place before a test calls Painter, since
    // a ready player gets its hero from the mode at once.
    void SetUp() override {
        WeaponWorld::SetUp();
        Engine::ComponentType::Of<PaintBackend>();
        recordTemplate = Template<PaintBackend, PlayerData>("paint record");
        recordTemplate->GetComponent<PaintBackend>()->paintWeapons = {Weapon("pw_assault", 0)};
        RegisterPaintModeTypes();
        Engine::GameObject* object = Engine::GameObject::Create("paint mode");
        object->AddComponent<Netcode::NetworkIdentity>();
        manager = object->AddComponent<PaintModeManager>();
        // The state machine stays off: the tests drive the calls the base would make.
        manager->SetEnabled(false);
        server.Spawn(object);
        paint = Engine::GameObject::Create("paint grid manager")->AddComponent<PaintGridManager>();
    }
    PlayerData* Painter(std::uint8_t controller, std::uint8_t team) {
        return Player(controller, team, "h_penguin");
    }
    void PaintAt(PlayerData* painter, float x) {
        float area = 0.0f;
        paint->PaintRadius(*painter, {x, 0, 0}, {0, 1, 0}, 0.6f, 0.0f, area);
    }
    // Copies first and moves second; the other way round, the backend would be given the
    // moved-from list.
    static void Own(PlayerData* player, std::vector<InventoryPaintWeapon> weapons) {
        player->GetComponent<PaintBackend>()->paintWeapons = weapons;
        player->Backend()->PaintWeapons = std::move(weapons);
    }
    // A level of -1 is locked, 0 and up is unlocked.
    static InventoryPaintWeapon Weapon(const std::string& id, int lvl) {
        InventoryPaintWeapon weapon(id);
        weapon.lvl = lvl;
        return weapon;
    }

    PaintModeManager* manager = nullptr;
    PaintGridManager* paint = nullptr;
};

// The turns build on one another: rival's hit at x = 1 takes a point from first, 3 down to 2, and
// lifts rival from 0 to 1. The points at 2 and 3 are not hit and count for nobody.
TEST_F(PaintModeTest, EachPointCountsForThePlayerWhoPaintedItLast) {
    // Points 1 m apart on a line: a hit of radius 0.6 takes one point.
    Gameplay::Testing::GridOf(1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // A second grid, so that first's hit at 10 lifts its score from 2 to 3 only if the points of
    // both grids are added up.
    Gameplay::Testing::GridOf(2, {{10, 0, 0}});
    PlayerData* first = Painter(3, 1);
    PlayerData* rival = Painter(4, 2);
    PlayerData* mate = Painter(5, 1);
    struct Turn {
        PlayerData* painter;
        float x;
        std::map<PlayerData*, float> scores;
    };
    for (const Turn& turn :
         {Turn{first, 0, {{first, 1}, {rival, 0}, {mate, 0}}},
          Turn{first, 1, {{first, 2}, {rival, 0}, {mate, 0}}},
          Turn{first, 10, {{first, 3}, {rival, 0}, {mate, 0}}},
          Turn{rival, 1, {{first, 2}, {rival, 1}, {mate, 0}}},
          Turn{mate, 0, {{first, 1}, {rival, 1}, {mate, 1}}}, // own team's paint taken over
          Turn{first, 0, {{first, 2}, {rival, 1}, {mate, 0}}}}) {
        PaintAt(turn.painter, turn.x);
        PaintModeManager::UpdateScores();
        for (const auto& [player, score] : turn.scores) {
            EXPECT_FLOAT_EQ(player->Score(), score)
                << "controller " << int(player->ControllerID()) << " after "
                << int(turn.painter->ControllerID()) << " at " << turn.x;
        }
    }
}

// Multiples of 5 include odd frames such as 5 and 15, on which the server update is not called,
// which leaves 10, 20, 30 and so on. Forty steps pass several of them.
TEST_F(PaintModeTest, WithRateFiveScoresMoveOnlyOnFramesThatAreMultiplesOfTen) {
    Gameplay::Testing::GridOf(1, {{0, 0, 0}});
    PlayerData* painter = Painter(3, 1);
    manager->scoreUpdateRate = 5;
    PaintAt(painter, 0);
    std::vector<int> moved;
    for (int i = 0; i < 40; ++i) {
        Step();
        // The base calls the server update on even frames only.
        if (Engine::Time::frameCount() % 2 == 0) {
            const float before = painter->Score();
            manager->OnServerUpdate();
            if (painter->Score() != before) {
                moved.push_back(Engine::Time::frameCount());
                // Put back to zero because the lone point is worth 1 at each recount: without this
                // the next update would go from 1 to 1 and not be seen as a move.
                painter->SetScore(0.0f);
            }
        }
    }
    // With no move at all, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(moved.empty());
    for (int frame : moved) {
        EXPECT_EQ(frame % 10, 0) << frame;
    }
}

struct ChoiceCase {
    const char* name;
    // Null leaves paint_weapon unset, which is a different case from a stored id the player does
    // not own.
    const char* stored;
    std::vector<std::pair<std::string, int>> owned; // id and level, -1 locked
    std::string chosen;
    bool logged;
};

class PaintWeaponChoiceTest : public PaintModeTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PaintWeaponChoiceTest, TheStoredWeaponOnlyWhenOwnedUnlockedElseTheFirstUnlocked) {
    const ChoiceCase& c = GetParam();
    PlayerData* player = Painter(3, 1);
    if (c.stored != nullptr) {
        player->Data.Set("paint_weapon", c.stored);
    }
    std::vector<InventoryPaintWeapon> owned;
    for (const auto& [id, lvl] : c.owned) {
        owned.push_back(Weapon(id, lvl));
    }
    // Replaces the unlocked pw_assault that came with the template, which would otherwise be there
    // to choose in each row.
    Own(player, owned);
    // Opened once the player exists, so the count below holds the errors of the choice alone.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(ChoosePaintWeapon(*player), c.chosen);
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
    // EXPECT_EQ does not end the test, so the list may still be empty here; the check keeps
    // errors[0] in range.
    if (c.logged && !errors.empty()) {
        EXPECT_NE(errors[0].find(player->PlayerID()), std::string::npos) << errors[0];
    }
}

// Inventory order matters: in NothingStored the locked pw_shotgun is passed over and pw_dual_uzi
// at level 2 is the first unlocked. NoneUnlocked expects pw_assault though the player does not own
// it, together with an error.
INSTANTIATE_TEST_SUITE_P(
    Inventories, PaintWeaponChoiceTest,
    ::testing::Values(
        ChoiceCase{
            "StoredAndUnlocked", "pw_roller", {{"pw_assault", 0}, {"pw_roller", 3}}, "pw_roller", false},
        ChoiceCase{"StoredButLocked", "pw_roller", {{"pw_roller", -1}, {"pw_sniper", 0}}, "pw_sniper", false},
        ChoiceCase{"StoredButNotOwned", "pw_umbrella", {{"pw_bazooka", 1}}, "pw_bazooka", false},
        ChoiceCase{"NothingStored", nullptr, {{"pw_shotgun", -1}, {"pw_dual_uzi", 2}}, "pw_dual_uzi", false},
        ChoiceCase{"NoneUnlocked", "pw_roller", {{"pw_roller", -1}}, "pw_assault", true},
        ChoiceCase{"NoWeaponsAtAll", nullptr, {}, "pw_assault", true}),
    Super::Testing::CaseName<ChoiceCase>);

// 7000 draws over seven ids give 1000 expected for each. The standard deviation is about 29, so
// the margin of 120 is some four of them wide.
TEST_F(PaintModeTest, BotsWithoutATableGetEachOfTheSevenWeaponsAboutEquallyOften) {
    Engine::Random::InitState(7);
    std::map<std::string, int> counts;
    const int draws = 7000;
    for (int i = 0; i < draws; ++i) {
        ++counts[manager->DrawBotPaintWeapon()];
    }
    // Checked before the loop, where counts[...] inserts a missing id with 0 and so changes the
    // size.
    ASSERT_EQ(counts.size(), Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS.size());
    for (std::string_view id : Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS) {
        EXPECT_NEAR(counts[std::string(id)], draws / 7, 120) << id;
    }
    // With a table set, its weights decide: 1 against 0 leaves pw_roller as the sole outcome, so
    // these draws need no tolerance.
    manager->AIPaintWeaponDrop.drops = {"pw_roller", "pw_sniper"};
    manager->AIPaintWeaponDrop.weights = {1, 0};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(manager->DrawBotPaintWeapon(), "pw_roller");
    }
}

// The inventory goes on the template before Painter runs, because the hero is spawned while the
// player is made ready; calling Own on the returned player would be too late. With pw_assault
// locked, getting pw_roller also tells a real choice from the pw_assault fallback.
TEST_F(PaintModeTest, AHeroSpawnedForAReadyPlayerCarriesItsActiveWeaponReadyWithFullInk) {
    // The stored choice is the client's and arrives with its snapshot (see the choice table): here the
    // inventory decides.
    recordTemplate->GetComponent<PaintBackend>()->paintWeapons = {Weapon("pw_assault", -1),
                                                                  Weapon("pw_roller", 2)};
    Engine::Testing::LogCapture log;
    PlayerData* player = Painter(3, 1);
    ASSERT_NE(player->Character(), nullptr) << "the mode spawns a ready player's hero";
    auto* hero = player->Character()->GetComponent<Character::Hero>();
    auto* weapon = hero->GetComponentInChildren<Weapons::PaintWeapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->id, "pw_roller");
    EXPECT_EQ(weapon->gameObject()->name(), "pw_roller");
    EXPECT_EQ(weapon->State(), Weapons::PaintWeapon::Active);
    EXPECT_TRUE(weapon->isServer()) << "spawned";
    auto* swim = weapon->GetController<Weapons::PaintSwim>();
    ASSERT_NE(swim, nullptr);
    EXPECT_EQ(weapon->GetController<Weapons::WeaponInkController>()->paintSwim.Get(), swim)
        << "the refill reads the weapon's own swimmer";
    // The weapon is not required to be ready at once, so the world is stepped up to 40 times
    // before the ink is read.
    ASSERT_TRUE(StepUntil([&] { return weapon->IsReady(); }, 40));
    EXPECT_FLOAT_EQ(weapon->Ink(), 100.0f);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // Asked again for the same player, the mode arms nothing more.
    manager->SpawnCharacter(*player);
    // Counts the weapons, since GetComponentInChildren returns a single one and would not show a
    // second.
    EXPECT_EQ(hero->gameObject()->GetComponentsInChildren<Weapons::PaintWeapon>().size(), 1u);
}

TEST_F(PaintModeTest, OnAClientSpawningAHeroIsRefusedWithTheWarning) {
    PlayerData* player = Painter(3, 1);
    // The player is made while the server runs; shutting it down afterwards puts the next call on
    // the client side.
    server.Shutdown();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(manager->SpawnCharacter(*player), nullptr);
    // Comparing whole lists demands one warning with exactly this text and no other.
    EXPECT_EQ(
        log.Messages(Engine::LogType::Warning),
        std::vector<std::string>{"[Server] function 'Vorn.Game.Networking.NetworkCharacter "
                                 "Vorn.Gameplay.Painting.PaintModeManager::SpawnCharacter(Vorn.Gameplay."
                                 "PlayerData)' called on client"});
}

} // namespace
} // namespace Vorn::Gameplay::Painting
