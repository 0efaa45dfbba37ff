#include "paint/swim/SwimRegistration.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintSwimTypes() {}

} // namespace Vorn::Gameplay::Weapons
