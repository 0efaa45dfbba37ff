/*
 * Runs one practice match in the local process, from opening the room to returning to the menu.
 * LoadScene stores the callback and opens the scene, OnAwake subscribes and catches up on a match
 * already present, and Start hosts. The mode event then hands the static selections to the
 * practice manager and spawns the opposing dummies, while the spawn events set teams and switch
 * off bot superpowers. Exit undoes this and passes the callback to the menu load. The selections
 * must be set before the mode is announced, because they are read at that moment.
 */
#include "match/modes/practice/PracticeRoomManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/TaskMaster.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/SpawnAIDataProperties.h"
#include "match/modes/practice/IPracticeRoomServices.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "models/GDIDs.h"
#include "models/utility/RandomGenerator.h"
#include "netplay/GameServerConnector.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "online/LumioManager.h"
#include "ui/UIButton.h"
#include "ui/UISceneLoader.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Gameplay {
namespace {

using HeroIds = Lumio::Shared::Models::GD::IDs;

constexpr std::uint8_t PlayerTeam = 1;
constexpr std::uint8_t DummyTeam = 2;
constexpr int DummyTrophies = 10;
/// Frames between the menu's load and the caller's callback.
constexpr int CallbackFrameDelay = 2;

// The result is used directly as an index, so count must be above zero. FillDistinct and SpawnAI
// test for an empty list first; RandomCatalogHero relies on a filled catalog.
int RandomIndex(std::size_t count) {
    return Lumio::Utility::RandomGenerator::Range(0, static_cast<int>(count));
}

std::string RandomCatalogHero() {
    return std::string(HeroIds::HERO_IDS[static_cast<std::size_t>(RandomIndex(HeroIds::HERO_IDS.size()))]);
}

bool NameHasMusic(std::string name) {
    // std::tolower is undefined for most negative values, hence the unsigned char parameter. The
    // name came in by value, so lowering it leaves the object's own name alone: "BattleMusic"
    // becomes "battlemusic" and matches.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("music") != std::string::npos;
}

PlayerData* RecordOf(Networking::NetworkCharacter& character) {
    return PlayerData::FindByController(character.ControllerID());
}

} // namespace

// Copies just the two designer fields. The subscription flags and appliedTo_ describe what this
// particular instance has registered and applied, so they keep their values.
PracticeRoomManager& PracticeRoomManager::operator=(const PracticeRoomManager& other) {
    MonoSingleton<PracticeRoomManager>::operator=(other);
    practiceExitButton = other.practiceExitButton;
    possibleAIHeroes = other.possibleAIHeroes;
    return *this;
}

const Engine::FieldTable& PracticeRoomManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("practiceExitButton", &PracticeRoomManager::practiceExitButton)
                                  .Field("possibleAIHeroes", &PracticeRoomManager::possibleAIHeroes);
    return table;
}

void PracticeRoomManager::LoadScene(Engine::Action<> onFinishCallback) {
    // Held in a static member, so the callback is there for whichever room instance later runs
    // Exit. A second call before then replaces it.
    onPracticeFinished = std::move(onFinishCallback);
    UI::UISceneLoader::LoadScene(std::string(SceneName));
}

void PracticeRoomManager::FillDistinct(std::vector<std::string>& list, std::span<const std::string_view> pool,
                                       std::size_t count) {
    std::vector<std::string> left;
    // Collects the pool ids that are neither in the list nor collected yet. With list {a}, pool
    // {a, b, b, c} and count 2, left becomes {b, c} and one of them is added; with count 5 both
    // are added and the loop ends on the empty pool.
    for (std::string_view id : pool) {
        const std::string text(id);
        if (std::find(list.begin(), list.end(), text) == list.end() &&
            std::find(left.begin(), left.end(), text) == left.end()) {
            left.push_back(text);
        }
    }
    while (list.size() < count && !left.empty()) {
        const auto pick = left.begin() + RandomIndex(left.size());
        list.push_back(*pick);
        // Erasing makes a second draw of the same id impossible. It has to follow the push_back,
        // since it invalidates pick.
        left.erase(pick);
    }
}

void PracticeRoomManager::Subscribe(bool add) {
    // Repeated calls with the same value do nothing, so a handler is not added twice, and
    // OnDestroy can unsubscribe even if OnAwake never ran.
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    const auto mode = Engine::Action<GameplayMode>::Bind<&PracticeRoomManager::OnGameplayModeChanged>(this);
    const auto player = Engine::Action<PlayerData*>::Bind<&PracticeRoomManager::OnPlayerSpawned>(this);
    const auto character =
        Engine::Action<Networking::NetworkCharacter*>::Bind<&PracticeRoomManager::OnCharacterSpawned>(this);
    const auto super =
        Engine::Action<Character::Superpower*>::Bind<&PracticeRoomManager::OnSuperpowerInitialized>(this);
    if (add) {
        ModeEventsBase::OnGameplayModeChanged.Add(mode);
        PlayerData::OnSpawned.Add(player);
        Networking::NetworkCharacter::OnSpawned.Add(character);
        Character::Superpower::OnInitialized.Add(super);
    } else {
        ModeEventsBase::OnGameplayModeChanged.Remove(mode);
        PlayerData::OnSpawned.Remove(player);
        Networking::NetworkCharacter::OnSpawned.Remove(character);
        Character::Superpower::OnInitialized.Remove(super);
    }
}

void PracticeRoomManager::OnAwake() {
    // Filled first: a manager already running gets its dummies at once below.
    if (possibleAIHeroes.empty()) {
        FillDistinct(possibleAIHeroes, HeroIds::HERO_IDS, FallbackDummyHeroCount);
    }
    Subscribe(true);
    // A manager that woke earlier may have announced its mode before the subscription above, so
    // the handler is called directly. If the mode is announced again, appliedTo_ stops a second
    // application.
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        OnGameplayModeChanged(manager->GetGameplayMode());
    }
    // Walks a copy, so a change to Spawned during the handler cannot invalidate the loop.
    for (PlayerData* pd : std::vector<PlayerData*>(PlayerData::Spawned)) {
        OnPlayerSpawned(pd);
    }
}

void PracticeRoomManager::Start() {
    // StartHost reports failure by logging and returning, so the exit button is still bound when
    // nothing could be hosted and the player can leave.
    StartHost();
    if (UI::UIButton* button = practiceExitButton.Get(); button != nullptr && !exitBound_) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&PracticeRoomManager::Exit>(this));
        exitBound_ = true;
    }
    SilenceMusic();
}

// Three steps must succeed in turn: a ready backend, a started network host, and a host object
// from the arena. Failing the first means no network host is attempted; failing the last stops the
// one just started.
void PracticeRoomManager::StartHost() {
    Networking::LumioManager* backend =
        Networking::LumioManager::HasInstanceCheck() ? Networking::LumioManager::Inst() : nullptr;
    if (backend == nullptr || !backend->IsReady.Value) {
        Engine::Debug::LogError("Lumio Manager is not ready");
        return;
    }
    Networking::MirrorManager* network = Networking::MirrorManager::Inst();
    // Nobody joins the practice room: it takes any free port, so another program holding the default one
    // cannot keep the player from it.
    if (network == nullptr || !network->StartHost(0)) {
        Engine::Debug::LogError("Unable to host the practice match");
    } else if (!SceneData::HasInstanceCheck() || SceneData::Inst()->EnsureHost() == nullptr) {
        // The arena said why; a host without a match would only strand the player.
        network->StopHost();
        Engine::Debug::LogError("Unable to host the practice match");
    }
}

void PracticeRoomManager::SilenceMusic() {
    UI::SoundManager* sound = UI::SoundManager::Inst();
    if (sound == nullptr) {
        return;
    }
    // The template's object name decides for the whole pool; then its live sources are
    // deactivated, skipping references that no longer resolve.
    for (UI::SoundSourcePool& pool : sound->poolList) {
        const UI::SoundSource* source = pool.templateSource.Get();
        if (source == nullptr || !NameHasMusic(source->gameObject()->name())) {
            continue;
        }
        for (const auto& live : pool.Sources) {
            if (UI::SoundSource* each = live.Get()) {
                each->gameObject()->SetActive(false);
            }
        }
    }
}

void PracticeRoomManager::OnDestroy() {
    MonoSingleton<PracticeRoomManager>::OnDestroy();
    // The four events are static and outlive the scene, so a binding left behind would call into a
    // destroyed room.
    Subscribe(false);
    if (UI::UIButton* button = practiceExitButton.Get(); button != nullptr && exitBound_) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&PracticeRoomManager::Exit>(this));
    }
    exitBound_ = false;
}

void PracticeRoomManager::OnGameplayModeChanged(GameplayMode) {
    // The random pick is written back to the static, so a repeated mode event keeps the same hero
    // instead of drawing another.
    if (!SelectedHeroId || SelectedHeroId->empty()) {
        SelectedHeroId = RandomCatalogHero();
    }
    if (!SelectedSkins) {
        SelectedSkins = std::vector<std::string>{};
    }
    auto* manager = dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst());
    // The cast gives null when there is no manager or it runs another mode. A repeat for the same
    // manager would append the ragdoll actions again and spawn a second set of dummies.
    if (manager == nullptr || appliedTo_.Get() == manager) {
        return;
    }
    // Recorded before the spawning below, so a mode event raised during it returns at the check
    // above.
    appliedTo_ = manager;
    Lumio::Shared::Models::InventoryHero hero(*SelectedHeroId);
    hero.lvl = 0;
    manager->overrideHero = hero;
    manager->overrideCostume = SelectedCostumeId;
    manager->overrideSkins = SelectedSkins;
    manager->overridePaintWeaponId = SelectedPaintWeaponId;
    manager->overridePaintWeaponSkinId = SelectedPaintWeaponSkinId;
    manager->extraRagdollActions.insert(manager->extraRagdollActions.end(), ExtraRagdollActions.begin(),
                                        ExtraRagdollActions.end());
    // The points decide how many dummies there are, not where they go, since SpawnAI gets just the
    // team. Points with ids {2}, {1, 2} and {1} give two dummies.
    for (Networking::NetworkSpawnPoint* point :
         std::vector<Networking::NetworkSpawnPoint*>(Networking::NetworkSpawnPoint::Spawned)) {
        const auto& ids = point->applicableIds;
        if (std::find(ids.begin(), ids.end(), DummyTeam) != ids.end()) {
            SpawnAI(DummyTeam);
        }
    }
}

void PracticeRoomManager::OnPlayerSpawned(PlayerData* pd) {
    if (pd != nullptr) {
        // Every bot gets team 2 here, a friendly dummy included. SpawnAI writes the requested team
        // after the manager returns the record, which is how a friendly one ends on team 1.
        pd->SetTeamID(pd->IsBot() ? DummyTeam : PlayerTeam);
    }
}

void PracticeRoomManager::OnCharacterSpawned(Networking::NetworkCharacter* character) {
    PlayerData* pd = character != nullptr ? RecordOf(*character) : nullptr;
    if (pd == nullptr || !pd->IsBot()) {
        return;
    }
    // Reached just for bots, so the player's hero keeps its superpower. A missing hero or another
    // hero type casts to null and is left alone.
    if (auto* hero = dynamic_cast<Character::Hero*>(character->Hero())) {
        hero->SpawnSuperpower = false;
    }
}

void PracticeRoomManager::OnSuperpowerInitialized(Character::Superpower* superpower) {
    if (superpower == nullptr || superpower->hero == nullptr) {
        return;
    }
    Networking::NetworkCharacter* character = superpower->hero->Character();
    PlayerData* pd = character != nullptr ? RecordOf(*character) : nullptr;
    // The superpower must belong to the locally controlled player and count as rage. Nothing here
    // remembers earlier ones, so each further initialization that passes adds another dummy.
    if (pd != nullptr && pd->IsControlledLocally() && IPracticeRoomServices::Get().IsRage(*superpower)) {
        SpawnAI(PlayerTeam);
    }
}

void PracticeRoomManager::SpawnAI(std::uint8_t teamId) {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || possibleAIHeroes.empty()) {
        return;
    }
    SpawnAIDataProperties props;
    // The id is the number of records already spawned: with the player and two dummies present,
    // the next dummy gets "3".
    props.playerId = std::to_string(PlayerData::Spawned.size());
    // Drawn anew for each dummy, so two of them can have the same hero.
    props.heroId = possibleAIHeroes[static_cast<std::size_t>(RandomIndex(possibleAIHeroes.size()))];
    props.fakeLvl = 0;
    props.fakePaintWeaponLvl = 0;
    props.fakeTrophies = DummyTrophies;
    props.initialize = [teamId](PlayerData* record) { record->SetTeamID(teamId); };
    PlayerData* record = manager->SpawnAI(props);
    if (record == nullptr) {
        return;
    }
    // Spawning the record on the network clears the team its initialiser wrote.
    record->SetTeamID(teamId);
    IPracticeRoomServices::Get().DisableBotController(*record);
}

// The match is finished while its manager and connection still exist; the HUD and the connection
// go afterwards. The selections are cleared before the menu loads, so the hero choice does not
// carry over into the next visit.
void PracticeRoomManager::Exit() {
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        manager->FinishMatch();
    }
    if (UI::UIButton* button = practiceExitButton.Get()) {
        button->gameObject()->SetActive(false);
    }
    if (Engine::GameObject* object = IPracticeRoomServices::Get().MatchHud()) {
        Engine::Object::Destroy(object);
    }
    if (Networking::GameServerConnector::HasInstanceCheck()) {
        Networking::GameServerConnector::Inst()->Disconnect();
    }
    ExtraRagdollActions.clear();
    SelectedHeroId.reset();
    SelectedCostumeId.reset();
    SelectedPaintWeaponId.reset();
    SelectedPaintWeaponSkinId.reset();
    // A second Exit also stops here, because the first one emptied the static callback, so the
    // menu is loaded once.
    if (!onPracticeFinished) {
        return;
    }
    Engine::Action<> callback = std::move(onPracticeFinished);
    // A moved-from object need not be empty, and the check above depends on this one being empty.
    onPracticeFinished = {};
    // The lambda captures the local callback and nothing of this object, which the scene change
    // may destroy before the lambda runs.
    UI::UISceneLoader::LoadScene(std::string(MenuSceneName), [callback] {
        SharedUtility::TaskMaster::AddFrameDelayed(callback, CallbackFrameDelay);
    });
}

} // namespace Vorn::Gameplay
