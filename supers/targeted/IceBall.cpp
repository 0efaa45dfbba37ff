/*
 * Chooses on a press which hero to freeze and starts the freeze. Update makes the checks, picks
 * the target, pays the energy and sends the target's net id; the remote call and the local path
 * both end in Freeze. Freeze finds the target's controller, or builds it from the template, and
 * hands this Super to it. StartUp must have read Props by then, because the controller copies
 * them.
 */
#include "supers/targeted/IceBall.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/ISuperPresentation.h"
#include "supers/targeted/IceBallTargetController.h"
#include "supers/targeted/TargetedUse.h"

namespace Vorn::Gameplay::Super {

IceBall& IceBall::operator=(const IceBall& other) {
    SuperpowerBase::operator=(other);
    controllerEtalon = other.controllerEtalon;
    Props = other.Props;
    return *this;
}

const Engine::FieldTable& IceBall::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("controllerEtalon", &IceBall::controllerEtalon);
    return table;
}

void IceBall::Awake() {
    // The name has to match the string Update passes to SendEffect.
    Netcode::RemoteCalls::RegisterRpc<IceBall>("RpcFreeze", &IceBall::RpcFreeze);
    SuperpowerBase::Awake();
}

Engine::Routine IceBall::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<IceBallProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    OnReady();
}

void IceBall::Update() {
    if (!CanDecide()) {
        return;
    }
    Character::Hero* owner = Hero();
    SetCanBeUsed(!owner->Body.hasLeftGrabJoint && !owner->Body.hasRightGrabJoint);
    if (!PressAllowsUse()) {
        return;
    }
    // The test is true for a hero with a freeze in progress; a hero without a controller gives
    // false.
    Character::Hero* target = Targeted::PickTarget(*owner, [](const Character::Hero& candidate) {
        const IceBallTargetController* controller =
            Targeted::ControllerOf<IceBallTargetController>(candidate);
        return controller != nullptr && controller->IsFrozen();
    });
    Networking::NetworkCharacter* character = target != nullptr ? target->Character() : nullptr;
    if (character == nullptr) {
        return;
    }
    // Paid only once a target with a character is known, so a press that finds nobody costs
    // nothing.
    GetEnergyConsumer()->Consume();
    const std::uint32_t netId = character->netId();
    if (SendEffect("RpcFreeze", netId)) {
        Freeze(netId);
    }
}

void IceBall::RpcFreeze(std::uint32_t characterNetId) {
    Freeze(characterNetId);
}

void IceBall::Freeze(std::uint32_t characterNetId) {
    Networking::NetworkCharacter* character = Networking::NetworkCharacter::Find(characterNetId);
    Character::Hero* target = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    if (target == nullptr) {
        return;
    }
    ++freezeRuns_;
    IceBallTargetController* controller = Targeted::ControllerOf<IceBallTargetController>(*target);
    if (controller == nullptr) {
        if (controllerEtalon == nullptr) {
            Engine::Debug::LogError(gameObject()->name() + ": no controllerEtalon; nobody is frozen");
            return;
        }
        // The copy starts under this Super; SetUp then moves it under the target, and later
        // freezes of that hero reuse it.
        const Engine::GameObject* original = controllerEtalon->gameObject();
        Engine::GameObject* copy = Engine::Instantiate(original, transform());
        copy->SetName(original->name());
        if (IsHeadless) {
            ISuperPresentation::Get().OptimiseForServer(*copy);
        }
        controller = copy->GetComponent<IceBallTargetController>();
        controller->SetUp(*target);
    }
    controller->Freeze(*this);
}

} // namespace Vorn::Gameplay::Super
