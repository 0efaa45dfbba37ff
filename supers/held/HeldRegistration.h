#pragma once

namespace Vorn::Gameplay::Super {

/// Registers the component types of the held Supers.
void RegisterHeldSuperTypes();

} // namespace Vorn::Gameplay::Super
