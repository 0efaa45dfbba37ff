#pragma once
// The practice tests' world: an authority in an arena whose one mode is practice, with the practice
// manager and hub spawned from a template, real hero templates from assets/, and the room's class-wide
// selections and services reset around each test (the services a fake the test sets).

#include "FakePracticeRoomServices.h"
#include "PracticeTypes.h"
#include "hero/Hero.h"
#include "match/modes/practice/PracticeModeEvents.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "match/tests/HostWorld.h"
#include "netplay/NetworkCharacter.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

class PracticeWorld : public HostWorld {
protected:
    void SetUp() override {
        HostWorld::SetUp();
        ResetRoom();
        IPracticeRoomServices::Install(&practice);
        RegisterPracticeTestTypes();
        humanTemplate->GetComponent<FixedBackend>()->heroes = {OwnedHero("h_alien", 3, 40)};
        botTemplate->GetComponent<FakeBotBackend>()->heroes = {OwnedHero("h_alien", 1, 0)};
        practiceTemplate = Template<PracticeModeManager, PracticeModeEvents>("practice");
        settings->allModes.front().modeManagerPrefab = practiceTemplate;
        settings->allModes.front().m_Settings.mode = GameplayMode::Practice;
    }
    void TearDown() override {
        HostWorld::TearDown();
        ResetRoom();
    }
    static void ResetRoom() {
        IPracticeRoomServices::Reset();
        PracticeRoomManager::SelectedHeroId.reset();
        PracticeRoomManager::SelectedCostumeId.reset();
        PracticeRoomManager::SelectedPaintWeaponId.reset();
        PracticeRoomManager::SelectedPaintWeaponSkinId.reset();
        PracticeRoomManager::ExtraRagdollActions.clear();
        PracticeRoomManager::SelectedSkins = std::vector<std::string>{};
        PracticeRoomManager::onPracticeFinished = {};
    }

    PracticeModeManager* Manager() {
        if (manager == nullptr) {
            manager = Spawn<PracticeModeManager>(practiceTemplate);
        }
        return manager;
    }
    /// A spawned, ready human record owning `heroes`; `before` runs before it turns ready.
    PlayerData* Human(const std::string& id, std::vector<Lumio::Shared::Models::InventoryHero> heroes,
                      const std::function<void(PlayerData&)>& before = {}) {
        Engine::GameObject* object = Engine::Instantiate(humanTemplate);
        object->GetComponent<FixedBackend>()->heroes = std::move(heroes);
        server.Spawn(object);
        auto* record = object->GetComponent<PlayerData>();
        record->SetTicketID(std::string());
        record->SetHeroId("h_alien");
        if (before) {
            before(*record);
        }
        record->SetPlayerID(id);
        return record;
    }
    /// The room, woken with the given dummy heroes.
    PracticeRoomManager* Room(std::vector<std::string> dummyHeroes = {"h_alien"}) {
        Engine::GameObject* object = Engine::GameObject::Create("room");
        object->SetActive(false);
        auto* room = object->AddComponent<PracticeRoomManager>();
        room->possibleAIHeroes = std::move(dummyHeroes);
        object->SetActive(true);
        return room;
    }
    /// The record's hero: the one the manager spawned once the record turned ready, else a new one.
    Networking::NetworkCharacter* HeroFor(PlayerData* record) {
        Networking::NetworkCharacter* character = record->Character();
        return character != nullptr ? character : Manager()->SpawnCharacter(*record);
    }
    static Character::Hero* HeroOf(PlayerData* record) {
        Networking::NetworkCharacter* character = record->Character();
        return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    }

    Engine::GameObject* practiceTemplate = nullptr;
    PracticeModeManager* manager = nullptr;
    FakePracticeRoomServices practice;
};

} // namespace Vorn::Gameplay::Testing
