/*
 * Carries out a shrink in two halves: the deciding machine picks a target, takes the energy and
 * sends the target's net id, and Strike then resolves that id to a hero and hands over to the
 * hero's ShrinkRayTargetController. Strike creates nothing itself, so controllers must exist
 * beforehand; the start-up sweep, hero spawns and team changes all provide them through
 * TrySpawnTargetController.
 */
#include "supers/targeted/ShrinkRay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/IResizesBody.h"
#include "supers/targeted/ShrinkRayTargetController.h"
#include "supers/targeted/TargetedUse.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {

// listening_ is left out on purpose of the copy: each instance has to make and undo its own
// subscriptions.
ShrinkRay& ShrinkRay::operator=(const ShrinkRay& other) {
    SuperpowerBase::operator=(other);
    controllerEtalon = other.controllerEtalon;
    Props = other.Props;
    return *this;
}

const Engine::FieldTable& ShrinkRay::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("controllerEtalon", &ShrinkRay::controllerEtalon);
    return table;
}

void ShrinkRay::Awake() {
    // The name has to match the one TryUse passes to SendEffect.
    Netcode::RemoteCalls::RegisterRpc<ShrinkRay>("RpcStrike", &ShrinkRay::RpcStrike);
    SuperpowerBase::Awake();
}

void ShrinkRay::OnDestroy() {
    SuperpowerBase::OnDestroy();
    Listen(false);
}

Engine::Routine ShrinkRay::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<ShrinkRayProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    // Listening starts before the sweep, so a hero that spawns from here on is not missed. One met
    // twice is harmless, as TrySpawnTargetController skips heroes that have a controller.
    Listen(true);
    // Iterates over a copy, so a change to the spawned list during the loop can't invalidate it.
    const std::vector<Character::Hero*> heroes = Character::Hero::Spawned;
    for (Character::Hero* other : heroes) {
        TrySpawnTargetController(other);
    }
    OnReady();
}

void ShrinkRay::Listen(bool on) {
    // Makes repeated calls harmless, including the one from OnDestroy when the start-up never got
    // as far as listening.
    if (on == listening_) {
        return;
    }
    listening_ = on;
    // Built the same way for both branches, so that Remove matches what Add registered.
    const auto spawned = Engine::Action<Character::Hero*>::Bind<&ShrinkRay::TrySpawnTargetController>(this);
    if (on) {
        Character::Hero::OnSpawned.Add(spawned);
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTeamChanged);
    } else {
        Character::Hero::OnSpawned.Remove(spawned);
        Character::IMatchForHero::Get().Unsubscribe(*this);
    }
}

void ShrinkRay::Update() {
    if (CanDecide()) {
        TryUse();
    }
}

void ShrinkRay::TryUse() {
    if (!PressAllowsUse()) {
        return;
    }
    // A hero without a controller (possible only beside an owner of team 0) would be paid for and
    // then missed: never a candidate.
    Character::Hero* target = Targeted::PickTarget(*Hero(), [](const Character::Hero& other) {
        const auto* controller = Targeted::ControllerOf<ShrinkRayTargetController>(other);
        return controller == nullptr || controller->State() != ShrinkState::None ||
               CarriesResizeBodySuper(other);
    });
    Networking::NetworkCharacter* character = target != nullptr ? target->Character() : nullptr;
    if (character == nullptr) {
        return;
    }
    // Paid only once a target with a character is certain, so a press that finds nobody costs
    // nothing.
    GetEnergyConsumer()->Consume();
    const std::uint32_t netId = character->netId();
    // A true result means this machine has to strike by itself; otherwise the strike is left to
    // RpcStrike.
    if (SendEffect("RpcStrike", netId)) {
        Strike(netId);
    }
}

void ShrinkRay::RpcStrike(std::uint32_t characterNetId) {
    if (!Netcode::NetworkClient::active()) {
        Engine::Debug::LogError("RPC RpcStrike called on server.");
        return;
    }
    Strike(characterNetId);
}

void ShrinkRay::Strike(std::uint32_t characterNetId) {
    Networking::NetworkCharacter* character = Networking::NetworkCharacter::Find(characterNetId);
    Character::Hero* target = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    // An id that leads to no hero is dropped silently, whereas a hero lacking its controller is
    // logged below.
    if (target == nullptr) {
        return;
    }
    if (auto* controller = Targeted::ControllerOf<ShrinkRayTargetController>(*target)) {
        controller->Strike(*this);
    } else {
        Engine::Debug::LogError("Shrink strike controller is not found " + std::to_string(characterNetId));
    }
}

void ShrinkRay::TrySpawnTargetController(Character::Hero* target) {
    Character::Hero* owner = Hero();
    if (target == nullptr || owner == nullptr || target == owner) {
        return;
    }
    const std::uint8_t team = Targeted::TeamOf(*owner);
    // Team 0 doesn't count as a shared team: an owner of team 2 skips others of team 2, but an
    // owner of team 0 gives controllers to every other hero, those of team 0 included.
    if (team != 0 && Targeted::TeamOf(*target) == team) {
        return;
    }
    // Keeps it to one controller per hero, however often the sweep, spawns and team changes come
    // by.
    if (Targeted::ControllerOf<ShrinkRayTargetController>(*target) != nullptr) {
        return;
    }
    const Engine::GameObject* original = controllerEtalon.Get();
    if (original == nullptr) {
        Engine::Debug::LogError("ShrinkRay: no controller template");
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(original, transform());
    copy->SetName(original->name());
    if (auto* controller = copy->GetComponent<ShrinkRayTargetController>()) {
        // The copy starts out under this Super; SetUp is what ties it to its target.
        controller->SetUp(*target);
    }
}

void ShrinkRay::OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t /*teamId*/) {
    auto* record = dynamic_cast<PlayerData*>(player);
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    if (character != nullptr) {
        // A former teammate that has become an opponent gets its controller here; a player without
        // a character is skipped.
        TrySpawnTargetController(character->GetComponent<Character::Hero>());
    }
}

bool ShrinkRay::CarriesResizeBodySuper(const Character::Hero& target) {
    const Character::StatusHandler* status = target.Status();
    const Character::Superpower* super = status != nullptr ? status->superpower.Get() : nullptr;
    // The cast looks at the object's real type, so any Super that implements IResizesBody counts.
    // A null Super gives false.
    return dynamic_cast<const IResizesBody*>(super) != nullptr;
}

} // namespace Vorn::Gameplay::Super
