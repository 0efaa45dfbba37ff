#pragma once
// Registers the networking additions' component and settings asset types for scene and template files.

namespace Vorn::Networking {

/// Once; again does nothing.
void RegisterNetplayTypes();

} // namespace Vorn::Networking
