/*
 * Connects the networking layer, the heroes and the local arena choice to the match through three
 * adapter objects, so those layers can work against interfaces instead of the match's own types.
 * Calls coming in are answered from the current scene, its mode settings and the player records,
 * with a fallback where one of these is absent. Events pass through to the mode event hub, after
 * records are cast back to the match's type and damage is clamped. Listeners go the other way:
 * their methods are bound to the hub's events and taken out again by the same helper.
 * InstallNetplayHooks has to run before the other layers ask for their adapter.
 */
#include "match/NetplayHooks.h"

#include "engine/assets/Resources.h"
#include "hero/Hero.h"
#include "match/EnumExtensions.h"
#include "match/GameplayManager.h"
#include "match/GameplaySettings.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netplay/ClusterManager.h"
#include "netplay/MatchHubListener.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Null in gives null out, and so does a record of another type, so an event without an aggressor
// still goes through with a null in that place.
PlayerData* AsRecord(Networking::IPlayerData* record) {
    return dynamic_cast<PlayerData*>(record);
}

/// A dedicated server's assigned users and the users of its assigned room.
bool OnRoster(const std::string& playerId) {
    // Without a cluster manager there is no roster, so nobody is on it.
    if (!Networking::ClusterManager::HasInstanceCheck()) {
        return false;
    }
    const Networking::ClusterManager& cluster = *Networking::ClusterManager::Inst();
    const auto& users = cluster.AssignedUsers.Value;
    // The directly assigned users are checked first; the room's groups are searched only when the
    // id is not among them.
    if (std::find(users.begin(), users.end(), playerId) != users.end()) {
        return true;
    }
    const auto& room = cluster.AssignedRoom.Value;
    for (const auto& group :
         room && room->groups ? *room->groups : std::vector<Lumio::Shared::Models::RoomMemberGroup>{}) {
        for (const auto& member :
             group.members ? *group.members : std::vector<Lumio::Shared::Models::RoomMember>{}) {
            // The check for a user comes first because only then is the id dereferenced. Free
            // seats and other kinds of member never match.
            if (member.IsUser() && *member.id == playerId) {
                return true;
            }
        }
    }
    return false;
}

/// The players' records come from the arena's host, created here when the first player is faster.
void SpawnRecord(Networking::NetworkPlayer& player, const Networking::InitialPlayerDataSettings& settings) {
    // Prefers the running host and asks the scene to make one only when there is none. With
    // neither, the player gets no record and only the error tells of it.
    GameplayManager* host = GameplayManager::HasInstanceCheck() ? GameplayManager::Inst() : nullptr;
    if (host == nullptr && SceneData::HasInstanceCheck()) {
        host = SceneData::Inst()->EnsureHost();
    }
    if (host == nullptr) {
        Engine::Debug::LogError("No match host for player " + player.PlayerID());
        return;
    }
    host->SpawnPlayerData(player, settings);
}

const GameplaySettings* LoadedSettings() {
    return Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
}

// Clamps before narrowing: -5 becomes 0 and 70000 becomes 65535. A bare cast would wrap 70000
// round to 4464 and show a huge hit as a small one.
std::uint16_t Damage(int value) {
    return static_cast<std::uint16_t>(value < 0 ? 0 : (value > 65535 ? 65535 : value));
}

using Listener = Networking::IMatchHubListener;
using Networking::NetworkCharacter;

// Adds or removes the same five handlers. They are rebuilt on every call from the same method and
// listener address, so a removal names exactly what was added. An event added to one branch must
// be added to the other, or the hub keeps calling a listener that has left.
void SubscribeHub(Listener& listener, bool add) {
    auto energy =
        Engine::Action<NetworkCharacter*, std::uint8_t, int>::Bind<&Listener::OnHubEnergyChanged>(&listener);
    auto health =
        Engine::Action<NetworkCharacter*, std::uint16_t, int>::Bind<&Listener::OnHubHealthChanged>(&listener);
    auto state =
        Engine::Action<NetworkCharacter*, Character::HealthState>::Bind<&Listener::OnHubHealthStateChange>(
            &listener);
    auto team = Engine::Action<PlayerData*, std::uint8_t>::Bind<&Listener::OnHubPlayerTeamChanged>(&listener);
    auto damage = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                                 std::uint8_t>::Bind<&Listener::OnHubLocalPlayerTookDamage>(&listener);
    if (add) {
        ModeEventsBase::OnEnergyChanged += energy;
        ModeEventsBase::OnHealthChanged += health;
        ModeEventsBase::OnHealthStateChange += state;
        ModeEventsBase::OnPlayerTeamChanged += team;
        ModeEventsBase::OnLocalPlayerTookDamage += damage;
    } else {
        ModeEventsBase::OnEnergyChanged -= energy;
        ModeEventsBase::OnHealthChanged -= health;
        ModeEventsBase::OnHealthStateChange -= state;
        ModeEventsBase::OnPlayerTeamChanged -= team;
        ModeEventsBase::OnLocalPlayerTookDamage -= damage;
    }
}

using HeroListener = Character::IMatchEventListener;

/// Adds the listener to the events it follows, or takes it out of every one.
void SubscribeHero(HeroListener& listener, Character::MatchEvents events, bool add) {
    auto damage = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                                 std::uint8_t>::Bind<&HeroListener::OnPlayerTookDamage>(&listener);
    using Outcome = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
    auto knockedOut = Outcome::Bind<&HeroListener::OnPlayerKnockedOut>(&listener);
    auto killed = Outcome::Bind<&HeroListener::OnPlayerKilled>(&listener);
    auto state =
        Engine::Action<NetworkCharacter*, Character::HealthState>::Bind<&HeroListener::OnHealthStateChange>(
            &listener);
    auto team =
        Engine::Action<PlayerData*, std::uint8_t>::Bind<&HeroListener::OnPlayerTeamChanged>(&listener);
    using Character::Follows;
    using Character::MatchEvents;
    // Only the events in the listener's mask are added, so a hero is not called for those it does
    // not follow.
    if (add) {
        if (Follows(events, MatchEvents::PlayerTookDamage)) {
            ModeEventsBase::OnPlayerTookDamage += damage;
        }
        if (Follows(events, MatchEvents::PlayerKnockedOut)) {
            ModeEventsBase::OnPlayerKnockedOut += knockedOut;
        }
        if (Follows(events, MatchEvents::PlayerKilled)) {
            ModeEventsBase::OnPlayerKilled += killed;
        }
        if (Follows(events, MatchEvents::HealthStateChange)) {
            ModeEventsBase::OnHealthStateChange += state;
        }
        if (Follows(events, MatchEvents::PlayerTeamChanged)) {
            ModeEventsBase::OnPlayerTeamChanged += team;
        }
    } else {
        // Removes all five whatever the mask says, so the caller need not remember what it
        // subscribed to. Taking out a handler that was never added is expected here.
        ModeEventsBase::OnPlayerTookDamage -= damage;
        ModeEventsBase::OnPlayerKnockedOut -= knockedOut;
        ModeEventsBase::OnPlayerKilled -= killed;
        ModeEventsBase::OnHealthStateChange -= state;
        ModeEventsBase::OnPlayerTeamChanged -= team;
    }
}

} // namespace

// Leaves out records already on their way out, which can still be in the spawned list. The vector
// is the caller's own, but the records in it are not, so the pointers should not be kept.
std::vector<Networking::IPlayerData*> MatchForNetplay::Records() {
    std::vector<Networking::IPlayerData*> live;
    for (PlayerData* record : PlayerData::Spawned) {
        if (!record->IsBeingDestroyed()) {
            live.push_back(record);
        }
    }
    return live;
}

bool MatchForNetplay::IsOnRoster(const std::string& playerId) {
    return OnRoster(playerId);
}

void MatchForNetplay::SpawnPlayerData(Networking::NetworkPlayer& player,
                                      const Networking::InitialPlayerDataSettings& settings) {
    SpawnRecord(player, settings);
}

bool MatchForNetplay::HasSceneSettings() {
    return SceneData::HasInstanceCheck();
}

float MatchForNetplay::MinIntervalBetweenChatMessages() {
    // Without a scene or a mode the interval falls back to 3.0, so chat stays limited before an
    // arena is there.
    const GameMode* mode = SceneData::HasInstanceCheck() ? SceneData::Inst()->Mode() : nullptr;
    return mode != nullptr ? mode->m_Settings.minIntervalBetweenChatMessage : 3.0f;
}

bool MatchForNetplay::HeroIsReady(const Networking::IHero& hero) {
    // A hero of any other type counts as not ready, rather than as an error.
    const auto* own = dynamic_cast<const Character::Hero*>(&hero);
    return own != nullptr && own->isReady;
}

void MatchForNetplay::RaiseOnControllerAssigned(NetworkCharacter& character) {
    ModeEventsBase::RaiseOnControllerAssigned(&character);
}

void MatchForNetplay::RaiseOnEnergyChange(NetworkCharacter& character, std::uint8_t energy, int delta) {
    ModeEventsBase::RaiseOnEnergyChange(&character, energy, delta);
}

void MatchForNetplay::RaiseOnStaminaChange(NetworkCharacter& character, std::uint8_t stamina, int delta) {
    ModeEventsBase::RaiseOnStaminaChange(&character, stamina, delta);
}

void MatchForNetplay::RaiseOnHealthChange(NetworkCharacter& character, std::uint16_t health, int delta) {
    ModeEventsBase::RaiseOnHealthChange(&character, health, delta);
}

void MatchForNetplay::RaiseOnHealthStateChange(NetworkCharacter& character, Character::HealthState state) {
    ModeEventsBase::RaiseOnHealthStateChange(&character, state);
}

void MatchForNetplay::RaiseOnIsBeingRevivedChange(NetworkCharacter& character, bool revived) {
    ModeEventsBase::RaiseOnIsBeingRevivedChange(&character, revived);
}

void MatchForNetplay::RaiseOnLocalPlayerTookDamage(Networking::IPlayerData* aggressor,
                                                   Networking::IPlayerData* victim, int value,
                                                   std::uint8_t type, std::uint8_t flags) {
    // The value arrives as an int and leaves as 16 bits, so the hub sees at most 65535. Either
    // record may be null.
    ModeEventsBase::RaiseOnLocalPlayerTookDamage(AsRecord(aggressor), AsRecord(victim), Damage(value), type,
                                                 flags);
}

void MatchForNetplay::RaiseOnPlayerTookDamage(Networking::IPlayerData* aggressor,
                                              Networking::IPlayerData* victim, int value, std::uint8_t type,
                                              std::uint8_t flags) {
    ModeEventsBase::RaiseOnPlayerTookDamage(AsRecord(aggressor), AsRecord(victim), Damage(value), type,
                                            flags);
}

void MatchForNetplay::RaiseOnPlayerIdAssigned(Networking::NetworkPlayer& player) {
    ModeEventsBase::RaiseOnPlayerIdAssigned(&player);
}

void MatchForNetplay::SubscribeHub(Listener& listener) {
    // The namespace is needed: inside this class the plain name finds the member with one
    // parameter, which hides the free function.
    Gameplay::SubscribeHub(listener, true);
}

void MatchForNetplay::UnsubscribeHub(Listener& listener) {
    Gameplay::SubscribeHub(listener, false);
}

// Copies the rules that heroes need out of the running mode's settings. Empty means there is no
// arena or no mode, which the caller must tell apart from rules that are set to zero. Being a
// copy, the result does not follow later changes to the settings.
std::optional<Character::ModeRules> MatchForHero::CurrentModeRules() {
    if (!SceneData::HasInstanceCheck()) {
        return std::nullopt;
    }
    const GameMode* mode = SceneData::Inst()->Mode();
    if (mode == nullptr) {
        return std::nullopt;
    }
    const GameModeSettings& settings = mode->m_Settings;
    Character::ModeRules rules;
    rules.onHitpointsLost = settings.onHitpointsLost;
    rules.selfRevivePerTap = settings.selfRevivePerTap;
    rules.selfReviveDuration = settings.selfReviveDuration;
    rules.reviveTeammatesFreaquency = settings.reviveTeammatesFreaquency;
    rules.reviveTeammatesDuration = settings.reviveTeammatesDuration;
    return rules;
}

bool MatchForHero::IsReady(const Record& record) {
    const auto* data = dynamic_cast<const PlayerData*>(&record);
    // A record that is not the match's own type counts as ready, so a hero outside a real match is
    // not held back. The other readers here fall back to zero or to nothing instead.
    return data == nullptr || data->IsReady();
}

float MatchForHero::AttackValue(const Record& record) {
    const auto* data = dynamic_cast<const PlayerData*>(&record);
    return data != nullptr ? data->AttackValue : 0.0f;
}

std::optional<std::string> MatchForHero::Data(const Record& record, const std::string& key) {
    const auto* data = dynamic_cast<const PlayerData*>(&record);
    // Empty covers both a foreign record and a key without a value; the caller cannot tell which
    // it was.
    return data != nullptr ? data->Data.Get(key) : std::nullopt;
}

std::shared_ptr<MatchForHero::Config> MatchForHero::HeroConfig(const std::string& /*heroId*/) {
    return nullptr;
}

void MatchForHero::RaiseOnPlayerKnockOut(Record* aggressor, Record* victim, std::uint8_t type,
                                         std::uint8_t flags) {
    // Without a hub the event is dropped silently, so a hero can be knocked out where no match is
    // running.
    if (ModeEventsBase* hub = ModeEventsBase::Instance()) {
        hub->RaiseOnPlayerKnockOut(AsRecord(aggressor), AsRecord(victim), type, flags);
    }
}

void MatchForHero::RaiseOnPlayerKilled(Record* aggressor, Record* victim, std::uint8_t type,
                                       std::uint8_t flags) {
    if (ModeEventsBase* hub = ModeEventsBase::Instance()) {
        hub->RaiseOnPlayerKilled(AsRecord(aggressor), AsRecord(victim), type, flags);
    }
}

void MatchForHero::Subscribe(HeroListener& listener, Character::MatchEvents events) {
    // The mask is used only here. To change what a listener follows, unsubscribe it first, or the
    // events in both masks are added a second time.
    SubscribeHero(listener, events, true);
}

void MatchForHero::Unsubscribe(HeroListener& listener) {
    // The empty mask is only a filler, since removal ignores it.
    SubscribeHero(listener, Character::MatchEvents::None, false);
}

// Lists disabled arenas too, each with a flag telling whether it is closed for offline play, so
// the choice is left to the caller. If the settings asset cannot be loaded, the list is empty.
std::vector<Networking::LocalSceneChoice> LocalMatchArenas::Scenes() {
    std::vector<Networking::LocalSceneChoice> scenes;
    if (const GameplaySettings* settings = LoadedSettings()) {
        for (const SceneSettings& scene : settings->allScenes) {
            scenes.push_back({scene.id, scene.supportedModes,
                              EnumExtensions::IsFlagSet(scene.disabled, DisableScene::Offline)});
        }
    }
    return scenes;
}

void LocalMatchArenas::StoreSelectedMode(const std::string& modeId) {
    // Without a scene the choice is not stored and the caller is not told, so the arena has to be
    // there first.
    if (SceneData* scene = SceneData::Inst()) {
        scene->SelectedGameMode = modeId;
    }
}

bool LocalMatchArenas::StartMatchHost() {
    // True only when a host exists after the call. The scene is checked first, so a missing arena
    // gives false and no host is attempted.
    return SceneData::HasInstanceCheck() && SceneData::Inst()->EnsureHost() != nullptr;
}

void InstallNetplayHooks() {
    // Function statics, because the interfaces are given bare addresses that must stay valid after
    // this returns. They are built on the first call, and a later call installs the same three
    // objects again.
    static MatchForNetplay netplay;
    static MatchForHero hero;
    static LocalMatchArenas arenas;
    Networking::IMatchForNetplay::Install(&netplay);
    Character::IMatchForHero::Install(&hero);
    Networking::ILocalMatchArenas::Install(&arenas);
}

} // namespace Vorn::Gameplay
