// A paint match on the paint arena between an authority and a window-less client over loopback, with one
// more human of the authority's own and two bots: every hero holds its weapon full of ink on both sides.
// The client's player, driven only by the input messages its connection sends, walks, then puts its
// weapon away and dives into a stretch of its own paint laid under it, swims along it faster than it
// walked, jumps out, lands back in the paint and surfaces with its weapon ready; the client's copy of the
// weapon shows each state, and the paint laid is the player's score. Once the client has its own player, its
// copies of the hero and the weapon start, while on the authority the weapon hangs from the hand. As the
// hero walks, the client's copy shows the aimed barrel and the skin's model on the part the hands hold.
// On the authority, each aimed weapon's hero turns its muzzle and barrel to the points its client aims at,
// and the umbrella's open canopy takes the host's own rifle's hits instead of its hero.

#include "SuperBotMatch.h"
#include "backend/core/Content.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "models/InventoryPaintWeapon.h"
#include "models/SharedCatalog.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netplay/InputMessage.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkTransform.h"
#include "netplay/ServerInputManager.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponRollerSetUpAligner.h"
#include "paint/kinds/WeaponSetUpAligner.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"
#include "paint/mode/PaintModeManager.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/presentation/feedback/HudControls.h"
#include "paint/presentation/feedback/WeaponMuzzleParticleFX.h"
#include "paint/presentation/feedback/WeaponReticle.h"
#include "paint/skins/PaintWeaponSkinSpawner.h"
#include "paint/skins/WeaponSkin.h"
#include "paint/swim/PaintSwim.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponBulletTrajectory.h"
#include "paint/weapons/WeaponElementRotateTowardsAim.h"
#include "paint/weapons/WeaponMessagesManager.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"
#include "paint/weapons/WeaponTargets.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Lumio::Shared::Models::InventoryPaintWeapon;
using Networking::PackedInput;
using Weapons::PaintSwim;
using Weapons::PaintWeapon;

/// Where the stretch of paint runs from the client's hero, to its right and ahead of it as it spawned
/// facing the middle, whether it joins before the host's own player and the weapon it owns.
struct Stretch {
    const char* name;
    float right;
    float ahead;
    bool remoteFirst;
    const char* weapon;
};

/// A human's snapshot whose every fetch also brings the paint weapons the test gave the player.
class SwimMatchBackend : public Testing::FixedBackend {
    ENGINE_TYPE("Tests.SwimMatchBackend")
public:
    void Fetch() override {
        // Before the fetch completes: its end readies the record.
        PaintWeapons = paintWeapons;
        FixedBackend::Fetch();
    }
    std::vector<InventoryPaintWeapon> paintWeapons;
};

/// The loopback paint match, its rows of `Row`.
template <class Row>
class PaintMatchRows : public Testing::ModeMatchWorld, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        // The phone's secure store, which the arena's team graphics read their chosen preset from.
        SharedUtility::SecurePrefsSettings::Load();
        // The stand-in backend's catalog, as a signed-in phone has it: the heroes' Supers come from it.
        if (auto content = Lumio::Backend::Content::Load("assets/backend")) {
            (void)Lumio::Shared::Models::SharedCatalog::Update(content.Value().catalog);
        }
        LoadArena("PaintPark");
        // After the arena's types and resource root: the Supers' templates name those types, and their
        // registration marks the loaded templates, so that clients can make copies of the Supers.
        supers.emplace();
        Engine::ComponentType::Of<SwimMatchBackend>();
        recordTemplate = Template<SwimMatchBackend, PlayerData>("paint record");
        Networking::ServerInputManager::Init();
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        supers.reset();
        Networking::ServerInputManager::PlayerDataOf = nullptr;
        Networking::NetworkPlayer::SetLocal(nullptr);
        Lumio::Shared::Models::SharedCatalog::Reset();
    }
    void RegisterModeSpawnables() override { Painting::RegisterPaintModeSpawnables(); }

    /// One frame of the match; the client first sends its stick and the `buttons` held, as a phone does
    /// every frame it has input.
    void Play(PackedInput buttons = PackedInput::None) {
        Networking::InputMessage message;
        message.PackedDigital = buttons;
        message.move = move;
        if (aim) {
            message.PackedDigital = message.PackedDigital | PackedInput::AimShortXYZ;
            message.aim = *aim;
        }
        if (a.isConnected()) {
            a.Send(message);
        }
        Step();
    }
    template <class F>
    bool FramesUntil(F&& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Play();
        }
        return done();
    }
    void FramesFor(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Play();
        }
    }
    /// A button down for two frames, then up (the next frame's message).
    void Tap(PackedInput button) {
        Play(button);
        Play(button);
    }

    static PaintWeapon* WeaponOf(PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        return hero != nullptr ? hero->GetComponentInChildren<PaintWeapon>() : nullptr;
    }
    static Vector3 Pelvis(const Character::Hero& hero) { return hero.Body.Pelvis.trans->position(); }
    static Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }
    static bool RagdollSimulated(const Character::Hero& hero) {
        return hero.Body.PhysicsParent->gameObject()->activeSelf() && !hero.Body.Pelvis.rigid->isKinematic();
    }
    /// Points of every grid in any team's paint.
    static int PaintedPoints() {
        int painted = 0;
        for (const Painting::PaintGrid* grid : Painting::PaintGrid::Spawned) {
            painted += static_cast<int>(std::count_if(grid->teamValues.begin(), grid->teamValues.end(),
                                                      [](auto v) { return v != 0; }));
        }
        return painted;
    }
    /// A spawned human record on `team` owning the hero and, unlocked, `weapon`; it readies as its backend
    /// answers.
    PlayerData* Human(const std::string& id, std::uint8_t controller, std::uint8_t team,
                      const std::string& weapon) {
        InventoryPaintWeapon owned(weapon);
        owned.lvl = 0;
        // On the template: the record fetches as soon as it is named, and its hero spawns once ready.
        auto* backend = recordTemplate->GetComponent<SwimMatchBackend>();
        backend->heroes = {Testing::OwnedHero(Hero, 0, 0)};
        backend->paintWeapons = {owned};
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId(Hero);
        record->SetControllerID(controller);
        record->SetTeamID(team);
        record->SetPlayerID(id);
        return record;
    }

    static constexpr const char* Hero = "h_panda";
    /// A speed is measured over `Measured` seconds after `Settle` seconds of the same input.
    static constexpr float Settle = 0.4f;
    static constexpr float Measured = 0.5f;
    /// The paint match running with four weapons ready, and the client joined playing the remote record,
    /// which owns `weapon`; the host's own player joins first or second.
    void StartMatch(const char* weapon, bool remoteFirst) {
        Step();
        ASSERT_TRUE(SceneData::HasInstanceCheck());
        // Two humans and two bots: the arena's count of players is the designer's, so this run sets its own.
        for (SceneSettings& scene : SceneData::Inst()->gameplaySettings.Get()->allScenes) {
            scene.preferredTotalPlayerCount = 4;
        }
        const auto* managerTemplate =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/Gameplay/Paint/ModeManager");
        ASSERT_NE(managerTemplate, nullptr);
        manager = Spawn<Painting::PaintModeManager>(managerTemplate);
        ASSERT_NE(manager, nullptr);
        manager->MatchMaxDuration = 1e9;

        // The host's own player stands; which of the two joins first decides their sides and spawns.
        if (remoteFirst) {
            remote = Human("remote", 1, 1, weapon);
            Human("local", 2, 2, "pw_assault");
        } else {
            Human("local", 1, 1, "pw_assault");
            remote = Human("remote", 2, 2, weapon);
        }
        const auto everyWeaponReady = [&] {
            if (manager->GetMatchStatus() != MatchStatus::Active) {
                return false;
            }
            const std::vector<PlayerData*> all = Records();
            return all.size() == 4u && std::all_of(all.begin(), all.end(), [](PlayerData* record) {
                       const PaintWeapon* held = WeaponOf(record);
                       return held != nullptr && held->IsReady();
                   });
        };
        ASSERT_TRUE(FramesUntil(everyWeaponReady, 600));
        // The client joins the running match; its connection plays the remote record: the authority routes
        // what it sends to that record's controller.
        Connect(a);
        // In a process of its own the client would load the arena and its weapons' message manager would
        // take the status messages there; here the one manager was made before the client, so it is told.
        for (auto* messages : Engine::FindObjectsOfType<Weapons::WeaponMessagesManager>()) {
            messages->EnsureClientHandler();
        }
        auto* playerObject =
            Engine::GameObject::Create("remote player")->AddComponent<Netcode::NetworkIdentity>();
        server.Connections().back()->SetIdentity(playerObject);
        Networking::ServerInputManager::PlayerDataOf = [this](Netcode::NetworkIdentity&) { return remote; };
    }
    /// The authority's records.
    static std::vector<PlayerData*> Records() {
        std::vector<PlayerData*> all;
        for (PlayerData* record : PlayerData::Created) {
            if (record->isServer()) {
                all.push_back(record);
            }
        }
        return all;
    }
    /// As the client's copy of its player object would: the client's copies of its hero and weapon start.
    void GiveTheClientItsPlayer() {
        auto* own = Engine::GameObject::Create("own player")->AddComponent<Networking::NetworkPlayer>();
        own->SetPlayerID(remote->PlayerID());
        Networking::NetworkPlayer::SetLocal(own);
    }
    /// Whether the authority's weapon is held by its hero's hands: jointed to the right arm, the roller to
    /// both hands.
    static bool InTheHands(PaintWeapon& weapon, Character::Hero& hero) {
        if (auto* hands = weapon.GetController<Weapons::WeaponRollerSetUpAligner>()) {
            return hands->leftJoint != nullptr && hands->rightJoint != nullptr &&
                   hands->leftJoint->connectedBody() == hero.Body.LeftHand.rigid.Get() &&
                   hands->rightJoint->connectedBody() == hero.Body.RightHand.rigid.Get();
        }
        auto* aligner = weapon.GetController<Weapons::WeaponSetUpAligner>();
        return aligner != nullptr && aligner->joint != nullptr &&
               aligner->joint->connectedBody() == hero.Body.RightArm.rigid.Get();
    }

    std::optional<Testing::SupersScope> supers;
    Vector2 move;
    std::optional<Vector3> aim;
    Painting::PaintModeManager* manager = nullptr;
    PlayerData* remote = nullptr;
};

using PaintSwimMatchTest = PaintMatchRows<Stretch>;

TEST_P(PaintSwimMatchTest, TheClientsPlayerDivesSwimsFastInItsPaintJumpsOutAndSurfaces) {
    const Stretch& stretch = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch(stretch.weapon, stretch.remoteFirst));
    const auto records = [] { return Records(); };
    int bots = 0;
    for (PlayerData* record : records()) {
        SCOPED_TRACE(record->PlayerID());
        bots += record->IsBot() ? 1 : 0;
        PaintWeapon* weapon = WeaponOf(record);
        EXPECT_TRUE(weapon->transform()->IsChildOf(HeroOf(record)->transform()));
        EXPECT_EQ(weapon->State(), PaintWeapon::Active);
        // A roller pays for the paint under it from the first frame it is held.
        const float full = weapon->id == "pw_roller" ? 90.0f : 100.0f;
        EXPECT_GE(weapon->Ink(), full);
        PaintWeapon* copy = nullptr;
        ASSERT_TRUE(
            FramesUntil([&] { return (copy = CopyOn<PaintWeapon>(a, weapon->netId())) != nullptr; }, 100));
        EXPECT_FALSE(copy->isServer());
        EXPECT_EQ(copy->CharacterNetId(), weapon->CharacterNetId()) << "held by the same hero";
        EXPECT_EQ(copy->State(), PaintWeapon::Active);
        EXPECT_GE(copy->Ink(), full);
    }
    EXPECT_EQ(bots, 2);
    EXPECT_EQ(WeaponOf(remote)->id, stretch.weapon);

    Character::Hero* hero = HeroOf(remote);
    // Each side spawns on a row at its end of the arena, facing the other.
    const float ahead = Pelvis(*hero).z < 0.0f ? 1.0f : -1.0f;
    const Vector3 heading = Vector3(stretch.right * ahead, 0.0f, stretch.ahead * ahead).Normalized();
    PaintWeapon* weapon = WeaponOf(remote);
    PaintSwim* swim = weapon->GetController<PaintSwim>();
    ASSERT_NE(swim, nullptr);
    PaintWeapon* copy = CopyOn<PaintWeapon>(a, weapon->netId());
    // The copy goes through the same changes: each one is its own, with the state it left behind.
    const auto copyShows = [&](std::uint16_t state, std::uint16_t left) {
        return FramesUntil([&] { return copy->State() == state && copy->PrevState() == left; }, 20);
    };

    // It walks out of its spawn (where the arena allows no swimming) along the heading, at the speed its
    // walk settles to.
    move = Vector2(heading.x, heading.z);
    FramesFor(Settle);
    Vector3 from = Flat(Pelvis(*hero));
    FramesFor(Measured);
    const float walk = Vector3::Dot(Flat(Pelvis(*hero)) - from, heading) / Measured;
    move = {};
    FramesFor(0.5f);
    EXPECT_GT(walk, 0.5f) << "the hero walks on its input";

    // Its own paint from under it to well ahead, and nobody else's: the score is the paint.
    const Vector3 start = Flat(Pelvis(*hero));
    for (float along = -0.5f; along <= 5.5f; along += 0.5f) {
        float area = 0.0f;
        Painting::PaintGridManager::Inst()->PaintRadius(*remote, start + heading * along, Vector3(0, 1, 0),
                                                        1.0f, 0.0f, area);
    }
    const int painted = PaintedPoints();
    EXPECT_GT(painted, 40);
    EXPECT_TRUE(FramesUntil([&] { return remote->Score() == static_cast<float>(painted); }, 30))
        << remote->Score() << " for " << painted << " points";
    for (PlayerData* other : records()) {
        if (other != remote) {
            EXPECT_FLOAT_EQ(other->Score(), 0.0f) << other->PlayerID();
        }
    }
    PlayerData* seen = CopyOn<PlayerData>(a, remote->netId());
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(FramesUntil([&] { return seen->Score() == remote->Score(); }, 30));

    // Lift puts the weapon away; Dive takes the hero into the paint, out of its ragdoll.
    FramesFor(0.3f);
    Tap(PackedInput::Lift);
    ASSERT_TRUE(FramesUntil([&] { return weapon->State() == PaintWeapon::Idle; }, 10));
    EXPECT_TRUE(copyShows(PaintWeapon::Idle, PaintWeapon::Active));
    FramesFor(0.3f);
    Tap(PackedInput::Dive);
    ASSERT_TRUE(FramesUntil([&] { return weapon->State() == PaintWeapon::Swim; }, 10));
    EXPECT_TRUE(copyShows(PaintWeapon::Swim, PaintWeapon::Idle));
    ASSERT_TRUE(FramesUntil([&] { return swim->State() == &swim->Swim(); }, 40)) << "it lands in the paint";
    EXPECT_FALSE(RagdollSimulated(*hero));

    // Along the stretch it swims faster than it walked, in its own paint all the way.
    move = Vector2(heading.x, heading.z);
    FramesFor(Settle);
    from = Flat(Pelvis(*hero));
    for (float t = 0.0f; t < Measured - 1e-4f; t += Frame) {
        Play();
        ASSERT_EQ(swim->State(), &swim->Swim());
        ASSERT_EQ(swim->GetCurrentTerritory(), Weapons::InkTerritory::Ally);
    }
    const float swum = Vector3::Dot(Flat(Pelvis(*hero)) - from, heading) / Measured;
    EXPECT_GT(swum, walk);
    // Near its paint's speed: the body keeps to the nearest points' triangle, which trails the swimmer.
    EXPECT_GT(swum, 0.6f * swim->Settings().ally.speed);
    move = {};
    FramesFor(0.2f);

    // Jump: out of the surface and up, still swimming as far as the weapon goes, and back into the paint.
    const float surface = Pelvis(*hero).y;
    Play(PackedInput::Jump);
    ASSERT_TRUE(FramesUntil([&] { return swim->State() == &swim->Airborne(); }, 4)) << "it jumps out";
    float top = surface;
    ASSERT_TRUE(FramesUntil(
        [&] {
            top = std::max(top, Pelvis(*hero).y);
            EXPECT_EQ(weapon->State(), PaintWeapon::Swim);
            return swim->State() == &swim->Swim();
        },
        60))
        << "it lands back in the paint";
    EXPECT_GT(top - surface, 0.4f * swim->Settings().jump.height) << "airborne with its jump";
    EXPECT_EQ(copy->State(), PaintWeapon::Swim);

    // Dive again surfaces it with the weapon ready, a ragdoll once more, lifted off the paint along the
    // floor's normal.
    FramesFor(0.3f);
    const float below = Pelvis(*hero).y;
    Tap(PackedInput::Dive);
    ASSERT_TRUE(FramesUntil([&] { return weapon->State() == PaintWeapon::Active; }, 10));
    EXPECT_EQ(swim->State(), nullptr);
    EXPECT_TRUE(RagdollSimulated(*hero));
    EXPECT_NEAR(Pelvis(*hero).y - below, 0.6f, 0.1f);
    EXPECT_TRUE(copyShows(PaintWeapon::Active, PaintWeapon::Swim));
    EXPECT_FLOAT_EQ(remote->Score(), static_cast<float>(painted)) << "swimming paints nothing";

    // Once the client has its own player, as its copy of the player object would be, its copies of the hero
    // and the weapon start, the weapon's under the hero's; on the authority the weapon hangs from the hand.
    GiveTheClientItsPlayer();
    auto* heroCopy = CopyOn<Character::Hero>(a, weapon->CharacterNetId());
    ASSERT_NE(heroCopy, nullptr);
    EXPECT_TRUE(FramesUntil([&] { return copy->IsReady() && heroCopy->IsReady(); }, 100))
        << "the client's copies start";
    EXPECT_TRUE(copy->transform()->IsChildOf(heroCopy->transform()));
    EXPECT_TRUE(InTheHands(*weapon, *hero));
}

TEST_P(PaintSwimMatchTest, EveryWeaponIsHeldAndAimedAndTheClientsCopyShowsItsPathReticleBurstsSoundAndSkin) {
    const Stretch& stretch = GetParam();
    // The HUD's controls, where the client's reticle is made, and the phone's camera, near which the shots
    // are heard.
    Engine::Transform* controls = Engine::GameObject::Create("controls")->transform();
    Presentation::HudControls::SetRect(controls);
    Engine::GameObject* eye = Engine::GameObject::Create("camera");
    eye->AddComponent<Engine::Camera>();
    UI::RegisterSoundTypes();
    ASSERT_NE(Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager"))
                  ->GetComponent<UI::SoundManager>(),
              nullptr);
    ASSERT_NO_FATAL_FAILURE(StartMatch(stretch.weapon, stretch.remoteFirst));
    for (PlayerData* record : Records()) {
        SCOPED_TRACE(record->PlayerID());
        EXPECT_TRUE(FramesUntil([&] { return InTheHands(*WeaponOf(record), *HeroOf(record)); }, 60));
    }
    PaintWeapon* weapon = WeaponOf(remote);
    ASSERT_EQ(weapon->id, stretch.weapon);
    GiveTheClientItsPlayer();
    PaintWeapon* copy = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return (copy = CopyOn<PaintWeapon>(a, weapon->netId())) != nullptr && copy->IsReady(); }, 100));
    // The player picked no skin: the copy wears its weapon's default.
    auto* skins = copy->GetController<Weapons::PaintWeaponSkinSpawner>();
    ASSERT_NE(skins, nullptr);
    EXPECT_NE(skins->current.Get(), nullptr);

    // The client holds Hit aimed at the rival's pelvis.
    PlayerData* rival = nullptr;
    for (PlayerData* record : Records()) {
        if (record->TeamID() != remote->TeamID()) {
            rival = record;
        }
    }
    ASSERT_NE(rival, nullptr);
    eye->transform()->SetPosition(Pelvis(*HeroOf(remote)) + Vector3(0.0f, 3.0f, 0.0f));
    const bool roller = weapon->id == "pw_roller";
    Engine::NullAudioLog::Clear();
    const int paintedBefore = PaintedPoints();
    Weapons::WeaponMuzzleParticleFX* burst = nullptr;
    int fired = 0;
    int particles = 0;
    float nearestAim = 1e9f;
    if (roller) {
        // The roller paints the strip it is pushed along.
        Character::Hero* hero = HeroOf(remote);
        const Vector3 toRival = Flat(Pelvis(*HeroOf(rival)) - Pelvis(*hero)).Normalized();
        move = Vector2(toRival.x, toRival.z);
    }
    const auto heard = [](const std::string& sound) {
        const auto& events = Engine::NullAudioLog::Events();
        return std::any_of(events.begin(), events.end(),
                           [&](const std::string& line) { return line.find(sound) != std::string::npos; });
    };
    // The roller is pushed for a second and a half; a shooter is held until its copy has shown and sounded
    // a shot, which the slow-firing weapons and the bots around can keep back for a while.
    const auto copyShowedAShot = [&] { return particles > 0 && nearestAim < 1.0f && heard("PaintShot"); };
    int frames = 0;
    for (; frames < (roller ? 90 : 600) && (roller || !copyShowedAShot()); ++frames) {
        if (Character::Hero* target = HeroOf(rival)) {
            aim = target->Body.Pelvis.trans->position();
        }
        Play(PackedInput::Hit);
        // A hero knocked out by a bot comes back with a new weapon, and the client with a new copy of it:
        // both are looked up again each frame.
        weapon = WeaponOf(remote);
        copy = weapon != nullptr ? CopyOn<PaintWeapon>(a, weapon->netId()) : nullptr;
        if (weapon == nullptr || copy == nullptr) {
            continue;
        }
        if (auto* status = weapon->GetController<Weapons::WeaponAssaultStatus>()) {
            fired += status->lastMessageSentToAll.AnyWeaponBit() ? 1 : 0;
        }
        burst = copy->GetController<Weapons::WeaponMuzzleParticleFX>();
        if (burst != nullptr && burst->particleFX.Get() != nullptr) {
            particles = std::max(particles, burst->particleFX.Get()->particleCount());
        }
        if (auto* seen = copy->GetController<Weapons::WeaponAssaultStatus>(); seen != nullptr && aim) {
            nearestAim = std::min(nearestAim, (seen->ReceivedMessage.position - *aim).Magnitude());
        }
    }
    aim.reset();
    move = {};
    if (roller) {
        EXPECT_GT(PaintedPoints(), paintedBefore + 20) << "a strip of paint";
        return;
    }
    EXPECT_GT(fired, 0) << "the authority fires on the client's Hit";
    ASSERT_NE(copy, nullptr);
    // The client sees where the hero aims, the path its shots will take and its reticle, and it hears and
    // sees the shots.
    EXPECT_LT(nearestAim, 1.0f);
    auto* path = copy->GetController<Weapons::WeaponBulletTrajectory>();
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->Positions.size(), 8U);
    EXPECT_GT((path->Positions.back() - path->Positions.front()).Magnitude(), 1.0f) << "a path ahead";
    auto* reticle = copy->GetController<Weapons::WeaponReticle>();
    ASSERT_NE(reticle, nullptr);
    ASSERT_NE(reticle->spawnedReticle.Get(), nullptr);
    EXPECT_EQ(reticle->spawnedReticle.Get()->transform()->parent(), controls);
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(particles, 0) << "muzzle bursts; " << fired << " frames of shots in " << frames;
    EXPECT_TRUE(heard("PaintShot")) << ::testing::PrintToString(Engine::NullAudioLog::Events());
}

TEST_P(PaintSwimMatchTest, TheClientsCopyCarriesItsBarrelAndSkinInTheHandsAsTheHeroWalks) {
    // A pure client holds no joints: only the held part's pose comes to it, so the aimed barrel and the
    // skin's model must ride on that part to be shown in the hands, not where the hero was made.
    const Stretch& stretch = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch(stretch.weapon, stretch.remoteFirst));
    PaintWeapon* weapon = WeaponOf(remote);
    ASSERT_NE(weapon, nullptr);
    GiveTheClientItsPlayer();
    PaintWeapon* copy = nullptr;
    Character::Hero* heroCopy = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            copy = CopyOn<PaintWeapon>(a, weapon->netId());
            heroCopy = copy != nullptr ? CopyOn<Character::Hero>(a, weapon->CharacterNetId()) : nullptr;
            return heroCopy != nullptr && copy->IsReady() && heroCopy->IsReady();
        },
        100));
    auto* skins = copy->GetController<Weapons::PaintWeaponSkinSpawner>();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(skins->current.Get(), nullptr) << "the default skin";

    // Along the row's heading, away from where the hero was made.
    Character::Hero* hero = HeroOf(remote);
    const float ahead = Pelvis(*hero).z < 0.0f ? 1.0f : -1.0f;
    const Vector3 heading = Vector3(stretch.right * ahead, 0.0f, stretch.ahead * ahead).Normalized();
    const Vector3 made = Flat(heroCopy->transform()->position());
    move = Vector2(heading.x, heading.z);
    FramesFor(1.5f);
    move = {};
    FramesFor(0.3f);
    // Hero and weapon as the client's copies show them; a bot may have knocked the hero out meanwhile.
    weapon = WeaponOf(remote);
    ASSERT_NE(weapon, nullptr);
    copy = CopyOn<PaintWeapon>(a, weapon->netId());
    heroCopy = copy != nullptr ? CopyOn<Character::Hero>(a, weapon->CharacterNetId()) : nullptr;
    ASSERT_TRUE(heroCopy != nullptr && copy->IsReady());
    // The client's copy of the hero has no ragdoll of its own; the authority's hands hold the weapon's held
    // part (the `Hands`, the roller's body), whose pose is what the copy shows.
    hero = HeroOf(remote);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(InTheHands(*weapon, *hero));
    const auto* pose = weapon->GetComponent<Networking::NetworkTransform>();
    ASSERT_TRUE(pose != nullptr && pose->targets.size() == 1u);
    const Vector3 held = pose->targets.front().target.Get()->position();
    ASSERT_GT(Vector3::Distance(Flat(held), made), 1.0f) << "the hero walked from where it was made";

    // The skin's model sits on the held part; the barrel at the muzzle, under a metre along it.
    constexpr float Reach = 1.0f;
    skins = copy->GetController<Weapons::PaintWeaponSkinSpawner>();
    ASSERT_NE(skins, nullptr);
    Weapons::WeaponSkin* skin = skins->current.Get();
    ASSERT_NE(skin, nullptr);
    ASSERT_FALSE(skin->elements.empty());
    for (const auto& element : skin->elements) {
        ASSERT_NE(element.Get(), nullptr);
        EXPECT_LT(Vector3::Distance(element.Get()->transform()->position(), held), Reach)
            << "the skin's model";
    }
    if (auto* barrel = copy->GetController<Weapons::WeaponElementRotateTowardsAim>()) {
        EXPECT_LT(Vector3::Distance(barrel->transform()->position(), held), Reach) << "the barrel";
    }
}

// Out of its spawn row, straight ahead and to both sides, the way the teammates do not stand; each of the
// seven weapons once.
INSTANTIATE_TEST_SUITE_P(Stretches, PaintSwimMatchTest,
                         ::testing::Values(Stretch{"JoinsFirstAheadRight", 1.0f, 1.0f, true, "pw_assault"},
                                           Stretch{"JoinsFirstAheadLeft", -1.0f, 1.0f, true, "pw_shotgun"},
                                           Stretch{"JoinsFirstAhead", 0.0f, 1.0f, true, "pw_sniper"},
                                           Stretch{"JoinsSecondAheadRight", 1.0f, 1.0f, false, "pw_bazooka"},
                                           Stretch{"JoinsSecondAheadLeft", -1.0f, 1.0f, false, "pw_dual_uzi"},
                                           Stretch{"JoinsFirstAheadRoller", 0.0f, 1.0f, true, "pw_roller"},
                                           Stretch{"JoinsSecondAheadRightUmbrella", 1.0f, 1.0f, false,
                                                   "pw_umbrella"}),
                         [](const ::testing::TestParamInfo<Stretch>& row) { return row.param.name; });

/// The five weapons with an aimed barrel, each from its own spawn row.
class PaintAimMatchTest : public PaintSwimMatchTest {};

TEST_P(PaintAimMatchTest, TheAuthoritysHeroTurnsItsWeaponToEachAimPointItsClientSends) {
    // Around the rival's pelvis: on it, beside it either way, above and below; each held until the hero has
    // stood aiming at it for a second. The arms bring the muzzle round, the barrel takes the rest of the way
    // within its limit from the arm's pose.
    struct Aim {
        const char* name;
        float side;
        float lift;
    };
    const Aim aims[] = {{"the rival", 0.0f, 0.0f},
                        {"right of it", 2.5f, 0.0f},
                        {"left and up", -2.5f, 1.0f},
                        {"low", 0.0f, -0.6f}};
    const Stretch& stretch = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch(stretch.weapon, stretch.remoteFirst));
    GiveTheClientItsPlayer();
    PlayerData* rival = nullptr;
    for (PlayerData* record : Records()) {
        if (record->TeamID() != remote->TeamID()) {
            rival = record;
        }
    }
    ASSERT_NE(rival, nullptr);
    Character::Hero* rivalHero = HeroOf(rival);
    ASSERT_NE(rivalHero, nullptr);
    const Vector3 target = Pelvis(*rivalHero);
    for (const Aim& row : aims) {
        SCOPED_TRACE(row.name);
        const Vector3 across =
            Vector3::Cross(Vector3::up, Flat(target - Pelvis(*HeroOf(remote)))).Normalized();
        aim = target + across * row.side + Vector3::up * row.lift;
        // A bot may knock the hero out: the second counts from when it stands armed again.
        int steady = 0;
        for (int frame = 0; frame < 600 && steady < 60; ++frame) {
            Play();
            Character::Hero* hero = HeroOf(remote);
            const PaintWeapon* held = WeaponOf(remote);
            const bool armed = hero != nullptr && held != nullptr &&
                               held->State() == Weapons::Weapon::Active &&
                               Weapons::WeaponTargets::IsHealthy(*hero);
            steady = armed ? steady + 1 : 0;
        }
        ASSERT_EQ(steady, 60) << "the hero stood armed for a second";
        PaintWeapon* weapon = WeaponOf(remote);
        auto* muzzle = weapon->GetComponentInChildren<Weapons::WeaponProjectileOriginProvider>();
        ASSERT_NE(muzzle, nullptr);
        EXPECT_LT(Vector3::Angle(muzzle->GetTransformOriginDirection(),
                                 *aim - muzzle->GetTransformOriginPosition()),
                  6.0f)
            << "the muzzle";
        auto* barrel = weapon->GetController<Weapons::WeaponElementRotateTowardsAim>();
        ASSERT_NE(barrel, nullptr);
        Engine::Transform* element = barrel->transform();
        EXPECT_LT(Vector3::Angle(element->forward(), *aim - element->position()), 3.0f) << "the barrel";
        EXPECT_LE(Engine::Quaternion::Angle(barrel->defaultLocalRotation, element->localRotation()),
                  barrel->maxRotationAngle + 0.01f)
            << "within its limit of its rest";
    }
    aim.reset();
}

INSTANTIATE_TEST_SUITE_P(Aimed, PaintAimMatchTest,
                         ::testing::Values(Stretch{"JoinsFirstAheadRight", 1.0f, 1.0f, true, "pw_assault"},
                                           Stretch{"JoinsFirstAheadLeft", -1.0f, 1.0f, true, "pw_shotgun"},
                                           Stretch{"JoinsFirstAhead", 0.0f, 1.0f, true, "pw_sniper"},
                                           Stretch{"JoinsSecondAheadRight", 1.0f, 1.0f, false, "pw_bazooka"},
                                           Stretch{"JoinsSecondAheadLeft", -1.0f, 1.0f, false,
                                                   "pw_dual_uzi"}),
                         [](const ::testing::TestParamInfo<Stretch>& row) { return row.param.name; });

/// The umbrella against the host's own rifle. Both heroes first walk along the arena into a lane clear of its
/// deck, ramp and cover walls (x -5 between the deck and the west walls, x 10-11 east of the ramp's foot
/// and of the east walls), so that nothing but the canopy stands between them; the umbrella's hero then
/// walks towards the rifle's, `veer` off the line to it, and stops with the canopy where it walked.
struct Shield {
    const char* name;
    bool umbrellaFirst;
    float laneX;
    float veer;
};

using UmbrellaMatchTest = PaintMatchRows<Shield>;

TEST_P(UmbrellaMatchTest, TheCanopyTakesTheRiflesHitsInsteadOfItsHero) {
    const Shield& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch("pw_umbrella", row.umbrellaFirst));
    PlayerData* rifleRecord = nullptr;
    for (PlayerData* record : Records()) {
        if (record->PlayerID() == "local") {
            rifleRecord = record;
        }
    }
    ASSERT_NE(rifleRecord, nullptr);
    ASSERT_NE(rifleRecord->TeamID(), remote->TeamID());
    Character::Hero* hero = HeroOf(remote);
    Character::Hero* rifleHero = HeroOf(rifleRecord);
    ASSERT_TRUE(hero != nullptr && rifleHero != nullptr);
    ASSERT_EQ(WeaponOf(rifleRecord)->id, "pw_assault");
    auto* umbrella = dynamic_cast<Weapons::UmbrellaPaintWeapon*>(WeaponOf(remote));
    ASSERT_NE(umbrella, nullptr);
    auto* canopy = umbrella->GetController<Weapons::WeaponUmbrellaCanopy>();
    ASSERT_NE(canopy, nullptr);
    // In a process of its own the client's copy of the canopy would stand in the client's world only; here
    // it shares the authority's, where its box (which a pure client keeps) would catch the rifle's shots.
    PaintWeapon* copy = nullptr;
    ASSERT_TRUE(
        FramesUntil([&] { return (copy = CopyOn<PaintWeapon>(a, umbrella->netId())) != nullptr; }, 100));
    auto* copiedCanopy = copy->GetController<Weapons::WeaponUmbrellaCanopy>();
    ASSERT_NE(copiedCanopy, nullptr);
    for (const auto& box : copiedCanopy->canopyColliders) {
        box.Get()->SetEnabled(false);
    }

    // Into the lane: the client's hero by its stick, the host's own by its input.
    auto& rifleInput = rifleHero->Input();
    const auto inLane = [&](Character::Hero& walker) {
        return std::abs(row.laneX - Pelvis(walker).x) < 0.3f;
    };
    ASSERT_TRUE(FramesUntil(
        [&] {
            const bool both = inLane(*hero) && inLane(*rifleHero);
            move = inLane(*hero) ? Vector2() : Vector2(row.laneX > Pelvis(*hero).x ? 1.0f : -1.0f, 0.0f);
            rifleInput.move = inLane(*rifleHero)
                                  ? Vector2()
                                  : Vector2(row.laneX > Pelvis(*rifleHero).x ? 1.0f : -1.0f, 0.0f);
            return both;
        },
        600));
    rifleInput.move = {};
    // Then towards the rifle's hero, `veer` off the line to it, until 7 m from it: near enough that the
    // rifle's falling shots still meet the canopy's height. The client's player aims at the rifle's hero.
    aim = *rifleHero->BreastPosition();
    ASSERT_TRUE(FramesUntil(
        [&] {
            const Vector3 toRifle = Flat(Pelvis(*rifleHero) - Pelvis(*hero));
            const Vector3 ahead = toRifle.Normalized();
            const Vector3 walk = (ahead + Vector3::Cross(Vector3::up, ahead) * row.veer).Normalized();
            move = Vector2(walk.x, walk.z);
            return toRifle.Magnitude() < 7.0f;
        },
        600));
    move = {};
    ASSERT_TRUE(FramesUntil([&] { return canopy->IsOpen.Value; }, 60));
    FramesFor(0.3f);

    // The bots play on: a hit of theirs is told apart from the rifle's.
    int rifleHits = 0;
    int otherHits = 0;
    hero->Status()->OnDamageReceived.Add([&](Character::Hero*, const Character::DamageInfo& hit) {
        ++(hit.aggressor.Get() == rifleHero ? rifleHits : otherHits);
    });
    std::optional<std::uint16_t> absorbed;
    umbrella->OnCanopyHealthChanged.Add([&](std::uint16_t, std::uint16_t health) {
        if (!absorbed) {
            absorbed = health;
        }
    });
    const float healthBefore = hero->Status()->Health();
    // The host's own player holds Hit aimed at the umbrella hero's breast until the canopy takes a hit.
    int fired = 0;
    int rifleHitsWhileShielded = 0;
    int otherHitsWhileShielded = 0;
    for (int frame = 0; frame < 300 && !absorbed; ++frame) {
        rifleInput.aim = *hero->BreastPosition();
        rifleInput.Hit.Set(true);
        Play();
        if (auto* status = WeaponOf(rifleRecord)->GetController<Weapons::WeaponAssaultStatus>()) {
            fired += status->lastMessageSentToAll.AnyWeaponBit() ? 1 : 0;
        }
        rifleHitsWhileShielded = rifleHits;
        otherHitsWhileShielded = otherHits;
    }
    rifleInput.Hit.Set(false);
    const float healthShielded = hero->Status()->Health();
    Play();
    Play();
    EXPECT_GT(fired, 0) << "the rifle fired";
    ASSERT_TRUE(absorbed.has_value()) << "the canopy took the rifle's hit; " << fired << " frames of shots";
    EXPECT_EQ(rifleHitsWhileShielded, 0) << "the hero behind the canopy took none of the rifle's hits";
    if (otherHitsWhileShielded == 0) {
        EXPECT_FLOAT_EQ(healthShielded, healthBefore);
    }
    // One of the rifle's hits (25 times its hero's attack) outweighs the whole canopy: it breaks and shuts.
    EXPECT_EQ(*absorbed, 0);
    EXPECT_EQ(umbrella->CanopyHealthState(), Weapons::UmbrellaPaintWeapon::UnhealthyCanopy);
    EXPECT_FALSE(canopy->IsOpen.Value);
}

INSTANTIATE_TEST_SUITE_P(Lanes, UmbrellaMatchTest,
                         ::testing::Values(Shield{"JoinsFirstLeftLane", true, -5.0f, 0.0f},
                                           Shield{"JoinsSecondLeftLaneVeersRight", false, -5.0f, 0.3f},
                                           Shield{"JoinsFirstFarRightLaneVeersLeft", true, 11.0f, -0.2f},
                                           Shield{"JoinsSecondFarRightLane", false, 10.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<Shield>& row) { return row.param.name; });

} // namespace
} // namespace Vorn::Gameplay
