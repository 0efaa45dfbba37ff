#pragma once
// The shadow clone's tuning: the mirror clone's keys and defaults, read from the "properties" of its own
// Super configuration.

#include "supers/spawning/MirrorCloneProperties.h"

namespace Vorn::Gameplay::Super {

struct ShadowCloneProperties : MirrorCloneProperties {};

} // namespace Vorn::Gameplay::Super
