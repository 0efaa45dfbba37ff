#pragma once
// Registers the online layer's scene components by name, so scene and template files can hold them.

namespace Vorn::Networking {

void RegisterOnlineTypes();

} // namespace Vorn::Networking
