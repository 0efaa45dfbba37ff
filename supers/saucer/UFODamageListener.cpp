/*
 * Hands hits on the saucer to its rider: Awake finds the UFO beside it, and ReceiveDamage asks
 * that UFO for its hero anew on each hit.
 */
#include "supers/saucer/UFODamageListener.h"

#include "engine/core/GameObject.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "supers/saucer/UFO.h"

namespace Vorn::Gameplay::Super {

// ufo is left out, because Awake looks up the copy's own.
UFODamageListener& UFODamageListener::operator=(const UFODamageListener& other) {
    DamageableObject::operator=(other);
    return *this;
}

void UFODamageListener::Awake() {
    DamageableObject::Awake();
    ufo = GetComponent<UFO>();
}

void UFODamageListener::ReceiveDamage(const Character::DamageInfo& info) {
    UFO* saucer = ufo.Get();
    Character::Hero* rider = saucer != nullptr ? saucer->Hero() : nullptr;
    Character::BodyPartController* pelvis = rider != nullptr ? rider->Body.Pelvis.controller.Get() : nullptr;
    if (pelvis != nullptr) {
        pelvis->ReceiveDamage(info);
    }
}

} // namespace Vorn::Gameplay::Super
