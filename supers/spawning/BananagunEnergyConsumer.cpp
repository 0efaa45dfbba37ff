/*
 * Narrows the inherited payment check: a hero without a network character is refused, and so is
 * energy exactly equal to the cost.
 */
#include "supers/spawning/BananagunEnergyConsumer.h"

#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay::Super {

bool BananagunEnergyConsumer::CanConsume() {
    const Character::Hero* hero = superpower.Hero();
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return EnergyConsumer::CanConsume() && character != nullptr &&
           character->GetHealthState() == Character::HealthState::Healthy && Energy() > Cost();
}

} // namespace Vorn::Gameplay::Super
