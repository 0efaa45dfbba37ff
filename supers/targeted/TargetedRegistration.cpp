#include "supers/targeted/TargetedRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/targeted/IceBall.h"
#include "supers/targeted/IceBallTargetController.h"

namespace Vorn::Gameplay::Super {

void RegisterTargetedSuperTypes() {
    Engine::ComponentType::Of<IceBall>();
    Engine::ComponentType::Of<IceBallTargetController>();
}

} // namespace Vorn::Gameplay::Super
