#pragma once
// The controller on a shadow clone's player record: the mirror clone's life cycle (owner by net id,
// ageing, vanishing, score hand-over) for a record whose bot fights on its own. Main thread.

#include "supers/spawning/MirrorCloneController.h"

namespace Vorn::Gameplay::Super {

class ShadowCloneController : public MirrorCloneController {
    ENGINE_TYPE("Vorn.Gameplay.Super.ShadowCloneController")
public:
    ShadowCloneController() = default;
    ShadowCloneController& operator=(const ShadowCloneController& other);
};

} // namespace Vorn::Gameplay::Super
