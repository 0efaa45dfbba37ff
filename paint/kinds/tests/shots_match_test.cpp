// A paint match on the paint arena on a headless authority with a window-less client over loopback: a
// human holds Hit aiming at its rival, and the rival's rifle, aimed at the human by a scripted aim
// controller as a bot's is, holds Hit too. Both fire from the shooting status with the headless shooters,
// the grids and the scores move (the client sees the score), and the rival's bullets hurt the human.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "hero/SuperpowerMaker.h"
#include "match/MatchSpawnables.h"
#include "match/NetplayHooks.h"
#include "match/Prefabs.h"
#include "match/SceneData.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "models/GD.h"
#include "models/InventoryPaintWeapon.h"
#include "models/SharedCatalog.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/WeaponAssaultProjectileDamageDealer.h"
#include "paint/mode/PaintModeManager.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/weapons/AimPrediction.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponHeadlessProjectileShooter.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponTargets.h"
#include "supers/SuperpowerSpawner.h"
#include "supers/held/HeldRegistration.h"
#include "supers/saucer/SaucerRegistration.h"
#include "supers/spawning/SpawningRegistration.h"
#include "supers/springpunch/SpringpunchRegistration.h"
#include "supers/targeted/TargetedRegistration.h"
#include "supers/tests/SuperWorld.h"
#include "supers/turret/TurretRegistration.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

/// A backend whose every fetch brings the rifle.
class RifleBackend : public Gameplay::Testing::FixedBackend {
    ENGINE_TYPE("Tests.RifleBackend")
public:
    void Fetch() override {
        Lumio::Shared::Models::InventoryPaintWeapon rifle("pw_assault");
        rifle.lvl = 0;
        PaintWeapons = {rifle};
        FixedBackend::Fetch();
    }
};

/// The floor a metre short of a hero, seen from `from`: shots there paint without knocking it down.
std::optional<Vector3> FloorBefore(const Character::Hero& hero, const Vector3& from) {
    const std::optional<Vector3> chest = hero.BreastPosition();
    if (!chest || hero.Body.LeftFoot.trans == nullptr) {
        return std::nullopt;
    }
    Vector3 toward(from.x - chest->x, 0.0f, from.z - chest->z);
    toward = toward.SqrMagnitude() > 1e-6f ? toward.Normalized() : Vector3::zero;
    return Vector3(chest->x, hero.Body.LeftFoot.trans->position().y, chest->z) + toward;
}

/// Aims a weapon at a hero's chest (or, `low`, at the floor before it), led and lifted for the shot's
/// flight, as the shooting bots do.
class ChestAim : public WeaponAssaultAimSynchronizer::IAimController {
public:
    void OnReady(Weapon& owner) override { weapon = &owner; }
    void UpdateAim(const AimSettings& /*settings*/, const BulletSettings& bullet,
                   WeaponAssaultStatus& status) override {
        ++updates;
        const Character::Hero* hero = target.Get();
        const auto* muzzle =
            weapon != nullptr ? weapon->GetController<WeaponProjectileOriginProvider>() : nullptr;
        if (hero == nullptr || muzzle == nullptr) {
            return;
        }
        const Vector3 origin = muzzle->GetOriginPosition();
        const std::optional<Vector3> point = low ? FloorBefore(*hero, origin) : hero->BreastPosition();
        if (point) {
            status.MessageToSend.position =
                AimPrediction::PredictTargetPositionOnImpact(bullet, origin, *point, {});
        }
    }
    Engine::Ref<Character::Hero> target;
    Engine::Ref<Weapon> weapon;
    bool low = false;
    int updates = 0;
};

class ShotsMatchTest : public Gameplay::Testing::ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
        // As on a phone, the client runs before the arena loads: the arena's message manager takes it.
        Gameplay::Testing::RegisterModeTestTypes();
        InstallNetplayHooks();
        RegisterMatchSpawnables();
        RegisterModeSpawnables();
        recordTemplate = Template<Gameplay::Testing::FixedBackend, PlayerData>("record");
        Listen();
        Connect(a);
        Engine::SceneFiles::AddScene("PaintPark", "assets/Scenes/PaintPark.json");
        Engine::SceneManager::LoadScene("PaintPark");
        Super::RegisterTargetedSuperTypes();
        Super::RegisterSpawningSuperTypes();
        Super::RegisterTurretSuperTypes();
        Super::RegisterHeldSuperTypes();
        Super::RegisterSaucerSuperTypes();
        Super::RegisterSpringpunchSuperTypes();
        Super::InstallSuperpowerSpawner();
        Super::RegisterSuperSpawnables();
        Engine::ComponentType::Of<RifleBackend>();
        recordTemplate = Template<RifleBackend, PlayerData>("rifle record");
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        Character::SuperpowerMaker::spawner = {};
        Lumio::Shared::Models::SharedCatalog::Reset();
        Lumio::Shared::Models::GD::IDs::ResetCatalogValues();
    }
    void RegisterModeSpawnables() override { Painting::RegisterPaintModeSpawnables(); }

    /// A spawned record of a player of the dragon, whose Super comes at level 0.
    PlayerData* Dragon(const std::string& id, std::uint8_t controller, std::uint8_t team) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        object->GetComponent<Gameplay::Testing::FixedBackend>()->heroes = {
            Gameplay::Testing::OwnedHero("h_dragon", 0, 0)};
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_dragon");
        record->SetControllerID(controller);
        record->SetTeamID(team);
        record->SetPlayerID(id);
        return record;
    }
    static PaintWeapon* WeaponOf(PlayerData* record) {
        Networking::NetworkCharacter* character = record->Character();
        return character != nullptr ? character->GetComponentInChildren<PaintWeapon>() : nullptr;
    }
    static std::string Diagnose(const Painting::PaintModeManager& manager) {
        std::string text = "status " + std::to_string(static_cast<int>(manager.GetMatchStatus()));
        for (PlayerData* record : PlayerData::Created) {
            const PaintWeapon* weapon = WeaponOf(record);
            const Character::Hero* hero = HeroOf(record);
            const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
            text += "; " + record->PlayerID() + (record->isServer() ? " server" : " client") +
                    (record->Character() == nullptr ? " no character"
                     : hero == nullptr              ? " no hero"
                     : hero->IsReady()              ? " hero ready"
                                                    : " hero waiting") +
                    (status != nullptr && status->superpower != nullptr ? " super" : " no super") +
                    (weapon == nullptr   ? " unarmed"
                     : weapon->IsReady() ? " ready"
                                         : " waiting");
        }
        return text;
    }
    static std::uint32_t Painted(PlayerData* record) {
        return static_cast<std::uint32_t>(
            Painting::PaintGridManager::GetTotalNodeCountByControllerId(record->ControllerID()));
    }
};

TEST_F(ShotsMatchTest, AHumanAndARivalAimedByAScriptedControllerShootPaintScoreAndHurt) {
    Step();
    ASSERT_TRUE(SceneData::HasInstanceCheck());
    // After the arena's objects have started: the heroes' Supers and the weapons' tuning come from it.
    ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(Super::Testing::GameCatalog()));
    ASSERT_FALSE(Lumio::Shared::Models::SharedCatalog::Current()->Heroes.empty());

    const auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Gameplay/Paint/ModeManager");
    ASSERT_NE(original, nullptr);
    auto* manager = Spawn<Painting::PaintModeManager>(original);
    ASSERT_NE(manager, nullptr);
    manager->MatchMaxDuration = 1e9;
    manager->AIPaintWeaponDrop = Lumio::Utility::RandomDrop<std::string>({"pw_assault"}, {1.0f});
    // The client's copies come from the authority's templates, which the spawner leaves inactive.
    Prefabs::GetCharacter<Networking::NetworkCharacter>("h_dragon")->gameObject()->SetActive(true);
    // The two sides spawn 10 m apart in the open beside the deck, not on either side of it.
    for (auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
        const bool first = std::find(point->applicableIds.begin(), point->applicableIds.end(), 1) !=
                           point->applicableIds.end();
        point->transform()->SetPosition({-6.0f, 0.0f, first ? -10.0f : 0.0f});
    }
    PlayerData* human = Dragon("human", 1, 1);
    PlayerData* rival = Dragon("rival", 2, 2);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (manager->GetMatchStatus() != MatchStatus::Active) {
                return false;
            }
            for (PlayerData* record : {human, rival}) {
                const PaintWeapon* weapon = WeaponOf(record);
                if (weapon == nullptr || !weapon->IsReady()) {
                    return false;
                }
            }
            return true;
        },
        1500))
        << Diagnose(*manager);
    // The rival's rifle is aimed as a bot's is, by an aim controller installed on its synchroniser. A hero
    // knocked out is respawned with a new weapon: everything is looked up again each frame.
    PlayerData* bot = rival;
    ASSERT_EQ(WeaponOf(human)->id, "pw_assault");
    ASSERT_EQ(WeaponOf(bot)->id, "pw_assault");
    const std::uint32_t humanPaintBefore = Painted(human);
    const std::uint32_t botPaintBefore = Painted(bot);
    auto aim = std::make_shared<ChestAim>();
    int hurt = 0;
    Character::Hero* watched = nullptr;
    const auto armed = [&](PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        PaintWeapon* weapon = WeaponOf(record);
        return hero != nullptr && weapon != nullptr && weapon->IsReady() ? weapon : nullptr;
    };

    const Engine::Testing::LogCapture log;
    int humanSends = 0;
    int botSends = 0;
    int inFlight = 0;
    // For at least 80 steps, and on until each has painted and the bot's bullets have hurt. The human
    // sprays the floor before the bot; the bot sprays the floor before the human until it has painted,
    // then the human's chest. Sprayed at from the first step, either might be knocked down before its
    // shots spilt onto the floor, and a hero lying down shoots into its own body.
    const auto shown = [&] {
        return Painted(human) > humanPaintBefore && Painted(bot) > botPaintBefore && hurt > 0;
    };
    for (int i = 0; i < 80 || (i < 400 && !shown()); ++i) {
        aim->low = Painted(bot) == botPaintBefore;
        PaintWeapon* humanWeapon = armed(human);
        PaintWeapon* botWeapon = armed(bot);
        if (humanWeapon != nullptr && botWeapon != nullptr) {
            Character::Hero* humanHero = HeroOf(human);
            Character::Hero* botHero = HeroOf(bot);
            human->Character()->IgnoreNetworkInput = true;
            humanHero->Input().Hit.Set(true);
            humanHero->Input().aim =
                FloorBefore(*botHero, humanHero->BreastPosition().value_or(Vector3{})).value_or(Vector3{});
            botHero->Input().Hit.Set(true);
            auto* sync = botWeapon->GetController<WeaponAssaultAimSynchronizer>();
            if (sync->Controller() != aim.get()) {
                aim->target = humanHero;
                sync->SetController(aim);
            }
            if (watched != humanHero) {
                watched = humanHero;
                humanHero->Status()->OnDamageReceived.Add(
                    [&hurt, botRecord = bot](Character::Hero* from, const Character::DamageInfo&) {
                        hurt += from != nullptr && WeaponTargets::RecordOf(*from) == botRecord ? 1 : 0;
                    });
            }
        }
        Step();
        for (PaintWeapon* weapon : {armed(human), armed(bot)}) {
            const auto* shooter =
                weapon != nullptr ? weapon->GetController<WeaponHeadlessProjectileShooter>() : nullptr;
            if (shooter != nullptr) {
                for (const auto& projectile : shooter->Projectiles) {
                    inFlight += projectile->IsStarted ? 1 : 0;
                }
            }
        }
        if (PaintWeapon* weapon = armed(human)) {
            humanSends +=
                weapon->GetController<WeaponAssaultStatus>()->lastMessageSentToAll.AnyWeaponBit() ? 1 : 0;
        }
        if (PaintWeapon* weapon = armed(bot)) {
            botSends +=
                weapon->GetController<WeaponAssaultStatus>()->lastMessageSentToAll.AnyWeaponBit() ? 1 : 0;
        }
    }

    // Both fired from the status (the bot's weapon aimed by its controller), and the authority's headless
    // shooters flew the bullets.
    EXPECT_GT(humanSends, 10);
    EXPECT_GT(botSends, 10);
    EXPECT_GT(aim->updates, 10);
    EXPECT_GT(inFlight, 10);
    // Their hits painted the grids for their players and became scores, which the client sees.
    EXPECT_GT(Painted(human), humanPaintBefore);
    EXPECT_GT(Painted(bot), botPaintBefore);
    Painting::PaintModeManager::UpdateScores();
    EXPECT_GT(human->Score(), 0.0f);
    EXPECT_GT(bot->Score(), 0.0f);
    PlayerData* seenHuman = CopyOn<PlayerData>(a, human->netId());
    ASSERT_NE(seenHuman, nullptr);
    EXPECT_TRUE(StepUntil([&] { return seenHuman->Score() > 0.0f; }, 40)) << "the client sees the score";
    // The bot's bullets hurt the human.
    EXPECT_GT(hurt, 0);
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
