#include "supers/springpunch/SpringpunchRegistration.h"

#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay::Super {

void RegisterSpringpunchSuperTypes() {}

} // namespace Vorn::Gameplay::Super
