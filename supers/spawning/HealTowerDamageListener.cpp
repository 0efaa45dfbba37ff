/*
 * Looks up the tower controller on its own object once when waking, then hands it the hits it
 * receives; without a controller they are dropped.
 */
#include "supers/spawning/HealTowerDamageListener.h"

#include "supers/spawning/HealTowerController.h"

namespace Vorn::Gameplay::Super {

void HealTowerDamageListener::Awake() {
    DamageableObject::Awake();
    controller = GetComponent<HealTowerController>();
}

void HealTowerDamageListener::ReceiveDamage(const Character::DamageInfo& info) {
    if (HealTowerController* tower = controller.Get()) {
        tower->ReceiveDamage(info);
    }
}

} // namespace Vorn::Gameplay::Super
