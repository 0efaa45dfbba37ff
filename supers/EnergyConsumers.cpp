/*
 * Tests whether a Super can pay and takes the energy. Consume charges without testing again, so
 * CanConsume has to be asked first. KindsOf reports the payment style from the consumer's class
 * alone, whatever its energy.
 */
#include "supers/EnergyConsumers.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

bool EnergyPerSecondConsumer::CanConsume() {
    // For a cost of 25, 7.5 rounds up to 8, so energy must exceed 8.
    return EnergyConsumer::CanConsume() && Energy() > std::ceil(0.3f * Cost());
}

void EnergyPerSecondConsumer::Consume() {
    // Scaled by frame time: a cost of 20 over a 0.02 s frame takes 0.4.
    ModifyEnergy(-Cost() * Engine::Time::deltaTime());
}

bool EnergyPerSecondConsumer::HealthyAboveThreshold() {
    const Character::Hero* hero = superpower.Hero();
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // A missing hero or character counts as not healthy.
    if (character == nullptr || character->GetHealthState() != Character::HealthState::Healthy) {
        return false;
    }
    return Energy() > std::ceil(0.3f * Cost());
}

bool OverrideBodyEnergyConsumer::CanConsume() {
    return HealthyAboveThreshold();
}

bool EnergyPerUsageConsumer::CanConsume() {
    return EnergyConsumer::CanConsume() && Engine::Time::time() - lastConsumptionTimestamp > minDelay &&
           Energy() > Cost();
}

void EnergyPerUsageConsumer::Consume() {
    lastConsumptionTimestamp = Engine::Time::time();
    ModifyEnergy(-Cost());
}

// Calls the EnergyConsumer test directly, bypassing EnergyPerUsageConsumer's, so minDelay plays no
// part; the inherited Consume still records the time.
bool SpringpunchEnergyConsumer::CanConsume() {
    const Character::Hero* hero = superpower.Hero();
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return EnergyConsumer::CanConsume() && character != nullptr &&
           character->GetHealthState() == Character::HealthState::Healthy && Energy() > Cost();
}

// The tests are separate ifs because kinds add up: a spring punch yields PerUsage and
// ActivatedPerUsage together. A null consumer fails every cast and yields None.
EnergyConsumerKind KindsOf(const Character::EnergyConsumer* consumer) {
    EnergyConsumerKind kinds = EnergyConsumerKind::None;
    if (dynamic_cast<const EnergyPerSecondConsumer*>(consumer) != nullptr) {
        kinds = kinds | EnergyConsumerKind::PerSecond;
    }
    if (dynamic_cast<const OverrideBodyEnergyConsumer*>(consumer) != nullptr) {
        kinds = kinds | EnergyConsumerKind::OverrideBody;
    }
    if (dynamic_cast<const EnergyPerUsageConsumer*>(consumer) != nullptr) {
        kinds = kinds | EnergyConsumerKind::PerUsage;
    }
    if (dynamic_cast<const EnergyActivatedPerUsageConsumer*>(consumer) != nullptr) {
        kinds = kinds | EnergyConsumerKind::ActivatedPerUsage;
    }
    return kinds;
}

} // namespace Vorn::Gameplay::Super
