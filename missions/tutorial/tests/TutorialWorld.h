#pragma once
// The tutorial tests' world: a phone hosting a match in which its own client plays the local record, a
// fresh data folder, the tutorial's events recorded, and helpers that build tasks, speech boxes and
// stand-in heroes (a render skeleton) in code.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/core/GameEvents.h"
#include "hero/Hero.h"
#include "match/NetplayHooks.h"
#include "match/tests/MatchWorld.h"
#include "missions/tutorial/TutorialRegistration.h"
#include "netplay/NetworkCharacter.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Tutorial::Testing {

class TutorialWorld : public Gameplay::Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::PlayerPrefs::DeleteAll();
        Engine::RegisterEngineTypes();
        UI::RegisterUITypes();
        UI::RegisterLocalizationTypes();
        RegisterTutorialTypes();
        // The game's translations, as the menu and the match load them.
        if (const auto* localization =
                Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization")) {
            Engine::Instantiate(localization);
        }
        ClearTutorialEvents();
        Game::GameEvents::OnTutorialStarted.Add([this] { events.push_back("started"); });
        Game::GameEvents::OnTutorialStep.Add(
            [this](std::int32_t step) { events.push_back("step " + std::to_string(step)); });
        Game::GameEvents::OnTutorialSkipped.Add([this] { events.push_back("skipped"); });
        Game::GameEvents::OnTutorialFinished.Add([this] { events.push_back("finished"); });
    }
    void TearDown() override {
        ClearTutorialEvents();
        Engine::Time::SetTimeScale(1.0f);
        MatchWorld::TearDown();
    }
    static void ClearTutorialEvents() {
        Game::GameEvents::OnTutorialStarted.Clear();
        Game::GameEvents::OnTutorialStep.Clear();
        Game::GameEvents::OnTutorialSkipped.Clear();
        Game::GameEvents::OnTutorialFinished.Clear();
    }

    /// The host's own client plays a record: it is the local player.
    PlayerData* LocalPlayer() {
        InstallNetplayHooks();
        Listen();
        Engine::GameObject* record = Template<Gameplay::PlayerBackendData, PlayerData>("record");
        PlayerData* local = Spawn<PlayerData>(record);
        local->SetPlayerID("me");
        local->SetTeamID(1);
        JoinAsHostsOwnClient(local);
        return local;
    }
    /// A stand-in hero for the record, its pelvis at `pelvis`.
    static Character::Hero* HeroFor(PlayerData* record, std::uint8_t controller,
                                    const Engine::Vector3& pelvis) {
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* bone = Engine::GameObject::Create("pelvis_bone", bones->transform());
        bone->transform()->SetPosition(pelvis);
        auto* hero = object->AddComponent<Character::Hero>();
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        record->SetControllerID(controller);
        return hero;
    }
    static void MovePelvis(Character::Hero* hero, const Engine::Vector3& pelvis) {
        hero->transform()->Find("bones")->Find("pelvis_bone")->SetPosition(pelvis);
    }

    void StepFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }
    /// One frame of `delta` seconds, without the network clock.
    static void StepBy(float delta) { Engine::Application::Step(delta); }

    Engine::Testing::TempFolder folder;
    std::vector<std::string> events;
};

} // namespace Vorn::Gameplay::Tutorial::Testing
