/*
 * Turns a press into a strike on one hero and lets that strike travel on to others. Update picks a
 * target, pays the energy and sends the target's net id; on each receiving machine Strike looks
 * the hero up again and hands over to the controller found for it. Infections take the same road,
 * with two ids instead of one. So a strike needs a controller made beforehand, which is why
 * StartUp, the spawn event and team changes all end in TrySpawnTargetController.
 */
#include "supers/targeted/ElectricStrike.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "netcode/NetworkClient.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/targeted/ElectricStrikeTargetController.h"
#include "supers/targeted/TargetedUse.h"

#include <exception>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

// Null both for an id with no character on this machine and for a character without a Hero
// component, so callers need a single check.
Character::Hero* StrikeHeroOf(std::uint32_t netId) {
    Networking::NetworkCharacter* character = Networking::NetworkCharacter::Find(netId);
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

// A hero without a network character gives 0.
std::uint32_t StrikeNetIdOf(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->netId() : 0;
}

} // namespace

// subscribed_ is left out on purpose: a copy that took over a true flag would skip its own
// subscriptions in StartUp.
ElectricStrike& ElectricStrike::operator=(const ElectricStrike& other) {
    SuperpowerBase::operator=(other);
    controllerEtalon = other.controllerEtalon;
    Props = other.Props;
    return *this;
}

const Engine::FieldTable& ElectricStrike::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("controllerEtalon", &ElectricStrike::controllerEtalon);
    return table;
}

void ElectricStrike::Awake() {
    // The names must equal the strings given to SendEffect in Update and SendInfect.
    Netcode::RemoteCalls::RegisterRpc<ElectricStrike>("RpcStrike", &ElectricStrike::RpcStrike);
    Netcode::RemoteCalls::RegisterRpc<ElectricStrike>("RpcInfect", &ElectricStrike::RpcInfect);
    SuperpowerBase::Awake();
}

// The order matters: Props and the hands are filled before the first controller is made, and
// OnReady comes last, when the live heroes have been gone through.
Engine::Routine ElectricStrike::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<ElectricStrikeProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    // Cleared first, so that a run that finds no hero, syncher or render rig leaves the list empty
    // instead of keeping old hands.
    handTransforms.clear();
    if (Character::Hero* owner = Hero()) {
        const Character::HeroTransformSyncher* syncher = owner->Syncher();
        if (syncher != nullptr && syncher->RenderRig) {
            handTransforms = {syncher->RenderRig->leftHand, syncher->RenderRig->rightHand};
        }
    }
    // Keeps a repeated start from subscribing twice, which would run each handler twice per event.
    if (!subscribed_) {
        subscribed_ = true;
        Character::Hero::OnSpawned.Add(
            Engine::Action<Character::Hero*>::Bind<&ElectricStrike::OnHeroSpawned>(this));
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTeamChanged);
    }
    // Catches the heroes that spawned before the subscription above. The loop walks a copy of the
    // list, so it stays valid even if Spawned changes while controllers are being made.
    for (Character::Hero* live : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        TrySpawnTargetController(live);
    }
    OnReady();
}

void ElectricStrike::OnDestroy() {
    SuperpowerBase::OnDestroy();
    // Without this the static spawn event and the match would go on calling a destroyed object.
    Unsubscribe();
}

void ElectricStrike::Unsubscribe() {
    // The start routine may not have got as far as subscribing when the object is destroyed; then
    // there is nothing to remove.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    Character::Hero::OnSpawned.Remove(
        Engine::Action<Character::Hero*>::Bind<&ElectricStrike::OnHeroSpawned>(this));
    Character::IMatchForHero::Get().Unsubscribe(*this);
}

void ElectricStrike::OnHeroSpawned(Character::Hero* spawned) {
    TrySpawnTargetController(spawned);
}

void ElectricStrike::OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t /*teamId*/) {
    Networking::NetworkCharacter* character = Networking::NetworkCharacter::OfRecord(player);
    if (character != nullptr) {
        TrySpawnTargetController(character->GetComponent<Character::Hero>());
    }
}

// Can be called any number of times for the same hero, as the start, spawn and team paths may all
// do. An owner of team 2 skips a hero of team 2 but takes one of team 3 or 0.
void ElectricStrike::TrySpawnTargetController(Character::Hero* target) {
    Character::Hero* owner = Hero();
    if (owner == nullptr || target == nullptr || target == owner) {
        return;
    }
    // A team-0 owner has no teammates: every other hero can be struck, so every other hero needs one.
    const std::uint8_t team = Targeted::TeamOf(*owner);
    if (team != 0 && Targeted::TeamOf(*target) == team) {
        return;
    }
    // The lookup goes by controller type and target only, not by this Super, so a controller
    // already found for the target is reused.
    if (Targeted::ControllerOf<ElectricStrikeTargetController>(*target) != nullptr) {
        return;
    }
    if (!controllerEtalon) {
        Engine::Debug::LogError("ElectricStrike: controllerEtalon is not set");
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(controllerEtalon->gameObject(), transform());
    copy->SetName(controllerEtalon->gameObject()->name());
    // The copy starts under this Super's transform and learns its hero only here.
    copy->GetComponent<ElectricStrikeTargetController>()->SetUp(*target);
}

void ElectricStrike::Update() {
    if (!PressAllowsUse()) {
        return;
    }
    // Only heroes with an idle controller of their own can be struck.
    Character::Hero* target = Targeted::PickTarget(*Hero(), [](const Character::Hero& candidate) {
        // True rejects the candidate: it has no controller, or its controller has left the None
        // state and is still busy with an earlier strike.
        const auto* controller = Targeted::ControllerOf<ElectricStrikeTargetController>(candidate);
        return controller == nullptr || controller->State() != ElectricState::None;
    });
    if (target == nullptr) {
        return;
    }
    // Paid only once a target is found, so a press with nobody to strike costs nothing.
    GetEnergyConsumer()->Consume();
    const std::uint32_t netId = StrikeNetIdOf(*target);
    // SendEffect returns true where no client runs, and the strike is then carried out directly.
    // Elsewhere RpcStrike does it; calling Strike regardless would strike twice on a machine that
    // also receives the call.
    if (SendEffect("RpcStrike", netId)) {
        Strike(netId);
    }
}

// An id without a hero is dropped silently, while a hero without a controller is logged, because
// one should have been made in advance.
void ElectricStrike::Strike(std::uint32_t characterNetId) {
    Character::Hero* target = StrikeHeroOf(characterNetId);
    if (target == nullptr) {
        return;
    }
    auto* controller = Targeted::ControllerOf<ElectricStrikeTargetController>(*target);
    if (controller == nullptr) {
        Engine::Debug::LogError("Electric strike controller is not found " + std::to_string(characterNetId));
        return;
    }
    // maxInfected goes along as the chain's allowance: with the default of 3, up to three more
    // heroes may follow the first.
    controller->Strike(*this, Props.maxInfected, handTransforms);
}

void ElectricStrike::RpcStrike(std::uint32_t characterNetId) {
    if (!Netcode::NetworkClient::active()) {
        Engine::Debug::LogError("RPC RpcStrike called on server.");
        return;
    }
    Strike(characterNetId);
}

void ElectricStrike::RpcInfect(std::uint32_t fromNetId, std::uint32_t toNetId) {
    if (!Netcode::NetworkClient::active()) {
        Engine::Debug::LogError("RPC RpcInfect called on server.");
        return;
    }
    // An exception thrown while infecting is logged here and does not travel up into the code that
    // delivers the call.
    try {
        Character::Hero* from = StrikeHeroOf(fromNetId);
        Character::Hero* to = StrikeHeroOf(toNetId);
        auto* fromController =
            from != nullptr ? Targeted::ControllerOf<ElectricStrikeTargetController>(*from) : nullptr;
        auto* toController =
            to != nullptr ? Targeted::ControllerOf<ElectricStrikeTargetController>(*to) : nullptr;
        // A hero or controller this client has not got (yet, or any more): the infection is skipped here.
        if (fromController == nullptr || toController == nullptr) {
            Engine::Debug::LogError("ElectricStrike: no infection from " + std::to_string(fromNetId) +
                                    " to " + std::to_string(toNetId) + ": hero or controller not found");
            return;
        }
        fromController->Infect(*toController);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
}

void ElectricStrike::SendInfect(ElectricStrikeTargetController& from, ElectricStrikeTargetController& to) {
    const Character::Hero* fromHero = from.Hero.Get();
    const Character::Hero* toHero = to.Hero.Get();
    // Either hero may be gone by the time the strike is passed on; then nothing is sent and nobody
    // is infected.
    if (fromHero == nullptr || toHero == nullptr) {
        return;
    }
    if (SendEffect("RpcInfect", StrikeNetIdOf(*fromHero), StrikeNetIdOf(*toHero))) {
        from.Infect(to);
    }
}

} // namespace Vorn::Gameplay::Super
