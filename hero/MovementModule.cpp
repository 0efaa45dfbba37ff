/*
 * Wires a module to its owner once, at construction; the body parts are instead looked up through
 * the hero on every call.
 */
#include "hero/MovementModule.h"

#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Character {

MovementModule::MovementModule(Hero& owner)
    : hero(&owner), character(owner.Character()), movement(&owner.Movement), ragdoll(owner.Movement.ragdoll),
      input(&owner.Input()) {}

BodyParts& MovementModule::Body() const {
    return hero->Body;
}

} // namespace Vorn::Character
