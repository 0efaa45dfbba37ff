/*
 * Carries one use of the Super from the press to the running pull. Update picks the target and the
 * knee, pays, and sends both as plain numbers through SendEffect; RpcPull checks the knee on
 * arrival and passes it to Pull. Pull looks the hero up again by net id, finds or makes the
 * controller on that hero and hands the work over. Balloon counts take the same route through
 * SendReduceBalloons and RpcReduceBalloons. The Controller reference ties the Super to its latest
 * pull and decides IsInUse.
 */
#include "supers/targeted/BalloonPull.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/targeted/BalloonPullTargetController.h"
#include "supers/targeted/TargetedUse.h"

#include <memory>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

using PhysicsUtility::BodyOrgan;

// Null both for a net id that finds no character and for a character whose hero is not a
// Character::Hero; the callers then do nothing.
Character::Hero* BalloonTargetOf(std::uint32_t characterNetId) {
    Networking::NetworkCharacter* character = Networking::NetworkCharacter::Find(characterNetId);
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

} // namespace

const Engine::FieldTable& BalloonPull::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("controllerEtalon", &BalloonPull::controllerEtalon);
    return table;
}

BodyOrgan BalloonPull::KneeOfDraw(int draw) {
    return draw < 50 ? BodyOrgan::LeftKnee : BodyOrgan::RightKnee;
}

// Compares with the two accepted values instead of casting, so an arbitrary integer from the wire
// does not become a BodyOrgan.
std::optional<BodyOrgan> BalloonPull::KneeOf(std::int32_t organ) {
    if (organ == static_cast<std::int32_t>(BodyOrgan::LeftKnee)) {
        return BodyOrgan::LeftKnee;
    }
    if (organ == static_cast<std::int32_t>(BodyOrgan::RightKnee)) {
        return BodyOrgan::RightKnee;
    }
    return std::nullopt;
}

void BalloonPull::Awake() {
    Netcode::RemoteCalls::RegisterRpc<BalloonPull>("RpcPull", &BalloonPull::RpcPull);
    Netcode::RemoteCalls::RegisterRpc<BalloonPull>("RpcReduceBalloons", &BalloonPull::RpcReduceBalloons);
    SuperpowerBase::Awake();
}

Engine::Routine BalloonPull::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<BalloonPullProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    // Comes last, so the properties and the energy consumer are in place when the Super reports
    // ready.
    OnReady();
}

void BalloonPull::Update() {
    if (!PressAllowsUse()) {
        return;
    }
    // True marks a hero who is already being pulled. A hero without a controller gives false,
    // since the controller is made on the first pull.
    Character::Hero* target = Targeted::PickTarget(*Hero(), [](const Character::Hero& candidate) {
        const auto* controller = Targeted::ControllerOf<BalloonPullTargetController>(candidate);
        return controller != nullptr && controller->State() != PullState::None;
    });
    Networking::NetworkCharacter* character = target != nullptr ? target->Character() : nullptr;
    // Returns before Consume, so a press that finds no target costs nothing.
    if (character == nullptr) {
        return;
    }
    GetEnergyConsumer()->Consume();
    const BodyOrgan organ = KneeOfDraw(Engine::Random::Range(0, 100));
    const std::uint32_t netId = character->netId();
    // A true result means that this machine has to run the effect itself.
    if (SendEffect("RpcPull", netId, static_cast<std::int32_t>(organ))) {
        Pull(netId, organ);
    }
}

void BalloonPull::RpcPull(std::uint32_t characterNetId, std::int32_t bodyOrgan) {
    const std::optional<BodyOrgan> knee = KneeOf(bodyOrgan);
    if (!knee) {
        Engine::Debug::LogError("BalloonPull.RpcPull: body organ " + std::to_string(bodyOrgan) +
                                " is not a knee; the pull of character " + std::to_string(characterNetId) +
                                " is dropped");
        return;
    }
    Pull(characterNetId, *knee);
}

void BalloonPull::RpcReduceBalloons(std::uint32_t characterNetId, std::int32_t targetBalloonCount) {
    Character::Hero* target = BalloonTargetOf(characterNetId);
    if (target == nullptr) {
        return;
    }
    if (auto* controller = Targeted::ControllerOf<BalloonPullTargetController>(*target)) {
        controller->ReduceBalloonsTo(targetBalloonCount);
    }
}

bool BalloonPull::SendReduceBalloons(std::uint32_t characterNetId, std::int32_t targetBalloonCount) {
    return SendEffect("RpcReduceBalloons", characterNetId, targetBalloonCount);
}

void BalloonPull::Pull(std::uint32_t characterNetId, BodyOrgan organ) {
    Character::Hero* target = BalloonTargetOf(characterNetId);
    if (target == nullptr) {
        return;
    }
    // Counted before the template check, so a pull dropped for lack of a template still counts,
    // while an unknown net id does not.
    ++pullsRun;
    // Cleared first, so the Super does not stay in use when no template is set. An earlier pull on
    // another hero keeps running through its own Manager reference.
    Controller = nullptr;
    BalloonPullTargetController* controller = Targeted::ControllerOf<BalloonPullTargetController>(*target);
    if (controller == nullptr) {
        const BalloonPullTargetController* original = controllerEtalon.Get();
        if (original == nullptr) {
            Engine::Debug::LogError("BalloonPull: controllerEtalon is not set; no pull");
            return;
        }
        // The copy starts under this Super's transform; SetUp then moves it under the target,
        // where later pulls look for it.
        controller = Engine::Instantiate(original, transform(), false);
        controller->gameObject()->SetName(original->gameObject()->name());
        controller->SetUp(*target);
    }
    Controller = controller;
    controller->Pull(*this, organ);
}

} // namespace Vorn::Gameplay::Super
