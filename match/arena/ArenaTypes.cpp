#include "match/arena/ArenaTypes.h"

#include "engine/core/ComponentType.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/RigidbodyFollowPosition.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/YoyoRigidbody.h"

namespace Vorn::Gameplay {

void RegisterArenaTypes() {
    Engine::ComponentType::Of<JointBrakeSFX>();
    Engine::ComponentType::Of<JointBrakeUpdateIO>();
    Engine::ComponentType::Of<Hero_VolumeTrigger>();
    Engine::ComponentType::Of<YoyoRigidbody>();
    Engine::ComponentType::Of<RotateRigidbody>();
    Engine::ComponentType::Of<RigidbodyFollowPosition>();
}

} // namespace Vorn::Gameplay
