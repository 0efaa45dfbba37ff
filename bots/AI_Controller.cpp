/*
 * Sets up a bot's modules on an active server, ties them to the record's hero through static
 * events and runs them from Update. OnInitialized reads the settings first, then subscribes and
 * sets up the modules; until then, or without a server, Works() is false and the handlers return
 * early. The spawn handler supplies the hero, the match status moves disableUntil, and Update runs
 * the modules only with a hero and once that time has passed. ResetState is the shared way back to
 * idle after a lost character, a finished match or a disabled component.
 */
#include "bots/AI_Controller.h"

#include "bots/IBotSuperpower.h"
#include "bots/IDifficultyManager.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <limits>

namespace Vorn::Gameplay {
namespace {

using CharacterRegistry = Networking::NetworkObject<Networking::NetworkCharacter>;

// Null for a missing character and for one whose hero is of another type.
Character::Hero* HeroOf(Networking::NetworkCharacter* character) {
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

} // namespace

// The plain module exists from the start because set-up, Update and OnDestroy use Superpower
// without a null check.
AI_Controller::AI_Controller() : Superpower(std::make_unique<AI_Superpower>()) {}

AI_Controller::~AI_Controller() = default;

// Written by hand because the unique_ptr member rules out a defaulted copy assignment. The hero,
// the difficulty and the set-up state are not taken over.
AI_Controller& AI_Controller::operator=(const AI_Controller& other) {
    MonoSpawnable::operator=(other);
    emoteIds = other.emoteIds;
    return *this;
}

const Engine::FieldTable& AI_Controller::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("emoteIds", &AI_Controller::emoteIds);
    return table;
}

bool AI_Controller::Works() const {
    return initialized_ && Netcode::NetworkServer::active();
}

// While a fixed difficulty is in use the new value is stored, but GetDifficulty still answers the
// fixed one.
void AI_Controller::SetDifficulty(Difficulty value) {
    if (value == m_Difficulty) {
        return;
    }
    m_Difficulty = value;
    OnDifficultyChanged();
}

void AI_Controller::SetFixedDifficulty(Difficulty difficulty) {
    if (UseFixedDifficulty && FixedDifficulty == difficulty) {
        return;
    }
    UseFixedDifficulty = true;
    FixedDifficulty = difficulty;
    OnDifficultyChanged();
}

// Listeners are told only when a manager exists and reports that it assigned settings.
void AI_Controller::OnDifficultyChanged() {
    IDifficultyManager* manager = IDifficultyManager::Current();
    if (manager != nullptr && manager->AssignSettings(*this)) {
        SharedUtility::Tools::SafeInvoke(OnSettingsChanged, settings);
    }
}

void AI_Controller::OnInitialized() {
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    // The settings come before the modules because AI_Emotes reads its first delay from them when
    // it is initialized.
    OnDifficultyChanged();
    player = GetComponent<PlayerData>();
    ModeManagerBase* mode = ModeManagerBase::Inst();
    // A behaviour put in by ReplaceBehaviour before set-up is kept, and the mode is not asked for
    // one.
    if (!Behaviour && mode != nullptr) {
        Behaviour = mode->CreateAIBehaviour();
    }
    // Must be set before the status call below, since OnMatchStatusChange returns while Works() is
    // false.
    initialized_ = true;
    Subscribe(true);
    Movement.SetUp(this);
    Attack.SetUp(this);
    Relocate.SetUp(this);
    Actions.SetUp(this);
    Emotes.SetUp(this);
    // Comes after Attack and Emotes because a behaviour may change their switches in its own
    // set-up, as the mirror clone's does.
    if (Behaviour) {
        Behaviour->SetUp(this);
    }
    Superpower->SetUp(this);
    // Applies the status the match already has, so a bot set up in mid-match does not depend on a
    // later change.
    if (mode != nullptr) {
        OnMatchStatusChange(MatchStatus::None, mode->GetMatchStatus());
    }
    Character::Superpower::OnInitialized.Add(
        Engine::Action<Character::Superpower*>::Bind<&AI_Controller::OnSuperpowerInitialized>(this));
    if (Character::Hero* bound = hero.Get();
        bound != nullptr && bound->Status() != nullptr && bound->Status()->superpower != nullptr) {
        OnSuperpowerInitialized(bound->Status()->superpower.Get());
    }
}

// Remove gets delegates bound to the same method and instance as Add did. The superpower handler
// is added separately in OnInitialized, after the modules are set up, but is removed here with the
// others.
void AI_Controller::Subscribe(bool on) {
    const auto spawned =
        Engine::Action<Networking::NetworkCharacter*>::Bind<&AI_Controller::OnCharacterSpawned>(this);
    const auto destroyed =
        Engine::Action<Networking::NetworkCharacter*>::Bind<&AI_Controller::OnCharacterDestroyed>(this);
    const auto status =
        Engine::Action<MatchStatus, MatchStatus>::Bind<&AI_Controller::OnMatchStatusChange>(this);
    if (on) {
        CharacterRegistry::OnSpawned.Add(spawned);
        CharacterRegistry::OnDestroyed.Add(destroyed);
        ModeEventsBase::OnMatchStatusChange.Add(status);
    } else {
        CharacterRegistry::OnSpawned.Remove(spawned);
        CharacterRegistry::OnDestroyed.Remove(destroyed);
        ModeEventsBase::OnMatchStatusChange.Remove(status);
        Character::Superpower::OnInitialized.Remove(
            Engine::Action<Character::Superpower*>::Bind<&AI_Controller::OnSuperpowerInitialized>(this));
    }
}

void AI_Controller::Start() {
    if (!Works()) {
        return;
    }
    OnDifficultyChanged();
    Attack.UpdateAttackTypes();
}

void AI_Controller::OnCharacterSpawned(Networking::NetworkCharacter* character) {
    // The event is shared by all characters, so the player record decides which one is the bot's.
    // The cast turns the record into the interface pointer that Data() is compared with.
    if (!Works() || character == nullptr || !player ||
        character->Data() != static_cast<Networking::IPlayerData*>(player.Get())) {
        return;
    }
    character->IgnoreNetworkInput = true;
    hero = HeroOf(character);
    hasHero = static_cast<bool>(hero);
}

void AI_Controller::OnCharacterDestroyed(Networking::NetworkCharacter* character) {
    if (!Works() || character == nullptr) {
        return;
    }
    Networking::NetworkCharacter* own = player ? player->Character() : nullptr;
    // While the record has no character, the destruction of any character resets the bot.
    // Otherwise only its own does, and another character matters only if it is the attack target.
    if (own == nullptr || own->transform() == character->transform()) {
        ResetState();
        return;
    }
    Character::Hero* target = Attack.Target();
    Character::Hero* destroyedHero = HeroOf(character);
    if (target != nullptr && destroyedHero != nullptr && target->transform() == destroyedHero->transform()) {
        Attack.SetTarget(nullptr, false);
    }
}

void AI_Controller::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    if (!Works()) {
        return;
    }
    if (status == MatchStatus::Finished) {
        // No game time exceeds this value, so Update stays idle unless a later Active status sets
        // a new time.
        disableUntil = std::numeric_limits<float>::max();
        ResetState();
    } else if (status == MatchStatus::Active) {
        const ModeManagerBase* mode = ModeManagerBase::Inst();
        const float intros =
            mode != nullptr ? mode->Settings().modeIntroDuration + mode->Settings().teamIntroDuration : 0.0f;
        // With intros of 3 and 2 seconds at game time 10, the bot starts somewhere between 16.3
        // and 17.0. The random part spreads the starts of several bots.
        disableUntil = Engine::Time::time() + intros + Engine::Random::Range(1.3f, 2.0f);
    }
}

void AI_Controller::OnSuperpowerInitialized(Character::Superpower* super) {
    // The event is static and also reports other heroes' superpowers, so only one that belongs to
    // the bound hero passes.
    if (!Works() || super == nullptr || !hero || super->hero != hero.Get()) {
        return;
    }
    const auto* readable = dynamic_cast<const IBotSuperpower*>(super);
    Superpower =
        AI_Superpower::For(readable != nullptr ? readable->EnergyConsumerKinds() : EnergyConsumerKind::None);
    // The set-up done in OnInitialized went to the module replaced here, so the new one needs its
    // own.
    Superpower->SetUp(this);
}

void AI_Controller::Update() {
    // Recomputed each frame, which also restores the flag when ResetState cleared it while the
    // hero is still bound.
    hasHero = static_cast<bool>(hero);
    if (!Works() || !hasHero) {
        return;
    }
    if (disableUntil > Engine::Time::time()) {
        return;
    }
    Attack.Update();
    Relocate.Update();
    Movement.Update();
    Actions.Update();
    Emotes.Update();
    Superpower->Update();
    // Runs last, so that what a behaviour writes to the hero's input replaces what the modules
    // wrote in the same frame.
    if (Behaviour) {
        Behaviour->Update();
    }
}

void AI_Controller::ResetState() {
    Movement.SetFollowTarget(nullptr);
    Movement.UnsetDestination();
    Attack.SetTarget(nullptr, false);
    // A null target stops a running relocation and releases Lift without starting another.
    Relocate.Relocate(nullptr, Engine::Vector3{});
    Actions.StopAction();
    if (Behaviour) {
        Behaviour->Reset();
    }
    hasHero = false;
}

void AI_Controller::ReplaceBehaviour(std::shared_ptr<AI_BehaviourBase> behaviour) {
    if (behaviour == Behaviour) {
        return;
    }
    // The new behaviour is in place before the old one is destroyed, and this local pointer keeps
    // the old one alive through Destroy. Before set-up the new one is only stored, and
    // OnInitialized sets it up later.
    std::shared_ptr<AI_BehaviourBase> old = std::move(Behaviour);
    Behaviour = std::move(behaviour);
    if (old && old->IsInitialized()) {
        old->Destroy();
    }
    if (Behaviour && initialized_) {
        Behaviour->SetUp(this);
    }
}

void AI_Controller::OnDisable() {
    if (Works()) {
        ResetState();
    }
}

void AI_Controller::OnDestroy() {
    MonoSpawnable::OnDestroy();
    // Tests initialized_ rather than Works(): the server may already be inactive, and the static
    // events must still let go of this object.
    if (!initialized_) {
        return;
    }
    Subscribe(false);
    Movement.Destroy();
    Attack.Destroy();
    Relocate.Destroy();
    Actions.Destroy();
    Emotes.Destroy();
    Superpower->Destroy();
    if (Behaviour) {
        Behaviour->Destroy();
    }
}

} // namespace Vorn::Gameplay
