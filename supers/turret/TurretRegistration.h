#pragma once

namespace Vorn::Gameplay::Super {

/// Registers the component types of the turret gun.
void RegisterTurretSuperTypes();

} // namespace Vorn::Gameplay::Super
