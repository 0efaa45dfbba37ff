#include "supers/targeted/TargetedRegistration.h"

#include "engine/core/ComponentType.h"
#include "match/arena/Rope.h"
#include "supers/targeted/BalloonPull.h"
#include "supers/targeted/BalloonPullTargetController.h"

namespace Vorn::Gameplay::Super {

void RegisterTargetedSuperTypes() {
    Engine::ComponentType::Of<BalloonPull>();
    Engine::ComponentType::Of<BalloonPullTargetController>();
    Engine::ComponentType::Of<RopeWithPositions>();
}

} // namespace Vorn::Gameplay::Super
