#pragma once

namespace Vorn::Gameplay::Other {

/// The particle and hero mesh components the arenas and hero templates name.
void RegisterParticleTypes();

} // namespace Vorn::Gameplay::Other
