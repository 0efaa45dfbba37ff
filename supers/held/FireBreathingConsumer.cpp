#include "supers/held/FireBreathingConsumer.h"

#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>

namespace Vorn::Gameplay::Super {

bool FireBreathingConsumer::CanConsume() {
    const Character::Hero* hero = superpower.Hero();
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    if (character == nullptr || character->GetHealthState() != Character::HealthState::Healthy) {
        return false;
    }
    return Energy() > std::ceil(0.3f * Cost());
}

} // namespace Vorn::Gameplay::Super
