/*
 * Turns a team's configured shares into start values for the two axes of the rig's OrbitalFollow.
 * Start, hero spawns, team changes and round resets all lead to Set, which picks the team's entry
 * and writes the axes through StartAxis. Except for the default applied in Start, each path first
 * asks the virtual ShouldApply, which is where the volume variant adds its position test. Nothing
 * is written between these events, so the player's own orbiting is left alone.
 */
#include "presentation/camera/LocalPlayerCameraOrbitInitialization.h"

#include "engine/camera/OrbitalFollow.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/modes/football/FootballModeEvents.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay {
namespace {

using HeroHandler = Engine::Action<Character::Hero*>;
using TeamHandler = Engine::Action<PlayerData*, std::uint8_t>;
using ResetHandler = Engine::Action<>;

// Moves from the centre towards one end of the range, so the two sides may differ in length. With
// a range of 0 to 60 and a centre of 20, a share of 0.5 gives 40 and -0.5 gives 10. Shares beyond
// 1 in size stop at the end, so -2 gives 0.
void StartAxis(Engine::InputAxis& axis, float share) {
    const float end = share < 0.0f ? axis.Range.x : axis.Range.y;
    axis.Value = axis.Center + std::min(1.0f, std::abs(share)) * (end - axis.Center);
}

} // namespace

const Engine::FieldTable& LocalPlayerCameraOrbitInitialization::TeamOrbitSettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("teamId", &TeamOrbitSettings::teamId)
                                  .Field("horizontal", &TeamOrbitSettings::horizontal)
                                  .Field("vertical", &TeamOrbitSettings::vertical);
    return table;
}

// Only the settings are copied. The cached orbit and the subscription flag belong to each
// instance, and copying the flag would make OnDestroy or Start misjudge which handlers are
// registered.
LocalPlayerCameraOrbitInitialization&
LocalPlayerCameraOrbitInitialization::operator=(const LocalPlayerCameraOrbitInitialization& other) {
    Behaviour::operator=(other);
    settings = other.settings;
    return *this;
}

const Engine::FieldTable& LocalPlayerCameraOrbitInitialization::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("settings", &LocalPlayerCameraOrbitInitialization::settings);
    return table;
}

bool LocalPlayerCameraOrbitInitialization::ShouldApply(const Character::Hero& hero) const {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->IsControlledLocally();
}

// The first component found is cached and searched for again only when the reference is empty.
// Each failed search logs an error.
Engine::OrbitalFollow* LocalPlayerCameraOrbitInitialization::Orbit() {
    if (!orbit) {
        const auto follows = Engine::FindObjectsOfType<Engine::OrbitalFollow>(true);
        if (follows.empty()) {
            Engine::Debug::LogError("The camera rig's OrbitalFollow component was not found");
            return nullptr;
        }
        orbit = follows.front();
    }
    return orbit.Get();
}

void LocalPlayerCameraOrbitInitialization::Awake() {
    // A headless process draws no camera.
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(this);
    }
}

void LocalPlayerCameraOrbitInitialization::Start() {
    // Without an orbit this returns before subscribing, so no later event reaches the component.
    if (Orbit() == nullptr) {
        return;
    }
    if (!subscribed_) {
        subscribed_ = true;
        Character::Hero::OnSpawned.Add(
            HeroHandler::Bind<&LocalPlayerCameraOrbitInitialization::OnHeroSpawned>(this));
        ModeEventsBase::OnPlayerTeamChanged.Add(
            TeamHandler::Bind<&LocalPlayerCameraOrbitInitialization::OnPlayerTeamChanged>(this));
        FootballModeEvents::OnRoundReset.Add(
            ResetHandler::Bind<&LocalPlayerCameraOrbitInitialization::OnRoundReset>(this));
    }
    // The default for team 0 goes first so that a live local hero can override it just below. If
    // that hero's team has no entry, the default angles remain.
    if (ShouldApplyDefaultSettings()) {
        Set(0);
    }
    // Heroes that spawned before the subscription raised their event too early to be heard, so the
    // live list is scanned once.
    ApplyFirstLiveHero();
}

void LocalPlayerCameraOrbitInitialization::OnDestroy() {
    // Start may have returned without subscribing, and the flag then skips the removal. The events
    // are static, so a handler left behind would point at a destroyed object.
    if (subscribed_) {
        subscribed_ = false;
        Character::Hero::OnSpawned.Remove(
            HeroHandler::Bind<&LocalPlayerCameraOrbitInitialization::OnHeroSpawned>(this));
        ModeEventsBase::OnPlayerTeamChanged.Remove(
            TeamHandler::Bind<&LocalPlayerCameraOrbitInitialization::OnPlayerTeamChanged>(this));
        FootballModeEvents::OnRoundReset.Remove(
            ResetHandler::Bind<&LocalPlayerCameraOrbitInitialization::OnRoundReset>(this));
    }
}

// Stops at the first hero that passes ShouldApply. If none passes, the axes keep their values.
void LocalPlayerCameraOrbitInitialization::ApplyFirstLiveHero() {
    for (Character::Hero* hero : Character::Hero::Spawned) {
        if (hero != nullptr && ShouldApply(*hero)) {
            Networking::NetworkCharacter* character = hero->Character();
            Set(character != nullptr ? character->TeamID() : 0);
            return;
        }
    }
}

void LocalPlayerCameraOrbitInitialization::OnHeroSpawned(Character::Hero* hero) {
    if (hero != nullptr && ShouldApply(*hero)) {
        Networking::NetworkCharacter* character = hero->Character();
        Set(character != nullptr ? character->TeamID() : 0);
    }
}

void LocalPlayerCameraOrbitInitialization::OnPlayerTeamChanged(PlayerData* player, std::uint8_t teamId) {
    Networking::NetworkCharacter* character = player != nullptr ? player->Character() : nullptr;
    auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    if (hero != nullptr && ShouldApply(*hero)) {
        // Uses the team carried by the event, so the result doesn't depend on whether the
        // character's own TeamID has been updated yet.
        Set(teamId);
    }
}

void LocalPlayerCameraOrbitInitialization::OnRoundReset() {
    ApplyFirstLiveHero();
}

void LocalPlayerCameraOrbitInitialization::Set(std::uint8_t teamId) {
    Engine::OrbitalFollow* follow = Orbit();
    if (follow == nullptr) {
        return;
    }
    const auto found =
        std::find_if(settings.begin(), settings.end(),
                     [teamId](const TeamOrbitSettings& entry) { return entry.teamId == teamId; });
    // If several entries share a team, the first wins and the rest are ignored.
    if (found == settings.end()) {
        return;
    }
    StartAxis(follow->HorizontalAxis, found->horizontal);
    StartAxis(follow->VerticalAxis, found->vertical);
}

LocalPlayerCameraVolumeOrbitInitialization& LocalPlayerCameraVolumeOrbitInitialization::operator=(
    const LocalPlayerCameraVolumeOrbitInitialization& other) {
    LocalPlayerCameraOrbitInitialization::operator=(other);
    isDefault = other.isDefault;
    volume = other.volume;
    return *this;
}

// Built on the base table, so the inherited settings remain editable beside the two new fields.
const Engine::FieldTable& LocalPlayerCameraVolumeOrbitInitialization::DesignerFields() {
    static const auto table = Engine::FieldTable(&LocalPlayerCameraOrbitInitialization::DesignerFields())
                                  .Field("isDefault", &LocalPlayerCameraVolumeOrbitInitialization::isDefault)
                                  .Field("volume", &LocalPlayerCameraVolumeOrbitInitialization::volume);
    return table;
}

// The local-player test comes first, so other heroes never cost a pelvis lookup. A hero without a
// pelvis position counts as outside. The volume is tested only when an event asks, so walking into
// it later changes nothing until the next spawn, team change or round reset.
bool LocalPlayerCameraVolumeOrbitInitialization::ShouldApply(const Character::Hero& hero) const {
    if (!LocalPlayerCameraOrbitInitialization::ShouldApply(hero)) {
        return false;
    }
    const auto pelvis = hero.PelvisPosition();
    return pelvis && volume.IsInside(*transform(), *pelvis);
}

} // namespace Vorn::Gameplay
