#include "match/arena/ArenaTypes.h"

#include "engine/core/ComponentType.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"
#include "match/arena/OvelPath.h"
#include "match/arena/RespawnCheckpoint.h"

namespace Vorn::Gameplay {

void RegisterArenaTypes() {
    Engine::ComponentType::Of<JointBrakeSFX>();
    Engine::ComponentType::Of<JointBrakeUpdateIO>();
    Engine::ComponentType::Of<Hero_VolumeTrigger>();
    Engine::ComponentType::Of<OvelPath>();
    Engine::ComponentType::Of<RespawnCheckpoint>();
}

} // namespace Vorn::Gameplay
