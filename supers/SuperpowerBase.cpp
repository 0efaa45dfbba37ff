/*
 * Answers the questions that gate a Super's use, asking the owner hero, its input and the energy
 * consumer anew on each call.
 */
#include "supers/SuperpowerBase.h"

#include "engine/core/GameObject.h"
#include "hero/Hero.h"
#include "supers/EnergyConsumers.h"

namespace Vorn::Gameplay::Super {

EnergyConsumerKind SuperpowerBase::EnergyConsumerKinds() const {
    return KindsOf(GetEnergyConsumer());
}

bool SuperpowerBase::CanDecide() {
    const Character::Hero* owner = Hero();
    return IsReady() && owner != nullptr && owner->IsActive();
}

bool SuperpowerBase::SuperJustPressed() {
    Character::Hero* owner = Hero();
    return owner != nullptr && owner->Input().Super.JustDown();
}

bool SuperpowerBase::PressAllowsUse() {
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    // The short-circuit order matters: the null test guards CanConsume, and CanBeUsed is asked
    // only when everything before it has passed.
    return CanDecide() && SuperJustPressed() && consumer != nullptr && consumer->CanConsume() && CanBeUsed();
}

std::string SuperpowerBase::Name() const {
    return gameObject() != nullptr ? gameObject()->name() : std::string("Super");
}

} // namespace Vorn::Gameplay::Super
