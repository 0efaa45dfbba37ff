#include "supers/saucer/SaucerRegistration.h"

#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay::Super {

void RegisterSaucerSuperTypes() {}

} // namespace Vorn::Gameplay::Super
