#include "supers/targeted/TargetedRegistration.h"

#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay::Super {

void RegisterTargetedSuperTypes() {}

} // namespace Vorn::Gameplay::Super
