/*
 * Charges the hero's energy for one frame of flight, in proportion to the thrust read from the
 * flight module; Jetpack::Update calls it only while ignited.
 */
#include "supers/held/JetpackEnergyConsumer.h"

#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/Movement.h"
#include "hero/Superpower.h"
#include "supers/held/JetpackAction.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {

Character::Super::JetpackAction* JetpackEnergyConsumer::JetPackAction() const {
    const Character::Hero* owner = superpower.Hero();
    return owner != nullptr ? owner->Movement.GetAction<Character::Super::JetpackAction>() : nullptr;
}

// Thrust 1 pays the full cost, 0 half, -0.1 pays 0.45 and -1 nothing.
float JetpackEnergyConsumer::ThrustShare(float thrust) {
    return std::clamp((thrust + 1.0f) * 0.5f, 0.0f, 1.0f);
}

void JetpackEnergyConsumer::Consume() {
    const Character::Super::JetpackAction* action = JetPackAction();
    if (action == nullptr) {
        return;
    }
    ModifyEnergy(-Cost() * Engine::Time::deltaTime() * ThrustShare(action->thrust));
}

} // namespace Vorn::Gameplay::Super
