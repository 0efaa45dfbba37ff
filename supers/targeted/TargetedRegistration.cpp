/*
 * Gathers the component types of the targeted Supers and the rage in one function, so that
 * start-up code can register them with a single call.
 */
#include "supers/targeted/TargetedRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/targeted/BalloonPull.h"
#include "supers/targeted/BalloonPullTargetController.h"
#include "supers/targeted/ElectricStrike.h"
#include "supers/targeted/ElectricStrikeSkeletonEffect.h"
#include "supers/targeted/ElectricStrikeTargetController.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallTargetController.h"
#include "supers/targeted/Rage.h"
#include "supers/targeted/RageHeroController.h"
#include "supers/targeted/ShrinkRay.h"
#include "supers/targeted/ShrinkRayTargetController.h"

namespace Vorn::Gameplay::Super {

// Naming a class in Of needs its full definition, which is why each component's own header is
// included above. A new component of this group needs an include and a line here. The results are
// not kept; the calls are made for their effect alone.
void RegisterTargetedSuperTypes() {
    Engine::ComponentType::Of<IceBall>();
    Engine::ComponentType::Of<IceBallTargetController>();
    Engine::ComponentType::Of<ShrinkRay>();
    Engine::ComponentType::Of<ShrinkRayTargetController>();
    Engine::ComponentType::Of<ElectricStrike>();
    Engine::ComponentType::Of<ElectricStrikeTargetController>();
    Engine::ComponentType::Of<ElectricStrikeSkeletonEffect>();
    Engine::ComponentType::Of<BalloonPull>();
    Engine::ComponentType::Of<BalloonPullTargetController>();
    Engine::ComponentType::Of<Rage>();
    Engine::ComponentType::Of<RageHeroController>();
}

} // namespace Vorn::Gameplay::Super
