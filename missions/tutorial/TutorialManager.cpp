/*
 * Sets up the practice mode for the tutorial, starts a local host and closes the match when the
 * tutorial ends. The mode is configured from OnAwake if its manager is already there, and again on
 * each mode change. Heroes are handled as they spawn, through an event that shares one
 * subscription switch with the mode change. Finish stores the result before it raises an event and
 * leaves the room, so a missing UI does not lose the progress.
 */
#include "missions/tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayUI.h"

namespace Vorn::Gameplay::Tutorial {

const Engine::FieldTable& TutorialManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("overrideHero", &TutorialManager::overrideHero)
                                  .Field("selectedHero", &TutorialManager::selectedHero)
                                  .Field("overrideSkins", &TutorialManager::overrideSkins)
                                  .Field("selectedSkins", &TutorialManager::selectedSkins)
                                  .Field("spawnAiSuper", &TutorialManager::spawnAiSuper)
                                  .Field("disableSteeringAssist", &TutorialManager::disableSteeringAssist);
    return table;
}

// Calling it twice with the same value does nothing, so a handler is neither added twice nor
// removed twice. Removal binds the same method and object again to match what was added.
void TutorialManager::Subscribe(bool add) {
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    const auto mode = Engine::Action<GameplayMode>::Bind<&TutorialManager::OnGameplayModeChanged>(this);
    const auto hero = Engine::Action<Character::Hero*>::Bind<&TutorialManager::OnHeroSpawned>(this);
    if (add) {
        ModeEventsBase::OnGameplayModeChanged.Add(mode);
        Character::Hero::OnSpawned.Add(hero);
    } else {
        ModeEventsBase::OnGameplayModeChanged.Remove(mode);
        Character::Hero::OnSpawned.Remove(hero);
    }
}

void TutorialManager::OnAwake() {
    // Subscribing comes before the direct call below, which covers a mode manager that already
    // exists and may have raised its event earlier.
    Subscribe(true);
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        OnGameplayModeChanged(manager->GetGameplayMode());
    }
    // The controls show as soon as play starts.
    if (Hud::GameUI* ui = Hud::GameUI::HasInstanceCheck() ? Hud::GameUI::Inst() : nullptr) {
        if (Hud::GameplayUI* gameplay = ui->gameplayUI.Get()) {
            gameplay->showGONotification = false;
        }
    }
}

void TutorialManager::Start() {
    // Hosts also when the scene was opened without the backend manager: the tutorial is played offline.
    StartHost();
    // Raised whether or not hosting worked, since StartHost only logs its failures.
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnTutorialStarted);
}

void TutorialManager::StartHost() {
    Networking::MirrorManager* network = Networking::MirrorManager::Inst();
    if (network == nullptr) {
        Engine::Debug::LogError("Unable to host the tutorial match: no network manager");
        return;
    }
    // A network that is already running is kept as it is, with no second host and no EnsureHost
    // call here.
    if (network->isNetworkActive()) {
        return;
    }
    // Nobody joins from outside the phone: any free port will do.
    if (!network->StartHost(0)) {
        Engine::Debug::LogError("Unable to host the tutorial match");
    } else if (!SceneData::HasInstanceCheck() || SceneData::Inst()->EnsureHost() == nullptr) {
        network->StopHost();
        Engine::Debug::LogError("Unable to host the tutorial match");
    }
}

void TutorialManager::OnDestroy() {
    MonoSingleton<TutorialManager>::OnDestroy();
    // The handlers are bound to this object, so they must be gone from the static events before it
    // is.
    Subscribe(false);
}

// The mode passed in is ignored; the type of the current manager decides, and one that is not the
// practice mode is left untouched. It may run more than once and then writes the same settings
// again.
void TutorialManager::OnGameplayModeChanged(GameplayMode) {
    auto* practice = dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst());
    if (practice == nullptr) {
        return;
    }
    practice->spawnPlayerSuperpower = false;
    practice->spawnAISuperpower = spawnAiSuper;
    if (overrideHero) {
        Lumio::Shared::Models::InventoryHero hero(selectedHero);
        hero.lvl = 0;
        practice->overrideHero = hero;
    }
    if (overrideSkins) {
        practice->overrideSkins = selectedSkins;
    }
    // Last, so that whatever reacts to the match becoming Active already finds the hero, skins and
    // superpower settings in place.
    practice->SetStatus(MatchStatus::Active);
}

void TutorialManager::OnHeroSpawned(Character::Hero* hero) {
    if (!disableSteeringAssist || hero == nullptr) {
        return;
    }
    Networking::NetworkCharacter* character = hero->Character();
    // Only the hero steered on this device is concerned; other characters keep their steering
    // assist.
    if (character == nullptr || !character->IsControlledLocally()) {
        return;
    }
    auto* record = dynamic_cast<PlayerData*>(character->Data());
    // Each link from the character to its input may be missing, and then the assist setting stays
    // unchanged.
    Networking::NetworkPlayer* player = record != nullptr ? record->GetNetPlayer() : nullptr;
    if (auto* input = player != nullptr ? player->GetComponent<Networking::NetworkInput>() : nullptr) {
        input->SetSteeringAssist(false);
    }
}

void TutorialManager::Finish(bool isSkipped) {
    // Set and saved before the handlers and the UI teardown run, so the tutorial counts as
    // finished whatever happens in them.
    IsTutorialFinished().SetValue(true);
    Engine::PlayerPrefs::Save();
    // A skip from a slowed fight must not carry slow motion into the menu.
    Engine::Time::SetTimeScale(1.0f);
    if (isSkipped) {
        SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnTutorialSkipped);
    } else {
        SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnTutorialFinished);
    }
    Hud::GameUI* ui = Hud::GameUI::HasInstanceCheck() ? Hud::GameUI::Inst() : nullptr;
    // By now the flag, the time scale and the event are done; only leaving the room is skipped.
    if (ui == nullptr) {
        Engine::Debug::LogError("GameUI is null");
        return;
    }
    Engine::Object::Destroy(ui->gameObject());
    ui->ExitRoom();
}

} // namespace Vorn::Gameplay::Tutorial
