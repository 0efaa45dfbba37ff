#pragma once
// What the mode tests share: every type the gameplay settings and the arenas name, finding a mode in the
// settings, and an authority running a mode's arena with spawned player records.

#include "bots/markup/MarkupRegistration.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroTypes.h"
#include "match/GameplaySettings.h"
#include "match/MatchRegistration.h"
#include "match/MatchSpawnables.h"
#include "match/NetplayHooks.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/crown/CrownBotFactory.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/practice/IPracticeRoomServices.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "match/modes/race/RaceModeManager.h"
#include "match/tests/MatchWorld.h"
#include "menu/MenuRegistration.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "paint/grid/GridRegistration.h"
#include "paint/kinds/KindsRegistration.h"
#include "paint/mode/PaintBots.h"
#include "paint/mode/PaintModeRegistration.h"
#include "paint/skins/SkinsRegistration.h"
#include "paint/presentation/feedback/FeedbackRegistration.h"
#include "paint/swim/SwimRegistration.h"
#include "paint/weapons/WeaponsRegistration.h"
#include "presentation/PresentationRegistration.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/effects/RuntimeServerOptimizer.h"
#include "presentation/hud/HudRegistration.h"
#include "presentation/overlays/OverlayTypes.h"
#include "presentation/sound/SoundRegistration.h"
#include "ui/UITypes.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// Registers every type the gameplay settings and the arenas name (each mode's manager, the bots' record
/// template, the paint mode's grids and weapons, the presentation's and the client's effects) and reads
/// resources from assets/.
inline void RegisterModeTestTypes() {
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    Networking::RegisterNetplayTypes();
    Character::RegisterHeroTypes();
    RegisterMatchTypes();
    RegisterModeTypes();
    Painting::RegisterPaintModeTypes();
    Painting::RegisterPaintGridTypes();
    Weapons::RegisterPaintWeaponTypes();
    Weapons::RegisterPaintSwimTypes();
    Weapons::RegisterPaintKindTypes();
    RegisterBotMarkupTypes();
    RegisterPaintBotTypes();
    RegisterPresentationTypes();
    RegisterEffectTypes();
    Sound::RegisterMatchSoundTypes();
    RegisterOverlayTypes();
    Weapons::RegisterPaintSkinTypes();
    Weapons::RegisterPaintFeedbackTypes();
    Vorn::UI::RegisterUITypes();
    Hud::RegisterHudTypes();
    Other::RegisterRuntimeServerOptimizer();
    Game::Menu::RegisterMenuTypes();
    Engine::Resources::SetRoot("assets/Resources");
}

/// Puts back what the modes keep in statics across matches: the bots' behaviour factories, the live
/// pickups and the practice room's selections and services. Every mode fixture runs it at set-up and
/// tear-down, so a test never plays with what an earlier one installed.
inline void ResetModeStatics() {
    BrawlModeManager::BotBehaviourFactory = {};
    ChickenModeManager::BotBehaviourFactory = {};
    FootballModeManager::BotBehaviourFactory = {};
    RaceModeManager::BotBehaviourFactory = {};
    CrownBotFactory::Reset();
    Painting::ResetPaintBots();
    BrawlPointObject::ActivePoints.clear();
    PracticeRoomManager::SelectedHeroId.reset();
    PracticeRoomManager::SelectedCostumeId.reset();
    PracticeRoomManager::SelectedPaintWeaponId.reset();
    PracticeRoomManager::SelectedPaintWeaponSkinId.reset();
    PracticeRoomManager::ExtraRagdollActions.clear();
    PracticeRoomManager::SelectedSkins = std::vector<std::string>{};
    PracticeRoomManager::onPracticeFinished = {};
    IPracticeRoomServices::Reset();
}

/// The last mode of the settings that plays `mode`, or null.
inline const GameMode* FindMode(const GameplaySettings& settings, GameplayMode mode) {
    const GameMode* found = nullptr;
    for (const GameMode& candidate : settings.allModes) {
        found = candidate.m_Settings.mode == mode ? &candidate : found;
    }
    return found;
}

/// A scene object whose fresh gameplay settings list this scene as the one arena, within `bounds` and with
/// the `walkable` boxes; `withMode` adds a default mode for the tests whose manager reads one.
inline SceneData* ArenaScene(const Engine::Bounds& bounds, const std::vector<Engine::Bounds>& walkable,
                             bool withMode) {
    auto* settings = Engine::ScriptableObject::CreateInstance<GameplaySettings>();
    if (withMode) {
        settings->allModes.push_back(GameMode{});
    }
    auto* sceneData = Engine::GameObject::Create("scene")->AddComponent<SceneData>();
    SceneSettings arena;
    arena.id = sceneData->Id();
    arena.bounds.push_back(bounds);
    arena.walkable = walkable;
    settings->allScenes.push_back(arena);
    sceneData->gameplaySettings = settings;
    return sceneData;
}

/// How many of the loaded scene's spawn points serve each team; every point must stand in one of the
/// arena's walkable boxes (checked half a metre above it, where a hero's body is).
inline std::map<int, int> SpawnPointsPerTeam(const SceneSettings& arena) {
    std::map<int, int> perTeam;
    for (auto* point : Engine::FindObjectsOfType<Networking::NetworkSpawnPoint>()) {
        for (int id : point->applicableIds) {
            ++perTeam[id];
        }
        bool walkable = false;
        for (const Engine::Bounds& box : arena.walkable) {
            walkable =
                walkable || box.Contains(point->transform()->position() + Engine::Vector3(0.0f, 0.5f, 0.0f));
        }
        EXPECT_TRUE(walkable);
    }
    return perTeam;
}

/// An authority for a mode's unit tests, with heroes built in code.
class ModeWorld : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        ResetModeStatics();
    }
    void TearDown() override {
        MatchWorld::TearDown();
        ResetModeStatics();
    }

    struct StandIn {
        Character::Hero* hero;
        Engine::Transform* pelvis;
    };
    /// A stand-in hero (a render skeleton only) standing at `feet`: pelvis 0.9 above, chest 1.3 above.
    static StandIn StandInHero(std::uint8_t controller, const Engine::Vector3& feet) {
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        Engine::GameObject* breast = Engine::GameObject::Create("breast_bone", pelvis->transform());
        pelvis->transform()->SetPosition(feet + Engine::Vector3(0.0f, 0.9f, 0.0f));
        breast->transform()->SetPosition(feet + Engine::Vector3(0.0f, 1.3f, 0.0f));
        return {object->AddComponent<Character::Hero>(), pelvis->transform()};
    }

    void StepFor(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }
};

/// An authority listening on loopback with a mode's designed arena loading; records come from a template
/// whose backend owns the test hero.
class ModeMatchWorld : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        ResetModeStatics();
    }
    void TearDown() override {
        MatchWorld::TearDown();
        ResetModeStatics();
    }

    /// Registers the types and spawnables, then loads the arena `scene` (assets/Scenes/<scene>.json).
    void LoadArena(const std::string& scene) {
        RegisterModeTestTypes();
        InstallNetplayHooks();
        RegisterMatchSpawnables();
        RegisterModeSpawnables();
        recordTemplate = Template<FixedBackend, PlayerData>("record");
        Listen();
        Engine::SceneFiles::AddScene(scene, "assets/Scenes/" + scene + ".json");
        Engine::SceneManager::LoadScene(scene);
    }
    /// For modes whose networked objects the clients spawn by their own registration.
    virtual void RegisterModeSpawnables() {}

    /// A spawned record owning the test hero on `team`; it readies as its backend answers.
    PlayerData* Player(const std::string& id, std::uint8_t controller, std::uint8_t team) {
        Engine::GameObject* object = Engine::Instantiate(recordTemplate);
        object->GetComponent<FixedBackend>()->heroes = {OwnedHero("h_alien", 0, 0)};
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_alien");
        record->SetControllerID(controller);
        record->SetTeamID(team);
        record->SetPlayerID(id);
        return record;
    }
    static Character::Hero* HeroOf(PlayerData* record) {
        Networking::NetworkCharacter* character = record->Character();
        return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    }

    Engine::GameObject* recordTemplate = nullptr;
};

} // namespace Vorn::Gameplay::Testing
