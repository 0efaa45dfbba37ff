#pragma once

namespace Vorn::Gameplay::Super {

/// Registers the component types of the Supers that place networked objects.
void RegisterSpawningSuperTypes();

} // namespace Vorn::Gameplay::Super
