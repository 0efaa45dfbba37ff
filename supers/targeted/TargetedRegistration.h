#pragma once

namespace Vorn::Gameplay::Super {

/// Registers the component types of the targeted Supers and the rage, and their client calls' owners.
void RegisterTargetedSuperTypes();

} // namespace Vorn::Gameplay::Super
