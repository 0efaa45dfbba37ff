#pragma once
// Registers the networking additions' component and settings asset types for scene and template files.

#include "engine/core/FieldTable.h"
#include "netplay/TransformSyncTypes.h"

namespace Vorn::Networking {

/// Once; again does nothing. The pose replicator's targets are set by the code that owns them; its
/// send and sync choices come from the templates.
void RegisterNetplayTypes();

const Engine::EnumTable& DescribeEnum(CallbackMethod);

} // namespace Vorn::Networking
