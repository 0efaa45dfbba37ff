/*
 * Gives the paying kinds of Supers their access to the hero's energy. The hero is looked up again
 * on each call, so nothing is cached; without one, use is refused, energy reads 0 and changes are
 * dropped.
 */
#include "hero/EnergyConsumer.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Character {

// Energy is not compared with the cost here; a kind that needs that has to test it in its
// override.
bool EnergyConsumer::CanConsume() {
    const Hero* hero = superpower.Hero();
    return hero != nullptr && hero->Movement.disableUntil < Engine::Time::time();
}

float EnergyConsumer::Energy() const {
    const Hero* hero = superpower.Hero();
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? character->Energy() : 0.0f;
}

float EnergyConsumer::Cost() const {
    const Hero* hero = superpower.Hero();
    const StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    // Without a status handler the cost is the one in a default-built config.
    return status != nullptr ? status->energyConfig.energyConsumption
                             : Lumio::Shared::Models::EnergyConfig{}.energyConsumption;
}

void EnergyConsumer::ModifyEnergy(float delta) {
    Hero* hero = superpower.Hero();
    if (StatusHandler* status = hero != nullptr ? hero->Status() : nullptr) {
        status->ModifyEnergy(delta);
    }
}

} // namespace Vorn::Character
