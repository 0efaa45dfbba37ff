/*
 * Ties the flight module, the energy cost and the effects to one synchronised state. StartUp
 * builds the module only for an active hero and subscribes SetIgnited to it, so ignition arrives
 * by event, while Update copies the thrust each frame on the machine that may decide. The setters
 * mark a field dirty only on a real change. Update then charges for the burn and, where there are
 * graphics, feeds the change tracker and the effects.
 */
#include "supers/held/Jetpack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "hero/Hero.h"
#include "hero/Movement.h"
#include "netplay/ByteCompression.h"
#include "supers/held/JetpackAction.h"
#include "supers/held/JetpackEnergyConsumer.h"
#include "supers/held/JetpackFX.h"

#include <memory>

namespace Vorn::Gameplay::Super {

using Character::Super::JetpackAction;
using Networking::ByteCompression;

const Netcode::SyncClass& Jetpack::Fields() {
    static const auto table = Netcode::SyncClass(&Superpower::Fields())
                                  .Field(&Jetpack::ignited, IgnitedBit)
                                  .Field(&Jetpack::thrust, ThrustBit);
    return table;
}

// Copies the fields without marking them dirty and leaves `listening_` alone, since that flag
// tells whether this very object subscribed to its own module.
Jetpack& Jetpack::operator=(const Jetpack& other) {
    SuperpowerBase::operator=(other);
    Props = other.Props;
    ignited = other.ignited;
    thrust = other.thrust;
    return *this;
}

float Jetpack::Thrust() const {
    return ByteCompression::Decompress254(thrust, -1.0f, 1.0f);
}

std::uint32_t Jetpack::OverrideSkinVisibility(std::uint32_t visible) {
    return ignited ? visible & ~BackArea : visible;
}

JetpackAction* Jetpack::Action() const {
    const Character::Hero* owner = hero.Get();
    return owner != nullptr && owner->IsActive() ? owner->Movement.GetAction<JetpackAction>() : nullptr;
}

JetpackFX* Jetpack::Presentation() const {
    return gameObject()->GetComponent<JetpackFX>();
}

void Jetpack::SetIgnited(bool value) {
    if (ignited != value) {
        ignited = value;
        SetDirtyBit(IgnitedBit);
    }
}

void Jetpack::SetThrust(std::uint8_t value) {
    if (thrust != value) {
        thrust = value;
        SetDirtyBit(ThrustBit);
    }
}

Engine::Routine Jetpack::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<JetpackProperties>();
    Character::Hero* owner = Hero();
    // `listening_` keeps a second run from adding another module. Properties and listener are set
    // before the move, because `action` is empty afterwards.
    if (owner != nullptr && owner->IsActive() && !listening_) {
        auto action = std::make_unique<JetpackAction>(*owner);
        action->props = Props;
        action->OnIgnitionChanged.Add(Engine::Action<bool>::Bind<&Jetpack::SetIgnited>(this));
        listening_ = true;
        owner->Movement.AddAction(std::move(action));
    }
    if (IsHeadless) {
        RemovePresentation();
    } else if (JetpackFX* fx = Presentation(); fx != nullptr && owner != nullptr) {
        fx->OnSuperpowerReady(*this, *owner);
    }
    SetEnergyConsumer(std::make_unique<JetpackEnergyConsumer>(*this));
    // Hands over the current state once, so an ignition already on at start reaches the effects
    // without waiting for Update.
    if (JetpackFX* fx = Presentation(); fx != nullptr && !IsHeadless) {
        fx->OnIgnitionChanged(ignited);
    }
    OnReady();
}

void Jetpack::RemovePresentation() {
    if (auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>()) {
        Engine::Object::DestroyImmediate(renderer);
    }
    if (auto* filter = gameObject()->GetComponent<Engine::MeshFilter>()) {
        Engine::Object::DestroyImmediate(filter);
    }
    if (JetpackFX* fx = Presentation()) {
        fx->RemoveForServer();
    }
}

void Jetpack::OnDestroy() {
    SuperpowerBase::OnDestroy();
    // Without this removal the module's event would keep a binding to a destroyed object.
    if (listening_) {
        if (JetpackAction* action = Action()) {
            action->OnIgnitionChanged.Remove(Engine::Action<bool>::Bind<&Jetpack::SetIgnited>(this));
        }
    }
    listening_ = false;
}

void Jetpack::Update() {
    if (!IsReady()) {
        return;
    }
    if (CanDecide()) {
        if (JetpackAction* action = Action()) {
            // Renewed on every blocked frame, so the pause counts from the last one: blocked until
            // 10.0 s, the module refuses ignition before 10.25 s.
            if (!CanBeUsed()) {
                action->disableUntil = Engine::Time::time() + BlockedPause;
            }
            SetThrust(ByteCompression::Compress254(action->thrust, -1.0f, 1.0f));
            if (action->Ignition() && GetEnergyConsumer() != nullptr) {
                GetEnergyConsumer()->Consume();
            }
        }
    }
    if (!IsHeadless) {
        trackIgnited.Check(ignited);
        if (JetpackFX* fx = Presentation()) {
            fx->UpdateFX();
        }
    }
}

} // namespace Vorn::Gameplay::Super
