/*
 * Assignment passes straight to the base class, as this type adds no fields.
 */
#include "supers/spawning/ShadowCloneController.h"

namespace Vorn::Gameplay::Super {

ShadowCloneController& ShadowCloneController::operator=(const ShadowCloneController& other) {
    MirrorCloneController::operator=(other);
    return *this;
}

} // namespace Vorn::Gameplay::Super
