#include "hero/MovementModule.h"

#include "hero/Hero.h"

namespace Vorn::Character {

MovementModule::MovementModule(Hero& owner)
    : hero(&owner), character(owner.Character()), movement(&owner.Movement), ragdoll(owner.Movement.ragdoll),
      input(&owner.Input()) {}

} // namespace Vorn::Character
